#include "commands/command_runs.h"

namespace aimchart::commands {

int runLook(const LookOptions& /*options*/, CommandContext& context) {
  return notBuiltYet("look", context);
}

}  // namespace aimchart::commands
