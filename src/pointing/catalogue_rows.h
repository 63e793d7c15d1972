#pragma once

#include "pointing/catalogue.h"
#include "pointing/look_angles.h"
#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"

namespace aimchart {

// Prints one row of the chart; the chart supplies it.
class RowPrinter {
 public:
  virtual void printChartRow(const CatalogueEntry& entry, const LookAngles& angles) = 0;

 protected:
  ~RowPrinter() = default;
};

// The rows loop: for every entry of the built-in catalogue computes its
// angles and prints its row. Returns the number of rows printed.
int printCatalogueRows(const PointingConstants& constants, const StationRecord& station,
                       RowPrinter& rows);

}  // namespace aimchart
