#pragma once

#include "chart/catalogue_chart.h"
#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"
#include "textio/input_line.h"

namespace aimchart {

// Every program-wide record of the run, created once at start.
struct ProgramRecords {
  StationRecord station;
  PointingConstants constants;
  InputLine typedLine;  // the operator's current answer
  // The satellites of a catalogue file and the lowest elevation its chart
  // lists; without one the chart lists the built-in catalogue.
  ChartCatalogue* catalogue = nullptr;
  double lowestElevation = 0;
};

}  // namespace aimchart
