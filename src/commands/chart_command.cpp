#include "commands/command_runs.h"

namespace aimchart::commands {

int runChart(const ChartOptions& /*options*/, CommandContext& context) {
  return notBuiltYet("chart", context);
}

}  // namespace aimchart::commands
