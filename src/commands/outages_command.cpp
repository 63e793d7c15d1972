#include "commands/command_runs.h"

namespace aimchart::commands {

int runOutages(const OutagesOptions& /*options*/, CommandContext& context) {
  return notBuiltYet("outages", context);
}

}  // namespace aimchart::commands
