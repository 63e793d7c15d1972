#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/report_fixture.h"

namespace aimchart::report {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class TextReport : public ::testing::Test {
 protected:
  ReportFixture fixture;
};

TEST_F(TextReport, HeadingOfSiteDateModelAndCatalogue) {
  const auto text = lines(fixture.write(Format::text, true, false));
  EXPECT_EQ(text[0], "Site:      Kentucky  38.0000N 85.5000W  height 200 m");
  EXPECT_EQ(text[1], "Date:      2026-12-12T06:00:00Z");
  EXPECT_EQ(text[2], "Magnetic:  WMM-2025, declination 4.25 W");
  EXPECT_EQ(text[3], "Catalogue: test catalogue");
  EXPECT_EQ(text[4], "");
  EXPECT_EQ(text[5].rfind("Satellite", 0), 0U);
  const auto plain = lines(fixture.write(Format::text, false, false));
  EXPECT_EQ(plain[2], "Magnetic:  none (true azimuths only)");
  EXPECT_EQ(plain[5].find("Magnetic"), std::string::npos);
}

TEST_F(TextReport, ColumnsLineUpAndRowsAreMarked) {
  const auto text = lines(fixture.write(Format::text, true, true));
  const std::string& titles = text[5];
  // Numbers are right-aligned under their titles: each row's azimuth ends
  // where the title "Azimuth" ends.
  const std::size_t azimuthEnd = titles.find("Azimuth") + std::string("Azimuth").size();
  const std::size_t rows = fixture.look(true)[0].rows.size();
  ASSERT_GT(rows, 2U);
  bool inclinedSeen = false;
  bool blockedSeen = false;
  for (std::size_t i = 6; i < 6 + rows; ++i) {
    EXPECT_EQ(text[i][azimuthEnd - 3], '.') << text[i];
    EXPECT_EQ(text[i][azimuthEnd], ' ') << text[i];
    inclinedSeen |= text[i].find("inclined 2.50") != std::string::npos;
    blockedSeen |= text[i].find("blocked") != std::string::npos;
  }
  EXPECT_TRUE(inclinedSeen);
  EXPECT_TRUE(blockedSeen);
  // The second site's block follows after a blank line, with its own heading.
  EXPECT_EQ(text[6 + rows], "");
  EXPECT_EQ(text[7 + rows].rfind("Site:      Quito, Ecuador  0.1807S 78.4678W", 0), 0U);
}

TEST_F(TextReport, NoSatelliteAboveTheMinimum) {
  const auto text = lines(fixture.write(Format::text, false, false, 89.5));
  EXPECT_EQ(text[6], "(no satellite above the minimum elevation)");
}

}  // namespace
}  // namespace aimchart::report
