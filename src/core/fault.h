#pragma once

#include "core/exit_status.h"

namespace aimchart {

// A fatal fault on its way to the entry point. `location` names the place in
// the program that detected it; every such place has its own fixed number.
struct FatalFault {
  RunTimeErrorCode code;
  int location;
};

// Ends the current computation: unwinds to the entry point, which shows the
// report and ends the program. Nothing the faulting statement computed is used.
[[noreturn]] inline void raiseFault(RunTimeErrorCode code, int location) {
  throw FatalFault{code, location};
}

}  // namespace aimchart
