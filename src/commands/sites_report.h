#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>

#include "commands/command_context.h"
#include "commands/common_options.h"
#include "commands/output_sink.h"
#include "geometry/site.h"

namespace aimchart::commands {

// What a report over a sites file writes: its beginning, one site (the
// site's place among the accepted sites, from 0, and the number of the
// worker that writes it, for state of its own), and its end, each appending
// to the string.
struct SitesReport {
  std::function<void(std::string& out)> begin;
  std::function<void(const geometry::Site& site, std::size_t index, unsigned worker,
                     std::string& out)>
      site;
  std::function<void(std::string& out)> end;
};

// The number of workers `SitesReport::site` may be called with (0 to this
// less one): one per job, and one more for the calling thread.
[[nodiscard]] unsigned sitesReportWorkers(const BatchSettings& batch);

// Runs a report over the sites file `input` (called `sitesName`, "-" for
// standard input) to `out`, which is finished: the beginning, each accepted
// site in file order (its coordinates in any of --site's forms, its height
// from the row or else `fallbackHeight`, its name the row's), then the end.
// The rows are read on the calling thread; their coordinates are read and
// their sites written over --jobs threads, and the bytes are the same for any
// number. A rejected row goes to standard error as "FILE:LINE: why" and the
// others go on; a last line counts the sites and the rejected rows; the
// progress line shows when standard error is a terminal and --quiet is not
// given. Returns 0, or 65 when any row was rejected or the file is a bad
// one; a failed write throws OutputError.
int runSitesReport(const std::string& sitesName, const BatchSettings& batch,
                   double fallbackHeight, std::istream& input, const SitesReport& report,
                   OutputSink& out, CommandContext& context);

}  // namespace aimchart::commands
