#pragma once

#include "commands/chart_options.h"
#include "commands/command_context.h"
#include "commands/look_options.h"
#include "commands/outages_options.h"
#include "commands/sky_options.h"

namespace aimchart::commands {

// The run of each command, each defined in its own file
// (commands/NAME_command.cpp). Each returns the program's exit status.
int runChart(const ChartOptions& options, CommandContext& context);
int runLook(const LookOptions& options, CommandContext& context);
int runOutages(const OutagesOptions& options, CommandContext& context);
int runSky(const SkyOptions& options, CommandContext& context);

// The threads a batch run uses: --jobs, or one per core.
unsigned jobsOf(const BatchSettings& batch);

}  // namespace aimchart::commands
