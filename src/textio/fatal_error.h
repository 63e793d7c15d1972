#pragma once

namespace aimchart {

struct TextIo;

// Codes of the faults that end the program with the run-time error report.
enum class RunTimeErrorCode : int {
  InvalidOperation = 5,  // e.g. the square root of a negative number
  Overflow = 6,          // a result or a stored value too large for a float
  DivisionByZero = 11,
  PrinterTimeOut = 24,
  PrinterOutOfPaper = 27,
  PrinterIoError = 57,
};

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
