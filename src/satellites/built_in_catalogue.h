#pragma once

#include "catalogue/satellite.h"

namespace aimchart::satellites {

// The chart's built-in list of 32 satellites as a catalogue (source
// "built-in"), in its order: each longitude East is minus the position West,
// with the band; no inclination, element age or catalogue number.
catalogue::Catalogue builtInCatalogue();

}  // namespace aimchart::satellites
