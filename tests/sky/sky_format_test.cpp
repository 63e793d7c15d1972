#include "sky/sky_format.h"

#include <gtest/gtest.h>

namespace aimchart::sky {
namespace {

TEST(FormatOfPath, TheExtensionInEitherCase) {
  struct Case {
    const char* path;
    std::optional<Format> format;
  } cases[] = {
      {"sky.svg", Format::svg},
      {"out/site.PNG", Format::png},
      {"/tmp/a.b/page.pdf", Format::pdf},
      {"sky.svg.txt", std::nullopt},
      {"sky", std::nullopt},
      {"charts.pdf/sky", std::nullopt},  // the dot is in a folder's name
      {".pdf", std::nullopt},            // a hidden file with no extension
      {"sky.", std::nullopt},
      {"sky.jpeg", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(formatOfPath(c.path), c.format) << c.path;
}

TEST(FormatNamed, OnlyTheThreeNames) {
  EXPECT_EQ(formatNamed("svg"), Format::svg);
  EXPECT_EQ(formatNamed("png"), Format::png);
  EXPECT_EQ(formatNamed("pdf"), Format::pdf);
  EXPECT_EQ(formatNamed("PDF"), std::nullopt);  // --format values are written as listed
  EXPECT_EQ(formatNamed(""), std::nullopt);
}

TEST(PaperNamed, A4AndLetterInEitherCase) {
  EXPECT_EQ(paperNamed("a4"), Paper::a4);
  EXPECT_EQ(paperNamed("A4"), Paper::a4);
  EXPECT_EQ(paperNamed("Letter"), Paper::letter);
  EXPECT_EQ(paperNamed("a3"), std::nullopt);
  EXPECT_EQ(paperNamed("legal"), std::nullopt);
}

}  // namespace
}  // namespace aimchart::sky
