#include "textio/text_device.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "fakes/test_platform.h"
#include "textio/fatal_error.h"

namespace aimchart {
namespace {

class TextDeviceTest : public testing::Test {
 protected:
  // Every byte sent so far, as it reaches the paper.
  const std::string& paper() {
    flushPrinter(io);
    return devices.printer.bytes();
  }
  // Blank paper and a printer line at column count 0.
  void newPaper() {
    flushPrinter(io);
    devices.printer = platform::MemoryPrinter();
    io.printer.column = 0;
  }

  test::TestPlatform devices;
  TextIo io{devices.platform};
};

// ---- Printer ------------------------------------------------------------

TEST_F(TextDeviceTest, RuleOfEightyCharactersLeavesAnEmptyLine) {
  writeText(io, Device::Printer, std::string(80, '*'));
  endLine(io, Device::Printer);
  EXPECT_EQ(paper(), std::string(80, '*') + "\r\n\r\n");
}

TEST_F(TextDeviceTest, SeventyNineCharactersGiveOneLineEnd) {
  writeText(io, Device::Printer, std::string(79, 'x'));
  EXPECT_EQ(io.printer.column, 79u);
  endLine(io, Device::Printer);
  EXPECT_EQ(paper(), std::string(79, 'x') + "\r\n");
  EXPECT_EQ(io.printer.column, 0u);
}

struct FitCase {
  unsigned column;  // filled with "a" first
  std::string_view item;
  std::string_view afterFill;  // the bytes after the filling characters
  unsigned columnAfter;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.item.size() << " characters at column count " << c.column;
}

class PrinterFitRule : public TextDeviceTest, public testing::WithParamInterface<FitCase> {};

TEST_P(PrinterFitRule, LineEndBeforeAnItemThatDoesNotFit) {
  const FitCase& c = GetParam();
  writeText(io, Device::Printer, std::string(c.column, 'a'));
  writeText(io, Device::Printer, c.item);
  EXPECT_EQ(paper(), std::string(c.column, 'a') + std::string(c.afterFill));
  EXPECT_EQ(io.printer.column, c.columnAfter);
}

const std::string Long81(81, 'L');
const std::string Wrapped81 = "\r\n" + std::string(80, 'L') + "\r\nL";
const std::string Full80(80, 'F');
const std::string Full80Sent = std::string(80, 'F') + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterFitRule,
    testing::Values(
        // 30.2 as general number text is 19 characters.
        FitCase{70, " 30.20000076293945 ", "\r\n 30.20000076293945 ", 19},
        FitCase{61, " 30.20000076293945 ", " 30.20000076293945 \r\n", 0},
        FitCase{62, " 30.20000076293945 ", "\r\n 30.20000076293945 ", 19},
        FitCase{70, "0123456789", "0123456789\r\n", 0}, FitCase{0, Full80, Full80Sent, 0},
        // Longer than a line: a line end first, even on an empty line, then the wrap.
        FitCase{0, Long81, Wrapped81, 1}, FitCase{5, "", "", 5}));

TEST_F(TextDeviceTest, NumbersAreSentAsTextItems) {
  writeText(io, Device::Printer, std::string(70, 'a'));
  writeNumber(io, Device::Printer, 30.2f);
  writeNumber(io, Device::Printer, -5.25f);
  EXPECT_EQ(paper(), std::string(70, 'a') + "\r\n 30.20000076293945 -5.25 ");
}

TEST_F(TextDeviceTest, ALongNumberThatDoesNotFitTakesTheNextLine) {
  writeText(io, Device::Printer, "         Latitude:");
  writeNumber(io, Device::Printer, 45.1f);
  writeText(io, Device::Printer, "deg, ");
  writeNumber(io, Device::Printer, 30.2f);
  writeText(io, Device::Printer, "min, ");
  EXPECT_EQ(io.printer.column, 66u);
  writeNumber(io, Device::Printer, 30.2f);
  writeText(io, Device::Printer, "sec");
  endLine(io, Device::Printer);
  EXPECT_EQ(paper(),
            "         Latitude: 45.09999847412109 deg,  30.20000076293945 min, \r\n"
            " 30.20000076293945 sec\r\n");
}

TEST_F(TextDeviceTest, ZoneStepsFromTheStartOfALine) {
  for (unsigned expected : {14u, 28u, 42u, 56u}) {
    zoneStep(io, Device::Printer);
    EXPECT_EQ(io.printer.column, expected);
  }
  zoneStep(io, Device::Printer);
  EXPECT_EQ(io.printer.column, 0u);
  EXPECT_EQ(paper(), std::string(56, ' ') + "\r\n");
}

TEST_F(TextDeviceTest, ZoneStepNearTheRightMarginEndsTheLine) {
  for (unsigned column = 56; column < 80; ++column) {
    newPaper();
    writeText(io, Device::Printer, std::string(column, 'a'));
    zoneStep(io, Device::Printer);
    EXPECT_EQ(paper(), std::string(column, 'a') + "\r\n") << "column " << column;
    EXPECT_EQ(io.printer.column, 0u);
  }
}

TEST_F(TextDeviceTest, ZoneStepFillsToTheNextZone) {
  struct Case {
    std::string_view text;
    unsigned spaces;
  };
  const Case cases[] = {
      {"SATELLITE", 5}, {"fourteen chars", 14}, {"", 14}, {"x", 13}, {"18 characters ....", 10}};
  for (const Case& c : cases) {
    newPaper();
    writeText(io, Device::Printer, c.text);
    zoneStep(io, Device::Printer);
    EXPECT_EQ(paper(), std::string(c.text) + std::string(c.spaces, ' ')) << c.text;
  }
  // From column count 55 the step still reaches the last zone, at 56.
  newPaper();
  writeText(io, Device::Printer, std::string(55, 'a'));
  zoneStep(io, Device::Printer);
  EXPECT_EQ(paper(), std::string(55, 'a') + " ");
  EXPECT_EQ(io.printer.column, 56u);
}

TEST_F(TextDeviceTest, ALineFeedByteCountsAsAColumn) {
  writeText(io, Device::Printer, "\n");
  endLine(io, Device::Printer);
  EXPECT_EQ(paper(), "\n\r\n");

  newPaper();
  writeText(io, Device::Printer, std::string(79, 'a'));
  writeText(io, Device::Printer, "\n");
  EXPECT_EQ(paper(), std::string(79, 'a') + "\n\r\n");
  EXPECT_EQ(io.printer.column, 0u);
}

TEST_F(TextDeviceTest, PrinterBytesReachThePortInBlocks) {
  const std::string line(80, '*');  // 82 bytes with its automatic line end
  for (int i = 0; i < 50; ++i) writeText(io, Device::Printer, line);
  // 4100 bytes: one full buffer was offered on its own, four bytes wait.
  EXPECT_EQ(devices.printer.writeCalls(), 1);
  EXPECT_EQ(devices.printer.bytes().size(), PrinterBufferSize);
  flushPrinter(io);
  EXPECT_EQ(devices.printer.writeCalls(), 2);
  std::string expected;
  for (int i = 0; i < 50; ++i) expected += line + "\r\n";
  EXPECT_EQ(devices.printer.bytes(), expected);
  // An empty buffer is not offered.
  flushPrinter(io);
  EXPECT_EQ(devices.printer.writeCalls(), 2);
}

// A port that takes at most a few bytes per block, or nothing at all.
class SlowPort final : public platform::PrinterPort {
 public:
  explicit SlowPort(std::size_t perBlock) : perBlock_(perBlock) {}
  platform::PrinterWriteResult write(const unsigned char* bytes, std::size_t count) override {
    const std::size_t take = count < perBlock_ ? count : perBlock_;
    taken.append(reinterpret_cast<const char*>(bytes), take);
    return {take, platform::PrinterStatus::Taken};
  }
  std::string taken;

