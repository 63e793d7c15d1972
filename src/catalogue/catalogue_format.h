#pragma once

#include <string>
#include <string_view>

namespace aimchart::catalogue {

enum class CatalogueFormat { PlainList, GpCsv, GpJson, Tle, ErrorPage, Empty, Unknown };

struct Recognised {
  CatalogueFormat format = CatalogueFormat::Unknown;
  std::string why;  // for ErrorPage and Unknown: what the file is, for the message
};

// The text after a UTF-8 byte-order mark, if it starts with one.
std::string_view withoutByteOrderMark(std::string_view text);

// The format of a catalogue by its content (never by its name): an error
// page of the source (HTML, "No GP data found", "Invalid query"), JSON,
// TLE or 3LE, GP CSV (OMM keywords in the header) or a plain list (a header
// with name and longitude).
Recognised recogniseFormat(std::string_view text);

}  // namespace aimchart::catalogue
