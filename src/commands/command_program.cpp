#include "commands/command_program.h"

#include <variant>

#include "commands/command_dispatch.h"
#include "commands/command_line.h"
#include "core/exit_status.h"

namespace aimchart::commands {

int runCommandLine(int argc, const char* const* argv, CommandContext& context,
                   const InteractiveRun& interactive, const std::function<void()>& beforeRun) {
  const CommandLine line = parseCommandLine(argc, argv, context.environment);
  switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
      try {
        context.standardOutput.write(line.text);
        context.standardOutput.finish();
      } catch (const OutputError& error) {
        sayOnStandardError(context, error.what());
        return ExitInternalFailure;
      }
      return ExitNormal;
    case CommandLine::Action::UsageError:
      try {
        context.standardError.write(line.text);
        context.standardError.finish();
      } catch (const OutputError&) {
        // Nowhere left to say it; the status tells.
      }
      return ExitUsage;
    case CommandLine::Action::Run:
      break;
  }
  if (beforeRun) beforeRun();
  if (const auto* options = std::get_if<InteractiveOptions>(&line.options))
    return interactive(*options);
  return runCommand(line.options, context);
}

}  // namespace aimchart::commands
