#pragma once

namespace aimchart::sky {

enum class Format { svg, png, pdf };

enum class Paper { a4, letter };

}  // namespace aimchart::sky
