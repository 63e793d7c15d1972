#pragma once

#include <functional>

#include "commands/command_context.h"
#include "commands/interactive_options.h"

namespace aimchart::commands {

// Runs the classic program on the terminal and gives its exit status.
using InteractiveRun = std::function<int(const InteractiveOptions&)>;

// The program for its command line: the help or version on standard output
// (status 0, or 1 with a message when standard output cannot take it, as GNU
// tools do), a usage error on standard error (status 2), a command, or else
// the classic program through `interactive`. `beforeRun`, when given, is
// called once before a command or the classic program starts.
int runCommandLine(int argc, const char* const* argv, CommandContext& context,
                   const InteractiveRun& interactive, const std::function<void()>& beforeRun = {});

}  // namespace aimchart::commands
