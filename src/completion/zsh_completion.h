#pragma once

#include <string>

#include "completion/command_tree.h"

namespace aimchart::completion {

// A zsh completion function (a file `_NAME` for a folder of $fpath, starting
// with #compdef) for the program `program` describes: one _arguments call per
// command, with each option's help line, the choices of its value or file
// names where a file is expected, and the commands under it with their help
// lines.
std::string zshCompletionScript(const CommandNode& program);

}  // namespace aimchart::completion
