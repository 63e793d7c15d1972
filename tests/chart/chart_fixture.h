#pragma once

#include <string>
#include <vector>

#include "dialogue/program_records.h"
#include "fakes/test_platform.h"
#include "pointing/angle_conversion.h"
#include "textio/text_device.h"

namespace aimchart::test {

// The printer side of the program over the in-memory devices, with a station
// set up as the dialogue would leave it.
struct ChartFixture {
  TestPlatform devices;
  TextIo io{devices.platform};
  ProgramRecords records;

  ChartFixture() { initPointingConstants(records.constants); }

  void setStation(std::string name, float latD, float latM, float latS, float lonD, float lonM,
                  float lonS) {
    StationRecord& s = records.station;
    s.locationName = std::move(name);
    s.latDegrees = latD;
    s.latMinutes = latM;
    s.latSeconds = latS;
    s.lonDegrees = lonD;
    s.lonMinutes = lonM;
    s.lonSeconds = lonS;
    s.latRadians = angleToRadians(records.constants, latD, latM, latS);
    s.lonRadians = angleToRadians(records.constants, lonD, lonM, lonS);
  }

  // The paper so far, after handing the printer what is still buffered.
  const std::string& paper() {
    flushPrinter(io);
    return devices.printer.bytes();
  }

  // The paper cut into lines at each line feed (the line feeds removed).
  std::vector<std::string> lines() {
    std::vector<std::string> result(1);
    for (char c : paper()) {
      if (c == '\n') {
        result.emplace_back();
      } else {
        result.back() += c;
      }
    }
    result.pop_back();
    return result;
  }
};

}  // namespace aimchart::test
