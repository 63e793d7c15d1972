#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace aimchart::completion {

// A scratch folder holding a completion script and a few files to complete
// (a.csv, b.json, the folder "folder"), and a way to run a shell there.
class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/completion-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "a.csv") << "name\n";
    std::ofstream(dir_ / "b.json") << "[]\n";
    std::filesystem::create_directory(dir_ / "folder");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_ / "scripts" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
  }

  static std::string quoted(const std::string& word) {
    std::string out = "'";
    for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  }

  // Runs the shell command line in the scratch folder; its standard output,
  // and its exit status in `status`.
  std::string run(const std::string& command, int* status = nullptr) const {
    const std::string line = "cd " + quoted(dir_.string()) + " && " + command + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    std::string out;
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    const int result = pclose(pipe);
    if (status != nullptr) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return out;
  }

  // The words the bash completion function `function` of `script` offers
  // for the command line `words` (the last one being completed), sorted, one
  // a line. The script is sourced in a bash of its own, without the user's
  // start-up files and without the bash-completion package.
  std::string bashOffers(const std::filesystem::path& script, const std::string& function,
                         const std::vector<std::string>& words) const {
    std::string command =
        "bash --norc --noprofile -c " +
        quoted("source \"$1\" && shift && COMP_WORDS=(\"$@\") && COMP_CWORD=$(($# - 1)) && " +
               function +
               " && { [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\\n' \"${COMPREPLY[@]}\"; } |"
               " LC_ALL=C sort") +
        " bash " + quoted(script.string());
    for (const std::string& word : words) command += " " + quoted(word);
    return run(command);
  }

  std::filesystem::path dir_;
};

}  // namespace aimchart::completion
