#include "sky/sky_format.h"

#include <cctype>
#include <cstddef>
#include <string>

namespace aimchart::sky {

namespace {

std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

std::optional<Format> formatNamed(std::string_view name) {
  if (name == "svg") return Format::svg;
  if (name == "png") return Format::png;
  if (name == "pdf") return Format::pdf;
  return std::nullopt;
}

std::optional<Format> formatOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = file.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return formatNamed(lowered(file.substr(dot + 1)));
}

std::optional<Paper> paperNamed(std::string_view name) {
  const std::string wanted = lowered(name);
  if (wanted == "a4") return Paper::a4;
  if (wanted == "letter") return Paper::letter;
  return std::nullopt;
}

}  // namespace aimchart::sky
