#pragma once

#include "pointing/catalogue_rows.h"
#include "pointing/station_record.h"
#include "textio/text_device.h"

namespace aimchart {

// One whole chart for the accepted station: header, a row per catalogue
// entry, footer and page fill. Returns when the printer has taken the last
// byte; writes nothing on the screen.
void printChart(TextIo& io, const StationRecord& station, const PointingConstants& constants);

}  // namespace aimchart
