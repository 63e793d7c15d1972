// Arbitrary bytes as a catalogue file. Whatever the bytes, loading ends with
// either a whole catalogue of finite longitudes in (-180, 180] or a refusal
// with at least one problem and no catalogue; the CSV reader, run over the
// same bytes from a buffer and from a stream, yields the same steps.
//
// Input layout: the bytes are the file, as they are.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "csv/csv_reader.h"
#include "catalogue/diagnostics.h"
#include "catalogue/load_catalogue.h"

namespace {

using aimchart::csv::CsvReader;
using aimchart::csv::CsvRecord;
using aimchart::csv::CsvStatus;
using aimchart::csv::CsvStep;

// 2026-12-20T00:00:00Z
constexpr double Now = 1797724800;

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "catalogue_fuzz: %s\n", what);
  std::abort();
}

void loadWhole(std::string_view bytes) {
  const auto result = aimchart::catalogue::loadCatalogue(bytes, "fuzz", Now);
  check(result.ok() == result.problems.empty(), "a catalogue together with problems");
  if (!result.ok()) {
    const std::string message = aimchart::catalogue::refusalMessage(result);
    check(message.find("the catalogue is not used\n") != std::string::npos, "refusal without end");
    return;
  }
  check(!result.catalogue->satellites.empty(), "an empty catalogue accepted");
  for (const auto& satellite : result.catalogue->satellites) {
    check(std::isfinite(satellite.longitudeEast), "a longitude that is not finite");
    check(satellite.longitudeEast > -180 && satellite.longitudeEast <= 180,
          "a longitude outside (-180, 180]");
    if (satellite.elementAgeDays) check(std::isfinite(*satellite.elementAgeDays), "age");
  }
}

void readRecords(std::string_view bytes) {
  aimchart::csv::CsvLimits limits;
  limits.maxLineBytes = 64;
  limits.maxRecordBytes = 256;
  CsvReader fromBuffer(bytes, limits);
  std::istringstream stream{std::string(bytes)};
  CsvReader fromStream(stream, limits);
  CsvRecord a;
  CsvRecord b;
  long line = 0;
  for (int steps = 0;; ++steps) {
    check(steps <= static_cast<int>(bytes.size()) + 1, "more steps than bytes");
    const CsvStep first = fromBuffer.next(a);
    const CsvStep second = fromStream.next(b);
    check(first.status == second.status && first.line == second.line && first.what == second.what,
          "buffer and stream disagree");
    if (first.status == CsvStatus::End) break;
    check(first.line >= line, "line numbers go back");
    line = first.line;
    if (first.status == CsvStatus::Record) {
      check(a.fields == b.fields && a.firstLine == b.firstLine && a.lastLine == b.lastLine,
            "buffer and stream records differ");
      check(a.lastLine >= a.firstLine, "a record ends before it starts");
      std::size_t total = 0;
      for (const std::string& field : a.fields) total += field.size();
      check(total <= limits.maxRecordBytes, "a record over its limit");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  loadWhole(bytes);
  readRecords(bytes);
  return 0;
}
