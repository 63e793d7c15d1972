// The screen as a plain transcript: when standard output is no terminal, or
// the terminal takes no escape sequences, the program writes the characters
// and line ends the console gets, and the chart is the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/program_process.h"
#include "posix/pseudo_terminal.h"

namespace aimchart::e2e {
namespace {

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Bytes that are not plain text: anything below a space but line feed and
// form feed.
std::string controlsIn(const std::string& text) {
  std::string found;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 32 && c != '\n' && c != '\f') || byte == 127) found += std::to_string(byte) + " ";
  }
  return found;
}

class Transcript : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/transcript-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "keys", std::ios::binary) << "DEPOT 7\r38,0,0\r85,30,0\r N";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  const std::string reference =
      contentOf(std::filesystem::path(AIMCHART_SOURCE_DIR) / "tests/data/typical_38n_85w.prn");
  std::filesystem::path dir_;
};

TEST_F(Transcript, AScriptedSessionToAFileIsPlainTextAndPrintsTheSameChart) {
  const int keys = open((dir_ / "keys").c_str(), O_RDONLY);
  const int log = open((dir_ / "log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(keys, 0);
  ASSERT_GE(log, 0);
  const pid_t pid = start(keys, log, (dir_ / "chart.prn").string());
  close(keys);
  close(log);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(endingOf(pid, std::chrono::steady_clock::now()).status, 0);
  EXPECT_EQ(contentOf(dir_ / "chart.prn"), reference);

  const std::string text = contentOf(dir_ / "log");
  EXPECT_EQ(controlsIn(text), "") << text;
  // Each screen starts with a form feed on a line of its own; the answers
  // stand after their prompts as typed.
  EXPECT_EQ(text.rfind("\f\n\n\n\n                 *****   DISHKOVA AIMING CHART   *****\n", 0), 0u)
      << text;
  for (const char* line : {"\n     Location Name? DEPOT 7\n", "\n     Latitude (D,M,S)? 38,0,0\n",
                           "\n     Longitude (D,M,S)? 85,30,0\n",
                           "\n          When printer is ready, hit any key to print....\n",
                           "\n    Would you like another copy (Y/N)?\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
  // The normal end clears the screen: the transcript ends with that.
  EXPECT_EQ(text.substr(text.size() - 3), "\n\f\n") << text;
}

TEST_F(Transcript, ADumbTerminalGetsNoEscapeSequence) {
  for (const std::string type : {"dumb", ""}) {
    SCOPED_TRACE("TERM=" + type);
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.ready());
    pty.resize(80, 25);
    const int keys = open((dir_ / "keys").c_str(), O_RDONLY);
    const pid_t pid = start(keys, pty.terminal, (dir_ / ("chart" + type)).string(), type);
    close(keys);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(endingOf(pid, std::chrono::steady_clock::now()).status, 0);
    std::string shown;
    char chunk[4096];
    fcntl(pty.emulator, F_SETFL, O_NONBLOCK);
    ssize_t count;
    while ((count = read(pty.emulator, chunk, sizeof chunk)) > 0) {
      shown.append(chunk, static_cast<std::size_t>(count));
    }
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    EXPECT_NE(shown.find("     Location Name? DEPOT 7\r\n"), std::string::npos) << shown;
    EXPECT_EQ(contentOf(dir_ / ("chart" + type)), reference);
  }
}

}  // namespace
}  // namespace aimchart::e2e
