#include "satellites/file_chart_catalogue.h"

#include <chrono>

#include "catalogue/load_catalogue.h"

namespace aimchart::satellites {

double systemUtcNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceEpoch).count();
}

std::vector<ChartSatellite> chartSatellites(const catalogue::Catalogue& satellites) {
  std::vector<ChartSatellite> rows;
  rows.reserve(satellites.satellites.size());
  for (const catalogue::Satellite& satellite : satellites.satellites) {
    // Negation is exact, so the one rounding is to float.
    rows.push_back({satellite.name, satellite.band, static_cast<float>(-satellite.longitudeEast)});
  }
  return rows;
}

std::vector<ChartSatellite> FileChartCatalogue::satellitesNow() {
  return chartSatellites(catalogue::catalogueAt(loaded_, clock_()));
}

}  // namespace aimchart::satellites
