#pragma once

#include "pointing/station_record.h"
#include "textio/text_device.h"

namespace aimchart {

// Lines 1 to 22 of the chart: rules, titles, the site and the column heads.
void printChartHeader(TextIo& io, const StationRecord& station);

// 80 asterisks; reaching column 80 ends the line by itself, so the line end
// sent after it leaves an empty line below the rule.
void printRuleLine(TextIo& io);

}  // namespace aimchart
