#pragma once

#include "core/fault.h"

namespace aimchart {

struct TextIo;

// Writes the report on the console: a line end, "Error", the code and
// " at pgm-ctr:" and the location, both as general number text; no line end
// after it.
void reportFatalError(TextIo& io, RunTimeErrorCode code, int location);

// The end of the fatal path, called once at the entry point: first hands the
// printer the bytes it was sent before the fault (a printer fault among them
// is the earlier fault and is the one reported), then writes the report and
// waits until a sounding beep has finished. Returns the exit status, the code
// of the reported fault.
int finishWithFatalError(TextIo& io, FatalFault fault);

}  // namespace aimchart
