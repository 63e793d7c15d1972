#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "commands/chart_printer.h"
#include "commands/command_line.h"
#include "commands/output_sink.h"

namespace aimchart::commands {

// What a command runs with: the program's standard output for data, its
// standard error for the one-line messages, the environment and the
// printer. The program gives the real ones; the tests give memory.
struct CommandContext {
  OutputSink& standardOutput;
  OutputSink& standardError;
  bool standardErrorIsTerminal = false;
  Environment environment;
  PrinterOpener openPrinter = {};
  // Opens a file of sites for reading ("-": standard input); null when it
  // cannot be read, with errno set. Unset: the files of the system.
  std::function<std::unique_ptr<std::istream>(const std::string& name)> openInput = {};
};

// Writes "aimchart: " and the line, and a line end, on standard error. A
// standard error that cannot be written is let be: there is nowhere else to
// say it.
void sayOnStandardError(CommandContext& context, const std::string& line);

}  // namespace aimchart::commands
