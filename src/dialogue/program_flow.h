#pragma once

#include "dialogue/program_records.h"
#include "textio/text_device.h"

namespace aimchart {

// The whole program: constants, station passes until one is accepted, the
// first printer prompt, then charts and the another-copy question until the
// operator declines. Returns the exit status: 0 after the normal end, the
// run-time error code after a fatal report, or the platform's stop status.
int runProgram(ProgramRecords& records, TextIo& io);

}  // namespace aimchart
