#include "chart/print_chart.h"

#include "chart/chart_footer.h"
#include "chart/chart_header.h"
#include "chart/chart_row.h"

namespace aimchart {

void printChart(TextIo& io, const StationRecord& station, const PointingConstants& constants) {
  printChartHeader(io, station);
  ChartRowPrinter rows(io);
  printChartFooter(io, printCatalogueRows(constants, station, rows));
  endPrinterChart(io);
}

}  // namespace aimchart
