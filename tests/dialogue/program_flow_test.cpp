#include "dialogue/program_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/program_stop.h"
#include "fakes/program_session.h"

namespace aimchart {
namespace {

using test::ProgramSession;
using test::referenceChart;
using test::screenOf;
using test::ScreenShot;

const std::string Pad44(44, ' ');
const std::string Title = std::string(14, ' ') + "   *****   DISHKOVA AIMING CHART   *****";
const std::string Courtesy = Pad44 + "Courtesy of:";
const std::string Station = Pad44 + "QZLX-TV, Tallmere, ZQ";
const std::string Phone = Pad44 + "555-010-2299";
constexpr std::string_view FirstPrompt =
    "          When printer is ready, hit any key to print....";
constexpr std::string_view NextPrompt = "  When printer is ready, press any key to print....";
constexpr std::string_view CopyTitle = "               ****   DISHKOVA AIMING CHART  ****";
constexpr std::string_view CopyQuestion = "    Would you like another copy (Y/N)?";

ScreenShot namePrompt() {
  return screenOf(
      {{4, Title}, {6, Courtesy}, {7, Station}, {8, Phone}, {12, "     Location Name? "}}, 12, 21,
      true);
}

ScreenShot anotherCopyScreen() {
  return screenOf({{6, CopyTitle}, {9, CopyQuestion}}, 10, 1, false);
}

ScreenShot blankScreen() {
  return screenOf({}, 1, 1, false);
}

// The operator's typical run: one station, one chart, no further copy.
struct TypicalRun : ::testing::Test {
  ProgramSession session;
  std::size_t nameKey = session.type("DEPOT 7\r");
  std::size_t latitudeKey = session.type("38,0,0\r");
  std::size_t longitudeKey = session.type("85,30,0\r");
  std::size_t printerKey = session.type(" ");
};

TEST_F(TypicalRun, ScreensAtEveryWait) {
  session.type("N");
  ASSERT_EQ(session.run(), 0);

  EXPECT_EQ(session.screenAt(nameKey), namePrompt());
  EXPECT_EQ(session.screenAt(latitudeKey), screenOf({{4, Title},
                                                     {6, Courtesy},
                                                     {7, Station},
                                                     {8, Phone},
                                                     {12, "     Location Name? DEPOT 7"},
                                                     {14, "     Latitude (D,M,S)? "}},
                                                    14, 24, true));
  EXPECT_EQ(session.screenAt(longitudeKey), screenOf({{4, Title},
                                                      {6, Courtesy},
                                                      {7, Station},
                                                      {8, Phone},
                                                      {12, "     Location Name? DEPOT 7"},
                                                      {14, "     Latitude (D,M,S)? 38,0,0"},
                                                      {16, "     Longitude (D,M,S)? "}},
                                                     16, 25, true));
  EXPECT_EQ(session.screenAt(printerKey), screenOf({{4, Title},
                                                    {6, Courtesy},
                                                    {7, Station},
                                                    {8, Phone},
                                                    {12, "     Location Name? DEPOT 7"},
                                                    {14, "     Latitude (D,M,S)? 38,0,0"},
                                                    {16, "     Longitude (D,M,S)? 85,30,0"},
                                                    {20, FirstPrompt}},
                                                   21, 1, false));
  EXPECT_EQ(session.screenAt(printerKey + 1), anotherCopyScreen());
  EXPECT_EQ(session.screenNow(), blankScreen());
  EXPECT_EQ(session.waits(), printerKey + 2);
}

TEST_F(TypicalRun, PrintsTheReferenceChart) {
  session.type("N");
  ASSERT_EQ(session.run(), 0);
  const std::string& paper = session.paper();
  EXPECT_EQ(paper, referenceChart("typical_38n_85w.prn"));
  EXPECT_EQ(std::count(paper.begin(), paper.end(), '\n'), 66);
  EXPECT_EQ(std::count(paper.begin(), paper.end(), '\r'), 62);
  EXPECT_THAT(paper,
              ::testing::HasSubstr("SPACENET 2    C/Ku           69            154.31         "
                                   "42.70\r\n"));
  EXPECT_TRUE(session.devices.speaker.tones().empty());
}

TEST_F(TypicalRun, FurtherCopiesAreIdentical) {
  const std::size_t firstAnswer = session.type("Y");
  const std::size_t secondPrinterKey = session.type(" ");
  session.type("y");
  session.type(" ");
  session.type("n");
  ASSERT_EQ(session.run(), 0);

  const std::string chart = referenceChart("typical_38n_85w.prn");
  EXPECT_EQ(session.paper(), chart + chart + chart);
  EXPECT_EQ(session.screenAt(firstAnswer), anotherCopyScreen());
  EXPECT_EQ(session.screenAt(secondPrinterKey),
            screenOf({{6, CopyTitle}, {9, CopyQuestion}, {11, NextPrompt}}, 12, 1, false));
  EXPECT_EQ(session.screenNow(), blankScreen());
}

// Every answer but Y or y ends the program after the first chart.
class DeclinedCopy : public ::testing::TestWithParam<int> {};

TEST_P(DeclinedCopy, EndsWithABlankScreen) {
  ProgramSession session;
  session.type("DEPOT 7\r38,0,0\r85,30,0\r ");
  if (GetParam() < 0) {
    session.pressNoCharacter();
  } else {
    session.type(std::string(1, static_cast<char>(GetParam())));
  }
  ASSERT_EQ(session.run(), 0);
  EXPECT_EQ(session.paper(), referenceChart("typical_38n_85w.prn"));
  EXPECT_EQ(session.screenNow(), blankScreen());
}

INSTANTIATE_TEST_SUITE_P(Keys, DeclinedCopy,
                         ::testing::Values('N', 'n', '\r', 27, '1', 'q', 'Z', ' ', -1));

TEST(ProgramFlow, EnterAloneAtBothAnglesPrintsTheEquatorChart) {
  ProgramSession session;
  session.type("\r\r\r ");
  const std::size_t answer = session.type("N");
  ASSERT_EQ(session.run(), 0);
  EXPECT_EQ(session.paper(), referenceChart("equator_0w.prn"));
  EXPECT_EQ(session.screenAt(answer), anotherCopyScreen());
}

TEST(ProgramFlow, PrinterFaultEndsTheProgramWithTheReport) {
  ProgramSession session;
  session.devices.printer.failAt(1000, platform::PrinterStatus::OutOfPaper);
  session.type("DEPOT 7\r38,0,0\r85,30,0\r ");
  session.type("N");
  EXPECT_EQ(session.run(), 27);

  EXPECT_EQ(session.paper(), referenceChart("typical_38n_85w.prn").substr(0, 1000));
  const ScreenShot screen = session.screenNow();
  EXPECT_EQ(screen.rows[19].substr(0, FirstPrompt.size()), FirstPrompt);
  EXPECT_THAT(screen.rows[21], ::testing::MatchesRegex("Error 27  at pgm-ctr: [0-9]+ *"));
  EXPECT_EQ(screen.cursorRow, 22);
  // The another-copy question never came: the last key is still unread.
  EXPECT_EQ(session.devices.keyboard.keysLeft(), 1u);
}

TEST(ProgramFlow, EndOfKeysStopsTheProgram) {
  ProgramSession session;
  session.type("DEPOT 7\r38,0");
  EXPECT_EQ(session.run(), ExitEndOfInput);
  EXPECT_TRUE(session.paper().empty());
}

TEST(ProgramFlow, SpoolerFailureAtTheEndIsReported) {
  ProgramSession session;
  session.devices.printer.setFinishStatus(platform::PrinterStatus::IoError);
  session.type("DEPOT 7\r38,0,0\r85,30,0\r N");
  EXPECT_EQ(session.run(), 57);
  EXPECT_EQ(session.paper(), referenceChart("typical_38n_85w.prn"));
  EXPECT_THAT(session.screenNow().rows[1],
              ::testing::MatchesRegex("Error 57  at pgm-ctr: [0-9]+ *"));
}

}  // namespace
}  // namespace aimchart
