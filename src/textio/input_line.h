#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace aimchart {

inline constexpr std::size_t LineCapacity = 255;

// One typed line and the position of the next item in it.
struct InputLine {
  std::array<char, LineCapacity> characters{};
  std::size_t length = 0;
  std::size_t readPosition = 0;

  std::string_view text() const { return {characters.data(), length}; }
};

// The next numeric item of the line, computed wider than a float; the caller
// stores it with storeTypedSingle. Never fails: a missing or malformed item
// reads 0.
long double takeNumber(InputLine& line);

// The next text item of the line. The view points into the line.
std::string_view takeText(InputLine& line);

}  // namespace aimchart
