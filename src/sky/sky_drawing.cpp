#include "sky/sky_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "sky/sky_fonts.h"

namespace aimchart::sky {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Greys, not colours, so that paper in black and white shows what a screen does.
constexpr double kBelowHorizonGrey = 0.78;
constexpr double kMaskGrey = 0.93;
constexpr double kHatchGrey = 0.35;
constexpr double kGridGrey = 0.80;
constexpr double kCompassGridGrey = 0.60;
constexpr double kLeaderGrey = 0.25;
constexpr double kBlockedTextGrey = 0.30;

constexpr const char* kCompassPoints[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

struct Regions {
  Box title;
  Box plot;
  double numbersBaseline;
  double compassBaseline;
  double legendBaseline;
};

Regions regionsOf(cairo_t* cr, const SkyScene& scene, Box area, double s) {
  Regions regions{};
  double titleHeight = 0.4 * s;
  for (std::size_t line = 0; line < scene.title.size(); ++line) {
    titleHeight += (line == 0 ? 1.35 : 1.0) * s * 1.3;
  }
  titleHeight += 0.6 * s;
  regions.title = {area.x, area.y, area.width, titleHeight};

  useFont(cr, FontRole::text, s);
  // The elevation numbers, and the axis's name turned upright beside them.
  const double left = textWidth(cr, "−10°") + 2.2 * s;
  const double right = 1.2 * s;
  const double bottom = 5.2 * s;
  regions.plot = {area.x + left, area.y + titleHeight, area.width - left - right,
                  area.height - titleHeight - bottom};
  regions.numbersBaseline = regions.plot.bottom() + 1.4 * s;
  regions.compassBaseline = regions.plot.bottom() + 2.8 * s;
  regions.legendBaseline = regions.plot.bottom() + 4.5 * s;
  return regions;
}

// The arc as drawn segments, broken where it leaves one side of the window
// and comes back at the other.
std::vector<Segment> arcSegments(const SkyScene& scene, const SkyFrame& frame) {
  // A point straight overhead has no azimuth of its own: it takes the one
  // the arc came up with, so that the arc reaches the top of the plot.
  std::vector<SkyPoint> arc = scene.arc;
  for (std::size_t i = 1; i < arc.size(); ++i) {
    if (arc[i].elevation >= 89.9) arc[i].azimuth = arc[i - 1].azimuth;
  }
  std::vector<Segment> segments;
  for (std::size_t i = 1; i < arc.size(); ++i) {
    const SkyPoint& a = arc[i - 1];
    const SkyPoint& b = arc[i];
    const Segment segment{frame.x(a.azimuth), frame.y(a.elevation), frame.x(b.azimuth),
                          frame.y(b.elevation)};
    if (std::fabs(segment.x2 - segment.x1) > frame.plot().width / 2) continue;
    segments.push_back(segment);
  }
  return segments;
}

void setGrey(cairo_t* cr, double grey) {
  cairo_set_source_rgb(cr, grey, grey, grey);
}

void showTextAt(cairo_t* cr, double x, double baseline, const std::string& text) {
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, text.c_str());
}

void showCentred(cairo_t* cr, double x, double baseline, const std::string& text) {
  showTextAt(cr, x - textWidth(cr, text) / 2, baseline, text);
}

// The skyline's outline across the window, from the left edge to the right,
// never below the geometric horizon (that part is shaded anyway).
std::vector<SkyPoint> skylineInWindow(const SkyScene& scene, const SkyFrame& frame) {
  std::vector<SkyPoint> outline;
  const auto at = [&](double azimuth) {
    outline.push_back({azimuth, std::max(0.0, maskElevation(scene.horizonMask, azimuth))});
  };
  at(frame.azimuthFrom());
  std::vector<double> inside;
  for (const SkyPoint& point : scene.horizonMask) {
    for (const double turn : {-360.0, 0.0, 360.0}) {
      const double azimuth = point.azimuth + turn;
      if (azimuth > frame.azimuthFrom() && azimuth < frame.azimuthTo()) inside.push_back(azimuth);
    }
  }
  std::sort(inside.begin(), inside.end());
  for (const double azimuth : inside) at(azimuth);
  at(frame.azimuthTo());
  return outline;
}

// x of an azimuth already inside the window's range (no unwrapping, so the
// right edge stays on the right).
double windowX(const SkyFrame& frame, double azimuth) {
  const Box& plot = frame.plot();
  return plot.x +
         (azimuth - frame.azimuthFrom()) / (frame.azimuthTo() - frame.azimuthFrom()) * plot.width;
}

void drawShading(cairo_t* cr, const SkyScene& scene, const SkyLayout& layout) {
  const SkyFrame& frame = layout.frame;
  const Box& plot = frame.plot();
  const double horizonY = frame.y(0);
  setGrey(cr, kBelowHorizonGrey);
  cairo_rectangle(cr, plot.x, horizonY, plot.width, plot.bottom() - horizonY);
  cairo_fill(cr);

  if (scene.horizonMask.empty()) return;
  const std::vector<SkyPoint> outline = skylineInWindow(scene, frame);
  const auto tracePolygon = [&] {
    cairo_move_to(cr, windowX(frame, outline.front().azimuth), horizonY);
    for (const SkyPoint& point : outline) {
      cairo_line_to(cr, windowX(frame, point.azimuth), frame.y(point.elevation));
    }
    cairo_line_to(cr, windowX(frame, outline.back().azimuth), horizonY);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  tracePolygon();
  setGrey(cr, kMaskGrey);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  // Diagonal hatching, drawn as lines so that it stays sharp in every format.
  const double step = layout.textSize * 0.55;
  setGrey(cr, kHatchGrey);
  cairo_set_line_width(cr, std::max(0.5, layout.textSize * 0.07));
  for (double x = plot.x - plot.height; x < plot.right(); x += step) {
    cairo_move_to(cr, x, plot.bottom());
    cairo_line_to(cr, x + plot.height, plot.y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  cairo_move_to(cr, windowX(frame, outline.front().azimuth), frame.y(outline.front().elevation));
  for (const SkyPoint& point : outline) {
    cairo_line_to(cr, windowX(frame, point.azimuth), frame.y(point.elevation));
  }
  setGrey(cr, 0);
  cairo_set_line_width(cr, std::max(0.6, layout.textSize * 0.09));
  cairo_stroke(cr);
}

void drawGrid(cairo_t* cr, const SkyLayout& layout) {
  const SkyFrame& frame = layout.frame;
  const Box& plot = frame.plot();
  const double thin = std::max(0.4, layout.textSize * 0.05);
  cairo_set_line_width(cr, thin);
  const double firstAzimuth = std::ceil(frame.azimuthFrom() / 10.0) * 10.0;
  for (double azimuth = firstAzimuth; azimuth <= frame.azimuthTo() + 1e-9; azimuth += 10.0) {
    const bool compass = std::fmod(std::fabs(azimuth), 45.0) < 1e-9;
    setGrey(cr, compass ? kCompassGridGrey : kGridGrey);
    const double x = windowX(frame, azimuth);
    cairo_move_to(cr, x, plot.y);
    cairo_line_to(cr, x, plot.bottom());
    cairo_stroke(cr);
  }
  for (double elevation = frame.elevationFrom(); elevation <= frame.elevationTo() + 1e-9;
       elevation += 10.0) {
    setGrey(cr, kGridGrey);
    const double y = frame.y(elevation);
    cairo_move_to(cr, plot.x, y);
    cairo_line_to(cr, plot.right(), y);
    cairo_stroke(cr);
  }
  // The geometric horizon.
  setGrey(cr, 0);
  cairo_set_line_width(cr, thin * 2.5);
  cairo_move_to(cr, plot.x, frame.y(0));
  cairo_line_to(cr, plot.right(), frame.y(0));
  cairo_stroke(cr);
}

void drawArc(cairo_t* cr, const SkyScene& scene, const SkyLayout& layout) {
  const std::vector<Segment> segments = arcSegments(scene, layout.frame);
  setGrey(cr, 0);
  cairo_set_line_width(cr, std::max(1.0, layout.textSize * 0.16));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& segment = segments[i];
    const bool joined =
        i > 0 && segments[i - 1].x2 == segment.x1 && segments[i - 1].y2 == segment.y1;
    if (!joined) cairo_move_to(cr, segment.x1, segment.y1);
    cairo_line_to(cr, segment.x2, segment.y2);
  }
  cairo_stroke(cr);
}

std::string azimuthText(double azimuth) {
  double shown = std::fmod(azimuth, 360.0);
  if (shown < 0) shown += 360.0;
  return std::to_string(static_cast<int>(std::lround(shown))) + "°";
}

void drawAxes(cairo_t* cr, const SkyLayout& layout, const Regions& regions) {
  const SkyFrame& frame = layout.frame;
  const Box& plot = frame.plot();
  const double s = layout.textSize;
  setGrey(cr, 0);
  cairo_set_line_width(cr, std::max(0.6, s * 0.08));
  cairo_rectangle(cr, plot.x, plot.y, plot.width, plot.height);
  cairo_stroke(cr);

  useFont(cr, FontRole::text, s);
  for (double elevation = frame.elevationFrom(); elevation <= frame.elevationTo() + 1e-9;
       elevation += 10.0) {
    const int whole = static_cast<int>(std::lround(elevation));
    const std::string text = (whole < 0 ? "−" : "") + std::to_string(std::abs(whole)) + "°";
    showTextAt(cr, plot.x - 0.4 * s - textWidth(cr, text), frame.y(elevation) + 0.35 * s, text);
  }
  const double firstAzimuth = std::ceil(frame.azimuthFrom() / 30.0) * 30.0;
  for (double azimuth = firstAzimuth; azimuth <= frame.azimuthTo() + 1e-9; azimuth += 30.0) {
    showCentred(cr, windowX(frame, azimuth), regions.numbersBaseline, azimuthText(azimuth));
  }
  useFont(cr, FontRole::heading, s);
  const double firstPoint = std::ceil(frame.azimuthFrom() / 45.0) * 45.0;
  for (double azimuth = firstPoint; azimuth <= frame.azimuthTo() + 1e-9; azimuth += 45.0) {
    const long index = std::lround(std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0) / 45.0) % 8;
    showCentred(cr, windowX(frame, azimuth), regions.compassBaseline, kCompassPoints[index]);
  }
  useFont(cr, FontRole::text, s * 0.85);
  const std::string elevation = "elevation";
  cairo_save(cr);
  cairo_translate(cr, layout.area.x + 0.9 * s, plot.y + plot.height / 2);
  cairo_rotate(cr, -kPi / 2);
  showCentred(cr, 0, 0, elevation);
  cairo_restore(cr);
}

void drawTitle(cairo_t* cr, const SkyScene& scene, const Regions& regions, double s) {
  setGrey(cr, 0);
  double baseline = regions.title.y + 0.4 * s;
  for (std::size_t line = 0; line < scene.title.size(); ++line) {
    const double size = line == 0 ? 1.35 * s : s;
    useFont(cr, line == 0 ? FontRole::heading : FontRole::text, size);
    baseline += size * 1.3;
    showTextAt(cr, regions.plot.x, baseline - 0.3 * size, scene.title[line]);
  }
}

void drawMark(cairo_t* cr, double x, double y, double r, bool blocked) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  setGrey(cr, blocked ? 1 : 0);
  cairo_fill_preserve(cr);
  setGrey(cr, 0);
  cairo_set_line_width(cr, std::max(0.6, r * 0.35));
  cairo_stroke(cr);
}

void drawLabels(cairo_t* cr, const SkyLayout& layout) {
  cairo_set_line_width(cr, std::max(0.5, layout.textSize * 0.06));
  setGrey(cr, kLeaderGrey);
  for (const PlacedSatellite& satellite : layout.satellites) {
    if (!satellite.label.leader) continue;
    double endX = 0;
    double endY = 0;
    nearestPointOnBox(satellite.label.box, satellite.x, satellite.y, endX, endY);
    cairo_move_to(cr, satellite.x, satellite.y);
    cairo_line_to(cr, endX, endY);
    cairo_stroke(cr);
  }
  for (const PlacedSatellite& satellite : layout.satellites) {
    const Box& box = satellite.label.box;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
    useFont(cr, satellite.blocked ? FontRole::blocked : FontRole::label, layout.labelSize);
    setGrey(cr, satellite.blocked ? kBlockedTextGrey : 0);
    showTextAt(cr, box.x + layout.labelPadding, box.y + layout.labelPadding + ascent(cr),
               satellite.text);
  }
  for (const PlacedSatellite& satellite : layout.satellites) {
    drawMark(cr, satellite.x, satellite.y, layout.markRadius, satellite.blocked);
  }
}

// The mask's swatch: the same grey and hatching as the plot.
void drawMaskSwatch(cairo_t* cr, const Box& mask, double s) {
  cairo_save(cr);
  cairo_rectangle(cr, mask.x, mask.y, mask.width, mask.height);
  setGrey(cr, kMaskGrey);
  cairo_fill_preserve(cr);
  cairo_clip_preserve(cr);
  setGrey(cr, kHatchGrey);
  cairo_set_line_width(cr, std::max(0.5, s * 0.07));
  for (double hx = mask.x - mask.height; hx < mask.right(); hx += s * 0.55) {
    cairo_move_to(cr, hx, mask.bottom());
    cairo_line_to(cr, hx + mask.height, mask.y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The legend names only what the picture can show: the skyline's entries
// only when there is a skyline.
void drawLegend(cairo_t* cr, const SkyScene& scene, const SkyLayout& layout,
                const Regions& regions) {
  const double s = layout.textSize;
  const double size = 0.85 * s;
  useFont(cr, FontRole::text, size);
  double x = regions.plot.x;
  const double baseline = regions.legendBaseline;
  const double swatch = 1.6 * s;
  const auto caption = [&](const std::string& text) {
    setGrey(cr, 0);
    showTextAt(cr, x, baseline, text);
    x += textWidth(cr, text) + 1.6 * s;
  };
  // The arc.
  setGrey(cr, 0);
  cairo_set_line_width(cr, std::max(1.0, s * 0.16));
  cairo_move_to(cr, x, baseline - 0.35 * s);
  cairo_line_to(cr, x + swatch, baseline - 0.35 * s);
  cairo_stroke(cr);
  x += swatch + 0.5 * s;
  caption("geostationary arc");
  drawMark(cr, x + layout.markRadius, baseline - 0.35 * s, layout.markRadius, false);
  x += 2 * layout.markRadius + 0.5 * s;
  caption("in view");
  if (!scene.horizonMask.empty()) {
    drawMark(cr, x + layout.markRadius, baseline - 0.35 * s, layout.markRadius, true);
    x += 2 * layout.markRadius + 0.5 * s;
    caption("behind the horizon mask");
    drawMaskSwatch(cr, {x, baseline - 0.85 * s, swatch, 0.9 * s}, s);
    x += swatch + 0.5 * s;
    caption("horizon mask");
  }
  setGrey(cr, kBelowHorizonGrey);
  cairo_rectangle(cr, x, baseline - 0.85 * s, swatch, 0.9 * s);
  cairo_fill(cr);
  x += swatch + 0.5 * s;
  caption("below the horizon");
  // The azimuth axis's name, at the right end where there is room for it.
  const std::string azimuth = "azimuth from true north";
  const double azimuthX = regions.plot.right() - textWidth(cr, azimuth);
  if (azimuthX > x) showTextAt(cr, azimuthX, baseline, azimuth);
}

// Near a pole no point of the orbit rises: the picture says so rather than
// stand empty.
void drawNoArcNote(cairo_t* cr, const SkyLayout& layout) {
  const Box& plot = layout.frame.plot();
  useFont(cr, FontRole::text, layout.textSize * 1.2);
  setGrey(cr, 0);
  showCentred(cr, plot.x + plot.width / 2, layout.frame.y(layout.frame.elevationTo() / 2),
              "No part of the geostationary arc rises above the horizon here.");
}

}  // namespace

std::string labelText(const SkySatellite& satellite) {
  if (satellite.position.empty()) return satellite.name;
  return satellite.name + "  " + satellite.position;
}

SkyLayout layOutSky(cairo_t* cr, const SkyScene& scene, Box area) {
  const double s = std::clamp(std::min(area.width / 100.0, area.height / 55.0), 6.5, 14.0);
  const Regions regions = regionsOf(cr, scene, area, s);
  SkyLayout layout{
      area, SkyFrame::fit(scene, regions.plot), s, 0.9 * s, std::max(2.5, 0.32 * s), 0.15 * s, {}};

  useFont(cr, FontRole::label, layout.labelSize);
  const double height = lineHeight(cr) + 2 * layout.labelPadding;
  std::vector<LabelRequest> requests;
  for (const SkySatellite& satellite : scene.satellites) {
    PlacedSatellite placed;
    placed.name = satellite.name;
    placed.text = labelText(satellite);
    placed.x = layout.frame.x(satellite.azimuth);
    placed.y = layout.frame.y(satellite.elevation);
    placed.blocked = satellite.blocked;
    useFont(cr, satellite.blocked ? FontRole::blocked : FontRole::label, layout.labelSize);
    requests.push_back(
        {placed.x, placed.y, textWidth(cr, placed.text) + 2 * layout.labelPadding, height});
    layout.satellites.push_back(placed);
  }
  PlacementArea placement;
  placement.bounds = {regions.plot.x + 1, regions.plot.y + 1, regions.plot.width - 2,
                      regions.plot.height - 2};
  placement.markRadius = layout.markRadius + 0.5;
  placement.gap = layout.markRadius + 0.3 * s;
  placement.spacing = 0.2 * s;
  placement.lines = arcSegments(scene, layout.frame);
  const std::vector<PlacedLabel> labels = placeLabels(requests, placement);
  for (std::size_t i = 0; i < labels.size(); ++i) layout.satellites[i].label = labels[i];
  return layout;
}

void drawSky(cairo_t* cr, const SkyScene& scene, const SkyLayout& layout) {
  const Regions regions = regionsOf(cr, scene, layout.area, layout.textSize);
  cairo_save(cr);
  setGrey(cr, 1);
  cairo_rectangle(cr, layout.area.x, layout.area.y, layout.area.width, layout.area.height);
  cairo_fill(cr);

  const Box& plot = layout.frame.plot();
  cairo_save(cr);
  cairo_rectangle(cr, plot.x, plot.y, plot.width, plot.height);
  cairo_clip(cr);
  drawShading(cr, scene, layout);
  drawGrid(cr, layout);
  drawArc(cr, scene, layout);
  cairo_restore(cr);

  drawAxes(cr, layout, regions);
  drawTitle(cr, scene, regions, layout.textSize);
  drawLabels(cr, layout);
  drawLegend(cr, scene, layout, regions);
  if (scene.arc.empty()) drawNoArcNote(cr, layout);
  cairo_restore(cr);
  checkCairo(cr, "drawing the sky");
}

}  // namespace aimchart::sky
