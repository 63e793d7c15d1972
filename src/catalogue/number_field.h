#pragma once

#include <optional>
#include <string_view>

namespace aimchart::catalogue {

// Blanks and tabs off both ends.
std::string_view trimmed(std::string_view text);

// A finite decimal number filling the whole text (blanks around it allowed),
// such as "-12.5", "1e-3" or ".5"; nothing for anything else, "nan" and
// "inf" included.
std::optional<double> numberField(std::string_view text);

// A whole number of digits only, blanks around it allowed.
std::optional<long> wholeNumberField(std::string_view text);

// Case-insensitive equality of ASCII text.
bool sameWord(std::string_view a, std::string_view b);

}  // namespace aimchart::catalogue
