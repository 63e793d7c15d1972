#include "sky/sky_render.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "sky/sky_documents.h"
#include "sky/sky_drawing.h"
#include "sky/sky_fixture.h"

namespace aimchart::sky {
namespace {

SkyScene typicalScene() {
  SkyScene scene = testing::crowdedScene(40, -90, 24, {{90, 5}, {180, 12}, {270, 3}});
  // Characters XML must escape, in a name.
  scene.satellites[3].name = "R&D <\"one\">";
  return scene;
}

// The arrangement the renderer draws: the same scene laid out in the same
// area, measured by cairo.
SkyLayout expectedLayout(const SkyScene& scene, double width, double height) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), &cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                        &cairo_destroy);
  return layOutSky(cr.get(), scene, {0, 0, width, height});
}

class SvgPicture : public ::testing::Test {
 protected:
  const SkyScene scene = typicalScene();
  const std::string svg = renderSvg(scene, 1000, 560);
  const testing::SvgDocument document = testing::parseSvg(svg);
  const SkyLayout layout = expectedLayout(scene, 1000, 560);

  std::vector<const testing::SvgElement*> satellites() const {
    std::vector<const testing::SvgElement*> found;
    for (const testing::SvgElement& element : document.elements) {
      const auto kind = element.attributes.find("class");
      if (kind != element.attributes.end() && kind->second == "satellite")
        found.push_back(&element);
    }
    return found;
  }

  // The child of an element with a class.
  const testing::SvgElement* child(const testing::SvgElement* parent,
                                   const std::string& kind) const {
    const int parentIndex = static_cast<int>(parent - document.elements.data());
    for (const testing::SvgElement& element : document.elements) {
      const auto found = element.attributes.find("class");
      if (element.parent == parentIndex && found != element.attributes.end() &&
          found->second == kind) {
        return &element;
      }
    }
    return nullptr;
  }
};

TEST_F(SvgPicture, IsWellFormedXmlOfTheRequestedSize) {
  ASSERT_TRUE(document.wellFormed) << document.error;
  ASSERT_FALSE(document.elements.empty());
  const testing::SvgElement& root = document.elements.front();
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.attributes.at("width"), "1000px");
  EXPECT_EQ(root.attributes.at("height"), "560px");
  EXPECT_EQ(root.attributes.at("viewBox"), "0 0 1000 560");
}

// One label per satellite, named, its anchor within a pixel of where the
// satellite's direction falls in the frame, and its label box where the
// placement put it.
TEST_F(SvgPicture, OneLabelPerSatelliteAtItsDirection) {
  ASSERT_TRUE(document.wellFormed) << document.error;
  const auto found = satellites();
  ASSERT_EQ(found.size(), scene.satellites.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    const SkySatellite& satellite = scene.satellites[i];
    EXPECT_EQ(found[i]->attributes.at("data-name"), satellite.name);
    const testing::SvgElement* anchor = child(found[i], "anchor");
    const testing::SvgElement* label = child(found[i], "label");
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(testing::attributeNumber(*anchor, "cx"), layout.frame.x(satellite.azimuth), 1.0)
        << satellite.name;
    EXPECT_NEAR(testing::attributeNumber(*anchor, "cy"), layout.frame.y(satellite.elevation), 1.0)
        << satellite.name;
    const Box& box = layout.satellites[i].label.box;
    EXPECT_NEAR(testing::attributeNumber(*label, "x"), box.x, 0.01);
    EXPECT_NEAR(testing::attributeNumber(*label, "y"), box.y, 0.01);
  }
}

// The annotations name what is drawn: at each anchor cairo drew a round mark
// of the mark's size, and inside each label box starts one run of glyphs.
TEST_F(SvgPicture, TheDrawingHasAMarkAtEachAnchorAndTextInEachLabelBox) {
  ASSERT_TRUE(document.wellFormed) << document.error;
  std::vector<testing::PathBounds> paths;
  std::vector<std::pair<double, double>> runStarts;
  for (std::size_t i = 0; i < document.elements.size(); ++i) {
    const testing::SvgElement& element = document.elements[i];
    if (element.inDefinitions) continue;
    if (element.name == "path" && element.attributes.count("d") != 0 &&
        element.attributes.count("transform") == 0) {
      paths.push_back(testing::pathBounds(element.attributes.at("d")));
    }
    // The first glyph of each run of text.
    if (element.name == "use" && (i == 0 || document.elements[i - 1].name != "use" ||
                                  document.elements[i - 1].parent != element.parent)) {
      runStarts.emplace_back(testing::attributeNumber(element, "x"),
                             testing::attributeNumber(element, "y"));
    }
  }
  for (const PlacedSatellite& placed : layout.satellites) {
    const auto mark = std::find_if(paths.begin(), paths.end(), [&](const testing::PathBounds& b) {
      return std::fabs((b.left + b.right) / 2 - placed.x) < 1.0 &&
             std::fabs((b.top + b.bottom) / 2 - placed.y) < 1.0 &&
             std::fabs((b.right - b.left) - 2 * layout.markRadius) < 0.5;
    });
    EXPECT_NE(mark, paths.end()) << "no mark drawn for " << placed.name;
    const Box& box = placed.label.box;
    const auto runs = std::count_if(runStarts.begin(), runStarts.end(), [&](const auto& start) {
      return start.first >= box.x && start.first <= box.right() && start.second >= box.y &&
             start.second <= box.bottom();
    });
    EXPECT_EQ(runs, 1) << "text of " << placed.name;
  }
}

