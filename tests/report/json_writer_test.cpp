#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "report/report_fixture.h"

namespace aimchart::report {
namespace {

class JsonReport : public ::testing::Test {
 protected:
  ReportFixture fixture;
};

TEST_F(JsonReport, OneDocumentWithEverySiteAndNumbersAsNumbers) {
  const auto document = nlohmann::json::parse(fixture.write(Format::json, true, true));
  EXPECT_EQ(document["date"], "2026-12-12T06:00:00Z");
  EXPECT_EQ(document["magneticModel"], "WMM-2025");
  EXPECT_EQ(document["catalogue"], "test catalogue");
  const auto looked = fixture.look(true);
  ASSERT_EQ(document["sites"].size(), looked.size());
  for (std::size_t s = 0; s < looked.size(); ++s) {
    const auto& site = document["sites"][s];
    EXPECT_EQ(site["name"], looked[s].site.name);
    EXPECT_TRUE(site["latitude"].is_number());
    EXPECT_DOUBLE_EQ(site["declination"].get<double>(), -4.25);
    ASSERT_EQ(site["satellites"].size(), looked[s].rows.size());
    for (std::size_t r = 0; r < looked[s].rows.size(); ++r) {
      const auto& row = looked[s].rows[r];
      const auto& entry = site["satellites"][r];
      EXPECT_EQ(entry["name"], fixture.satellites[row.satellite].name);
      for (const char* key :
           {"azimuth", "elevation", "rangeKm", "delayMs", "skew", "magneticAzimuth"}) {
        EXPECT_TRUE(entry[key].is_number_float()) << key;
      }
      EXPECT_NEAR(entry["azimuth"].get<double>(), row.azimuth, 0.0005);
      EXPECT_NEAR(entry["rangeKm"].get<double>(), row.rangeKm, 0.0005);
      EXPECT_EQ(entry["blocked"].get<bool>(), row.blocked);
      EXPECT_EQ(entry.contains("swing"), row.swing.has_value());
      EXPECT_EQ(entry["apparentElevation"].is_null(), !row.apparentElevation);
    }
  }
}

TEST_F(JsonReport, WithoutAMagneticModelTheMagneticValuesAreLeftOut) {
  const auto document = nlohmann::json::parse(fixture.write(Format::json, false, false));
  EXPECT_TRUE(document["magneticModel"].is_null());
  for (const auto& site : document["sites"]) {
    EXPECT_TRUE(site["declination"].is_null());
    for (const auto& entry : site["satellites"]) {
      EXPECT_FALSE(entry.contains("magneticAzimuth"));
      EXPECT_FALSE(entry.contains("blocked"));
    }
  }
}

TEST_F(JsonReport, NoSiteIsStillADocument) {
  const auto writer = makeLookWriter(Format::json, fixture.context(true, false));
  std::string out;
  writer->begin(out);
  writer->end(out);
  EXPECT_TRUE(nlohmann::json::parse(out)["sites"].empty());
}

}  // namespace
}  // namespace aimchart::report
