#include "geometry/magnetic_model.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalHarmonic1.hpp>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

namespace aimchart::geometry {

namespace {

constexpr double referenceRadius = 6371200.0;  // metres

std::vector<double> coefficients(const nlohmann::json& document, const char* key, int degree) {
  const auto found = document.find(key);
  if (found == document.end() || !found->is_array()) {
    throw MagneticModelError(std::string("no array \"") + key + "\"");
  }
  const auto n = static_cast<std::size_t>(degree);
  const std::size_t wanted = (n + 1) * (n + 2) / 2;
  if (found->size() != wanted) {
    throw MagneticModelError(std::string("\"") + key + "\" has " + std::to_string(found->size()) +
                             " values, not " + std::to_string(wanted));
  }
  std::vector<double> values;
  values.reserve(wanted);
  for (const auto& value : *found) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      throw MagneticModelError(std::string("\"") + key + "\" holds a value that is not a number");
    }
    values.push_back(value.get<double>());
  }
  return values;
}

// From the file's order (n, then m from 0 to n) to GeographicLib's (m, then n
// from m to N), leaving out the m = 0 terms for the sine coefficients.
void reorder(const std::vector<double>& byDegree, int degree, bool sine, std::vector<double>& out) {
  out.clear();
  for (int m = sine ? 1 : 0; m <= degree; ++m) {
    for (int n = m; n <= degree; ++n) {
      const auto nn = static_cast<std::size_t>(n);
      out.push_back(byDegree[nn * (nn + 1) / 2 + static_cast<std::size_t>(m)]);
    }
  }
}

}  // namespace

double MagneticField::horizontal() const {
  return std::hypot(north, east);
}

double MagneticField::declination() const {
  return std::atan2(east, north) * 180.0 / std::numbers::pi;
}

MagneticModel MagneticModel::fromJson(std::string_view text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) throw MagneticModelError("not JSON");
  if (!document.is_object()) throw MagneticModelError("not a JSON object");
  MagneticModel model;
  const auto name = document.find("name");
  model.name_ = name != document.end() && name->is_string() ? name->get<std::string>() : "";
  const auto epoch = document.find("epoch");
  if (epoch == document.end() || !epoch->is_number() || !std::isfinite(epoch->get<double>())) {
    throw MagneticModelError("no number \"epoch\"");
  }
  model.epoch_ = epoch->get<double>();
  const auto degree = document.find("n_max");
  if (degree == document.end() || !degree->is_number_integer() || degree->get<long>() < 1 ||
      degree->get<long>() > 100) {
    throw MagneticModelError("no degree \"n_max\" from 1 to 100");
  }
  model.degree_ = degree->get<int>();
  const int n = model.degree_;
  reorder(coefficients(document, "main_field_coeff_g", n), n, false, model.g_);
  reorder(coefficients(document, "main_field_coeff_h", n), n, true, model.h_);
  reorder(coefficients(document, "secular_var_coeff_g", n), n, false, model.gRate_);
  reorder(coefficients(document, "secular_var_coeff_h", n), n, true, model.hRate_);
  return model;
}

MagneticModel MagneticModel::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw MagneticModelError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return fromJson(text.str());
  } catch (const MagneticModelError& error) {
    throw MagneticModelError(path + ": " + error.what());
  }
}

MagneticField MagneticModel::field(double latitude, double longitude, double height,
                                   double decimalYear) const {
  const auto& earth = GeographicLib::Geocentric::WGS84();
  double x = 0;
  double y = 0;
  double z = 0;
  std::vector<double> rotation(9);
  earth.Forward(latitude, longitude, height, x, y, z, rotation);
  // The potential is a * sum (a/r)^(n+1) (g cos m lon + h sin m lon) P(n,m);
  // the field is minus its gradient.
  const GeographicLib::SphericalHarmonic1 potential(g_, h_, degree_, gRate_, hRate_, degree_,
                                                    referenceRadius,
                                                    GeographicLib::SphericalHarmonic1::SCHMIDT);
  double bx = 0;
  double by = 0;
  double bz = 0;
  potential(decimalYear - epoch_, x, y, z, bx, by, bz);
  bx *= -referenceRadius;
  by *= -referenceRadius;
  bz *= -referenceRadius;
  const auto& m = rotation;
  MagneticField field;
  field.east = m[0] * bx + m[3] * by + m[6] * bz;
  field.north = m[1] * bx + m[4] * by + m[7] * bz;
  field.down = -(m[2] * bx + m[5] * by + m[8] * bz);
  return field;
}

std::string sourceTreeMagneticModelPath() {
  return std::string(AIMCHART_DATA_DIR) + "/wmm-2025.json";
}

}  // namespace aimchart::geometry
