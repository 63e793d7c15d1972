#pragma once

#include <memory>
#include <string>

#include "commands/command_context.h"
#include "commands/command_line.h"

namespace aimchart::commands {

// Runs the command the options are for and returns its exit status. The
// classic program (InteractiveOptions) is not a command: the program runs it
// itself, on the terminal.
int runCommand(const CommandOptions& options, CommandContext& context);

// Makes the standard-output sink for `--output FILE`: a FileOutput for a
// name, the context's standard output for "-". Throws OutputError when the
// file cannot be created.
std::unique_ptr<OutputSink> openOutput(const std::string& output, CommandContext& context);

// Reports a failed write on standard error and gives its exit status.
int reportOutputError(const OutputError& error, CommandContext& context);

}  // namespace aimchart::commands
