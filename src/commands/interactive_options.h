#pragma once

#include <optional>
#include <string>

namespace aimchart::commands {

// The classic program, run when no command is given.
struct InteractiveOptions {
  // --catalogue or AIMCHART_CATALOGUE: the satellites for the chart instead
  // of the built-in list. Never "-": standard input is the keyboard.
  std::optional<std::string> catalogue;
  // --above: the lowest elevation, in degrees, of a catalogue satellite that
  // the chart lists; unset, the chart's own horizon rule.
  std::optional<double> above;
};

}  // namespace aimchart::commands
