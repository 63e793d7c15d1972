#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "batch/sites_file.h"
#include "commands/command_context.h"
#include "geometry/site.h"

namespace aimchart::commands {

// Opens a sites file ("-" standard input) through the context; a file that
// cannot be opened is said on standard error ("cannot read ...: reason") and
// gives null.
std::unique_ptr<std::istream> openSitesInput(const std::string& name, CommandContext& context);

// The number of rows a sites file will give, for the progress line: its
// lines less the header, when the name is a regular file; none otherwise.
std::optional<std::size_t> expectedRows(const std::string& name);

// The site of a sites file's row: its coordinates in any of --site's forms,
// its height from the row's height field or else `fallbackHeight`, its name
// the row's. False, with the reason in `why` (no "FILE:LINE: "), when the row
// is refused.
bool siteOfRow(const batch::SiteRow& row, double fallbackHeight, geometry::Site& site,
               std::string& why);

}  // namespace aimchart::commands
