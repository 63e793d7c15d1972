#pragma once

#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"
#include "textio/input_line.h"

namespace aimchart {

// Every program-wide record of the run, created once at start.
struct ProgramRecords {
  StationRecord station;
  PointingConstants constants;
  InputLine typedLine;  // the operator's current answer
};

}  // namespace aimchart
