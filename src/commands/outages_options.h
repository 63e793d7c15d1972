#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/common_options.h"
#include "geometry/site.h"

namespace aimchart::commands {

// aimchart outages: the days and times the Sun stands behind each satellite.
struct OutagesOptions {
  std::optional<geometry::Site> site;  // --site, its height from --height
  std::optional<std::string> sites;    // --sites, "-" standard input
  double height = 0;                   // --height METRES

  // The period: --year, or --from and --to (POSIX seconds UTC; a --to that
  // gives only a date means the end of that day). Neither: the current year,
  // which the command works out when it runs.
  std::optional<int> year;
  std::optional<double> from;
  std::optional<double> to;

  // The beam: --beamwidth DEG, or --dish METRES with --frequency GHZ. Neither:
  // the command's default beamwidth.
  std::optional<double> beamwidth;
  std::optional<double> dish;
  std::optional<double> frequency;

  std::optional<std::string> catalogue;  // --catalogue or AIMCHART_CATALOGUE
  std::vector<std::string> satellites;   // --satellite NAME, repeatable; empty: all
  ReportFormat format = ReportFormat::Text;
  std::string output = StandardOutputName;
  BatchSettings batch;
};

}  // namespace aimchart::commands
