#pragma once

#include <string>

namespace aimchart::commands {

// The file of the magnetic model's coefficients for the running program:
// share/aimchart/wmm-2025.json beside the installed program, or the source
// tree's data/wmm-2025.json for a program run from its build folder. When
// neither holds it, the installed place, so that the error of reading it
// names where the file belongs.
std::string magneticModelFile();

}  // namespace aimchart::commands
