#pragma once

#include <string>

#include "completion/command_tree.h"

namespace aimchart::completion {

// A bash completion script for the program `program` describes: `complete -F`
// on a function that finds the command among the words typed so far (skipping
// the values of options), then offers the command's options after a dash, the
// choices of an option's value or file names where a file is expected, and
// the commands under it otherwise. "--option=value" is understood. It needs
// bash alone; with the bash-completion package loaded it uses its _filedir.
std::string bashCompletionScript(const CommandNode& program);

}  // namespace aimchart::completion
