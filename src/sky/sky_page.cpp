#include "sky/sky_page.h"

#include <algorithm>
#include <cstddef>

#include "sky/sky_drawing.h"
#include "sky/sky_fonts.h"

namespace aimchart::sky {

namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double kMargin = 15 * kPointsPerMillimetre;
constexpr double kLargestTableSize = 8.5;
constexpr double kSmallestTableSize = 6.0;
constexpr double kLeading = 1.25;

}  // namespace

PaperSize paperSize(Paper paper) {
  if (paper == Paper::letter) return {612.0, 792.0};
  return {210 * kPointsPerMillimetre, 297 * kPointsPerMillimetre};
}

Box pictureBoxOnPage(Paper paper) {
  const PaperSize page = paperSize(paper);
  const double width = page.width - 2 * kMargin;
  return {kMargin, kMargin, width, width * 0.66};
}

void drawPages(cairo_t* cr, const SkyScene& scene, const PageTable& table, Paper paper) {
  const PaperSize page = paperSize(paper);
  const Box picture = pictureBoxOnPage(paper);
  const SkyLayout layout = layOutSky(cr, scene, picture);
  drawSky(cr, scene, layout);

  // One size for the whole table: the largest up to 8.5 points at which the
  // widest line fits between the margins and, down to 6 points, every line
  // fits on the first page.
  useFont(cr, FontRole::table, 1.0);
  double widest = 0;
  for (const std::vector<std::string>* lines : {&table.preamble, &table.heading, &table.rows}) {
    for (const std::string& line : *lines) widest = std::max(widest, textWidth(cr, line));
  }
  const double width = page.width - 2 * kMargin;
  const double bottom = page.height - kMargin;
  const double lines =
      static_cast<double>(table.preamble.size() + table.heading.size() + table.rows.size()) + 3.5;
  const double fitting = (bottom - picture.bottom()) / (lines * kLeading);
  double size = std::min(kLargestTableSize, std::max(kSmallestTableSize, fitting));
  if (widest > 0) size = std::min(size, width / widest);
  useFont(cr, FontRole::table, size);
  const double step = size * kLeading;

  double baseline = picture.bottom() + 2 * step;
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const std::string& line : table.preamble) {
    cairo_move_to(cr, kMargin, baseline);
    cairo_show_text(cr, line.c_str());
    baseline += step;
  }
  if (!table.preamble.empty()) baseline += step;
  const auto startTable = [&] {
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const std::string& line : table.heading) {
      cairo_move_to(cr, kMargin, baseline);
      cairo_show_text(cr, line.c_str());
      baseline += step;
    }
    if (!table.heading.empty()) {
      cairo_set_line_width(cr, 0.5);
      cairo_move_to(cr, kMargin, baseline - step + 0.35 * size);
      cairo_line_to(cr, kMargin + width, baseline - step + 0.35 * size);
      cairo_stroke(cr);
      baseline += 0.3 * step;
    }
  };
  startTable();
  for (const std::string& row : table.rows) {
    if (baseline > bottom) {
      cairo_show_page(cr);
      baseline = kMargin + step;
      startTable();
    }
    cairo_move_to(cr, kMargin, baseline);
    cairo_show_text(cr, row.c_str());
    baseline += step;
  }
  cairo_show_page(cr);
  checkCairo(cr, "drawing the page");
}

}  // namespace aimchart::sky
