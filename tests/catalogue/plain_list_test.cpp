#include "catalogue/plain_list.h"

#include <gtest/gtest.h>

#include <string>

namespace aimchart::catalogue {
namespace {

TEST(PlainList, LongitudesAsPeopleWriteThem) {
  const struct {
    std::string_view text;
    std::optional<double> east;
    const char* why;
  } cases[] = {
      {"101W", -101, ""},
      {"19.2E", 19.2, ""},
      {"19.2e", 19.2, ""},
      {" 97.5 w ", -97.5, ""},
      {"-97", -97, ""},
      {"+13", 13, ""},
      {"0W", 0, ""},
      {"180W", 180, ""},  // the same meridian as 180 E
      {"-180", 180, ""},
      {"180E", 180, ""},
      {"180.01W", {}, "is out of range"},
      {"181", {}, "is out of range"},
      {"-200", {}, "is out of range"},
      {"-5E", {}, "is not a number"},
      {"+5W", {}, "is not a number"},
      {"12N", {}, "is not a number"},
      {"W", {}, "is not a number"},
      {"", {}, "is not a number"},
      {"1,5E", {}, "is not a number"},
      {"nan", {}, "is not a number"},
      {"inf", {}, "is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    std::string why;
    const std::optional<double> east = longitudeField(c.text, why);
    EXPECT_EQ(east, c.east);
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
}  // namespace aimchart::catalogue
