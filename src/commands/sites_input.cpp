#include "commands/sites_input.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>

#include "commands/shown_text.h"
#include "commands/site_text.h"

namespace aimchart::commands {

std::unique_ptr<std::istream> openSitesInput(const std::string& name, CommandContext& context) {
  std::unique_ptr<std::istream> input;
  errno = 0;
  if (context.openInput) {
    input = context.openInput(name);
  } else if (name == "-") {
    input = std::make_unique<std::istream>(std::cin.rdbuf());
  } else {
    struct stat status {};
    if (stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      errno = EISDIR;
    } else {
      auto file = std::make_unique<std::ifstream>(name, std::ios::binary);
      if (file->is_open()) input = std::move(file);
    }
  }
  if (input == nullptr) {
    const int error = errno == 0 ? ENOENT : errno;
    sayOnStandardError(context, "cannot read " + shownText(name) + ": " + std::strerror(error));
  }
  return input;
}

std::optional<std::size_t> expectedRows(const std::string& name) {
  if (name == "-") return std::nullopt;
  const int file = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(file);
    return std::nullopt;
  }
  std::size_t lines = 0;
  char last = '\n';
  char block[65536];
  for (;;) {
    const ssize_t got = read(file, block, sizeof block);
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) lines += block[i] == '\n';
    last = block[got - 1];
  }
  close(file);
  if (last != '\n') ++lines;
  return lines > 0 ? lines - 1 : 0;
}

namespace {

constexpr double LowestHeight = -12000;
constexpr double HighestHeight = 100000;

// The height of a row, or why it is refused.
bool heightOf(const std::string& text, double fallback, double& height, std::string& why) {
  if (text.empty()) {
    height = fallback;
    return true;
  }
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), height,
                                            std::chars_format::fixed);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(height)) {
    why = "height " + shownText(text) + " is not a number of metres";
    return false;
  }
  if (height < LowestHeight || height > HighestHeight) {
    why = "height " + shownText(text) + " is outside -12000 to 100000 metres";
    return false;
  }
  return true;
}

}  // namespace

bool siteOfRow(const batch::SiteRow& row, double fallbackHeight, geometry::Site& site,
               std::string& why) {
  const Parsed<double> latitude = parseCoordinate(row.latitude, Axis::Latitude);
  if (!latitude) {
    why = latitude.error();
    return false;
  }
  const Parsed<double> longitude = parseCoordinate(row.longitude, Axis::Longitude);
  if (!longitude) {
    why = longitude.error();
    return false;
  }
  double height = 0;
  if (!heightOf(row.height, fallbackHeight, height, why)) return false;
  site.name = row.name;
  site.latitude = latitude.value();
  site.longitude = longitude.value();
  site.height = height;
  return true;
}

}  // namespace aimchart::commands
