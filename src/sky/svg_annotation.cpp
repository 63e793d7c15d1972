#include "sky/svg_annotation.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace aimchart::sky {

namespace {

// Three decimals, a dot whatever the locale.
std::string number(double value) {
  std::array<char, 32> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, 3);
  return std::string(digits.data(), result.ptr);
}

}  // namespace

std::string escapeXml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string annotateSvg(const std::string& svg, const SkyLayout& layout, const std::string& title) {
  const std::size_t end = svg.rfind("</svg>");
  if (end == std::string::npos) throw std::runtime_error("the SVG document has no end tag");
  std::string marks = "<g id=\"satellites\" fill=\"none\" stroke=\"none\">\n";
  for (const PlacedSatellite& satellite : layout.satellites) {
    const Box& box = satellite.label.box;
    marks += "<g class=\"satellite\" data-name=\"" + escapeXml(satellite.name) +
             "\" data-label=\"" + escapeXml(satellite.text) + "\"" +
             (satellite.blocked ? " data-blocked=\"true\"" : "") + ">";
    marks += "<circle class=\"anchor\" cx=\"" + number(satellite.x) + "\" cy=\"" +
             number(satellite.y) + "\" r=\"0\"/>";
    marks += "<rect class=\"label\" x=\"" + number(box.x) + "\" y=\"" + number(box.y) +
             "\" width=\"" + number(box.width) + "\" height=\"" + number(box.height) + "\"/>";
    marks += "</g>\n";
  }
  marks += "</g>\n";
  std::string annotated = svg;
  annotated.insert(end, marks);
  if (!title.empty()) {
    const std::size_t root = annotated.find("<svg");
    const std::size_t rootEnd = root == std::string::npos ? root : annotated.find('>', root);
    if (rootEnd == std::string::npos) throw std::runtime_error("the SVG document has no root");
    annotated.insert(rootEnd + 1, "\n<title>" + escapeXml(title) + "</title>");
  }
  return annotated;
}

}  // namespace aimchart::sky
