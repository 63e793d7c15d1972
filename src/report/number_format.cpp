#include "report/number_format.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace aimchart::report {

namespace {

// Half a unit of the last decimal, for 0 to 9 decimals.
constexpr std::array<double, 10> halfUnit = {0.5,  0.05, 0.005, 0.0005, 0.00005,
                                             5e-6, 5e-7, 5e-8,  5e-9,   5e-10};

}  // namespace

void appendFixed(std::string& out, double value, int decimals) {
  const double half = decimals >= 0 && decimals < static_cast<int>(halfUnit.size())
                          ? halfUnit[static_cast<std::size_t>(decimals)]
                          : 0.5 * std::pow(10.0, -decimals);
  if (std::abs(value) < half) value = 0;
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  out.append(buffer.data(), result.ptr);
}

std::string fixedText(double value, int decimals) {
  std::string text;
  appendFixed(text, value, decimals);
  return text;
}

std::string positionText(double longitudeEast) {
  std::string text;
  appendFixed(text, std::abs(longitudeEast), 1);
  text += longitudeEast < 0 ? 'W' : 'E';
  return text;
}

double roundedTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  return rounded == 0 ? 0.0 : rounded;
}

std::string utcTimestamp(double utcSeconds) {
  using namespace std::chrono;
  const auto whole = static_cast<long long>(std::floor(utcSeconds));
  const sys_seconds instant{seconds{whole}};
  const auto day = floor<days>(instant);
  const year_month_day date{day};
  const hh_mm_ss time{instant - day};
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return buffer.data();
}

void appendLatitude(std::string& out, double latitude) {
  appendFixed(out, std::abs(latitude), 4);
  out += latitude < 0 ? 'S' : 'N';
}

void appendLongitude(std::string& out, double longitude) {
  appendFixed(out, std::abs(longitude), 4);
  out += longitude < 0 ? 'W' : 'E';
}

}  // namespace aimchart::report
