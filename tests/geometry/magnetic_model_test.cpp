#include "geometry/magnetic_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/decimal_year.h"
#include "geometry/direction.h"

namespace aimchart::geometry {
namespace {

const MagneticModel& wmm() {
  static const MagneticModel model = MagneticModel::load(sourceTreeMagneticModelPath());
  return model;
}

struct TestValue {
  double year, heightKm, latitude, longitude, declination;
};

// NOAA NCEI's test values for WMM2025. The first twelve are the table of the
// model's technical report (WMM2025_TEST_VALUES.txt,
// https://www.ncei.noaa.gov/sites/default/files/2025-02/WMM2025_TEST_VALUES.txt;
// longitude 240 written here as -120); the others are rows of the 100-point
// file shipped with the coefficients (WMM2025COF.zip, WMM2025_TestValues.txt),
// also in the npm package geomagnetism 0.2.0 as test/values.csv. Heights are
// above the WGS-84 ellipsoid; declinations are published to 0.01 degree.
constexpr TestValue testValues[] = {
    {2025.0, 0, 80, 0, 1.28},        {2025.0, 0, 0, 120, -0.16},
    {2025.0, 0, -80, -120, 68.78},   {2025.0, 100, 80, 0, 0.85},
    {2025.0, 100, 0, 120, -0.15},    {2025.0, 100, -80, -120, 68.21},
    {2027.5, 0, 80, 0, 2.59},        {2027.5, 0, 0, 120, -0.24},
    {2027.5, 0, -80, -120, 68.49},   {2027.5, 100, 80, 0, 2.16},
    {2027.5, 100, 0, 120, -0.23},    {2027.5, 100, -80, -120, 67.93},
    {2025.0, 28, 89, -121, -99.77},  {2025.0, 48, 80, -96, -29.91},
    {2025.0, 54, 82, 87, 54.89},     {2025.0, 65, 43, 93, 0.50},
    {2025.0, 51, -33, 109, -5.49},   {2025.0, 3, -50, -103, 27.96},
    {2025.5, 50, -70, -133, 57.21},  {2025.5, 44, 33, -118, 11.10},
    {2026.0, 83, 86, -46, -30.61},   {2026.0, 82, -64, 87, -81.74},
    {2026.5, 12, -79, 115, -137.58}, {2026.5, 86, -11, 167, 10.24},
    {2027.0, 67, 72, -115, 13.73},   {2027.0, 12, -63, 178, 57.87},
    {2027.5, 73, -72, 95, -102.64},  {2027.5, 0, -13, -59, -17.49},
    {2028.0, 75, 79, 125, -18.59},   {2028.0, 11, -22, -21, -23.24},
    {2028.5, 55, 86, 70, 67.64},     {2028.5, 11, 34, 0, 1.57},
    {2029.0, 50, 87, -154, -73.48},  {2029.0, 49, -50, -179, 32.11},
    {2029.5, 63, 88, 26, 36.52},     {2029.5, 77, -18, 138, 4.45},
};

TEST(MagneticModel, GivesTheOfficialTestValues) {
  double worst = 0;
  for (const TestValue& v : testValues) {
    const double declination =
        wmm().field(v.latitude, v.longitude, v.heightKm * 1000.0, v.year).declination();
    const double error = std::abs(signedAngle(declination - v.declination));
    EXPECT_LE(error, 0.01) << v.year << " " << v.heightKm << " km " << v.latitude << ","
                           << v.longitude << ": " << declination;
    worst = std::max(worst, error);
  }
  RecordProperty("worst_declination_error", std::to_string(worst));
}

TEST(MagneticModel, HorizontalIntensityOfATestPoint) {
  // 2025.0, 65 km, 43N 93E: H = 24300.764692 nT in the 100-point file.
  EXPECT_NEAR(wmm().field(43, 93, 65000, 2025.0).horizontal(), 24300.764692, 0.01);
}

TEST(MagneticModel, NameAndYears) {
  EXPECT_EQ(wmm().name(), "WMM-2025");
  EXPECT_FALSE(wmm().covers(2024.999));
  EXPECT_TRUE(wmm().covers(2025.0));
  EXPECT_TRUE(wmm().covers(2029.999));
  EXPECT_FALSE(wmm().covers(2030.0));
}

TEST(MagneticModel, RejectsFilesItCannotUse) {
  const std::string good = R"("name":"x","epoch":2025,"n_max":1,)"
                           R"("main_field_coeff_g":[0,1,2],"main_field_coeff_h":[0,0,3],)"
                           R"("secular_var_coeff_g":[0,0,0],"secular_var_coeff_h":[0,0,0])";
  EXPECT_NO_THROW((void)MagneticModel::fromJson("{" + good + "}"));
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"not json", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"n_max":1})", "epoch"},
      {R"({"epoch":2025})", "n_max"},
      {R"({"epoch":2025,"n_max":1.5})", "n_max"},
      {R"({"epoch":2025,"n_max":1,"main_field_coeff_g":[0,1]})", "has 2 values, not 3"},
      {R"({"epoch":2025,"n_max":1,"main_field_coeff_g":[0,1,"2"]})", "not a number"},
      {R"({"epoch":2025,"n_max":1,"main_field_coeff_g":[0,1,2]})", "main_field_coeff_h"},
  };
  for (const Case& c : cases) {
    try {
      (void)MagneticModel::fromJson(c.text);
      ADD_FAILURE() << c.text;
    } catch (const MagneticModelError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.text << ": " << error.what();
    }
  }
}

TEST(MagneticModel, ErrorsNameTheFile) {
  try {
    (void)MagneticModel::load("/nonexistent/wmm.json");
    ADD_FAILURE();
  } catch (const MagneticModelError& error) {
    EXPECT_EQ(std::string(error.what()), "/nonexistent/wmm.json: cannot be read");
  }
}

TEST(DecimalYear, FractionOfTheUtcYear) {
  EXPECT_DOUBLE_EQ(decimalYear(1735689600), 2025.0);  // 2025-01-01T00:00:00Z
  EXPECT_DOUBLE_EQ(decimalYear(1735689600 + 182.5 * 86400), 2025.5);
  EXPECT_DOUBLE_EQ(decimalYear(1893456000), 2030.0);  // 2030-01-01T00:00:00Z
  EXPECT_DOUBLE_EQ(decimalYear(1893456000 - 1), 2030.0 - 1.0 / (365 * 86400.0));
  EXPECT_DOUBLE_EQ(decimalYear(1704067200 + 183 * 86400), 2024.5);  // leap year, 2024-07-02
  EXPECT_DOUBLE_EQ(decimalYear(-86400), 1970.0 - 1.0 / 365);
}

}  // namespace
}  // namespace aimchart::geometry
