#include "report/csv_field.h"

#include <algorithm>

namespace aimchart::report {

void appendCsvField(std::string& out, std::string_view text) {
  // A plain scan: find_first_of looks each character up in the set by memchr.
  const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
  });
  if (plain) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace aimchart::report
