#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "commands/command_context.h"

namespace aimchart::commands {

// Opens a sites file ("-" standard input) through the context; a file that
// cannot be opened is said on standard error ("cannot read ...: reason") and
// gives null.
std::unique_ptr<std::istream> openSitesInput(const std::string& name, CommandContext& context);

// The number of rows a sites file will give, for the progress line: its
// lines less the header, when the name is a regular file; none otherwise.
std::optional<std::size_t> expectedRows(const std::string& name);

}  // namespace aimchart::commands
