#pragma once

#include <string>
#include <string_view>

namespace aimchart::report {

// Appends `value` with exactly `decimals` digits after a dot, whatever the
// locale; a value that rounds to zero is written without a minus sign.
void appendFixed(std::string& out, double value, int decimals);

// `value` with exactly `decimals` digits, as appendFixed writes it.
[[nodiscard]] std::string fixedText(double value, int decimals);

// An orbital position as 93.5W or 19.2E, to a tenth of a degree.
[[nodiscard]] std::string positionText(double longitudeEast);

// `value` rounded to `decimals` places, as the writers print it (for the
// JSON writer, whose numbers are written in their shortest form).
[[nodiscard]] double roundedTo(double value, int decimals);

// A UTC instant (POSIX seconds) as 2026-12-20T04:20:00Z, to the second below.
[[nodiscard]] std::string utcTimestamp(double utcSeconds);

// A latitude and longitude as 33.8700S 151.2100E.
void appendLatitude(std::string& out, double latitude);
void appendLongitude(std::string& out, double longitude);

}  // namespace aimchart::report
