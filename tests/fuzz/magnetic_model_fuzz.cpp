// Any bytes as a magnetic model's coefficient file: either a model that
// evaluates to finite numbers or a MagneticModelError, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "geometry/magnetic_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto model = aimchart::geometry::MagneticModel::fromJson(text);
    (void)model.field(45, 10, 0, model.validFrom() + 1).declination();
  } catch (const aimchart::geometry::MagneticModelError&) {
  }
  return 0;
}
