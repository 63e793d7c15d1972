#include "chart/chart_footer.h"

#include "chart/chart_header.h"
#include "core/single_store.h"

namespace aimchart {

namespace {
constexpr int FillCountLocation = 3010;
}  // namespace

void printChartFooter(TextIo& io, float& rowsPrinted) {
  endLine(io, Device::Printer);
  printRuleLine(io);
  writeText(io, Device::Printer,
            "          Version 1.2  (Satellite information updated through 4/89)");
  endLine(io, Device::Printer);

  rowsPrinted =
      storeSingle(static_cast<long double>(PageFillBase) - rowsPrinted, FillCountLocation);
  // Each repetition is a lone line feed, counted as a column, then a line
  // end: two lines of paper with nothing on them.
  for (float fill = 1; fill <= rowsPrinted; ++fill) {
    writeText(io, Device::Printer, "\n");
    endLine(io, Device::Printer);
  }
}

}  // namespace aimchart
