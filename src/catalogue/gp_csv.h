#pragma once

#include <string_view>
#include <vector>

#include "catalogue/diagnostics.h"
#include "catalogue/element_set.h"

namespace aimchart::catalogue {

// The element sets of GP data in CSV: a header line of OMM keywords
// (OBJECT_NAME, EPOCH, MEAN_MOTION, ...) in any order, one record a line.
std::vector<ElementSet> readGpCsv(std::string_view text, Problems& problems);

}  // namespace aimchart::catalogue
