#pragma once

#include <string_view>
#include <vector>

#include "catalogue/diagnostics.h"
#include "catalogue/element_set.h"

namespace aimchart::catalogue {

// The element sets of GP data in JSON: an array of objects whose members
// are the OMM keywords, values as numbers or as strings. Problems of an
// object are reported at the line where the object starts.
std::vector<ElementSet> readGpJson(std::string_view text, Problems& problems);

}  // namespace aimchart::catalogue
