// aimchart outages: for each site, the days and times the Sun stands behind
// each satellite of the catalogue, written as text, CSV or JSON.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue_file.h"
#include "catalogue/diagnostics.h"
#include "commands/command_dispatch.h"
#include "commands/command_runs.h"
#include "commands/file_output.h"
#include "commands/shown_text.h"
#include "commands/sites_input.h"
#include "commands/sites_report.h"
#include "core/exit_status.h"
#include "outages/beamwidth.h"
#include "outages/outage_search.h"
#include "report/number_format.h"
#include "report/outage_writer.h"
#include "satellites/built_in_catalogue.h"

namespace aimchart::commands {

namespace {

// A refusal of an option's value: the one line, and status 2.
struct Refusal {
  std::string line;
};

std::string yearsText() {
  return "the outage search covers the years " + std::to_string(outages::FirstSupportedYear) +
         " to " + std::to_string(outages::LastSupportedYear);
}

outages::Period periodOf(const OutagesOptions& options) {
  if (options.from && options.to) {
    if (!outages::Period::supported(*options.from)) throw Refusal{"--from: " + yearsText()};
    if (!outages::Period::supported(*options.to)) throw Refusal{"--to: " + yearsText()};
    return outages::Period::instants(*options.from, *options.to);
  }
  int year = 0;
  if (options.year) {
    year = *options.year;
  } else {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    year = static_cast<int>(std::chrono::year_month_day{today}.year());
  }
  try {
    return outages::Period::year(year);
  } catch (const std::invalid_argument& error) {
    throw Refusal{std::string(options.year ? "--year: " : "the current year ") + error.what()};
  }
}

// A number as people write it: up to three decimals, no trailing zeros.
std::string plainNumber(double value) {
  std::string text = report::fixedText(value, 3);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

struct Beam {
  double beamwidth = outages::DefaultBeamwidth;
  std::string source = "default";
};

Beam beamOf(const OutagesOptions& options) {
  Beam beam;
  if (options.beamwidth) {
    beam = {*options.beamwidth, "given"};
  } else if (options.dish && options.frequency) {
    beam.beamwidth = outages::beamwidthForDish(*options.dish, *options.frequency);
    beam.source = plainNumber(*options.dish) + " m dish at " + plainNumber(*options.frequency) +
                  " GHz, 70 lambda / D";
  }
  if (beam.beamwidth > outages::LargestBeamwidth) {
    throw Refusal{std::string(options.beamwidth ? "--beamwidth: " : "--dish/--frequency: ") +
                  "a beamwidth of " + report::fixedText(beam.beamwidth, 2) + " degrees is beyond " +
                  report::fixedText(outages::LargestBeamwidth, 0)};
  }
  return beam;
}

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The satellites named by --satellite (any case), or all; east to west.
std::vector<catalogue::Satellite> chosenSatellites(const catalogue::Catalogue& catalogue,
                                                   const std::vector<std::string>& names) {
  std::vector<catalogue::Satellite> chosen;
  for (const std::string& name : names) {
    const bool known = std::any_of(
        catalogue.satellites.begin(), catalogue.satellites.end(),
        [&](const catalogue::Satellite& satellite) { return sameName(satellite.name, name); });
    if (!known) {
      throw Refusal{"--satellite: no satellite " + shownText(name) + " in the catalogue (" +
                    catalogue.source + ")"};
    }
  }
  for (const catalogue::Satellite& satellite : catalogue.satellites) {
    const bool wanted =
        names.empty() || std::any_of(names.begin(), names.end(), [&](const std::string& name) {
          return sameName(satellite.name, name);
        });
    if (wanted) chosen.push_back(satellite);
  }
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const catalogue::Satellite& a, const catalogue::Satellite& b) {
                     return a.longitudeEast > b.longitudeEast;
                   });
  return chosen;
}

// Every satellite's outages seen from one site, into `results`.
void searchSite(const outages::SunTrack& sun, const geometry::Site& site, double beamwidth,
                const std::vector<catalogue::Satellite>& satellites,
                std::vector<outages::SatelliteOutages>& results) {
  const outages::OutageSearch search(sun, site, beamwidth);
  results.clear();
  results.reserve(satellites.size());
  for (const catalogue::Satellite& satellite : satellites) {
    results.push_back(search.satellite(satellite));
  }
}

// The report of every site of --sites, into --output (written whole, or
// standard output), the sites searched over --jobs threads.
int outagesOfSites(const OutagesOptions& options, const outages::SunTrack& sun,
                   double beamwidth, const std::vector<catalogue::Satellite>& satellites,
                   const report::OutageWriter& writer, CommandContext& context) {
  const std::unique_ptr<std::istream> input = openSitesInput(*options.sites, context);
  if (input == nullptr) return ExitDataError;
  std::vector<std::vector<outages::SatelliteOutages>> workers(
      sitesReportWorkers(options.batch));
  const SitesReport report{
      [&writer](std::string& bytes) { writer.begin(bytes); },
      [&](const geometry::Site& site, std::size_t index, unsigned worker, std::string& bytes) {
        std::vector<outages::SatelliteOutages>& results = workers[worker];
        searchSite(sun, site, beamwidth, satellites, results);
        writer.site({site, results}, index, bytes);
      },
      [&writer](std::string& bytes) { writer.end(bytes); }};
  try {
    const std::unique_ptr<OutputSink> sink = openOutput(options.output, context);
    return runSitesReport(*options.sites, options.batch, options.height, *input, report, *sink,
                          context);
  } catch (const OutputError& error) {
    return reportOutputError(error, context);
  }
}

}  // namespace

