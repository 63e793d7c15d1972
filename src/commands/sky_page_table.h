#pragma once

#include <string>

#include "sky/sky_page.h"

namespace aimchart::commands {

// The look report's text table for one site as the PDF page prints it: the
// report's heading lines (site, date, magnetic model, catalogue) once, the
// column titles at the top of every page, then the rows.
sky::PageTable pageTableOf(const std::string& textReport);

}  // namespace aimchart::commands
