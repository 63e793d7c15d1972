#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/common_options.h"
#include "commands/horizon_text.h"
#include "geometry/site.h"

namespace aimchart::commands {

// aimchart look: the pointing report of a site, or of every site of a file.
struct LookOptions {
  // --site: one site, its height from --height; or, with --sites, a CSV file
  // of sites whose rows without a height take --height.
  std::optional<geometry::Site> site;
  std::optional<std::string> sites;  // --sites, "-" standard input
  double height = 0;                 // --height METRES above the WGS-84 ellipsoid

  std::optional<std::string> catalogue;      // --catalogue or AIMCHART_CATALOGUE
  std::optional<double> date;                // --date, POSIX seconds UTC; unset: now
  std::vector<HorizonPoint> horizon;         // --horizon, empty: none
  double minElevation = 0;                   // --min-elevation DEG
  std::optional<double> declination;         // --declination DEG, East positive
  ReportFormat format = ReportFormat::Text;  // --format
  std::string output = StandardOutputName;   // --output FILE, "-" standard output
  BatchSettings batch;
};

}  // namespace aimchart::commands
