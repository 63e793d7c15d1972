#pragma once

#include "pointing/catalogue.h"
#include "pointing/look_angles.h"
#include "pointing/station_record.h"

namespace aimchart {

// Prints one row of the chart; the chart supplies it.
class RowPrinter {
 public:
  virtual void printChartRow(const CatalogueEntry& entry, const LookAngles& angles) = 0;

 protected:
  ~RowPrinter() = default;
};

// The pointing records of the run: constants, read position, and the entry
// and angles of the row being printed.
struct PointingRecords {
  PointingConstants constants;
  CatalogueCursor catalogue;
  CatalogueEntry entry;
  LookAngles angles;
};

// The rows loop: sets rowsPrinted to 0, then for every entry up to the end
// marker computes its angles, prints its row and raises rowsPrinted by 1.
void printCatalogueRows(PointingRecords& pointing, const StationRecord& station, float& rowsPrinted,
                        RowPrinter& rows);

}  // namespace aimchart
