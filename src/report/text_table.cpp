#include "report/text_table.h"

#include <algorithm>
#include <string_view>

namespace aimchart::report {

namespace {

// Display width: UTF-8 continuation bytes take no column.
std::size_t width(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void appendTextTable(const std::vector<std::vector<TextCell>>& table, std::string& out) {
  std::vector<std::size_t> widths;
  for (const auto& line : table) {
    if (widths.size() < line.size()) widths.resize(line.size(), 0);
    for (std::size_t i = 0; i < line.size(); ++i)
      widths[i] = std::max(widths[i], width(line[i].text));
  }
  for (const auto& line : table) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) text += "  ";
      const std::size_t gap = widths[i] - width(line[i].text);
      if (line[i].right) text.append(gap, ' ');
      text += line[i].text;
      if (!line[i].right) text.append(gap, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text;
    out += '\n';
  }
}

}  // namespace aimchart::report
