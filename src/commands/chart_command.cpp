#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/ordered_run.h"
#include "batch/progress_line.h"
#include "batch/sites_file.h"
#include "commands/chart_answers.h"
#include "commands/chart_maker.h"
#include "commands/command_dispatch.h"
#include "commands/command_runs.h"
#include "commands/shown_text.h"
#include "commands/sites_input.h"
#include "core/exit_status.h"
#include "core/fault.h"
#include "core/program_stop.h"
#include "satellites/chart_catalogue_choice.h"

namespace aimchart::commands {

namespace {

// Sites in one piece of work: enough to keep a thread busy for a few
// milliseconds.
constexpr std::size_t ChunkRows = 128;

int statusOf(platform::PrinterStatus status) {
  switch (status) {
    case platform::PrinterStatus::TimeOut:
      return static_cast<int>(RunTimeErrorCode::PrinterTimeOut);
    case platform::PrinterStatus::OutOfPaper:
      return static_cast<int>(RunTimeErrorCode::PrinterOutOfPaper);
    case platform::PrinterStatus::IoError:
      return static_cast<int>(RunTimeErrorCode::PrinterIoError);
    case platform::PrinterStatus::Taken:
      break;
  }
  return ExitNormal;
}

std::string faultText(const FatalFault& fault) {
  return "run-time error " + std::to_string(static_cast<int>(fault.code)) + " at " +
         std::to_string(fault.location) + " in the chart's computation";
}

// Where the charts go: the printer, or standard output for "-".
class ChartPaper {
 public:
  ChartPaper(const ChartOptions& options, CommandContext& context) : context_(context) {
    if (options.printer == std::string(StandardOutputName)) return;
    printer_ = context.openPrinter(options.printer);
  }

  // Sends the bytes; a fault comes back as its status (0 when all went).
  // `taken` is how many bytes reached the paper.
  int send(std::string_view bytes, std::size_t& taken) {
    taken = 0;
    if (printer_ == nullptr) {
      context_.standardOutput.write(bytes);
      taken = bytes.size();
      return ExitNormal;
    }
    const platform::PrinterWriteResult result = printer_->write(bytes);
    taken = result.taken;
    return statusOf(result.status);
  }
  // The end of one chart: a print job of its own where the printer takes
  // them so.
  int endChart() { return printer_ == nullptr ? ExitNormal : statusOf(printer_->endChart()); }
  [[nodiscard]] bool jobPerChart() const { return printer_ != nullptr && printer_->jobPerChart(); }
  int finish() {
    if (printer_ == nullptr) {
      context_.standardOutput.finish();
      return ExitNormal;
    }
    return statusOf(printer_->finish());
  }
  void throwIfStopped() {
    if (printer_ != nullptr) printer_->throwIfStopped();
  }
  [[nodiscard]] std::string faultReport() const {
    return printer_ == nullptr ? std::string() : printer_->faultReport();
  }

