#pragma once

namespace aimchart::outages {

// The half-power beamwidth assumed when none is given, in degrees: a 1.2 m
// dish at 12 GHz (1.46 degrees by the formula below), rounded.
inline constexpr double DefaultBeamwidth = 1.5;

// The largest beamwidth the outage search takes, in degrees.
inline constexpr double LargestBeamwidth = 20.0;

// The Sun's apparent radius, in degrees, as the outage criterion uses it.
inline constexpr double SunRadius = 0.267;

// The usual estimate of a parabolic dish's half-power beamwidth: 70 lambda / D
// degrees, lambda the wavelength (c / f) and D the diameter, both in metres.
// Throws std::invalid_argument unless both values are positive and finite.
double beamwidthForDish(double diameterMetres, double frequencyGHz);

// The Sun's centre is in the beam, for the outage report, while it lies within
// half the beamwidth plus the Sun's radius of the satellite's direction.
constexpr double outageRadius(double beamwidth) {
  return beamwidth / 2 + SunRadius;
}

}  // namespace aimchart::outages
