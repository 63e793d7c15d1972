#include "dialogue/station_entry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "fakes/program_session.h"

namespace aimchart {
namespace {

using test::ProgramSession;
using test::screenOf;
using test::ScreenShot;

const std::string Title = std::string(14, ' ') + "   *****   DISHKOVA AIMING CHART   *****";
const std::string Courtesy = std::string(44, ' ') + "Courtesy of:";
const std::string Station = std::string(44, ' ') + "QZLX-TV, Tallmere, ZQ";
const std::string Phone = std::string(44, ' ') + "555-010-2299";
constexpr std::string_view FirstPrompt =
    "          When printer is ready, hit any key to print....";
constexpr std::string_view LatitudeMessage = "INVALID LATITUDE.  Press any key to start again....";
constexpr std::string_view LongitudeMessage =
    "INVALID LONGITUDE.  Press any key to start again....";

const ScreenShot NamePrompt =
    screenOf({{4, Title}, {6, Courtesy}, {7, Station}, {8, Phone}, {12, "     Location Name? "}},
             12, 21, true);

struct RangeCase {
  float degrees, minutes, seconds, maxDegrees;
  bool inRange;
};

TEST(AngleInRange, BoundsAreExactAndFieldsTestedOneByOne) {
  const RangeCase cases[] = {
      {0, 0, 0, 90, true},
      {90, 0, 0, 90, true},
      {90, 59, 59, 90, true},
      {90.5f, 0, 0, 90, false},
      {40.5f, 59.9f, 59.99f, 90, true},
      {40, 60, 0, 90, false},
      {40, 0, 60, 90, false},
      {40, 59.99f, 0, 90, true},
      {-1, 0, 0, 90, false},
      {0, -0.5f, 0, 90, false},
      {0, 0, -1e-30f, 90, false},
      {180, 0, 0, 180, true},
      {180, 30, 0, 180, true},
      {180.5f, 0, 0, 180, false},
      {91, 0, 0, 90, false},
      {INFINITY, 0, 0, 180, false},
      {-INFINITY, 0, 0, 180, false},
      {3e38f, 0, 0, 90, false},
      {std::nextafter(90.0f, 91.0f), 0, 0, 90, false},
      {0, std::nextafter(60.0f, 0.0f), 0, 90, true},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(angleInRange(c.degrees, c.minutes, c.seconds, c.maxDegrees), c.inRange)
        << c.degrees << " " << c.minutes << " " << c.seconds << " up to " << c.maxDegrees;
  }
}

// A station typed in full; the program either reaches the printer prompt or
// rejects an angle with its message.
struct AnswerCase {
  const char* latitude;
  const char* longitude;
  StationEntryResult result;
};

class StationAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(StationAnswers, AreJudgedByTheRangeTests) {
  const AnswerCase& c = GetParam();
  ProgramSession session;
  session.type("DEPOT 7\r");
  session.type(std::string(c.latitude) + "\r");
  if (c.result != StationEntryResult::BadLatitude) session.type(std::string(c.longitude) + "\r");
  const std::size_t wait = session.type(" ");
  session.run();