 private:
  CommandContext& context_;
  std::unique_ptr<ChartPrinter> printer_;
};

// The satellites of the charts: the built-in list, or a catalogue file's at
// the start of the run.
struct ChartSatellites {
  std::optional<std::vector<ChartSatellite>> fromFile;
  double lowestElevation = 0;
  [[nodiscard]] const std::vector<ChartSatellite>* list() const {
    return fromFile ? &*fromFile : nullptr;
  }
};

int runOneChart(const ChartOptions& options, const ChartSatellites& satellites,
                CommandContext& context) {
  ChartMaker maker(satellites.list(), satellites.lowestElevation);
  StationRecord station;
  station.locationName.reserve(LineCapacity);
  InputLine line;
  const StationEntryResult result = acceptStation(
      {*options.name, *options.latitude, *options.longitude}, maker.constants(), station, line);
  if (result != StationEntryResult::Accepted) {
    const char* option = result == StationEntryResult::NameTooLong   ? "--name"
                         : result == StationEntryResult::BadLatitude ? "--lat"
                                                                     : "--lon";
    const std::string& answer = result == StationEntryResult::NameTooLong   ? *options.name
                                : result == StationEntryResult::BadLatitude ? *options.latitude
                                                                            : *options.longitude;
    sayOnStandardError(context, std::string(rejectionMessage(result)) + " (" + option + " " +
                                    shownText(answer) + ")");
    return ExitDataError;
  }
  std::string chart;
  try {
    maker.print(station, chart);
  } catch (const FatalFault& fault) {
    sayOnStandardError(context, faultText(fault));
    return static_cast<int>(fault.code);
  }
  try {
    ChartPaper paper(options, context);
    for (int copy = 0; copy < options.copies; ++copy) {
      std::size_t taken = 0;
      int status = paper.send(chart, taken);
      if (status == ExitNormal) status = paper.endChart();
      if (status != ExitNormal) {
        sayOnStandardError(context, paper.faultReport() +
                                        "; copies complete on the paper: " + std::to_string(copy));
        return status;
      }
    }
    const int status = paper.finish();
    if (status != ExitNormal) sayOnStandardError(context, paper.faultReport());
    return status;
  } catch (const OutputError& error) {
    return reportOutputError(error, context);
  }
}

// One item of a sites file in a chunk: a row, or a problem of the file.
struct ChartItem {
  batch::SiteRow row;
  std::string message;  // a problem of the file, or the row's rejection
  bool isRow = false;
  bool refused = false;  // a problem that refuses a row or the file
  bool printed = false;
  std::size_t begin = 0;  // where the row's charts start and end in the chunk's bytes
  std::size_t end = 0;
};

struct ChartChunk {
  std::vector<ChartItem> items;  // the first `count` are in use; kept for reuse
  std::size_t count = 0;
  std::string bytes;
};

// What each thread works with.
struct ChartWorker {
  ChartMaker maker;
  StationRecord station;
  InputLine line;
  std::string chart;
  explicit ChartWorker(const ChartSatellites& satellites)
      : maker(satellites.list(), satellites.lowestElevation) {
    station.locationName.reserve(LineCapacity);
  }
};

// Ends a run at a printer fault, whose status the run keeps.
struct PrinterFault {};

class SitesChartRun {
 public:
  SitesChartRun(const ChartOptions& options, const ChartSatellites& satellites,
                CommandContext& context, std::istream& input, unsigned jobs)
      : options_(options),
        context_(context),
        file_(input, *options.sites, false),
        fileName_(*options.sites == "-" ? std::string("standard input") : *options.sites),
        workers_(jobs),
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
                  }) {
    for (auto& worker : workers_) worker = std::make_unique<ChartWorker>(satellites);
  }

  int run(ChartPaper& paper) {
    try {
      batch::runInOrder<ChartChunk>(
          static_cast<unsigned>(workers_.size()), [this](ChartChunk& chunk) { return fill(chunk); },
          [this](ChartChunk& chunk, unsigned worker) { work(chunk, *workers_[worker]); },
          [this, &paper](ChartChunk& chunk) { deliver(chunk, paper); });
    } catch (const PrinterFault&) {
      return fault_;
    }
    const int finished = paper.finish();
    progress_.erase();
    if (finished != ExitNormal) {
      say(paper.faultReport() + lastComplete());
      return finished;
    }
    say(std::to_string(printed_) + (printed_ == 1 ? " chart" : " charts") + " printed, " +
        std::to_string(rejected_) + (rejected_ == 1 ? " row" : " rows") + " rejected");
    return rejected_ > 0 || badFile_ ? ExitDataError : ExitNormal;
  }

 private:
  void say(const std::string& line) {
    progress_.erase();
    sayOnStandardError(context_, line);
  }

  std::string lastComplete() const {
    if (lastName_.empty() && lastLine_ == 0) return "; no chart is complete on the paper";
    return "; the last chart complete on the paper is " + shownText(lastName_) + " (" + fileName_ +
           ":" + std::to_string(lastLine_) + ")";
  }

  bool fill(ChartChunk& chunk) {
    chunk.bytes.clear();
    return batch::readSitesChunk(file_, chunk, ChunkRows, ended_, badFile_);
  }

  void work(ChartChunk& chunk, ChartWorker& worker) const {
    for (std::size_t i = 0; i < chunk.count; ++i) {
      ChartItem& item = chunk.items[i];
      item.printed = false;
      item.begin = item.end = chunk.bytes.size();
      if (!item.isRow) continue;
      const StationEntryResult result =
          acceptStation({item.row.name, item.row.latitude, item.row.longitude},
                        worker.maker.constants(), worker.station, worker.line);
      if (result != StationEntryResult::Accepted) {
        const std::string& answer = result == StationEntryResult::NameTooLong ? item.row.name
                                    : result == StationEntryResult::BadLatitude
                                        ? item.row.latitude
                                        : item.row.longitude;
        item.message = fileName_ + ":" + std::to_string(item.row.line) + ": " +
                       std::string(rejectionMessage(result)) + " (" + shownText(answer) + ")";
        continue;
      }
      worker.chart.clear();
      try {
        worker.maker.print(worker.station, worker.chart);
      } catch (const FatalFault& fault) {
        item.message = fileName_ + ":" + std::to_string(item.row.line) + ": " + faultText(fault);
        continue;
      }
      for (int copy = 0; copy < options_.copies; ++copy) chunk.bytes += worker.chart;
      item.printed = true;
      item.end = chunk.bytes.size();
    }
  }

