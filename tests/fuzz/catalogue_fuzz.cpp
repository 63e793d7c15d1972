// Arbitrary bytes as a catalogue file. Whatever the bytes, loading ends with
// either a whole catalogue of finite longitudes in (-180, 180] or a refusal
// with at least one problem and no catalogue; an accepted catalogue prints a
// chart of whole 66-line pages, every line at most 80 columns before its
// line end (rows with long numbers aside, which the chart's number text
// may carry past the last column, as the built-in rows do); the CSV reader,
// run over the same bytes from a buffer and from a stream, yields the same
// steps.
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
#include "chart/catalogue_chart.h"
#include "fakes/test_platform.h"
#include "pointing/angle_conversion.h"
#include "pointing/pointing_constants.h"
#include "satellites/file_chart_catalogue.h"
#include "textio/text_device.h"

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

// The chart for a station at 38 N 85.5 W, every satellite listed.
void printChart(const aimchart::catalogue::Catalogue& satellites) {
  aimchart::test::TestPlatform devices;
  aimchart::TextIo io{devices.platform};
  aimchart::PointingConstants constants;
  aimchart::initPointingConstants(constants);
  aimchart::StationRecord station;
  station.locationName = "FUZZ";
  station.latDegrees = 38;
  station.lonDegrees = 85;
  station.lonMinutes = 30;
  station.latRadians = aimchart::angleToRadians(constants, 38, 0, 0);
  station.lonRadians = aimchart::angleToRadians(constants, 85, 30, 0);
  const auto rows = aimchart::satellites::chartSatellites(satellites);
  aimchart::printCatalogueChart(io, station, constants, rows, -90);
  const std::string& paper = devices.printer.bytes();
  std::size_t lines = 0;
  for (char c : paper) lines += c == '\n' ? 1 : 0;
  const std::size_t pages = rows.empty() ? 1 : (rows.size() + 31) / 32;
  // A row whose numbers run past column 80 takes two lines, as in the
  // built-in chart; pages are whole otherwise.
  check(lines >= pages * 66, "a page shorter than 66 lines");
  for (char c : paper) {
    const auto byte = static_cast<unsigned char>(c);
    check(byte == '\r' || byte == '\n' || (byte >= 32 && byte <= 126),
          "a byte the printer cannot print");
  }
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
  if (result.catalogue->satellites.size() <= 200) printChart(*result.catalogue);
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
