#include "satellites/built_in_catalogue.h"

#include "pointing/catalogue.h"

namespace aimchart::satellites {

catalogue::Catalogue builtInCatalogue() {
  catalogue::Catalogue built;
  built.source = "built-in";
  built.satellites.reserve(BuiltInCatalogue.size());
  for (const CatalogueEntry& entry : BuiltInCatalogue) {
    catalogue::Satellite satellite;
    satellite.name = entry.satelliteName;
    satellite.band = entry.band;
    satellite.longitudeEast = -static_cast<double>(entry.position);
    built.satellites.push_back(std::move(satellite));
  }
  return built;
}

}  // namespace aimchart::satellites