int runOutages(const OutagesOptions& options, CommandContext& context) {
  std::optional<outages::Period> period;
  Beam beam;
  try {
    period = periodOf(options);
    beam = beamOf(options);
  } catch (const Refusal& refusal) {
    sayOnStandardError(context, refusal.line);
    return ExitUsage;
  }

  catalogue::Catalogue catalogue;
  if (options.catalogue) {
    // Element sets give each satellite's longitude now, whatever the period:
    // a geostationary satellite is kept at its slot, and carrying its elements
    // months ahead or back would move it by their drift, not by its own.
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const catalogue::LoadResult loaded = catalogue::loadCatalogueFile(*options.catalogue, now);
    if (!loaded.ok()) {
      context.standardError.write(catalogue::refusalMessage(loaded));
      return ExitDataError;
    }
    const std::string skipped = catalogue::skippedMessage(loaded);
    if (!skipped.empty()) context.standardError.write(skipped);
    catalogue = *loaded.catalogue;
  } else {
    catalogue = satellites::builtInCatalogue();
  }

  std::vector<catalogue::Satellite> satellites;
  try {
    satellites = chosenSatellites(catalogue, options.satellites);
  } catch (const Refusal& refusal) {
    sayOnStandardError(context, refusal.line);
    return ExitUsage;
  }

  // One Sun track for the whole period, shared by every site.
  const outages::SunTrack sun(*period);
  const auto writer =
      report::makeOutageWriter(options.format == ReportFormat::Csv    ? report::Format::csv
                               : options.format == ReportFormat::Json ? report::Format::json
                                                                      : report::Format::text,
                               {period->beginSeconds(), period->endSeconds(), beam.beamwidth,
                                beam.source, catalogue.source});
  if (options.sites) return outagesOfSites(options, sun, beam.beamwidth, satellites, *writer,
                                           context);

  const geometry::Site& site = *options.site;
  std::vector<outages::SatelliteOutages> results;
  searchSite(sun, site, beam.beamwidth, satellites, results);
  std::string bytes;
  writer->begin(bytes);
  writer->site({site, results}, 0, bytes);
  writer->end(bytes);

  try {
    if (options.output == StandardOutputName) {
      context.standardOutput.write(bytes);
      context.standardOutput.finish();
    } else {
      FileOutput file(options.output);
      file.write(bytes);
      file.finish();
    }
  } catch (const OutputError& error) {
    sayOnStandardError(context, error.what());
    return ExitOutputError;
  }
  return ExitNormal;
}

}  // namespace aimchart::commands
