#include "commands/sky_printing.h"

#include "core/exit_status.h"

namespace aimchart::commands {

int printerFaultStatus(platform::PrinterStatus status) {
  switch (status) {
    case platform::PrinterStatus::Taken:
      return ExitNormal;
    case platform::PrinterStatus::TimeOut:
      return static_cast<int>(RunTimeErrorCode::PrinterTimeOut);
    case platform::PrinterStatus::OutOfPaper:
      return static_cast<int>(RunTimeErrorCode::PrinterOutOfPaper);
    case platform::PrinterStatus::IoError:
      break;
  }
  return static_cast<int>(RunTimeErrorCode::PrinterIoError);
}

PrintResult printDocument(std::string_view document, platform::PrinterPort& printer,
                          const std::string& faultReport) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(document.data());
  std::size_t sent = 0;
  platform::PrinterStatus status = platform::PrinterStatus::Taken;
  while (sent < document.size()) {
    const platform::PrinterWriteResult result = printer.write(bytes + sent, document.size() - sent);
    sent += result.taken;
    if (result.status != platform::PrinterStatus::Taken) {
      status = result.status;
      break;
    }
    if (result.taken == 0) {
      status = platform::PrinterStatus::IoError;
      break;
    }
  }
  // The destination is closed either way; a spooler that fails at the end
  // fails the print too.
  const platform::PrinterStatus finished = printer.finish();
  if (status == platform::PrinterStatus::Taken) status = finished;
  PrintResult result;
  result.status = printerFaultStatus(status);
  if (result.status != ExitNormal) {
    result.report = faultReport.empty() ? "the printer failed" : faultReport;
  }
  return result;
}

}  // namespace aimchart::commands
