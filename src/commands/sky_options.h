#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/common_options.h"
#include "commands/horizon_text.h"
#include "geometry/site.h"

namespace aimchart::commands {

enum class PictureFormat { Svg, Pdf, Png };
enum class Paper { A4, Letter };

// aimchart sky: a picture of the sky from the site.
struct SkyOptions {
  geometry::Site site;  // --site, its height from --height (required)
  std::optional<std::string> catalogue;
  std::optional<double> date;         // POSIX seconds UTC; unset: now
  std::vector<HorizonPoint> horizon;  // --horizon
  Paper paper = Paper::A4;            // --paper
  // --output FILE; "-" (the default) standard output, which needs --format;
  // empty with --print alone: no file, the page goes to the printer only.
  std::string output = StandardOutputName;
  // --format, or else the output file's extension (.svg, .pdf, .png).
  PictureFormat format = PictureFormat::Svg;
  // --print: the PDF page also goes to the destination of AIMCHART_PRINTER.
  bool print = false;
};

}  // namespace aimchart::commands
