#include "sky/sky_render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <memory>
#include <stdexcept>

#include "sky/sky_drawing.h"
#include "sky/sky_fonts.h"
#include "sky/svg_annotation.h"

namespace aimchart::sky {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void requireSize(double width, double height) {
  if (!(width >= 1 && height >= 1)) throw std::invalid_argument("the picture has no area");
}

}  // namespace

std::string renderSvg(const SkyScene& scene, double width, double height) {
  requireSize(width, height);
  std::string svg;
  SkyLayout layout{{}, SkyFrame({}, 0, 1, 0, 1), 0, 0, 0, 0, {}};
  {
    const Surface surface(cairo_svg_surface_create_for_stream(appendBytes, &svg, width, height));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    const Context cr(cairo_create(surface.get()));
    layout = layOutSky(cr.get(), scene, {0, 0, width, height});
    drawSky(cr.get(), scene, layout);
    cairo_surface_finish(surface.get());
    checkCairo(surface.get(), "writing the SVG picture");
  }
  return annotateSvg(svg, layout, scene.title.empty() ? std::string() : scene.title.front());
}

std::string renderPng(const SkyScene& scene, int width, int height) {
  requireSize(width, height);
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  checkCairo(surface.get(), "making the PNG picture");
  const Context cr(cairo_create(surface.get()));
  drawSky(cr.get(), scene, layOutSky(cr.get(), scene, {0, 0, double(width), double(height)}));
  cairo_surface_flush(surface.get());
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("writing the PNG picture: ") +
                             cairo_status_to_string(status));
  }
  return png;
}

std::string renderPdf(const SkyScene& scene, const PageTable& table, Paper paper) {
  const PaperSize size = paperSize(paper);
  std::string pdf;
  {
    const Surface surface(
        cairo_pdf_surface_create_for_stream(appendBytes, &pdf, size.width, size.height));
    if (!scene.title.empty()) {
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                     scene.title.front().c_str());
    }
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "aimchart sky");
    const Context cr(cairo_create(surface.get()));
    drawPages(cr.get(), scene, table, paper);
    cairo_surface_finish(surface.get());
    checkCairo(surface.get(), "writing the PDF page");
  }
  return pdf;
}

std::string renderDocument(const SkyScene& scene, const PageTable& table, Format format,
                           Paper paper) {
  switch (format) {
    case Format::svg:
      return renderSvg(scene, kSvgWidth, kSvgHeight);
    case Format::png:
      return renderPng(scene, kPngWidth, kPngHeight);
    case Format::pdf:
      break;
  }
  return renderPdf(scene, table, paper);
}

}  // namespace aimchart::sky
