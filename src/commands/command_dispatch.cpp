#include "commands/command_dispatch.h"

#include <memory>
#include <variant>

#include "commands/command_runs.h"
#include "commands/file_output.h"
#include "core/exit_status.h"

namespace aimchart::commands {

namespace {

// Standard output as the sink of one command: finish() flushes it, and the
// program's own sink is never closed.
class StandardOutput : public OutputSink {
 public:
  explicit StandardOutput(OutputSink& sink) : sink_(sink) {}
  void write(std::string_view bytes) override { sink_.write(bytes); }
  void finish() override { sink_.finish(); }

 private:
  OutputSink& sink_;
};

struct Dispatch {
  CommandContext& context;
  int operator()(const InteractiveOptions&) const {
    sayOnStandardError(context, "the classic program runs on the terminal, not as a command");
    return ExitInternalFailure;
  }
  int operator()(const ChartOptions& options) const { return runChart(options, context); }
  int operator()(const LookOptions& options) const { return runLook(options, context); }
  int operator()(const OutagesOptions& options) const { return runOutages(options, context); }
  int operator()(const SkyOptions& options) const { return runSky(options, context); }
};

}  // namespace

void sayOnStandardError(CommandContext& context, const std::string& line) {
  try {
    context.standardError.write("aimchart: " + line + "\n");
    context.standardError.finish();
  } catch (const OutputError&) {
    // Nowhere left to report it.
  }
}

int runCommand(const CommandOptions& options, CommandContext& context) {
  return std::visit(Dispatch{context}, options);
}

std::unique_ptr<OutputSink> openOutput(const std::string& output, CommandContext& context) {
  if (output.empty() || output == StandardOutputName)
    return std::make_unique<StandardOutput>(context.standardOutput);
  return std::make_unique<FileOutput>(output);
}

int reportOutputError(const OutputError& error, CommandContext& context) {
  sayOnStandardError(context, error.what());
  return ExitOutputError;
}

}  // namespace aimchart::commands
