// The aligned table for people: per site, a heading of the site, the date, the
// magnetic model and the catalogue, then one line per satellite. Numbers are
// right-aligned; a value that does not apply is a dash.
#include <cmath>
#include <utility>

#include "report/number_format.h"
#include "report/text_table.h"
#include "report/writers.h"

namespace aimchart::report {

namespace {

using Cell = TextCell;

std::string fixed(double value, int decimals) {
  return fixedText(value, decimals);
}

std::string fixed(const std::optional<double>& value, int decimals) {
  return value ? fixed(*value, decimals) : "-";
}

class TextWriter final : public LookWriter {
 public:
  explicit TextWriter(ReportContext context) : context_(std::move(context)) {}

  void begin(std::string& /*out*/) const override {}

  void site(const SiteReport& report, std::size_t index, std::string& out) const override {
    if (index > 0) out += '\n';
    heading(report, out);
    std::vector<std::vector<Cell>> table;
    table.push_back(titles());
    for (const auto& row : report.rows) table.push_back(cells(report, row));
    appendTextTable(table, out);
    if (report.rows.empty()) out += "(no satellite above the minimum elevation)\n";
  }

  void end(std::string& /*out*/) const override {}

 private:
  void heading(const SiteReport& report, std::string& out) const {
    out += "Site:      ";
    if (!report.site.name.empty()) {
      out += report.site.name;
      out += "  ";
    }
    appendLatitude(out, report.site.latitude);
    out += ' ';
    appendLongitude(out, report.site.longitude);
    out += "  height ";
    appendFixed(out, report.site.height, 0);
    out += " m\nDate:      ";
    out += utcTimestamp(context_.utcSeconds);
    out += "\nMagnetic:  ";
    if (context_.magnetic && report.declination) {
      out += context_.magneticModel;
      out += ", declination ";
      appendFixed(out, std::abs(*report.declination), 2);
      out += *report.declination < 0 ? " W" : " E";
    } else {
      out += "none (true azimuths only)";
    }
    out += "\nCatalogue: ";
    out += context_.catalogue;
    out += "\n\n";
  }

  [[nodiscard]] std::vector<Cell> titles() const {
    std::vector<Cell> line{{"Satellite", false}, {"Position"}, {"Band", false}, {"Azimuth"}};
    if (context_.magnetic) line.push_back({"Magnetic"});
    for (const char* title : {"Elevation", "Apparent", "Range km", "Delay ms", "Skew", "Swing"}) {
      line.push_back({title});
    }
    if (context_.horizon) line.push_back({"Skyline"});
    line.push_back({"Notes", false});
    return line;
  }

  [[nodiscard]] std::vector<Cell> cells(const SiteReport& report,
                                        const geometry::SatelliteLook& row) const {
    const auto& satellite = report.satellites[row.satellite];
    std::vector<Cell> line{{satellite.name, false},
                           {positionText(satellite.longitudeEast)},
                           {satellite.band.empty() ? "-" : satellite.band, false},
                           {fixed(row.azimuth, 2)}};
    if (context_.magnetic) line.push_back({fixed(row.magneticAzimuth, 2)});
    line.push_back({fixed(row.elevation, 2)});
    line.push_back({fixed(row.apparentElevation, 2)});
    line.push_back({fixed(row.rangeKm, 1)});
    line.push_back({fixed(row.delayMs, 2)});
    line.push_back({fixed(row.skew, 2)});
    std::string swing = "-";
    if (row.swing) {
      swing = "\u00b1" + fixed(row.swing->azimuth, 2) + "/\u00b1" + fixed(row.swing->elevation, 2);
    }
    line.push_back({swing});
    if (context_.horizon) line.push_back({fixed(row.horizonElevation, 2)});
    std::string notes;
    if (row.swing) notes = "inclined " + fixed(satellite.inclination.value_or(0), 2);
    if (row.blocked) notes += notes.empty() ? "blocked" : ", blocked";
    if (!row.apparentElevation)
      notes += notes.empty() ? "below radio horizon" : ", below radio horizon";
    line.push_back({notes, false});
    return line;
  }

  ReportContext context_;
};

}  // namespace

std::unique_ptr<LookWriter> makeTextWriter(ReportContext context) {
  return std::make_unique<TextWriter>(std::move(context));
}

}  // namespace aimchart::report
