// aimchart_completions: writes the shell completions of the program from its
// own command-line definition. The build runs it (cmake/AimchartInstall.cmake):
//
//   aimchart_completions bash|zsh FILE
//
// The file is written whole or not at all (a temporary file, then a rename).

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "commands/command_line.h"
#include "completion/bash_completion.h"
#include "completion/command_tree.h"
#include "completion/zsh_completion.h"

namespace {

using namespace aimchart;

int fail(const std::string& line) {
  std::fprintf(stderr, "aimchart_completions: %s\n", line.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: aimchart_completions bash|zsh FILE");
  const std::string_view shell = argv[1];
  const std::filesystem::path file = argv[2];
  if (shell != "bash" && shell != "zsh")
    return fail("no completions for the shell " + std::string(shell));
  try {
    std::string script;
    commands::visitCommandLineDefinition([&](const CLI::App& app) {
      completion::CommandNode program = completion::describeCommandLine(app);
      program.name = "aimchart";
      script = shell == "bash" ? completion::bashCompletionScript(program)
                               : completion::zshCompletionScript(program);
    });
    const std::filesystem::path temporary = file.string() + ".new";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << script;
      out.close();
      if (!out) return fail("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  return 0;
}
