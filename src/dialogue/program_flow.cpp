#include "dialogue/program_flow.h"

namespace aimchart {

// Placeholder until the station dialogue and the chart are wired in.
int runProgram(ProgramRecords&, TextIo&) { return 0; }

}  // namespace aimchart
