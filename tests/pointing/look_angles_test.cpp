#include "pointing/look_angles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pointing/look_angle_steps.h"
#include "pointing/pointing_fixture.h"
#include "textio/fatal_error.h"

namespace aimchart {
namespace {

PointingConstants programConstants() {
  PointingConstants constants;
  initPointingConstants(constants);
  return constants;
}

struct ChartCase {
  const char* what;
  Dms latitude;
  Dms longitude;
  float position;
  const char* azimuth;
  const char* elevation;
};

// Figures as the chart prints them.
const ChartCase ChartCases[] = {
    {"first row", {38, 0, 0}, {85, 30, 0}, 69, "154.31", "42.70"},
    {"east of south", {38, 0, 0}, {85, 30, 0}, 74, "161.71", "44.35"},
    {"near south", {38, 0, 0}, {85, 30, 0}, 81, "172.72", "45.72"},
    {"west of south", {38, 0, 0}, {85, 30, 0}, 99, "201.30", "43.75"},
    {"last entry", {38, 0, 0}, {85, 30, 0}, 143, "248.58", "16.73"},
    {"just east", {35, 0, 0}, {100, 0, 0}, 99, "178.26", "49.34"},
    {"just west", {35, 0, 0}, {100, 0, 0}, 103, "185.22", "49.23"},
    {"far west", {35, 0, 0}, {100, 0, 0}, 143, "238.40", "29.23"},
    // Positions the same distance east and west of the site mirror each other.
    {"mirror east", {35, 0, 0}, {100, 0, 0}, 69, "133.67", "37.74"},
    {"mirror west", {35, 0, 0}, {100, 0, 0}, 131, "226.33", "37.74"},
    // Exactly 90 degrees away: the rounded difference decides the side.
    {"90 east side", {38, 0, 0}, {53, 0, 0}, 143, "90.00", "-8.59"},
    {"90 west side", {38, 0, 0}, {9, 0, 0}, 99, "270.00", "-8.59"},
    {"90 away, low latitude", {10, 0, 0}, {53, 0, 0}, 143, "90.00", "-8.59"},
    {"90 away, high latitude", {70, 0, 0}, {9, 0, 0}, 99, "270.00", "-8.59"},
    // At the pole the azimuth is 180 plus the difference.
    {"pole east", {90, 0, 0}, {85, 30, 0}, 69, "163.50", "-8.59"},
    {"pole west", {90, 0, 0}, {85, 30, 0}, 143, "237.50", "-8.59"},
    // Beyond 90 degrees the azimuth jumps to the other side.
    {"88 away", {45, 0, 0}, {40, 0, 0}, 128, "268.59", "-7.20"},
    {"91 away", {45, 0, 0}, {40, 0, 0}, 131, "90.71", "-9.28"},
    {"one degree north", {1, 0, 0}, {69, 0, 0}, 69, "180.00", "88.82"},
};

TEST(LookAngles, ChartFigures) {
  const PointingConstants constants = programConstants();
  for (const ChartCase& c : ChartCases) {
    SCOPED_TRACE(c.what);
    const LookAngles angles =
        computeLookAngles(constants, c.position, stationAt(constants, c.latitude, c.longitude));
    EXPECT_EQ(twoDecimals(angles.azimuth), c.azimuth);
    EXPECT_EQ(twoDecimals(angles.elevation), c.elevation);
  }
}

TEST(LookAngles, FirstRowStoresTheseSinglesBitForBit) {
  const PointingConstants constants = programConstants();
  const StationRecord station = stationAt(constants, {38, 0, 0}, {85, 30, 0});
  EXPECT_EQ(station.latRadians, 0.66322511f);
  EXPECT_EQ(station.lonRadians, 1.4922565f);
  const LookAngleSteps steps = computeLookAngleSteps(constants, 69, station);
  EXPECT_EQ(steps.G, 1.2042773f);
  EXPECT_EQ(steps.C, 0.75556028f);
  EXPECT_EQ(steps.A, -0.44843823f);
  EXPECT_EQ(steps.azimuth, 154.30638f);
  EXPECT_EQ(steps.R, 5.9025865f);
  EXPECT_EQ(steps.arcCosArgument, -0.67819089f);
  EXPECT_EQ(steps.E, 2.3160944f);
  EXPECT_EQ(steps.elevation, 42.702431f);

  const LookAngles angles = computeLookAngles(constants, 69, station);
  EXPECT_EQ(angles.azimuth, steps.azimuth);
  EXPECT_EQ(angles.elevation, steps.elevation);
}

// The equator and a site straight under a satellite take the limits of their
// zero-divisor quotients and give a complete chart.
const ChartCase UnderTheSatelliteCases[] = {
    {"equator under the satellite", {0, 0, 0}, {69, 0, 0}, 69, "180.00", "90.00"},
    {"equator, satellite west", {0, 0, 0}, {69, 0, 0}, 72, "270.00", "86.47"},
    {"equator, satellite east", {0, 0, 0}, {143, 0, 0}, 69, "90.00", "7.39"},
    {"one second north", {0, 0, 1}, {69, 0, 0}, 69, "180.00", "90.00"},
    {"two minutes north", {0, 2, 0}, {69, 0, 0}, 69, "180.00", "90.00"},
};

TEST(LookAngles, EquatorAndStraightOverhead) {
  const PointingConstants constants = programConstants();
  for (const ChartCase& c : UnderTheSatelliteCases) {
    SCOPED_TRACE(c.what);
    const LookAngles angles =
        computeLookAngles(constants, c.position, stationAt(constants, c.latitude, c.longitude));
    EXPECT_EQ(twoDecimals(angles.azimuth), c.azimuth);
    EXPECT_EQ(twoDecimals(angles.elevation), c.elevation);
  }
}

TEST(LookAngles, StraightOverheadStoresAHalfTurnAndAFlatAzimuth) {
  const PointingConstants constants = programConstants();
  const LookAngleSteps steps =
      computeLookAngleSteps(constants, 69, stationAt(constants, {0, 0, 0}, {69, 0, 0}));
  EXPECT_EQ(steps.A, 0.0f);
  EXPECT_EQ(steps.R, constants.OrbitHeight);
  EXPECT_EQ(steps.arcCosArgument, -1.0f);
  EXPECT_EQ(steps.E, constants.Pi);
  EXPECT_EQ(steps.azimuth, 180.0f);
  EXPECT_EQ(steps.elevation, 90.0f);
}

TEST(LookAngles, EquatorAzimuthOffsetIsTheRightAngleOfTheArctangent) {
  const PointingConstants constants = programConstants();
  const StationRecord station = stationAt(constants, {0, 0, 0}, {100, 0, 0});
  EXPECT_EQ(computeLookAngleSteps(constants, 72, station).A, -1.57079637f);
  EXPECT_EQ(computeLookAngleSteps(constants, 128, station).A, 1.57079637f);
}

TEST(ArcCos, Values) {
  const PointingConstants constants = programConstants();
  const struct {
    float x;
    float expected;
  } cases[] = {
      {0, 1.57079637f},  // half the stored Pi
      {-0.67819089f, 2.3160944f},
      // The intermediates stay unrounded: rounding each to a float would give
      // 2.3419881 and 2.8836641 here.
      {-0.69699019f, 2.34198785f},
      {-0.96692038f, 2.88366389f},
      // The zero divisor at -1 and 1 takes its limit.
      {-1, 3.14159274f},
      {1, 4.37113883e-08f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(arcCos(constants, c.x), c.expected) << c.x;
  }
}

struct Fault {
  RunTimeErrorCode code;
  int location;
};

template <typename Operation>
Fault faultOf(Operation operation) {
  try {
    operation();
  } catch (const FatalFault& fault) {
    return {fault.code, fault.location};
  }
  ADD_FAILURE() << "no fault raised";
  return {RunTimeErrorCode::PrinterIoError, 0};
}

TEST(LookAngles, NumericFaultsEndTheComputation) {
  const PointingConstants program = programConstants();
  const StationRecord site = stationAt(program, {38, 0, 0}, {85, 30, 0});
  const StationRecord underSatellite = stationAt(program, {0, 0, 0}, {69, 0, 0});
  // Constants that were never set: 180 / Pi divides by zero.
  const PointingConstants unset;
  // An orbit on the ground: the site under the satellite is at distance 0 from it.
  const PointingConstants groundOrbit{program.Pi, 0};
  // A Pi far beyond any real one: the azimuth overflows a float.
  const PointingConstants hugePi{1e38f, program.OrbitHeight};

  const Fault faults[] = {
      faultOf([&] { computeLookAngles(unset, 69, site); }),
      faultOf([&] { computeLookAngles(groundOrbit, 69, underSatellite); }),
      faultOf([&] { computeLookAngles(hugePi, 69, site); }),
      faultOf([&] { arcCos(program, 1.5f); }),
      faultOf([&] { arcCos(program, -1.00000012f); }),
  };
  EXPECT_EQ(faults[0].code, RunTimeErrorCode::DivisionByZero);
  EXPECT_EQ(faults[1].code, RunTimeErrorCode::DivisionByZero);
  EXPECT_EQ(faults[2].code, RunTimeErrorCode::Overflow);
  EXPECT_EQ(faults[3].code, RunTimeErrorCode::InvalidOperation);
  EXPECT_EQ(faults[4].code, RunTimeErrorCode::InvalidOperation);

  // Every place reports its own location in the pointing range.
  std::set<int> places;
  for (const Fault& fault : {faults[0], faults[1], faults[2], faults[3]}) {
    EXPECT_GE(fault.location, 2000);
    EXPECT_LE(fault.location, 2999);
    places.insert(fault.location);
  }
  EXPECT_EQ(places.size(), 4u);
  EXPECT_EQ(faults[4].location, faults[3].location);
}

TEST(ChartFigureHelper, RoundsTheExactValueHalfAwayFromZero) {
  EXPECT_EQ(twoDecimals(154.30638f), "154.31");
  EXPECT_EQ(twoDecimals(-8.5878496f), "-8.59");
  EXPECT_EQ(twoDecimals(0.125f), "0.13");  // an exact tie goes away from zero
  EXPECT_EQ(twoDecimals(-0.125f), "-0.13");
  EXPECT_EQ(twoDecimals(2.675f), "2.67");  // the float lies just below 2.675
  EXPECT_EQ(twoDecimals(269.996f), "270.00");
}

}  // namespace
}  // namespace aimchart
