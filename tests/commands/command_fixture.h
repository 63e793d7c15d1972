#pragma once

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/chart_printer.h"
#include "commands/command_context.h"
#include "commands/command_program.h"
#include "commands/memory_output.h"

namespace aimchart::commands::test {

// A printer on paper in memory that runs out after `capacity` bytes.
class PaperPrinter final : public ChartPrinter {
 public:
  PaperPrinter(std::string& paper, std::optional<std::size_t> capacity, bool jobs,
               std::vector<std::size_t>& jobEnds)
      : paper_(paper), capacity_(capacity), jobs_(jobs), jobEnds_(jobEnds) {}
  platform::PrinterWriteResult write(std::string_view bytes) override {
    if (capacity_ && paper_.size() + bytes.size() > *capacity_) {
      const std::size_t room = *capacity_ - std::min(*capacity_, paper_.size());
      paper_.append(bytes.substr(0, room));
      return {room, platform::PrinterStatus::OutOfPaper};
    }
    paper_.append(bytes);
    return {bytes.size(), platform::PrinterStatus::Taken};
  }
  platform::PrinterStatus endChart() override {
    jobEnds_.push_back(paper_.size());
    return platform::PrinterStatus::Taken;
  }
  [[nodiscard]] bool jobPerChart() const override { return jobs_; }
  platform::PrinterStatus finish() override { return platform::PrinterStatus::Taken; }
  std::string faultReport() const override { return "printer \"memory\": No space left on device"; }

 private:
  std::string& paper_;
  std::optional<std::size_t> capacity_;
  bool jobs_;
  std::vector<std::size_t>& jobEnds_;
};

// The whole command line run in-process: files from memory, the printer on
// memory paper, standard output and error in memory.
struct CommandRun {
  std::map<std::string, std::string> files;
  std::optional<std::size_t> paperCapacity;
  bool jobPerChart = false;                      // the printer takes one print job per chart
  std::vector<std::size_t> jobEnds;              // the paper's length at each chart's end
  std::vector<std::string> printerDestinations;  // the --printer value of each opening

  int status = -1;
  std::string output;
  std::string error;
  std::string paper;

  CommandRun& run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "aimchart");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    MemoryOutput standardOutput;
    MemoryOutput standardError;
    paper.clear();
    jobEnds.clear();
    CommandContext context{
        standardOutput,
        standardError,
        false,
        [](std::string_view) { return std::nullopt; },
        [this](const std::optional<std::string>& destination) -> std::unique_ptr<ChartPrinter> {
          printerDestinations.push_back(destination.value_or("(unset)"));
          return std::make_unique<PaperPrinter>(paper, paperCapacity, jobPerChart, jobEnds);
        },
        [this](const std::string& name) -> std::unique_ptr<std::istream> {
          const auto found = files.find(name);
          if (found == files.end()) return nullptr;
          return std::make_unique<std::istringstream>(found->second);
        }};
    status = runCommandLine(static_cast<int>(argv.size()), argv.data(), context,
                            [](const InteractiveOptions&) { return -1; });
    output = standardOutput.bytes();
    error = standardError.bytes();
    return *this;
  }
};

}  // namespace aimchart::commands::test
