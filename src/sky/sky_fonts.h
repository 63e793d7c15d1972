#pragma once

#include <cairo.h>

#include <string>

namespace aimchart::sky {

enum class FontRole {
  heading,  // the title's first line
  text,     // the rest of the title, axes, legend
  label,    // a satellite's name and position
  blocked,  // the label of a satellite behind the horizon mask
  table,    // the look table on the page, in columns
};

// Selects the font of a role at a size (device units). Every surface gets the
// same unhinted metrics, so a label measures the same in SVG, PNG and PDF and
// the labels fall in the same places.
void useFont(cairo_t* cr, FontRole role, double size);

// The advance width of the text in the current font.
double textWidth(cairo_t* cr, const std::string& text);

// The height of a line in the current font: ascent plus descent.
double lineHeight(cairo_t* cr);
double ascent(cairo_t* cr);

// Fails with cairo's reason when the context (or its surface) is in error.
void checkCairo(cairo_t* cr, const char* what);
void checkCairo(cairo_surface_t* surface, const char* what);

}  // namespace aimchart::sky
