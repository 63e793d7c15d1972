#pragma once

#include <string>

#include "sky/sky_drawing.h"

namespace aimchart::sky {

// Adds to cairo's SVG document, which draws text as glyph outlines, one
// element per satellite that names it and gives its mark's centre and its
// label's box, in the drawing's own units. They draw nothing; scripts and
// tests find the satellites by them (`g.satellite` with `data-name`, a
// `circle.anchor` and a `rect.label`). The title, when given, becomes the
// document's <title> (a browser's tab, a screen reader).
std::string annotateSvg(const std::string& svg, const SkyLayout& layout,
                        const std::string& title = {});

// The text with XML's five special characters escaped.
std::string escapeXml(const std::string& text);

}  // namespace aimchart::sky
