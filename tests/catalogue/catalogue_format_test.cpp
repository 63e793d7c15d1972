#include "catalogue/catalogue_format.h"

#include <gtest/gtest.h>

#include <string>

namespace aimchart::catalogue {
namespace {

TEST(CatalogueFormat, RecognisedByContentNotName) {
  const std::string line1 = "1 36516U 10016A   26352.54861234 -.00000280  00000+0  00000+0 0  9999";
  const struct {
    const char* title;
    std::string text;
    CatalogueFormat format;
  } cases[] = {
      {"plain list", "name,longitude\nA,1W\n", CatalogueFormat::PlainList},
      {"plain list, other order and case", "Band,LONGITUDE,Name\n", CatalogueFormat::PlainList},
      {"plain list after blank lines", "\r\n\r\nname,longitude\n", CatalogueFormat::PlainList},
      {"GP CSV", "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION\n", CatalogueFormat::GpCsv},
      {"GP CSV with quoted keywords", "\"OBJECT_NAME\",\"EPOCH\"\n", CatalogueFormat::GpCsv},
      {"JSON", " [ {} ]", CatalogueFormat::GpJson},
      {"JSON object", "{\"a\":1}", CatalogueFormat::GpJson},
      {"TLE", line1 + "\n", CatalogueFormat::Tle},
      {"3LE", "SES-1\n" + line1 + "\n", CatalogueFormat::Tle},
      {"3LE with 0 before the name", "0 SES-1\n" + line1 + "\n", CatalogueFormat::Tle},
      {"byte-order mark", "\xEF\xBB\xBFname,longitude\n", CatalogueFormat::PlainList},
      {"HTML", "<!DOCTYPE html>\n<html>", CatalogueFormat::ErrorPage},
      {"no data", "No GP data found", CatalogueFormat::ErrorPage},
      {"invalid query", "Invalid query: GROUP", CatalogueFormat::ErrorPage},
      {"empty", "", CatalogueFormat::Empty},
      {"blank", " \r\n\t\n", CatalogueFormat::Empty},
      {"other text", "satellites of mine\n", CatalogueFormat::Unknown},
      {"a comment line first", "# list\nname,longitude\n", CatalogueFormat::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(recogniseFormat(c.text).format, c.format);
  }
}

}  // namespace
}  // namespace aimchart::catalogue
