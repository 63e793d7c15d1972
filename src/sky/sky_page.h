#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "sky/sky_format.h"
#include "sky/sky_frame.h"
#include "sky/sky_scene.h"

namespace aimchart::sky {

// Page width and height in points (1/72 inch), portrait.
struct PaperSize {
  double width = 0;
  double height = 0;
};

PaperSize paperSize(Paper paper);

// The look table as the page prints it, in monospaced lines: the preamble
// once above it, the heading lines (column names) at the top of the table on
// every page it runs onto, then the rows.
struct PageTable {
  std::vector<std::string> preamble;
  std::vector<std::string> heading;
  std::vector<std::string> rows;
};

// Where the page puts the picture.
Box pictureBoxOnPage(Paper paper);

// Draws the printable pages on a surface of the paper's size: the picture at
// the top of the first page, the table below it in a monospaced face sized to
// fit the width, continued on further pages only when it does not fit on the
// first. Each page is emitted (cairo_show_page).
void drawPages(cairo_t* cr, const SkyScene& scene, const PageTable& table, Paper paper);

}  // namespace aimchart::sky
