#include "outages/period.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace aimchart::outages {
namespace {

using namespace std::chrono;

TEST(Period, AYearRunsFromItsFirstMidnightToTheNextYears) {
  const Period period = Period::year(2027);
  EXPECT_EQ(period.beginSeconds(), 1798761600.0);  // 2027-01-01T00:00:00Z
  EXPECT_EQ(period.endSeconds(), 1830297600.0);    // 2028-01-01T00:00:00Z
  EXPECT_TRUE(period.contains(sys_days{2027y / December / 31}));
  EXPECT_FALSE(period.contains(sys_days{2028y / January / 1}));
}

TEST(Period, FromAndToMayRunAcrossAYearsEnd) {
  const Period period = Period::between(2026y / November / 15, 2027y / February / 1);
  EXPECT_TRUE(period.contains(sys_days{2026y / December / 31}));
  EXPECT_TRUE(period.contains(sys_days{2027y / January / 1}));
  EXPECT_TRUE(period.contains(sys_days{2027y / February / 1}));
  EXPECT_FALSE(period.contains(sys_days{2026y / November / 14}));
  EXPECT_EQ(period.endSeconds() - period.beginSeconds(), 79 * 86400.0);
}

TEST(Period, OneDayIsAPeriod) {
  const Period period = Period::between(2027y / March / 5, 2027y / March / 5);
  EXPECT_EQ(period.endSeconds() - period.beginSeconds(), 86400.0);
}

TEST(Period, RejectsImpossiblePeriods) {
  EXPECT_THROW(Period::between(2027y / March / 5, 2027y / March / 4), std::invalid_argument);
  EXPECT_THROW(Period::between(2027y / February / 29, 2027y / March / 4), std::invalid_argument);
  EXPECT_THROW(Period::year(1959), std::invalid_argument);
  EXPECT_THROW(Period::year(2100), std::invalid_argument);
  EXPECT_NO_THROW(Period::year(1960));
  EXPECT_NO_THROW(Period::year(2099));
}

}  // namespace
}  // namespace aimchart::outages
