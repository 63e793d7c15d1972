#include "dialogue/station_entry.h"

#include "dialogue/angle_conversion.h"
#include "textio/key_read.h"
#include "textio/prompted_input.h"
#include "textio/single_store.h"

namespace aimchart {

namespace {

struct TypedAngle {
  float degrees;
  float minutes;
  float seconds;
};

TypedAngle askAngle(TextIo& io, std::string_view prompt, InputLine& line) {
  promptedInput(io, prompt, line);
  TypedAngle angle{};
  angle.degrees = storeTypedSingle(takeNumber(line));
  angle.minutes = storeTypedSingle(takeNumber(line));
  angle.seconds = storeTypedSingle(takeNumber(line));
  return angle;
}

void rejectAnswer(TextIo& io, std::string_view message) {
  endLine(io, Device::Console);
  writeText(io, Device::Console, message);
  endLine(io, Device::Console);
  readKey(io);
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

  endLine(io, Device::Console);
  const TypedAngle latitude = askAngle(io, "     Latitude (D,M,S)", line);
  station.latDegrees = latitude.degrees;
  station.latMinutes = latitude.minutes;
  station.latSeconds = latitude.seconds;
  if (!angleInRange(station.latDegrees, station.latMinutes, station.latSeconds, 90)) {
    rejectAnswer(io, "INVALID LATITUDE.  Press any key to start again....");
    return StationEntryResult::BadLatitude;
  }
  station.latRadians =
      angleToRadians(constants, station.latDegrees, station.latMinutes, station.latSeconds);

  endLine(io, Device::Console);
  const TypedAngle longitude = askAngle(io, "     Longitude (D,M,S)", line);
  station.lonDegrees = longitude.degrees;
  station.lonMinutes = longitude.minutes;
  station.lonSeconds = longitude.seconds;
  if (!angleInRange(station.lonDegrees, station.lonMinutes, station.lonSeconds, 180)) {
    rejectAnswer(io, "INVALID LONGITUDE.  Press any key to start again....");
    return StationEntryResult::BadLongitude;
  }
  station.lonRadians =
      angleToRadians(constants, station.lonDegrees, station.lonMinutes, station.lonSeconds);
  return StationEntryResult::Accepted;
}

}  // namespace aimchart
