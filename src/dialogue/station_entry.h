#pragma once

#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"
#include "textio/input_line.h"
#include "textio/text_device.h"

namespace aimchart {

// How one pass of the station entry ended.
enum class StationEntryResult { Accepted, NameTooLong, BadLatitude, BadLongitude };

// True when the three typed fields of an angle are each within range: degrees
// from 0 to maxDegrees, minutes and seconds from 0 up to but not including 60.
bool angleInRange(float degrees, float minutes, float seconds, float maxDegrees);

// One pass of the station dialogue: asks the name, the latitude and the
// longitude on the opening screen, rejecting a bad answer with its message and
// a key wait; converts an accepted station to radians. `line` is the caller's
// line buffer, reused for every answer.
StationEntryResult enterStation(TextIo& io, const PointingConstants& constants,
                                StationRecord& station, InputLine& line);

}  // namespace aimchart
