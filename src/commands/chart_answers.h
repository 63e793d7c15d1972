#pragma once

#include <string_view>

#include "dialogue/station_entry.h"
#include "pointing/pointing_constants.h"
#include "pointing/station_record.h"
#include "textio/input_line.h"

namespace aimchart::commands {

// Puts an answer into the line as the dialogue's line editor takes it when
// those characters are typed: printable ASCII is kept, Backspace (or DEL)
// takes back the last character, Escape all of them, Enter (CR, or LF as in
// a file of keys) ends the answer; every other byte does nothing, and the
// line holds at most LineCapacity characters. The read position starts at 0.
void typeAnswer(std::string_view answer, InputLine& line);

// The three answers of one station, as typed at the dialogue's prompts.
struct StationAnswers {
  std::string_view name;
  std::string_view latitude;   // degrees North "D,M,S"
  std::string_view longitude;  // degrees West "D,M,S"
};

// What the dialogue makes of the answers: its item reader takes the name and
// the three numbers of each angle, with the dialogue's ranges; an accepted
// station is converted to radians. `line` is working space.
StationEntryResult acceptStation(const StationAnswers& answers, const PointingConstants& constants,
                                 StationRecord& station, InputLine& line);

// The dialogue's message for a rejection, without its key prompt:
// "INVALID LATITUDE." and so on; empty for Accepted.
std::string_view rejectionMessage(StationEntryResult result);

}  // namespace aimchart::commands
