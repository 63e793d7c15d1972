// The whole classic program in-process with a catalogue file's satellites:
// every copy is the chart of its own moment, each page 66 lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "core/exit_status.h"
#include "fakes/program_session.h"
#include "satellites/file_chart_catalogue.h"

namespace aimchart {
namespace {

std::string manySatellites(int count) {
  std::string list = "name,band,longitude\n";
  // 50 W to 120 W in steps, all in view from 38 N 85.5 W, given west first.
  for (int i = count - 1; i >= 0; --i) {
    list += "SAT " + std::to_string(i) + ",Ku," + std::to_string(50 + i) + "W\n";
  }
  return list;
}

std::size_t lineFeeds(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ProgramWithCatalogue, MultiPageChartsAndAFurtherCopy) {
  int clockReads = 0;
  satellites::FileChartCatalogue file(catalogue::loadCatalogue(manySatellites(70), "many.csv", 0),
                                      [&] {
                                        ++clockReads;
                                        return 1797724800.0;
                                      });
  test::ProgramSession session;
  session.records.catalogue = &file;
  session.type("DEPOT 7\r38,0,0\r85,30,0\r Y n");
  ASSERT_EQ(session.run(), ExitNormal);
  EXPECT_EQ(clockReads, 2);  // once for each chart

  const std::string& paper = session.paper();
  ASSERT_EQ(lineFeeds(paper), 2u * 3u * 66u);
  const std::string first = paper.substr(0, paper.size() / 2);
  EXPECT_EQ(first, paper.substr(paper.size() / 2));
  // Each page starts with the header: three empty lines and the rule.
  std::size_t at = 0;
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(first.substr(at, 6 + 80), "\r\n\r\n\r\n" + std::string(80, '*'));
    for (int line = 0; line < 66; ++line) at = first.find('\n', at) + 1;
  }
  EXPECT_EQ(at, first.size());
  EXPECT_NE(first.find("\r\nSAT 0         Ku             50 "), std::string::npos);
  EXPECT_LT(first.find("\r\nSAT 31 "), first.find("\r\nSAT 32 "));
}

}  // namespace
}  // namespace aimchart
