#pragma once

#include <string>
#include <string_view>

#include "completion/command_tree.h"

namespace aimchart::completion {

// The generated scripts hold command names, option names and choices as bare
// words inside quotes. A word with anything but letters, digits and . _ + -
// (after a leading dash for options) is refused with std::invalid_argument, so
// that a definition that cannot be completed safely stops the build instead
// of giving a broken script.
const std::string& checkedWord(const std::string& word);

// Every word of a command tree checked as above, its commands included.
void checkWords(const CommandNode& command);

// `text` inside single quotes of a POSIX shell: every ' becomes '\''.
std::string singleQuoted(std::string_view text);

}  // namespace aimchart::completion
