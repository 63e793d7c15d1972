#include "posix/printer_destination.h"

#include <gtest/gtest.h>

namespace aimchart::platform {
namespace {

TEST(PrinterDestination, FromTheVariable) {
  using Kind = PrinterDestination::Kind;
  struct Case {
    const char* value;
    Kind kind;
    const char* target;
  };
  for (const Case& c : {Case{nullptr, Kind::File, "chart.prn"}, Case{"", Kind::File, "chart.prn"},
                        Case{"/dev/usb/lp0", Kind::File, "/dev/usb/lp0"},
                        Case{"out/a|b.prn", Kind::File, "out/a|b.prn"},
                        Case{"|lp -o raw", Kind::Command, "lp -o raw"},
                        Case{"||x", Kind::Command, "|x"}, Case{"|", Kind::Command, ""}}) {
    const PrinterDestination destination = printerDestinationFrom(c.value);
    const char* shown = c.value == nullptr ? "(unset)" : c.value;
    EXPECT_EQ(destination.kind, c.kind) << shown;
    EXPECT_EQ(destination.target, c.target) << shown;
    if (c.value != nullptr && *c.value != '\0') {
      EXPECT_EQ(destination.name(), c.value);
    }
  }
}

TEST(PrinterDestination, NameInTheReportIsOneReadableLine) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const std::string start(150, 'a');
  const std::string end(150, 'z');
  for (const Case& c : {
           Case{"/dev/usb/lp0", "/dev/usb/lp0"},
           Case{"|lp\n-o raw\t\r", "|lp\\n-o raw\\t\\r"},
           Case{"a\x1b[2Jb\x7f\\", "a\\x1b[2Jb\\x7f\\\\"},
           Case{std::string(200, 'p'), std::string(200, 'p')},
           Case{start + end, std::string(98, 'a') + "..." + std::string(99, 'z')},
       }) {
    const std::string shown = reportedName(c.name);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), ReportedNameLength);
  }
}

}  // namespace
}  // namespace aimchart::platform
