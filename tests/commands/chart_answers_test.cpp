#include "commands/chart_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/station_entry.h"
#include "fakes/test_platform.h"
#include "pointing/pointing_constants.h"
#include "textio/prompted_input.h"

namespace aimchart::commands {
namespace {

// What the dialogue's line editor makes of these keys, then Enter.
std::string edited(std::string_view keys) {
  test::TestPlatform devices;
  TextIo io(devices.platform);
  InputLine line;
  devices.keyboard.type(keys);
  devices.keyboard.type("\r");
  promptedInput(io, "     Latitude (D,M,S)", line);
  return std::string(line.text());
}

std::string typed(std::string_view answer) {
  InputLine line;
  typeAnswer(answer, line);
  return std::string(line.text());
}

TEST(ChartAnswers, AnAnswerIsTheLineTheEditorMakesOfItsKeys) {
  for (const std::string& keys : {
           std::string("38,30,0"),
           std::string("  38 30 0  "),
           std::string("\"Home, Site\""),
           std::string("ab\bc"),
           std::string("\b\bx"),
           std::string("abc\x1b"
                       "def"),
           std::string("\t38\x01,5"),
           std::string("caf\xC3\xA9"),
           std::string(300, '7'),
           std::string(254, 'a') + "\bbc",
           std::string(""),
       }) {
    EXPECT_EQ(typed(keys), edited(keys)) << keys;
  }
  // Enter ends the answer, whether CR (the key) or LF (a line end of a file
  // of keys); DEL is the Backspace key a terminal sends.
  EXPECT_EQ(typed("38\r30"), "38");
  EXPECT_EQ(typed("38\n30"), "38");
  EXPECT_EQ(typed("389\x7f"), "38");
}

// The dialogue's own reading of the three answers typed at its prompts.
StationEntryResult dialogueReads(const StationAnswers& answers, StationRecord& station) {
  test::TestPlatform devices;
  TextIo io(devices.platform);
  InputLine line;
  PointingConstants constants;
  initPointingConstants(constants);
  for (const std::string_view answer : {answers.name, answers.latitude, answers.longitude}) {
    devices.keyboard.type(answer);
    devices.keyboard.type("\r");
  }
  devices.keyboard.type(" ");  // the key after a rejection
  return enterStation(io, constants, station, line);
}

TEST(ChartAnswers, AcceptedAndRejectedAsTheDialogueDoes) {
  struct Case {
    std::string name, latitude, longitude;
    StationEntryResult result;
  };
  for (const Case& c : {
           Case{"Home Site", "38,0,0", "85,30,0", StationEntryResult::Accepted},
           Case{"\"Quoted, Name\"", "38 30 15.5", "85", StationEntryResult::Accepted},
           Case{"", "", "", StationEntryResult::Accepted},  // empty answers are 0
           Case{"Equator", "0", "180,0,0", StationEntryResult::Accepted},
           Case{"Pole", "90,0,0", "0", StationEntryResult::Accepted},
           Case{"Words", "north", "west", StationEntryResult::Accepted},  // not numbers: 0
           Case{std::string(30, 'N'), "1", "1", StationEntryResult::Accepted},
           Case{std::string(31, 'N'), "1", "1", StationEntryResult::NameTooLong},
           // Each field is held to its own range, as the dialogue holds it.
           Case{"A", "90,0,1", "1", StationEntryResult::Accepted},
           Case{"A", "91", "1", StationEntryResult::BadLatitude},
           Case{"A", "38,60,0", "1", StationEntryResult::BadLatitude},
           Case{"A", "-1", "1", StationEntryResult::BadLatitude},
           Case{"A", "38", "180,0,0.5", StationEntryResult::Accepted},
           Case{"A", "38", "180.5", StationEntryResult::BadLongitude},
           Case{"A", "38", "85,0,60", StationEntryResult::BadLongitude},
       }) {
    const StationAnswers answers{c.name, c.latitude, c.longitude};
    PointingConstants constants;
    initPointingConstants(constants);
    StationRecord ours;
    InputLine line;
    StationRecord theirs;
    const std::string shown = c.name + "|" + c.latitude + "|" + c.longitude;
    EXPECT_EQ(acceptStation(answers, constants, ours, line), c.result) << shown;
    EXPECT_EQ(dialogueReads(answers, theirs), c.result) << shown;
    if (c.result != StationEntryResult::Accepted) continue;
    EXPECT_EQ(ours.locationName, theirs.locationName) << shown;
    EXPECT_EQ(ours.latRadians, theirs.latRadians) << shown;
    EXPECT_EQ(ours.lonRadians, theirs.lonRadians) << shown;
    EXPECT_EQ(ours.lonSeconds, theirs.lonSeconds) << shown;
  }
  EXPECT_EQ(rejectionMessage(StationEntryResult::BadLatitude), "INVALID LATITUDE.");
  EXPECT_EQ(rejectionMessage(StationEntryResult::BadLongitude), "INVALID LONGITUDE.");
  EXPECT_EQ(rejectionMessage(StationEntryResult::NameTooLong), "MAXIMUM 30 CHARACTERS.");
}

}  // namespace
}  // namespace aimchart::commands
