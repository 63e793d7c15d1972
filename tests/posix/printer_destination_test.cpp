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

}  // namespace
}  // namespace aimchart::platform
