// Arbitrary values of the printer setting: the destination they name, and
// the name as the reason line on standard error shows it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "posix/printer_destination.h"

namespace {

using aimchart::platform::PrinterDestination;
using aimchart::platform::printerDestinationFrom;
using aimchart::platform::ReportedNameLength;
using aimchart::platform::reportedName;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An environment variable ends at its first NUL.
  const std::string value(reinterpret_cast<const char*>(data), size);
  const std::string variable = value.substr(0, value.find('\0'));
  const PrinterDestination destination = printerDestinationFrom(variable.c_str());
  if (variable.empty()) {
    check(destination.kind == PrinterDestination::Kind::File && destination.target == "chart.prn");
  } else {
    // The name is the setting as written.
    check(destination.name() == variable);
    check((destination.kind == PrinterDestination::Kind::Command) == (variable.front() == '|'));
  }
  const std::string shown = reportedName(destination.name());
  check(shown.size() <= ReportedNameLength);
  bool plain = true;
  for (const char c : destination.name()) {
    const auto byte = static_cast<unsigned char>(c);
    plain = plain && byte >= 32 && byte != 127 && c != '\\';
  }
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    // One line: no control character at all.
    check(byte >= 32 && byte != 127);
  }
  if (plain && destination.name().size() <= ReportedNameLength) check(shown == destination.name());
  return 0;
}