  const ScreenShot& screen = session.screenAt(wait);
  switch (c.result) {
    case StationEntryResult::Accepted:
      EXPECT_EQ(screen.rows[19].substr(0, FirstPrompt.size()), FirstPrompt) << screen;
      break;
    case StationEntryResult::BadLatitude:
      EXPECT_EQ(screen.rows[15].substr(0, LatitudeMessage.size()), LatitudeMessage) << screen;
      EXPECT_EQ(screen.cursorRow, 17);
      break;
    default:
      EXPECT_EQ(screen.rows[17].substr(0, LongitudeMessage.size()), LongitudeMessage) << screen;
      EXPECT_EQ(screen.cursorRow, 19);
      break;
  }
}

constexpr auto Ok = StationEntryResult::Accepted;
constexpr auto BadLat = StationEntryResult::BadLatitude;
constexpr auto BadLon = StationEntryResult::BadLongitude;

INSTANTIATE_TEST_SUITE_P(
    Answers, StationAnswers,
    ::testing::Values(AnswerCase{"90,0,0", "180,0,0", Ok}, AnswerCase{"0,0,0", "0,0,0", Ok},
                      AnswerCase{"90,59,59", "180,59,59", Ok}, AnswerCase{"", "", Ok},
                      AnswerCase{"40.5,59.9,59.99", "180,30", Ok},
                      AnswerCase{"90.5,0,0", "", BadLat}, AnswerCase{"40,60,0", "", BadLat},
                      AnswerCase{"40,0,60", "", BadLat}, AnswerCase{"-5,0,0", "", BadLat},
                      AnswerCase{"3E38", "", BadLat}, AnswerCase{"1E39", "", BadLat},
                      AnswerCase{"-1E39", "", BadLat}, AnswerCase{"38,0,0", "180.5,0,0", BadLon},
                      AnswerCase{"38,0,0", "85,60,0", BadLon}, AnswerCase{"38,0,0", "-85", BadLon},
                      AnswerCase{"38,0,0", "1E39", BadLon},
                      AnswerCase{"38,0,0", "0,0,-1", BadLon}));

TEST(StationEntry, LongNameIsRejectedWithTheBeepBeforeTheLatitude) {
  ProgramSession session;
  const std::string name(31, 'A');
  session.type(name + "\r");
  const std::size_t ack = session.type(" ");
  const std::size_t again = session.type("DEPOT 7\r38,0,0\r85,30,0\r N");
  ASSERT_EQ(session.run(), 0);

  EXPECT_EQ(session.screenAt(ack),
            screenOf({{4, Title},
                      {6, Courtesy},
                      {7, Station},
                      {8, Phone},
                      {12, "     Location Name? " + name},
                      {14, "MAXIMUM 30 CHARACTERS.  Press any key to start again...."}},
                     15, 1, false));
  ASSERT_EQ(session.devices.speaker.tones().size(), 1u);
  EXPECT_NEAR(session.devices.speaker.tones()[0].frequencyHz, 800, 1);
  EXPECT_NEAR(session.devices.speaker.tones()[0].seconds, 0.247, 0.001);
  EXPECT_EQ(session.screenAt(again), NamePrompt);
}

TEST(StationEntry, RejectedAnglesStartAgainFromTheName) {
  ProgramSession session;
  session.type("DEPOT 7\r91,0,0\r");
  const std::size_t ack1 = session.type(" ");
  const std::size_t name2 = session.type("DEPOT 8\r38,0,0\r85,61,0\r");
  const std::size_t ack2 = session.type(" ");
  const std::size_t name3 = session.type("DEPOT 7\r38,0,0\r85,30,0\r N");
  ASSERT_EQ(session.run(), 0);

  EXPECT_EQ(session.screenAt(ack1), screenOf({{4, Title},
                                              {6, Courtesy},
                                              {7, Station},
                                              {8, Phone},
                                              {12, "     Location Name? DEPOT 7"},
                                              {14, "     Latitude (D,M,S)? 91,0,0"},
                                              {16, LatitudeMessage}},
                                             17, 1, false));
  EXPECT_EQ(session.screenAt(name2), NamePrompt);
  EXPECT_EQ(session.screenAt(ack2), screenOf({{4, Title},
                                              {6, Courtesy},
                                              {7, Station},
                                              {8, Phone},
                                              {12, "     Location Name? DEPOT 8"},
                                              {14, "     Latitude (D,M,S)? 38,0,0"},
                                              {16, "     Longitude (D,M,S)? 85,61,0"},
                                              {18, LongitudeMessage}},
                                             19, 1, false));
  EXPECT_EQ(session.screenAt(name3), NamePrompt);
  EXPECT_TRUE(session.devices.speaker.tones().empty());
  EXPECT_EQ(session.records.station.locationName, "DEPOT 7");
  EXPECT_EQ(session.paper(), test::referenceChart("typical_38n_85w.prn"));
}

struct NameCase {
  const char* typed;
  const char* name;  // nullptr when the name is rejected
};

TEST(StationEntry, NameLengthCountsTheTextItem) {
  const NameCase cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
      {"   ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 ", nullptr},
      {"", ""},
      {"North Field, Site 2", "North Field"},
      {"\"North Field, Site 2\"", "North Field, Site 2"},
  };
  for (const NameCase& c : cases) {
    ProgramSession session;
    session.type(std::string(c.typed) + "\r");
    const std::size_t next = session.type(c.name ? "38,0,0\r85,30,0\r N" : " ");
    session.run();
    if (c.name) {
      EXPECT_EQ(session.records.station.locationName, c.name) << c.typed;
      EXPECT_TRUE(session.devices.speaker.tones().empty()) << c.typed;
    } else {
      EXPECT_EQ(session.screenAt(next).rows[13].substr(0, 22), "MAXIMUM 30 CHARACTERS.") << c.typed;
    }
  }
}

TEST(StationEntry, AcceptedStationIsConvertedToRadians) {
  ProgramSession session;
  session.type("DEPOT 7\r40,0,15\r85,30,0\r N");
  ASSERT_EQ(session.run(), 0);
  const StationRecord& station = session.records.station;
  EXPECT_EQ(station.latDegrees, 40);
  EXPECT_EQ(station.latSeconds, 15);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(station.latRadians), 0x3F32BD86u);
  EXPECT_EQ(station.lonRadians, 1.4922565f);
}

}  // namespace
}  // namespace aimchart
