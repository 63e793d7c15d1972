#include "dialogue/station_entry.h"

#include "core/single_store.h"
#include "pointing/angle_conversion.h"
#include "textio/key_read.h"
#include "textio/prompted_input.h"

namespace aimchart {

namespace {

void rejectAnswer(TextIo& io, std::string_view message) {
  endLine(io, Device::Console);
  writeText(io, Device::Console, message);
  endLine(io, Device::Console);
  readKey(io);
}

// One angle question: its prompt, the largest degrees and the rejection.
struct AngleQuestion {
  std::string_view prompt;
  float maxDegrees;
  std::string_view rejection;
};

constexpr AngleQuestion Latitude{"     Latitude (D,M,S)", 90,
                                 "INVALID LATITUDE.  Press any key to start again...."};
constexpr AngleQuestion Longitude{"     Longitude (D,M,S)", 180,
                                  "INVALID LONGITUDE.  Press any key to start again...."};

// After an empty line, asks the angle and stores its three typed fields; a
// field out of range is rejected with the message and a key wait.
bool enterAngle(TextIo& io, const AngleQuestion& question, InputLine& line, float& degrees,
                float& minutes, float& seconds) {
  endLine(io, Device::Console);
  promptedInput(io, question.prompt, line);
  degrees = storeTypedSingle(takeNumber(line));
  minutes = storeTypedSingle(takeNumber(line));
  seconds = storeTypedSingle(takeNumber(line));
  if (angleInRange(degrees, minutes, seconds, question.maxDegrees)) return true;
  rejectAnswer(io, question.rejection);
  return false;
}

}  // namespace

bool angleInRange(float degrees, float minutes, float seconds, float maxDegrees) {
  return degrees >= 0 && degrees <= maxDegrees && minutes >= 0 && minutes < 60 && seconds >= 0 &&
         seconds < 60;
}

StationEntryResult enterStation(TextIo& io, const PointingConstants& constants,
                                StationRecord& station, InputLine& line) {
  promptedInput(io, "     Location Name", line);
  station.locationName.assign(takeText(line));
  if (station.locationName.size() > MaxNameLength) {
    beep(io);
    rejectAnswer(io, "MAXIMUM 30 CHARACTERS.  Press any key to start again....");
    return StationEntryResult::NameTooLong;
  }

  if (!enterAngle(io, Latitude, line, station.latDegrees, station.latMinutes, station.latSeconds)) {
    return StationEntryResult::BadLatitude;
  }
  station.latRadians =
      angleToRadians(constants, station.latDegrees, station.latMinutes, station.latSeconds);

  if (!enterAngle(io, Longitude, line, station.lonDegrees, station.lonMinutes,
                  station.lonSeconds)) {
    return StationEntryResult::BadLongitude;
  }
  station.lonRadians =
      angleToRadians(constants, station.lonDegrees, station.lonMinutes, station.lonSeconds);
  return StationEntryResult::Accepted;
}

}  // namespace aimchart
