#include "pointing/catalogue_rows.h"

#include "core/single_store.h"

namespace aimchart {

namespace {
constexpr int RowsPrintedStoreLocation = 2301;
}  // namespace

void printCatalogueRows(PointingRecords& pointing, const StationRecord& station, float& rowsPrinted,
                        RowPrinter& rows) {
  rowsPrinted = 0;
  while (readCatalogueEntry(pointing.catalogue, pointing.entry)) {
    // A row is printed only once both its angles are computed, and counted only once printed.
    pointing.angles = computeLookAngles(pointing.constants, pointing.entry.position, station);
    rows.printChartRow(pointing.entry, pointing.angles);
    rowsPrinted = storeSingle(static_cast<long double>(rowsPrinted) + 1, RowsPrintedStoreLocation);
  }
}

}  // namespace aimchart