  void deliver(ChartChunk& chunk, ChartPaper& paper) {
    paper.throwIfStopped();
    for (std::size_t i = 0; i < chunk.count; ++i) {
      const ChartItem& item = chunk.items[i];
      if (!item.message.empty()) say(item.message);
      if ((item.isRow && !item.printed) || item.refused) ++rejected_;
    }
    int status = ExitNormal;
    if (paper.jobPerChart()) {
      // Each copy of each chart a print job of its own, as in the dialogue.
      for (std::size_t i = 0; i < chunk.count && status == ExitNormal; ++i) {
        const ChartItem& item = chunk.items[i];
        if (!item.printed) continue;
        const std::size_t size =
            (item.end - item.begin) / static_cast<std::size_t>(options_.copies);
        for (int copy = 0; copy < options_.copies && status == ExitNormal; ++copy) {
          std::size_t taken = 0;
          status = paper.send(std::string_view(chunk.bytes).substr(item.begin + copy * size, size),
                              taken);
          if (status == ExitNormal) status = paper.endChart();
        }
        if (status == ExitNormal) completed(item);
      }
    } else {
      std::size_t taken = 0;
      status = chunk.bytes.empty() ? ExitNormal : paper.send(chunk.bytes, taken);
      for (std::size_t i = 0; i < chunk.count; ++i) {
        const ChartItem& item = chunk.items[i];
        if (!item.printed) continue;
        if (status != ExitNormal && item.end > taken) break;
        completed(item);
      }
    }
    rows_ += chunk.count;
    progress_.update(rows_);
    if (status != ExitNormal) {
      fault_ = status;
      say(paper.faultReport() + lastComplete());
      throw PrinterFault{};
    }
  }

  // A row whose charts are all on the paper.
  void completed(const ChartItem& item) {
    ++printed_;
    lastName_ = item.row.name;
    lastLine_ = item.row.line;
  }

  const ChartOptions& options_;
  CommandContext& context_;
  batch::SitesFile file_;
  std::string fileName_;
  std::vector<std::unique_ptr<ChartWorker>> workers_;
  batch::ProgressLine progress_;
  bool ended_ = false;
  std::size_t rows_ = 0;
  std::size_t printed_ = 0;
  std::size_t rejected_ = 0;
  bool badFile_ = false;
  std::string lastName_;
  long lastLine_ = 0;
  int fault_ = ExitNormal;
};

}  // namespace

unsigned jobsOf(const BatchSettings& batch) {
  if (batch.jobs > 0) return batch.jobs;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

int runChart(const ChartOptions& options, CommandContext& context) {
  // A catalogue file is read once, before anything is printed; a refused
  // one ends the run here, as in the dialogue.
  satellites::ChartCatalogueChoice choice =
      satellites::chooseChartCatalogue(options.catalogue, options.above, satellites::systemUtcNow);
  try {
    context.standardError.write(choice.status != ExitNormal ? choice.refusal : choice.skipped);
    context.standardError.finish();
  } catch (const OutputError&) {
  }
  if (choice.status != ExitNormal) return choice.status;
  ChartSatellites satellites;
  if (choice.catalogue) {
    satellites.fromFile = choice.catalogue->satellitesNow();
    satellites.lowestElevation = choice.lowestElevation;
  }
  if (!options.sites) return runOneChart(options, satellites, context);
  const std::unique_ptr<std::istream> input = openSitesInput(*options.sites, context);
  if (input == nullptr) return ExitDataError;
  try {
    ChartPaper paper(options, context);
    SitesChartRun run(options, satellites, context, *input, jobsOf(options.batch));
    return run.run(paper);
  } catch (const OutputError& error) {
    return reportOutputError(error, context);
  } catch (const ProgramStop& stop) {
    return stop.exitStatus;
  }
}

}  // namespace aimchart::commands
