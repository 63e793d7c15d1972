#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aimchart::geometry {

// A coefficient file that cannot be used; the message says why.
class MagneticModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The main field at a place: north, east and down components in nanotesla.
struct MagneticField {
  double north = 0;
  double east = 0;
  double down = 0;
  [[nodiscard]] double horizontal() const;
  // Degrees east of true north that a compass needle points.
  [[nodiscard]] double declination() const;
};

// A World Magnetic Model: Gauss coefficients of the main field (Schmidt
// semi-normalised, nT, reference radius 6371.2 km) at an epoch and their
// yearly change, valid for five years from the epoch. Evaluated with
// GeographicLib's spherical-harmonic sums.
class MagneticModel {
 public:
  // Reads the JSON layout of the npm package geomagnetism (data/wmm-2025.json):
  // name, epoch, n_max, and main_field_coeff_g/h, secular_var_coeff_g/h listed
  // by degree n from 0 and order m from 0 to n.
  static MagneticModel fromJson(std::string_view text);
  // The same, from a file; errors name the file.
  static MagneticModel load(const std::string& path);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] double validFrom() const { return epoch_; }
  [[nodiscard]] double validUntil() const { return epoch_ + 5.0; }
  // Whether the model holds at this decimal year: from its epoch up to, not
  // including, five years later.
  [[nodiscard]] bool covers(double decimalYear) const {
    return decimalYear >= validFrom() && decimalYear < validUntil();
  }

  // The field at a geodetic place on WGS-84 (degrees, metres above the
  // ellipsoid) and decimal year.
  [[nodiscard]] MagneticField field(double latitude, double longitude, double height,
                                    double decimalYear) const;

 private:
  MagneticModel() = default;

  std::string name_;
  double epoch_ = 0;
  int degree_ = 0;
  // GeographicLib's layout: by order m, then degree n; S without m = 0.
  std::vector<double> g_, h_, gRate_, hRate_;
};

// Where the program's copy of WMM2025 lies when it is run from its build:
// the source tree's data/wmm-2025.json.
[[nodiscard]] std::string sourceTreeMagneticModelPath();

}  // namespace aimchart::geometry
