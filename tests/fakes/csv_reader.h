#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aimchart::test {

// Reads CSV as RFC 4180 defines it: records end with CRLF, fields in double
// quotes may hold commas, CRLF and doubled quotes. Throws on anything else
// (a bare LF or CR, a quote inside an unquoted field, text after a closing
// quote, a last record without its CRLF).
inline std::vector<std::vector<std::string>> readRfc4180(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  const auto fail = [&](const char* why) {
    throw std::runtime_error(std::string(why) + " at byte " + std::to_string(i));
  };
  while (i < text.size()) {
    if (text[i] == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) fail("unclosed quote");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\r') fail("text after a closing quote");
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\r') {
        if (text[i] == '"' || text[i] == '\n') fail("quote or LF in an unquoted field");
        field += text[i++];
      }
    }
    if (i >= text.size()) fail("record without CRLF");
    if (text[i] == ',') {
      record.push_back(std::move(field));
      field.clear();
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || text[i + 1] != '\n') fail("CR without LF");
    record.push_back(std::move(field));
    field.clear();
    records.push_back(std::move(record));
    record.clear();
    i += 2;
  }
  return records;
}

}  // namespace aimchart::test
