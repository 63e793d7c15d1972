#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "commands/chart_options.h"
#include "commands/interactive_options.h"
#include "commands/look_options.h"
#include "commands/outages_options.h"
#include "commands/sky_options.h"

namespace aimchart::commands {

// What to run: the classic program (no command) or one of the commands.
using CommandOptions =
    std::variant<InteractiveOptions, ChartOptions, LookOptions, OutagesOptions, SkyOptions>;

// The command line taken apart.
struct CommandLine {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  // For Help and Version the text for standard output; for UsageError the
  // one line for standard error, "aimchart: ..." and a line end.
  std::string text;
  CommandOptions options;  // for Run
};

// The value of an environment variable, or nothing when it is unset.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

inline constexpr const char* CatalogueVariable = "AIMCHART_CATALOGUE";

// Reads the arguments (argv[0] is the program's name and is not looked at)
// and the environment (AIMCHART_CATALOGUE). Never writes anything.
CommandLine parseCommandLine(int argc, const char* const* argv, const Environment& environment);

}  // namespace aimchart::commands
