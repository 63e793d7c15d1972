// The whole program in-process over the in-memory devices, with arbitrary
// keys and, sometimes, a printer that fails. Whatever the operator types and
// whatever the printer does, the run ends in one of the program's own ways:
// the normal end, the run-time error report, or the end of the keys. A screen
// write outside 80 x 25 throws from the in-memory screen and ends the run as a
// finding.
//
// Input layout: byte 0 chooses the printer fault (bits 0-1: none, time-out,
// input/output error, out of paper; bit 2: the fault comes when the printer
// is finished at the end rather than at a byte), bytes 1 and 2 the index of
// the failing byte (little-endian). Every further byte is one key: 0xFE the
// cursor-left key, 0xFF a key without a character, any other byte the
// character key with that code. Longer inputs are cut, so that one run
// (at most a few hundred charts) stays short.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/exit_status.h"
#include "core/program_stop.h"
#include "dialogue/program_flow.h"
#include "dialogue/program_records.h"
#include "fakes/test_platform.h"
#include "textio/text_device.h"

namespace {

using aimchart::platform::PrinterStatus;

constexpr std::size_t HeaderBytes = 3;
constexpr std::size_t MaxKeys = 512;
constexpr std::string_view FooterLine =
    "          Version 1.2  (Satellite information updated through 4/89)\r\n";

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "program_fuzz: %s\n", what);
  std::abort();
}

struct PrinterFault {
  PrinterStatus status = PrinterStatus::Taken;  // Taken: the printer never fails
  bool atFinish = false;
  std::size_t byteIndex = 0;
};

PrinterFault faultOf(const std::uint8_t* data) {
  constexpr PrinterStatus kinds[] = {PrinterStatus::Taken, PrinterStatus::TimeOut,
                                     PrinterStatus::IoError, PrinterStatus::OutOfPaper};
  PrinterFault fault;
  fault.status = kinds[data[0] & 3];
  fault.atFinish = (data[0] & 4) != 0;
  fault.byteIndex = data[1] | (std::size_t{data[2]} << 8);
  return fault;
}

int codeOf(PrinterStatus status) {
  switch (status) {
    case PrinterStatus::TimeOut:
      return 24;
    case PrinterStatus::OutOfPaper:
      return 27;
    case PrinterStatus::IoError:
      return 57;
    case PrinterStatus::Taken:
      break;
  }
  return 0;
}

void queueKeys(aimchart::platform::ScriptedKeyboard& keyboard, const std::uint8_t* keys,
               std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (keys[i] == 0xFE) {
      keyboard.pressCursorLeft();
    } else if (keys[i] == 0xFF) {
      keyboard.pressNoCharacter();
    } else {
      keyboard.press(keys[i]);
    }
  }
}

bool isDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The report stands alone at the start of the cursor's row and the cursor
// right after its trailing space: "Error", the code, " at pgm-ctr:", the
// location, each number with its sign position and trailing space.
void checkReport(const aimchart::platform::MemoryScreen& screen, int code) {
  const std::string row = screen.row(screen.cursorRow());
  const std::string head = "Error " + std::to_string(code) + "  at pgm-ctr: ";
  check(row.compare(0, head.size(), head) == 0, "the report names the exit code");
  const std::size_t end = static_cast<std::size_t>(screen.cursorColumn()) - 1;
  check(end > head.size() + 1 && end <= row.size() && row[end - 1] == ' ',
        "the cursor stands after the report");
  const std::string location = row.substr(head.size(), end - 1 - head.size());
  check(isDigits(location) && location.size() == 4, "the report names a location");
  check(row.find_first_not_of(' ', end) == std::string::npos, "nothing after the report");
}

bool isBlank(const aimchart::platform::MemoryScreen& screen) {
  for (int row = 1; row <= aimchart::platform::ScreenRows; ++row) {
    if (!screen.trimmedRow(row).empty()) return false;
  }
  return screen.cursorRow() == 1 && screen.cursorColumn() == 1 && !screen.cursorVisible();
}

// After the normal end the paper holds whole, identical charts.
void checkWholeCharts(const std::string& paper) {
  std::size_t charts = 0;
  for (std::size_t at = paper.find(FooterLine); at != std::string::npos;
       at = paper.find(FooterLine, at + 1)) {
    ++charts;
  }
  check(charts > 0 && paper.size() % charts == 0, "the paper holds whole charts");
  const std::string_view first(paper.data(), paper.size() / charts);
  for (std::size_t at = 0; at < paper.size(); at += first.size()) {
    check(std::string_view(paper).substr(at, first.size()) == first, "every copy is the same");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < HeaderBytes) return 0;
  const PrinterFault fault = faultOf(data);
  const std::size_t keyCount = std::min(size - HeaderBytes, MaxKeys);

  aimchart::test::TestPlatform devices;
  const bool faultArmed = fault.status != PrinterStatus::Taken;
  if (faultArmed && fault.atFinish) {
    devices.printer.setFinishStatus(fault.status);
  } else if (faultArmed) {
    devices.printer.failAt(fault.byteIndex, fault.status);
  }
  queueKeys(devices.keyboard, data + HeaderBytes, keyCount);
  aimchart::TextIo io{devices.platform};
  aimchart::ProgramRecords records;

  const int status = aimchart::runProgram(records, io);

  const std::string& paper = devices.printer.bytes();
  const bool byteFault = faultArmed && !fault.atFinish;
  check(!byteFault || paper.size() <= fault.byteIndex, "no byte reaches the paper after a fault");
  check(io.printerBuffer.size == 0, "every buffered byte was offered to the printer");
  check(devices.printer.writeCallsAfterFault() == 0, "nothing is offered after a fault");
  check(io.consoleRow >= 1 && io.consoleRow <= aimchart::platform::ScrollRows,
        "the console row stays on the screen");
  check(io.console.column < aimchart::DeviceWidth && io.printer.column < aimchart::DeviceWidth,
        "the columns stay inside the line");
  check(devices.speaker.waitCount() >= 1 &&
            devices.speaker.tonesBeforeLastWait() == devices.speaker.tones().size(),
        "a sounding beep is let finish");

  switch (status) {
    case aimchart::ExitNormal:
      check(isBlank(devices.screen), "the normal end leaves a blank screen");
      check(!faultArmed || byteFault, "a failing finish is reported");
      checkWholeCharts(paper);
      check(devices.printer.finishCalls() == 1, "the printer is finished once");
      break;
    case aimchart::ExitEndOfInput:
      check(devices.keyboard.keysLeft() == 0, "the keys ran out");
      check(devices.printer.finishCalls() == 0, "no finish after the keys ran out");
      break;
    case 5:
    case 6:
    case 11:
      checkReport(devices.screen, status);
      break;
    case 24:
    case 27:
    case 57:
      check(status == codeOf(fault.status), "a printer code comes from the printer's fault");
      if (fault.atFinish) {
        checkWholeCharts(paper);
      } else {
        check(paper.size() == fault.byteIndex, "the paper holds exactly the bytes before it");
      }
      checkReport(devices.screen, status);
      break;
    default:
      check(false, "an exit status the program does not define");
  }
  return 0;
}
