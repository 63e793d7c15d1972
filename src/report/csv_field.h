#pragma once

#include <string>
#include <string_view>

namespace aimchart::report {

// Appends one CSV field as RFC 4180 has it: as it is, or in double quotes
// (quotes doubled) when it holds a comma, a double quote or a line end.
void appendCsvField(std::string& out, std::string_view text);

}  // namespace aimchart::report