TEST(PngPicture, HasTheRequestedSizeAndIsNotBlank) {
  const SkyScene scene = typicalScene();
  for (const auto& [width, height] : {std::pair{1200, 700}, std::pair{640, 400}}) {
    const testing::PngImage image = testing::readPng(renderPng(scene, width, height));
    ASSERT_TRUE(image.read);
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    std::size_t dark = 0;
    std::set<std::uint32_t> shades;
    for (const std::uint32_t pixel : image.pixels) {
      if ((pixel & 0xFF) < 0x80) ++dark;
      shades.insert(pixel);
    }
    // Ink: the arc, marks, text, hatching; and the paper still mostly light.
    EXPECT_GT(dark, image.pixels.size() / 100);
    EXPECT_LT(dark, image.pixels.size() / 2);
    EXPECT_GT(shades.size(), 4u);  // white, greys of shading, black, and antialiased edges
  }
}

TEST(PngPicture, AnEmptySceneStillDrawsItsFrame) {
  const testing::PngImage image = testing::readPng(renderPng(SkyScene{}, 300, 200));
  ASSERT_TRUE(image.read);
  EXPECT_EQ(image.width, 300);
  EXPECT_NE(std::count(image.pixels.begin(), image.pixels.end(), 0xFFFFFFu),
            static_cast<long>(image.pixels.size()));
}

TEST(Render, APictureWithoutAreaIsRefused) {
  const SkyScene scene = typicalScene();
  EXPECT_THROW(renderPng(scene, 0, 100), std::invalid_argument);
  EXPECT_THROW(renderSvg(scene, 100, -1), std::invalid_argument);
}

struct PaperCase {
  Paper paper;
  const char* size;
};

class PdfPage : public ::testing::TestWithParam<PaperCase> {};

INSTANTIATE_TEST_SUITE_P(Papers, PdfPage,
                         ::testing::Values(PaperCase{Paper::a4, "595.276 x 841.89 pts (A4)"},
                                           PaperCase{Paper::letter, "612 x 792 pts (letter)"}),
                         [](const ::testing::TestParamInfo<PaperCase>& info) {
                           return info.param.paper == Paper::a4 ? "a4" : "letter";
                         });

PageTable lookTable(const SkyScene& scene, int repeat = 1) {
  PageTable table;
  table.heading = {"satellite            position   azimuth  elevation"};
  for (int copy = 0; copy < repeat; ++copy) {
    for (const SkySatellite& satellite : scene.satellites) {
      char row[128];
      std::snprintf(row, sizeof row, "%-20s %-9s %8.2f %10.2f", satellite.name.c_str(),
                    satellite.position.c_str(), satellite.azimuth, satellite.elevation);
      table.rows.emplace_back(row);
    }
  }
  return table;
}

TEST_P(PdfPage, OnePageOfThePaperWithThePictureAndTheTable) {
  const SkyScene scene = testing::crowdedScene(40, -90, 32);
  const auto info = testing::pdfInfo(renderPdf(scene, lookTable(scene), GetParam().paper));
  EXPECT_EQ(info.at("Pages"), "1");
  EXPECT_EQ(info.at("Page size"), GetParam().size);
  EXPECT_EQ(info.at("Title"), scene.title.front());
}

TEST_P(PdfPage, ATableTooLongForOnePageRunsOntoMorePagesOfThePaper) {
  const SkyScene scene = testing::crowdedScene(40, -90, 60);
  const auto info = testing::pdfInfo(renderPdf(scene, lookTable(scene, 3), GetParam().paper));
  EXPECT_GE(std::stoi(info.at("Pages")), 2);
  EXPECT_EQ(info.at("Page size"), GetParam().size);
}

TEST(RenderDocument, EachFormatItsOwnKindOfDocument) {
  const SkyScene scene = testing::crowdedScene(40, -90, 10);
  const PageTable table = lookTable(scene);
  const std::string svg = renderDocument(scene, table, Format::svg, Paper::a4);
  EXPECT_TRUE(testing::parseSvg(svg).wellFormed);
  EXPECT_NE(svg.find("width=\"1200px\""), std::string::npos);
  const testing::PngImage png =
      testing::readPng(renderDocument(scene, table, Format::png, Paper::a4));
  EXPECT_EQ(png.width, kPngWidth);
  EXPECT_EQ(png.height, kPngHeight);
  const auto info = testing::pdfInfo(renderDocument(scene, table, Format::pdf, Paper::letter));
  EXPECT_EQ(info.at("Page size"), "612 x 792 pts (letter)");
}

}  // namespace
}  // namespace aimchart::sky
