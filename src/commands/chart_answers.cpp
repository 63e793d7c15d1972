#include "commands/chart_answers.h"

#include "core/single_store.h"
#include "devices/key_codes.h"
#include "dialogue/station_entry.h"
#include "pointing/angle_conversion.h"

namespace aimchart::commands {

namespace {

constexpr unsigned char FirstPrintable = 32;
constexpr unsigned char LastPrintable = 126;
constexpr unsigned char Delete = 127;
constexpr unsigned char LineFeed = 10;

// The three numbers of an angle, stored as the dialogue stores them.
bool readAngle(std::string_view answer, float maxDegrees, InputLine& line, float& degrees,
               float& minutes, float& seconds) {
  typeAnswer(answer, line);
  degrees = storeTypedSingle(takeNumber(line));
  minutes = storeTypedSingle(takeNumber(line));
  seconds = storeTypedSingle(takeNumber(line));
  return angleInRange(degrees, minutes, seconds, maxDegrees);
}

}  // namespace

void typeAnswer(std::string_view answer, InputLine& line) {
  line.length = 0;
  line.readPosition = 0;
  for (const char c : answer) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= FirstPrintable && code <= LastPrintable) {
      if (line.length < LineCapacity) line.characters[line.length++] = c;
    } else if (code == platform::KeyBackspace || code == Delete) {
      if (line.length > 0) --line.length;
    } else if (code == platform::KeyEscape) {
      line.length = 0;
    } else if (code == platform::KeyEnter || code == LineFeed) {
      return;
    }
  }
}

StationEntryResult acceptStation(const StationAnswers& answers, const PointingConstants& constants,
                                 StationRecord& station, InputLine& line) {
  station.latDegrees = station.latMinutes = station.latSeconds = 0;
  station.lonDegrees = station.lonMinutes = station.lonSeconds = 0;
  typeAnswer(answers.name, line);
  station.locationName.assign(takeText(line));
  if (station.locationName.size() > MaxNameLength) return StationEntryResult::NameTooLong;
  if (!readAngle(answers.latitude, 90, line, station.latDegrees, station.latMinutes,
                 station.latSeconds))
    return StationEntryResult::BadLatitude;
  station.latRadians =
      angleToRadians(constants, station.latDegrees, station.latMinutes, station.latSeconds);
  if (!readAngle(answers.longitude, 180, line, station.lonDegrees, station.lonMinutes,
                 station.lonSeconds))
    return StationEntryResult::BadLongitude;
  station.lonRadians =
      angleToRadians(constants, station.lonDegrees, station.lonMinutes, station.lonSeconds);
  return StationEntryResult::Accepted;
}

std::string_view rejectionMessage(StationEntryResult result) {
  switch (result) {
    case StationEntryResult::NameTooLong:
      return "MAXIMUM 30 CHARACTERS.";
    case StationEntryResult::BadLatitude:
      return "INVALID LATITUDE.";
    case StationEntryResult::BadLongitude:
      return "INVALID LONGITUDE.";
    case StationEntryResult::Accepted:
      break;
  }
  return "";
}

}  // namespace aimchart::commands
