#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace aimchart {

struct CatalogueEntry {
  float position = 0;  // orbital position, degrees West
  std::string_view satelliteName;
  std::string_view band;  // "C", "Ku" or "C/Ku"
};

// The satellites every chart lists, in the chart's order: ascending position,
// equal positions in the order below.
inline constexpr std::array<CatalogueEntry, 32> BuiltInCatalogue = {{
    {69, "SPACENET 2", "C/Ku"},   {72, "SATCOM F2R", "C"},  {74, "GALAXY 2", "C"},
    {76, "COMSTAR D2/D4", "C"},   {81, "RCA K2", "Ku"},     {82, "SATCOM F4", "C"},
    {85, "RCA K1", "Ku"},         {85, "TELSTAR 302", "C"}, {87, "SPACENET 3", "C/Ku"},
    {91, "WESTAR 3", "C"},        {91, "SBS 4", "Ku"},      {93.5, "GALAXY 3", "C"},
    {95, "SBS 3", "Ku"},          {96, "TELSTAR 301", "C"}, {99, "WESTAR 4", "C"},
    {99, "SBS 1 & 2", "Ku"},      {103, "GSTAR 1", "Ku"},   {104.5, "ANIK D1", "C"},
    {105, "GSTAR 2", "Ku"},       {110, "ANIK C2", "Ku"},   {110.5, "ANIK D2", "C"},
    {113.5, "MORELOS 1", "C/Ku"}, {117.5, "ANIK C3", "Ku"}, {120, "SPACENET 1", "C/Ku"},
    {122.5, "WESTAR 5", "C"},     {123, "SBS 5", "Ku"},     {125, "TELSTAR 303", "C"},
    {128, "ASC 1", "C/Ku"},       {131, "SATCOM F3R", "C"}, {134, "GALAXY 1", "C"},
    {139, "SATCOM F1R", "C"},     {143, "AURORA 1", "C"},
}};

namespace catalogue_checks {
constexpr bool inChartOrder() {
  for (std::size_t i = 1; i < BuiltInCatalogue.size(); ++i) {
    if (BuiltInCatalogue[i].position < BuiltInCatalogue[i - 1].position) return false;
  }
  return true;
}

constexpr bool namesAndBandsFitTheRow() {
  for (const CatalogueEntry& entry : BuiltInCatalogue) {
    if (entry.satelliteName.size() < 5 || entry.satelliteName.size() > 13) return false;
    if (entry.band != "C" && entry.band != "Ku" && entry.band != "C/Ku") return false;
  }
  return true;
}

}  // namespace catalogue_checks

static_assert(catalogue_checks::inChartOrder());
static_assert(catalogue_checks::namesAndBandsFitTheRow());

}  // namespace aimchart
