#pragma once

#include <string>

namespace aimchart::platform {

// What the command line asks for. The program takes no arguments of its own;
// it only answers --help and --version.
struct CommandLine {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  // The help or version text for standard output, or the usage error for
  // standard error; empty for Run.
  std::string text;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace aimchart::platform
