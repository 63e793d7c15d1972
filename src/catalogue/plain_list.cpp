#include "catalogue/plain_list.h"

#include <string>

#include "csv/csv_reader.h"
#include "catalogue/element_set.h"
#include "catalogue/number_field.h"

namespace aimchart::catalogue {

namespace {

constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);

struct Columns {
  std::size_t name = NoColumn;
  std::size_t longitude = NoColumn;
  std::size_t band = NoColumn;
  std::size_t inclination = NoColumn;
};

Columns headerColumns(const csv::CsvRecord& header) {
  Columns columns;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string_view title = trimmed(header.fields[i]);
    std::size_t* slot = nullptr;
    if (sameWord(title, "name")) slot = &columns.name;
    if (sameWord(title, "longitude")) slot = &columns.longitude;
    if (sameWord(title, "band")) slot = &columns.band;
    if (sameWord(title, "inclination")) slot = &columns.inclination;
    if (slot != nullptr && *slot == NoColumn) *slot = i;
  }
  return columns;
}

}  // namespace

std::optional<double> longitudeField(std::string_view text, std::string& why) {
  text = trimmed(text);
  double sign = 1;
  bool lettered = false;
  if (!text.empty()) {
    const char last = text.back();
    if (last == 'E' || last == 'e' || last == 'W' || last == 'w') {
      lettered = true;
      if (last == 'W' || last == 'w') sign = -1;
      text = trimmed(text.substr(0, text.size() - 1));
    }
  }
  const std::optional<double> degrees = numberField(text);
  if (!degrees || (lettered && (text.front() == '-' || text.front() == '+'))) {
    why = "is not a number";
    return std::nullopt;
  }
  if (*degrees < -180 || *degrees > 180) {
    why = "is out of range";
    return std::nullopt;
  }
  return wrapLongitude(sign * *degrees);
}

std::vector<Satellite> readPlainList(std::string_view text, Problems& problems) {
  std::vector<Satellite> satellites;
  csv::CsvReader reader(text);
  csv::CsvRecord record;
  Columns columns;
  bool haveHeader = false;
  for (csv::CsvStep step = reader.next(record); step.status != csv::CsvStatus::End;
       step = reader.next(record)) {
    if (step.status == csv::CsvStatus::Error) {
      problems.add(step.line, step.what);
      continue;
    }
    if (record.blank()) continue;
    const long line = record.firstLine;
    if (!haveHeader) {
      haveHeader = true;
      columns = headerColumns(record);
      if (columns.name == NoColumn) problems.add(line, "missing column name");
      if (columns.longitude == NoColumn) problems.add(line, "missing column longitude");
      if (columns.name == NoColumn || columns.longitude == NoColumn) return satellites;
      continue;
    }
    const std::size_t before = problems.list().size();
    auto field = [&](std::size_t column, const char* title) -> std::optional<std::string_view> {
      if (column == NoColumn) return std::string_view();
      if (column >= record.fields.size()) {
        problems.add(line, std::string("missing column ") + title);
        return std::nullopt;
      }
      return trimmed(record.fields[column]);
    };
    Satellite satellite;
    if (const auto name = field(columns.name, "name")) {
      satellite.name = *name;
      if (name->empty()) problems.add(line, "the name is empty");
    }
    if (const auto longitude = field(columns.longitude, "longitude")) {
      std::string why;
      if (const auto degrees = longitudeField(*longitude, why)) {
        satellite.longitudeEast = *degrees;
      } else {
        problems.add(line, "the longitude " + why + ": \"" + std::string(*longitude) + "\"");
      }
    }
    if (const auto band = field(columns.band, "band")) satellite.band = *band;
    if (const auto inclination = field(columns.inclination, "inclination");
        inclination && !inclination->empty()) {
      const std::optional<double> degrees = numberField(*inclination);
      if (!degrees) {
        problems.add(line,
                     "the inclination is not a number: \"" + std::string(*inclination) + "\"");
      } else if (*degrees < 0 || *degrees > 180) {
        problems.add(line,
                     "the inclination is out of range: \"" + std::string(*inclination) + "\"");
      } else {
        satellite.inclination = *degrees;
      }
    }
    if (problems.list().size() == before) satellites.push_back(std::move(satellite));
  }
  return satellites;
}

}  // namespace aimchart::catalogue
