#pragma once

#include <span>
#include <vector>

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

// An entry of a chart from a catalogue file with its angles at the station.
struct CatalogueRow {
  CatalogueEntry entry;
  LookAngles angles;
};

// The rows such a chart lists: for every entry, in the order given, its
// angles computed as for the built-in rows; the entry is kept when its
// elevation is at or above `lowestElevation` degrees.
std::vector<CatalogueRow> rowsAtOrAbove(const PointingConstants& constants,
                                        const StationRecord& station,
                                        std::span<const CatalogueEntry> entries,
                                        double lowestElevation);

}  // namespace aimchart
