#include "chart/chart_footer.h"

#include "chart/chart_header.h"

namespace aimchart {

void printChartFooter(TextIo& io, int rowsPrinted) {
  endLine(io, Device::Printer);
  printRuleLine(io);
  writeText(io, Device::Printer,
            "          Version 1.2  (Satellite information updated through 4/89)");
  endLine(io, Device::Printer);

  // Each repetition is a lone line feed, counted as a column, then a line
  // end: two lines of paper with nothing on them.
  const int fillCount = PageFillBase - rowsPrinted;
  for (int fill = 1; fill <= fillCount; ++fill) {
    writeText(io, Device::Printer, "\n");
    endLine(io, Device::Printer);
  }
}

}  // namespace aimchart
