#include "commands/sky_page_table.h"

#include <cstddef>
#include <vector>

namespace aimchart::commands {

sky::PageTable pageTableOf(const std::string& textReport) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < textReport.size()) {
    std::size_t end = textReport.find('\n', start);
    if (end == std::string::npos) end = textReport.size();
    lines.push_back(textReport.substr(start, end - start));
    start = end + 1;
  }
  // The heading ends at the first empty line; the column titles follow it.
  sky::PageTable table;
  std::size_t line = 0;
  while (line < lines.size() && !lines[line].empty()) table.preamble.push_back(lines[line++]);
  if (line < lines.size()) ++line;
  if (line < lines.size()) table.heading.push_back(lines[line++]);
  for (; line < lines.size(); ++line) table.rows.push_back(lines[line]);
  while (!table.rows.empty() && table.rows.back().empty()) table.rows.pop_back();
  return table;
}

}  // namespace aimchart::commands
