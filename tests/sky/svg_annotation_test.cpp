#include "sky/svg_annotation.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "sky/sky_documents.h"

namespace aimchart::sky {
namespace {

TEST(EscapeXml, TheFiveSpecialCharacters) {
  EXPECT_EQ(escapeXml("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
  EXPECT_EQ(escapeXml("Galaxy 19  97.0°W"), "Galaxy 19  97.0°W");
}

SkyLayout layoutWith(const std::string& name) {
  SkyLayout layout{{}, SkyFrame({}, 0, 1, 0, 1), 0, 0, 0, 0, {}};
  PlacedSatellite satellite;
  satellite.name = name;
  satellite.text = name + "  1.0°E";
  satellite.x = 12.3456;
  satellite.y = 7;
  satellite.label.box = {1, 2, 3, 4};
  satellite.blocked = true;
  layout.satellites.push_back(satellite);
  return layout;
}

TEST(AnnotateSvg, AddsOneElementPerSatelliteBeforeTheEnd) {
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><g/></svg>\n";
  const std::string annotated = annotateSvg(svg, layoutWith("A&B \"x\""));
  const testing::SvgDocument document = testing::parseSvg(annotated);
  ASSERT_TRUE(document.wellFormed) << document.error;
  bool seen = false;
  for (const testing::SvgElement& element : document.elements) {
    if (element.name != "circle") continue;
    seen = true;
    EXPECT_EQ(element.attributes.at("cx"), "12.346");
    EXPECT_EQ(element.attributes.at("r"), "0");  // draws nothing
    const testing::SvgElement& group = document.elements[element.parent];
    EXPECT_EQ(group.attributes.at("data-name"), "A&B \"x\"");
    EXPECT_EQ(group.attributes.at("data-blocked"), "true");
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(annotated.substr(annotated.size() - 7), "</svg>\n");
}

TEST(AnnotateSvg, TheTitleComesFirstInTheRoot) {
  const std::string svg = "<?xml version=\"1.0\"?>\n<svg width=\"1\">\n<g/></svg>";
  const testing::SvgDocument document =
      testing::parseSvg(annotateSvg(svg, layoutWith("A"), "Sky over <Home>"));
  ASSERT_TRUE(document.wellFormed) << document.error;
  ASSERT_GE(document.elements.size(), 2u);
  EXPECT_EQ(document.elements[1].name, "title");
  EXPECT_EQ(document.elements[1].parent, 0);
}

TEST(AnnotateSvg, ADocumentWithoutAnEndIsAnError) {
  EXPECT_THROW(annotateSvg("<svg>", layoutWith("A")), std::runtime_error);
}

}  // namespace
}  // namespace aimchart::sky
