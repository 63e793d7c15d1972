#include "commands/look_sites.h"

#include <memory>
#include <string>
#include <vector>

#include "commands/command_dispatch.h"
#include "commands/sites_input.h"
#include "commands/sites_report.h"
#include "core/exit_status.h"

namespace aimchart::commands {

namespace {

struct LookWorker {
  std::vector<geometry::SatelliteLook> rows;
};

}  // namespace

int runLookSites(const LookOptions& options, const report::LookRun& run,
                 const report::LookWriter& writer, OutputSink& out, CommandContext& context) {
  const std::unique_ptr<std::istream> input = openSitesInput(*options.sites, context);
  if (input == nullptr) return ExitDataError;
  std::vector<LookWorker> workers(sitesReportWorkers(options.batch));
  const SitesReport report{
      [&writer](std::string& bytes) { writer.begin(bytes); },
      [&run, &writer, &workers](const geometry::Site& site, std::size_t index, unsigned worker,
                                std::string& bytes) {
        run.site(writer, site, index, workers[worker].rows, bytes);
      },
      [&writer](std::string& bytes) { writer.end(bytes); }};
  try {
    return runSitesReport(*options.sites, options.batch, options.height, *input, report, out,
                          context);
  } catch (const OutputError& error) {
    return reportOutputError(error, context);
  }
}

int writeLookSitesReport(const LookOptions& options, const report::LookRun& run,
                         report::Format format, CommandContext& context) {
  if (run.notice()) sayOnStandardError(context, *run.notice());
  try {
    const std::unique_ptr<OutputSink> sink = openOutput(options.output, context);
    const auto writer = report::makeLookWriter(format, run.context());
    return runLookSites(options, run, *writer, *sink, context);
  } catch (const OutputError& error) {
    return reportOutputError(error, context);
  }
}

}  // namespace aimchart::commands
