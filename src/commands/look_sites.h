#pragma once

#include "commands/command_context.h"
#include "commands/look_options.h"
#include "commands/output_sink.h"
#include "report/look_run.h"
#include "report/look_writer.h"

namespace aimchart::commands {

// The look report of every site of `options.sites`: the writer's beginning,
// each accepted site in file order (its coordinates in any of --site's
// forms, its height from the row or else --height, its rows carrying its
// name), then the writer's end, all to `out`, which is finished. The sites
// are worked on over --jobs threads; the bytes are the same for any number.
// A rejected row goes to standard error as "FILE:LINE: why" and the others
// go on; a last line counts the sites and the rejected rows. Returns 0, 65
// when any row was rejected, or the status of a failed write (74).
int runLookSites(const LookOptions& options, const report::LookRun& run,
                 const report::LookWriter& writer, OutputSink& out, CommandContext& context);

// The same into --output (a file written whole, or standard output) in the
// format asked for, after the run's notice, if any, on standard error.
int writeLookSitesReport(const LookOptions& options, const report::LookRun& run,
                         report::Format format, CommandContext& context);

}  // namespace aimchart::commands