 private:
  std::size_t perBlock_;
};

TEST(PrinterPortAnswers, ShortBlocksAreOfferedAgainUntilAllAreTaken) {
  test::TestPlatform devices;
  SlowPort port(3);
  TextIo io{platform::Platform{devices.screen, devices.keyboard, port, devices.speaker}};
  writeText(io, Device::Printer, "abcdefgh");
  flushPrinter(io);
  EXPECT_EQ(port.taken, "abcdefgh");
}

TEST(PrinterPortAnswers, APortThatTakesNothingIsAnInputOutputError) {
  test::TestPlatform devices;
  SlowPort port(0);
  TextIo io{platform::Platform{devices.screen, devices.keyboard, port, devices.speaker}};
  writeText(io, Device::Printer, "abc");
  try {
    flushPrinter(io);
    FAIL() << "no fault";
  } catch (const FatalFault& fault) {
    EXPECT_EQ(fault.code, RunTimeErrorCode::PrinterIoError);
    EXPECT_EQ(fault.location, PrinterFlushLocation);
  }
  EXPECT_EQ(io.printerBuffer.size, 0u);
}

// ---- Console ------------------------------------------------------------

TEST_F(TextDeviceTest, ClearScreenBlanksAndHomes) {
  writeText(io, Device::Console, "hello");
  endLine(io, Device::Console);
  clearScreen(io);
  EXPECT_EQ(devices.screen.clearCount(), 1);
  EXPECT_EQ(devices.screen.trimmedRow(1), "");
  EXPECT_EQ(io.consoleRow, 1);
  EXPECT_EQ(io.console.column, 0u);
  writeText(io, Device::Console, "again");
  EXPECT_EQ(devices.screen.trimmedRow(1), "again");
}

TEST_F(TextDeviceTest, ConsoleLineEndsMoveDownThenScrollRowsOneToTwentyFour) {
  clearScreen(io);
  for (int line = 1; line <= 23; ++line) {
    writeText(io, Device::Console, "line " + std::to_string(line));
    endLine(io, Device::Console);
  }
  EXPECT_EQ(io.consoleRow, 24);
  EXPECT_EQ(devices.screen.scrollCount(), 0);
  writeText(io, Device::Console, "line 24");
  endLine(io, Device::Console);  // the 24th line end
  EXPECT_EQ(devices.screen.scrollCount(), 1);
  EXPECT_EQ(io.consoleRow, 24);
  EXPECT_EQ(devices.screen.cursorRow(), 24);
  EXPECT_EQ(devices.screen.cursorColumn(), 1);
  EXPECT_EQ(devices.screen.trimmedRow(1), "line 2");
  EXPECT_EQ(devices.screen.trimmedRow(23), "line 24");
  EXPECT_EQ(devices.screen.trimmedRow(24), "");
  EXPECT_EQ(devices.screen.trimmedRow(25), "");
}

TEST_F(TextDeviceTest, TwentyFourthLineEndAloneScrollsAndRowTwentyFiveStaysBlank) {
  clearScreen(io);
  for (int i = 0; i < 23; ++i) endLine(io, Device::Console);
  EXPECT_EQ(devices.screen.scrollCount(), 0);
  endLine(io, Device::Console);
  EXPECT_EQ(devices.screen.scrollCount(), 1);
  EXPECT_EQ(devices.screen.row(25), std::string(80, ' '));
  EXPECT_EQ(devices.screen.characterCount(), 0);
}

TEST_F(TextDeviceTest, ConsoleWrapsAtColumnEighty) {
  clearScreen(io);
  writeText(io, Device::Console, std::string(80, 'a'));
  EXPECT_EQ(io.consoleRow, 2);
  EXPECT_EQ(io.console.column, 0u);
  EXPECT_EQ(devices.screen.cursorRow(), 2);
  EXPECT_EQ(devices.screen.cursorColumn(), 1);
  sendCharacters(io, Device::Console, "bcd");
  EXPECT_EQ(devices.screen.row(1), std::string(80, 'a'));
  EXPECT_EQ(devices.screen.trimmedRow(2), "bcd");
}

TEST_F(TextDeviceTest, ConsoleWrapOnTheLastScrollingRowScrolls) {
  clearScreen(io);
  for (int i = 0; i < 23; ++i) endLine(io, Device::Console);
  writeText(io, Device::Console, std::string(85, 'w'));
  // Fit rule: an empty line first (a scroll), then 80 characters and a wrap.
  EXPECT_EQ(devices.screen.scrollCount(), 2);
  EXPECT_EQ(devices.screen.row(23), std::string(80, 'w'));
  EXPECT_EQ(devices.screen.trimmedRow(24), "wwwww");
  EXPECT_EQ(devices.screen.trimmedRow(25), "");
  EXPECT_EQ(io.consoleRow, 24);
  EXPECT_EQ(io.console.column, 5u);
}

TEST_F(TextDeviceTest, ConsoleFitRuleAndZoneStep) {
  clearScreen(io);
  writeText(io, Device::Console, std::string(70, 'a'));
  writeNumber(io, Device::Console, 30.2f);
  EXPECT_EQ(devices.screen.trimmedRow(1), std::string(70, 'a'));
  EXPECT_EQ(devices.screen.row(2).substr(0, 19), " 30.20000076293945 ");
  zoneStep(io, Device::Console);
  EXPECT_EQ(io.console.column, 28u);
  EXPECT_EQ(devices.screen.cursorColumn(), 29);
}

TEST_F(TextDeviceTest, SendCharactersSkipsTheFitRule) {
  clearScreen(io);
  writeText(io, Device::Console, std::string(75, 'a'));
  sendCharacters(io, Device::Console, "Name? ");
  EXPECT_EQ(devices.screen.row(1), std::string(75, 'a') + "Name?");
  EXPECT_EQ(devices.screen.trimmedRow(2), "");
  EXPECT_EQ(io.console.column, 1u);
}

TEST_F(TextDeviceTest, BeepStartsTheToneAndDoesNotWait) {
  beep(io);
  ASSERT_EQ(devices.speaker.tones().size(), 1u);
  EXPECT_DOUBLE_EQ(devices.speaker.tones()[0].frequencyHz, 799.7);
  EXPECT_DOUBLE_EQ(devices.speaker.tones()[0].seconds, 0.247);
  EXPECT_EQ(devices.speaker.waitCount(), 0);
}

TEST_F(TextDeviceTest, DevicesKeepTheirOwnColumns) {
  writeText(io, Device::Printer, "printer");
  writeText(io, Device::Console, "con");
  EXPECT_EQ(io.printer.column, 7u);
  EXPECT_EQ(io.console.column, 3u);
  EXPECT_EQ(paper(), "printer");
  EXPECT_EQ(devices.screen.trimmedRow(1), "con");
}

}  // namespace
}  // namespace aimchart
