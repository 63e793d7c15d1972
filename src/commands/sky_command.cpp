#include "commands/command_runs.h"

namespace aimchart::commands {

int runSky(const SkyOptions& /*options*/, CommandContext& context) {
  return notBuiltYet("sky", context);
}

}  // namespace aimchart::commands
