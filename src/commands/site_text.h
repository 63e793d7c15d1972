#pragma once

#include <string_view>

#include "commands/parsed.h"
#include "geometry/site.h"

namespace aimchart::commands {

enum class Axis { Latitude, Longitude };

// One angle as people write it: a signed decimal (North and East positive),
// or with a hemisphere letter before or after it (N S for a latitude, E W for
// a longitude, either case); in degrees, or degrees and minutes, or degrees,
// minutes and seconds, marked with symbols (° ' ", the primes ′ ″ too), joined
// by colons or separated by blanks. Only the last part may have decimals;
// minutes and seconds are below 60. The result is in degrees, North or East
// positive; a latitude beyond 90 or a longitude beyond 180 is refused.
Parsed<double> parseCoordinate(std::string_view text, Axis axis);

// A latitude and a longitude in any of the forms above, in that order unless
// hemisphere letters say otherwise, separated by a comma or blanks:
// "-33.87,151.21", "33.87S 151.21E", "33°52'10\"S 151°12'30\"E",
// "33:52:10S 151:12:30E", "33 52 10 S 151 12 30 E". The name is left empty
// and the height 0.
Parsed<geometry::Site> parseSite(std::string_view text);

}  // namespace aimchart::commands
