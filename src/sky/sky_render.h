#pragma once

#include <string>

#include "sky/sky_page.h"
#include "sky/sky_scene.h"

namespace aimchart::sky {

// The sky picture as a whole document in memory, each format from the same
// drawing. Sizes are in pixels (SVG user units are pixels too). A failure of
// cairo is a std::runtime_error with its reason.
std::string renderSvg(const SkyScene& scene, double width, double height);
std::string renderPng(const SkyScene& scene, int width, int height);

// The printable document: the picture and the look table on the paper.
std::string renderPdf(const SkyScene& scene, const PageTable& table, Paper paper);

}  // namespace aimchart::sky
