#include "commands/look_sites.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "batch/ordered_run.h"
#include "batch/progress_line.h"
#include "batch/sites_file.h"
#include "commands/command_dispatch.h"
#include "commands/command_runs.h"
#include "commands/shown_text.h"
#include "commands/site_text.h"
#include "commands/sites_input.h"
#include "core/exit_status.h"
#include "core/program_stop.h"

namespace aimchart::commands {

namespace {

// Sites in one piece of work.
constexpr std::size_t ChunkSites = 64;
constexpr double LowestHeight = -12000;
constexpr double HighestHeight = 100000;

struct LookItem {
  geometry::Site site;
  std::size_t index = 0;  // the site's place in the report
  std::string message;    // a problem of the file or the row; empty for a site
  bool refused = false;
};

struct LookChunk {
  std::vector<LookItem> items;  // the first `count` in use
  std::size_t count = 0;
  std::string bytes;
};

struct LookWorker {
  std::vector<geometry::SatelliteLook> rows;
};

// The height of a row, or why it is refused.
bool heightOf(const std::string& text, double fallback, double& height, std::string& why) {
  if (text.empty()) {
    height = fallback;
    return true;
  }
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), height,
                                            std::chars_format::fixed);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(height)) {
    why = "height " + shownText(text) + " is not a number of metres";
    return false;
  }
  if (height < LowestHeight || height > HighestHeight) {
    why = "height " + shownText(text) + " is outside -12000 to 100000 metres";
    return false;
  }
  return true;
}

class SitesLookRun {
 public:
  SitesLookRun(const LookOptions& options, const report::LookRun& run,
               const report::LookWriter& writer, CommandContext& context, std::istream& input)
      : options_(options),
        run_(run),
        writer_(writer),
        context_(context),
        file_(input, *options.sites, true),
        fileName_(*options.sites == "-" ? std::string("standard input") : *options.sites),
        progress_(context.standardErrorIsTerminal && !options.batch.quiet,
                  context.standardErrorIsTerminal && !options.batch.quiet
                      ? expectedRows(*options.sites)
                      : std::nullopt,
                  [&context](const std::string& bytes) {
                    try {
                      context.standardError.write(bytes);
                      context.standardError.finish();
                    } catch (const OutputError&) {
                    }
                  }) {}

  int run(OutputSink& out) {
    const unsigned jobs = jobsOf(options_.batch);
    std::vector<LookWorker> workers(jobs);
    std::string bytes;
    writer_.begin(bytes);
    out.write(bytes);
    batch::runInOrder<LookChunk>(
        jobs, [this](LookChunk& chunk) { return fill(chunk); },
        [this, &workers](LookChunk& chunk, unsigned worker) { work(chunk, workers[worker]); },
        [this, &out](LookChunk& chunk) { deliver(chunk, out); });
    bytes.clear();
    writer_.end(bytes);
    out.write(bytes);
    out.finish();
    progress_.erase();
    sayOnStandardError(context_, std::to_string(sites_) + (sites_ == 1 ? " site" : " sites") +
                                     " reported, " + std::to_string(rejected_) +
                                     (rejected_ == 1 ? " row" : " rows") + " rejected");
    return rejected_ > 0 || badFile_ ? ExitDataError : ExitNormal;
  }

 private:
  bool fill(LookChunk& chunk) {
    chunk.count = 0;
    chunk.bytes.clear();
    batch::SiteRow row;
    while (chunk.count < ChunkSites && !ended_) {
      if (chunk.items.size() == chunk.count) chunk.items.emplace_back();
      LookItem& item = chunk.items[chunk.count];
      item.message.clear();
      const batch::SitesFile::Step step = file_.next(row, item.message);
      if (step == batch::SitesFile::Step::End) {
        ended_ = true;
        break;
      }
      item.refused = step == batch::SitesFile::Step::Problem;
      if (step == batch::SitesFile::Step::FileProblem) badFile_ = true;
      if (step == batch::SitesFile::Step::Row) accept(row, item);
      ++chunk.count;
    }
    return chunk.count > 0;
  }

  // The site of a row, or its refusal.
  void accept(const batch::SiteRow& row, LookItem& item) {
    const std::string where = fileName_ + ":" + std::to_string(row.line) + ": ";
    const Parsed<double> latitude = parseCoordinate(row.latitude, Axis::Latitude);
    const Parsed<double> longitude =
        latitude ? parseCoordinate(row.longitude, Axis::Longitude) : Parsed<double>(0.0);
    std::string why;
    double height = 0;
    if (!latitude) {
      why = latitude.error();
    } else if (!longitude) {
      why = longitude.error();
    } else {
      heightOf(row.height, options_.height, height, why);
    }
    if (!why.empty()) {
      item.message = where + why;
      item.refused = true;
      return;
    }
    item.site.name = row.name;
    item.site.latitude = latitude.value();
    item.site.longitude = longitude.value();
    item.site.height = height;
    item.index = nextIndex_++;
  }

  void work(LookChunk& chunk, LookWorker& worker) const {
    for (std::size_t i = 0; i < chunk.count; ++i) {
      const LookItem& item = chunk.items[i];
      if (item.message.empty()) run_.site(writer_, item.site, item.index, worker.rows, chunk.bytes);
    }
  }

  void deliver(LookChunk& chunk, OutputSink& out) {
    for (std::size_t i = 0; i < chunk.count; ++i) {
      const LookItem& item = chunk.items[i];
      if (item.message.empty()) {
        ++sites_;
        continue;
      }
      progress_.erase();
      sayOnStandardError(context_, item.message);
      if (item.refused) ++rejected_;
    }
    out.write(chunk.bytes);
    rows_ += chunk.count;
    progress_.update(rows_);
  }

  const LookOptions& options_;
  const report::LookRun& run_;
  const report::LookWriter& writer_;
  CommandContext& context_;
  batch::SitesFile file_;
  std::string fileName_;
  batch::ProgressLine progress_;
  bool ended_ = false;
  std::size_t nextIndex_ = 0;
  std::size_t rows_ = 0;
  std::size_t sites_ = 0;
  std::size_t rejected_ = 0;
  bool badFile_ = false;
};

}  // namespace

int runLookSites(const LookOptions& options, const report::LookRun& run,
                 const report::LookWriter& writer, OutputSink& out, CommandContext& context) {
  const std::unique_ptr<std::istream> input = openSitesInput(*options.sites, context);
  if (input == nullptr) return ExitDataError;
  try {
    SitesLookRun sites(options, run, writer, context, *input);
    return sites.run(out);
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
