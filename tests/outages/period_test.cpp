#include "outages/period.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace aimchart::outages {
namespace {

using namespace std::chrono;

TEST(Period, AYearRunsFromItsFirstMidnightToTheNextYears) {
  const Period period = Period::year(2027);
  EXPECT_EQ(period.beginSeconds(), 1798761600.0);  // 2027-01-01T00:00:00Z
  EXPECT_EQ(period.endSeconds(), 1830297600.0);    // 2028-01-01T00:00:00Z
  EXPECT_TRUE(period.contains(1830297599.0));
  EXPECT_FALSE(period.contains(1830297600.0));
  EXPECT_FALSE(period.contains(1798761599.0));
}

TEST(Period, FromAndToMayRunAcrossAYearsEnd) {
  const Period period = Period::between(2026y / November / 15, 2027y / February / 1);
  EXPECT_EQ(period.beginSeconds(), 1794700800.0);  // 2026-11-15T00:00:00Z
  EXPECT_EQ(period.endSeconds(), 1801526400.0);    // 2027-02-02T00:00:00Z
}

TEST(Period, OneDayIsAPeriod) {
  const Period period = Period::between(2027y / March / 5, 2027y / March / 5);
  EXPECT_EQ(period.endSeconds() - period.beginSeconds(), 86400.0);
}

TEST(Period, InstantsMayStartAndEndWithinADay) {
  const Period period = Period::instants(1801569600.0, 1801580400.0);
  EXPECT_EQ(period.beginSeconds(), 1801569600.0);
  EXPECT_EQ(period.endSeconds(), 1801580400.0);
}

TEST(Period, RejectsImpossiblePeriods) {
  EXPECT_THROW(Period::instants(1801580400.0, 1801569600.0), std::invalid_argument);
  EXPECT_THROW(Period::instants(1801569600.0, 1801569600.0), std::invalid_argument);
  EXPECT_THROW(Period::instants(-400000000.0, 0.0), std::invalid_argument);  // 1957
  EXPECT_THROW(Period::instants(0.0, 4200000000.0), std::invalid_argument);  // 2103
  EXPECT_THROW(Period::instants(0.0, std::nan("")), std::invalid_argument);
  EXPECT_THROW(Period::between(2027y / March / 5, 2027y / March / 4), std::invalid_argument);
  EXPECT_THROW(Period::between(2027y / February / 29, 2027y / March / 4), std::invalid_argument);
  EXPECT_THROW(Period::year(1959), std::invalid_argument);
  EXPECT_THROW(Period::year(2100), std::invalid_argument);
  EXPECT_NO_THROW(Period::year(1960));
  EXPECT_NO_THROW(Period::year(2099));
}

}  // namespace
}  // namespace aimchart::outages
