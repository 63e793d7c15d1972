#pragma once

#include <string_view>

namespace aimchart {

inline constexpr float CatalogueEndMarker = 1000;

struct CatalogueEntry {
  float position = 0;           // orbital position, degrees West
  std::string_view satelliteName;
  std::string_view band;        // "C", "Ku" or "C/Ku"
};

// The read position in the catalogue's item sequence.
struct CatalogueCursor {
  int nextItem = 0;
};

void rewindCatalogue(CatalogueCursor& cursor);

// Reads the next entry into `entry` and returns true, or returns false at the
// end marker (and reads nothing more).
bool readCatalogueEntry(CatalogueCursor& cursor, CatalogueEntry& entry);

}  // namespace aimchart
