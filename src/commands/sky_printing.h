#pragma once

#include <string>
#include <string_view>

#include "devices/printer_port.h"

namespace aimchart::commands {

// What printing a document came to: the exit status (0, or the printer
// fault's run-time error code 24, 27 or 57) and, for a fault, the line for
// standard error.
struct PrintResult {
  int status = 0;
  std::string report;
};

// Sends the whole document to the printer and lets it finish (a spooler
// command is waited for). The first fault stops it; `faultReport` gives the
// printer's own line about it, such as `printer "|lp": lp: not found`.
PrintResult printDocument(std::string_view document, platform::PrinterPort& printer,
                          const std::string& faultReport);

// The run-time error code of a printer status (0 for Taken).
int printerFaultStatus(platform::PrinterStatus status);

}  // namespace aimchart::commands
