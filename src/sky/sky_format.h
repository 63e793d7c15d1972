#pragma once

#include <optional>
#include <string_view>

namespace aimchart::sky {

enum class Format { svg, png, pdf };

enum class Paper { a4, letter };

// The format a name gives ("svg", "png", "pdf", as --format takes it), or
// none.
std::optional<Format> formatNamed(std::string_view name);

// The format an output file's extension gives (".svg", ".png", ".pdf", in
// either case), or none.
std::optional<Format> formatOfPath(std::string_view path);

// The paper a name gives ("a4", "letter", in either case), or none.
std::optional<Paper> paperNamed(std::string_view name);

}  // namespace aimchart::sky
