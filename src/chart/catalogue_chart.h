#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"
#include "textio/text_device.h"

namespace aimchart {

// A satellite of a catalogue file as the chart lists it.
struct ChartSatellite {
  std::string name;
  std::string band;    // empty when the file gives none
  float position = 0;  // orbital position, degrees West (East of Greenwich is negative)
};

// The satellites of a catalogue file, worked out for the moment each chart
// is printed.
class ChartCatalogue {
 public:
  // The satellites now, in the file's order.
  virtual std::vector<ChartSatellite> satellitesNow() = 0;

 protected:
  ~ChartCatalogue() = default;
};

// What a row shows of a name and of a band: at most one print zone less a
// column.
inline constexpr std::size_t ChartNameLength = 13;

// The rows of one page of such a chart; every page, like the built-in
// chart's one page, has room for 32 rows and is PageLines long.
inline constexpr std::size_t RowsPerPage = 32;

// The chart of a catalogue file for the accepted station: the rows in order
// of position from east to west (equal positions in the file's order), only
// the satellites whose elevation, computed as for the built-in rows, is at or
// above `lowestElevation` degrees; each page has the header, up to 32 rows,
// the footer and the fill to 66 lines. Returns when the printer has taken the
// last byte.
void printCatalogueChart(TextIo& io, const StationRecord& station,
                         const PointingConstants& constants,
                         const std::vector<ChartSatellite>& satellites, double lowestElevation);

}  // namespace aimchart
