#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devices/printer_port.h"

namespace aimchart::commands {

// The printer the chart command prints on: the destination that --printer
// or AIMCHART_PRINTER names, as the dialogue's printer takes it.
class ChartPrinter {
 public:
  virtual ~ChartPrinter() = default;
  // Offers the bytes; the answer says how many reached the paper.
  virtual platform::PrinterWriteResult write(std::string_view bytes) = 0;
  // After each chart when the destination takes one print job per chart
  // (a spooler command: its input ends and it is waited for).
  virtual platform::PrinterStatus endChart() { return platform::PrinterStatus::Taken; }
  // Whether charts go as print jobs of their own; otherwise the bytes of
  // many charts may go in one block.
  [[nodiscard]] virtual bool jobPerChart() const { return false; }
  // At the end of the run: lets the destination finish.
  virtual platform::PrinterStatus finish() = 0;
  // One line naming the destination and the reason of the fault answered.
  [[nodiscard]] virtual std::string faultReport() const = 0;
  // Throws ProgramStop when the program was told to stop (Ctrl+C, SIGTERM,
  // SIGHUP); looked at between charts.
  virtual void throwIfStopped() {}
};

// Opens the printer of a --printer value (unset: AIMCHART_PRINTER's).
using PrinterOpener =
    std::function<std::unique_ptr<ChartPrinter>(const std::optional<std::string>& destination)>;

}  // namespace aimchart::commands
