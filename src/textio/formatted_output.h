#pragma once

#include <cstddef>
#include <string_view>

#include "textio/fixed_text.h"

namespace aimchart {

using FormattedPiece = FixedText<160>;

// One formatted-output statement: a format text of literal characters and
// fields of "#" and "." (digit positions and the point's place).
struct FormattedOutput {
  std::string_view format;   // must outlive the statement
  std::size_t position = 0;  // where the next field's leading literal starts
};

// Starts a statement; the next field is the format's first field.
void beginFormatted(FormattedOutput& statement, std::string_view format);

// Formats one value into the next field and returns the piece to send with
// writeText: the literal before the field, the field (or its "%" overflow
// form) and the literal after it.
FormattedPiece formatNext(FormattedOutput& statement, float value);

}  // namespace aimchart
