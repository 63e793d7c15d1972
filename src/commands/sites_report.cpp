#include "commands/sites_report.h"

#include <optional>
#include <string>
#include <vector>

#include "batch/ordered_run.h"
#include "batch/progress_line.h"
#include "batch/sites_file.h"
#include "commands/command_runs.h"
#include "commands/sites_input.h"
#include "core/exit_status.h"

namespace aimchart::commands {

namespace {

// Rows in one piece of work.
constexpr std::size_t ChunkRows = 64;

struct SiteItem {
  batch::SiteRow row;
  geometry::Site site;
  std::string message;  // a problem of the file or the row; empty for a site
  bool isRow = false;   // a row still to read (then a site, or refused)
  bool refused = false;
};

struct SitesChunk {
  std::vector<SiteItem> items;  // the first `count` in use
  std::size_t count = 0;
  std::string bytes;
  // The accepted sites of the chunk, and where the first one's bytes end. A
  // worker writes every site as one that is not the report's first; the
  // report's first is written again when it is delivered.
  std::size_t sites = 0;
  std::size_t firstEnd = 0;
};

class SitesRun {
 public:
  SitesRun(const std::string& sitesName, const BatchSettings& batch, double fallbackHeight,
           std::istream& input, const SitesReport& report, CommandContext& context)
      : batch_(batch),
        fallbackHeight_(fallbackHeight),
        report_(report),
        context_(context),
        file_(input, sitesName, true),
        fileName_(sitesName == "-" ? std::string("standard input") : sitesName),
        progress_(context.standardErrorIsTerminal && !batch.quiet,
                  context.standardErrorIsTerminal && !batch.quiet ? expectedRows(sitesName)
                                                                  : std::nullopt,
                  [&context](const std::string& bytes) {
                    try {
                      context.standardError.write(bytes);
                      context.standardError.finish();
                    } catch (const OutputError&) {
                    }
                  }) {}

  int run(OutputSink& out) {
    const unsigned jobs = jobsOf(batch_);
    mainWorker_ = jobs;
    std::string bytes;
    report_.begin(bytes);
    out.write(bytes);
    batch::runInOrder<SitesChunk>(
        jobs, [this](SitesChunk& chunk) { return fill(chunk); },
        [this](SitesChunk& chunk, unsigned worker) { work(chunk, worker); },
        [this, &out](SitesChunk& chunk) { deliver(chunk, out); });
    bytes.clear();
    report_.end(bytes);
    out.write(bytes);
    out.finish();
    progress_.erase();
    sayOnStandardError(context_, std::to_string(sites_) + (sites_ == 1 ? " site" : " sites") +
                                     " reported, " + std::to_string(rejected_) +
                                     (rejected_ == 1 ? " row" : " rows") + " rejected");
    return rejected_ > 0 || badFile_ ? ExitDataError : ExitNormal;
  }

 private:
  bool fill(SitesChunk& chunk) {
    return batch::readSitesChunk(file_, chunk, ChunkRows, ended_, badFile_);
  }

  // Reads the rows' coordinates and writes their sites.
  void work(SitesChunk& chunk, unsigned worker) const {
    chunk.bytes.clear();
    chunk.sites = 0;
    chunk.firstEnd = 0;
    std::string why;
    for (std::size_t i = 0; i < chunk.count; ++i) {
      SiteItem& item = chunk.items[i];
      if (!item.isRow) continue;
      why.clear();
      if (!siteOfRow(item.row, fallbackHeight_, item.site, why)) {
        item.message = fileName_ + ":" + std::to_string(item.row.line) + ": " + why;
        item.refused = true;
        item.isRow = false;
        continue;
      }
      report_.site(item.site, 1, worker, chunk.bytes);
      if (chunk.sites++ == 0) chunk.firstEnd = chunk.bytes.size();
    }
  }

  void deliver(SitesChunk& chunk, OutputSink& out) {
    const SiteItem* first = nullptr;
    for (std::size_t i = 0; i < chunk.count; ++i) {
      const SiteItem& item = chunk.items[i];
      if (item.isRow) {
        if (first == nullptr) first = &item;
        continue;
      }
      progress_.erase();
      sayOnStandardError(context_, item.message);
      if (item.refused) ++rejected_;
    }
    if (sites_ == 0 && first != nullptr) {
      std::string bytes;
      report_.site(first->site, 0, mainWorker_, bytes);
      out.write(bytes);
      out.write(std::string_view(chunk.bytes).substr(chunk.firstEnd));
    } else {
      out.write(chunk.bytes);
    }
    sites_ += chunk.sites;
    rows_ += chunk.count;
    progress_.update(rows_);
  }

  const BatchSettings& batch_;
  double fallbackHeight_;
  const SitesReport& report_;
  CommandContext& context_;
  batch::SitesFile file_;
  std::string fileName_;
  batch::ProgressLine progress_;
  unsigned mainWorker_ = 0;
  bool ended_ = false;
  std::size_t rows_ = 0;
  std::size_t sites_ = 0;
  std::size_t rejected_ = 0;
  bool badFile_ = false;
};

}  // namespace

unsigned sitesReportWorkers(const BatchSettings& batch) {
  return jobsOf(batch) + 1;
}

int runSitesReport(const std::string& sitesName, const BatchSettings& batch, double fallbackHeight,
                   std::istream& input, const SitesReport& report, OutputSink& out,
                   CommandContext& context) {
  SitesRun run(sitesName, batch, fallbackHeight, input, report, context);
  return run.run(out);
}

}  // namespace aimchart::commands
