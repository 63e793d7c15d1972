#pragma once

#include "dialogue/station_record.h"
#include "pointing/catalogue_rows.h"
#include "textio/input_line.h"

namespace aimchart {

// Every program-wide record of the run, created once at start.
struct ProgramRecords {
  StationRecord station;
  PointingRecords pointing;
  float rowsPrinted = 0;  // rows of the current chart
  InputLine typedLine;    // the operator's current answer
};

}  // namespace aimchart
