// Arbitrary bytes as the text of a site, one coordinate, a date and a
// skyline. Whatever they hold, an accepted value is within its range and a
// refusal is one short printable line.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commands/date_text.h"
#include "commands/horizon_text.h"
#include "commands/site_text.h"

namespace {

void checkMessage(const std::string& message) {
  if (message.empty() || message.size() > 400) std::abort();
  for (const char c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
  }
}

template <typename T>
bool accepted(const aimchart::commands::Parsed<T>& parsed) {
  if (!parsed) checkMessage(parsed.error());
  return static_cast<bool>(parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace aimchart::commands;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const Parsed<aimchart::geometry::Site> site = parseSite(text);
  if (accepted(site)) {
    const double latitude = site.value().latitude;
    const double longitude = site.value().longitude;
    if (!(std::fabs(latitude) <= 90) || !(std::fabs(longitude) <= 180)) std::abort();
  }
  for (const Axis axis : {Axis::Latitude, Axis::Longitude}) {
    const Parsed<double> angle = parseCoordinate(text, axis);
    if (accepted(angle) && !(std::fabs(angle.value()) <= (axis == Axis::Latitude ? 90 : 180)))
      std::abort();
  }
  const Parsed<double> date = parseUtc(text);
  // Years 1000 to 9999.
  if (accepted(date) && !(date.value() >= -30610224000.0 && date.value() < 253402300800.0))
    std::abort();
  const Parsed<std::vector<HorizonPoint>> horizon = parseHorizon(text);
  if (accepted(horizon)) {
    for (const HorizonPoint& point : horizon.value()) {
      if (!(point.azimuth >= 0 && point.azimuth <= 360) ||
          !(point.elevation >= -90 && point.elevation <= 90))
        std::abort();
    }
  }
  return 0;
}
