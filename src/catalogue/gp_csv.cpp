#include "catalogue/gp_csv.h"

#include <map>
#include <string>

#include "csv/csv_reader.h"
#include "catalogue/number_field.h"
#include "catalogue/omm_record.h"

namespace aimchart::catalogue {

std::vector<ElementSet> readGpCsv(std::string_view text, Problems& problems) {
  std::vector<ElementSet> sets;
  csv::CsvReader reader(text);
  csv::CsvRecord record;
  std::map<std::string, std::size_t, std::less<>> columns;
  bool haveHeader = false;
  for (csv::CsvStep step = reader.next(record); step.status != csv::CsvStatus::End;
       step = reader.next(record)) {
    if (step.status == csv::CsvStatus::Error) {
      problems.add(step.line, step.what);
      continue;
    }
    if (record.blank()) continue;
    if (!haveHeader) {
      haveHeader = true;
      for (std::size_t i = 0; i < record.fields.size(); ++i) {
        columns.emplace(std::string(trimmed(record.fields[i])), i);
      }
      bool complete = true;
      for (std::string_view keyword : OmmRequired) {
        if (columns.find(keyword) == columns.end()) {
          problems.add(record.firstLine, "missing column " + std::string(keyword));
          complete = false;
        }
      }
      if (!complete) return sets;
      continue;
    }
    auto field = [&](std::string_view keyword) -> std::optional<std::string> {
      const auto column = columns.find(keyword);
      if (column == columns.end() || column->second >= record.fields.size()) return std::nullopt;
      return record.fields[column->second];
    };
    if (auto elements = ommElements(field, record.firstLine, problems)) {
      sets.push_back(std::move(*elements));
    }
  }
  return sets;
}

}  // namespace aimchart::catalogue
