#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aimchart::platform {

// The environment variable that names where the chart goes.
inline constexpr const char* PrinterVariable = "AIMCHART_PRINTER";
// The destination when the variable is unset or empty.
inline constexpr std::string_view DefaultPrinterFile = "chart.prn";

// Where the printer bytes go: a file or device, appended to and created when
// missing, so runs and copies follow one another like continuous paper; or a
// command run through /bin/sh that gets the bytes on its standard input.
struct PrinterDestination {
  enum class Kind { File, Command };
  Kind kind = Kind::File;
  std::string target;  // the path, or the command line

  // As the operator wrote it: the path, or "|" and the command.
  std::string name() const;
};

// The destination's name as the one-line report on standard error shows it:
// control characters escaped (\n, \t, \r, \xHH, and the backslash doubled),
// so the report stays one line; a name longer than ReportedNameLength keeps
// its start and its end around "...".
inline constexpr std::size_t ReportedNameLength = 200;
std::string reportedName(std::string_view name);

// From the variable's value (null when unset): a value starting with "|" is
// a command, any other non-empty value a path.
PrinterDestination printerDestinationFrom(const char* value);

}  // namespace aimchart::platform
