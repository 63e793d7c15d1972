#include "chart/print_chart.h"

#include "chart/chart_footer.h"
#include "chart/chart_header.h"
#include "chart/chart_row.h"

namespace aimchart {

void printChart(TextIo& io, const StationRecord& station, PointingRecords& pointing) {
  printChartHeader(io, station);
  rewindCatalogue(pointing.catalogue);
  ChartRowPrinter rows(io);
  float rowsPrinted = 0;
  printCatalogueRows(pointing, station, rowsPrinted, rows);
  printChartFooter(io, rowsPrinted);
  flushPrinter(io);
}

}  // namespace aimchart
