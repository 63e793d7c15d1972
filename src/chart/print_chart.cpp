#include "chart/print_chart.h"

#include "chart/chart_footer.h"
#include "chart/chart_header.h"
#include "chart/chart_row.h"

namespace aimchart {

void printChart(TextIo& io, ProgramRecords& records) {
  printChartHeader(io, records.station);
  rewindCatalogue(records.pointing.catalogue);
  ChartRowPrinter rows(io);
  printCatalogueRows(records.pointing, records.station, records.rowsPrinted, rows);
  printChartFooter(io, records.rowsPrinted);
  flushPrinter(io);
}

}  // namespace aimchart
