#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "sky/label_placement.h"
#include "sky/sky_frame.h"
#include "sky/sky_scene.h"

namespace aimchart::sky {

// Where one satellite's mark and label fall in the picture.
struct PlacedSatellite {
  std::string name;
  std::string text;  // the label: name and position
  double x = 0;      // the mark's centre
  double y = 0;
  PlacedLabel label;
  bool blocked = false;
};

// The picture's arrangement in its area: the plot and its window, the sizes
// of its text, and each satellite's mark and label in the scene's order.
struct SkyLayout {
  Box area;
  SkyFrame frame;
  double textSize = 0;
  double labelSize = 0;
  double markRadius = 0;
  double labelPadding = 0;
  std::vector<PlacedSatellite> satellites;
};

// Arranges the picture in the area: the title at the top, the legend at the
// bottom, the plot between, and the labels placed so that none overlaps
// another. The context measures the text.
SkyLayout layOutSky(cairo_t* cr, const SkyScene& scene, Box area);

// Draws the arranged picture.
void drawSky(cairo_t* cr, const SkyScene& scene, const SkyLayout& layout);

// The label of a satellite: its name and position.
std::string labelText(const SkySatellite& satellite);

}  // namespace aimchart::sky
