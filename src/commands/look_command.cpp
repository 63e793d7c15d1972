#include "commands/look_command.h"

#include <chrono>
#include <utility>

#include "catalogue/catalogue_file.h"
#include "commands/command_dispatch.h"
#include "commands/command_runs.h"
#include "commands/look_sites.h"
#include "commands/magnetic_model_file.h"
#include "core/exit_status.h"
#include "satellites/built_in_catalogue.h"

namespace aimchart::commands {

namespace {

report::Format reportFormat(ReportFormat format) {
  switch (format) {
    case ReportFormat::Csv:
      return report::Format::csv;
    case ReportFormat::Json:
      return report::Format::json;
    case ReportFormat::Text:
      break;
  }
  return report::Format::text;
}

double secondsNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

geometry::HorizonMask horizonMask(const std::vector<HorizonPoint>& points) {
  std::vector<geometry::HorizonPoint> skyline;
  skyline.reserve(points.size());
  for (const HorizonPoint& point : points) skyline.push_back({point.azimuth, point.elevation});
  return geometry::HorizonMask(std::move(skyline));
}

std::optional<LookInputs> readLookInputs(const LookOptions& options, const std::string& modelPath,
                                         double now, CommandContext& context, int& status) {
  LookInputs inputs;
  inputs.settings.utcSeconds = options.date.value_or(now);
  inputs.settings.declination = options.declination;
  inputs.settings.horizon = horizonMask(options.horizon);
  inputs.settings.minElevation = options.minElevation;
  inputs.format = reportFormat(options.format);

  if (options.catalogue) {
    catalogue::LoadResult loaded =
        catalogue::loadCatalogueFile(*options.catalogue, inputs.settings.utcSeconds);
    if (!loaded.ok()) {
      try {
        context.standardError.write(catalogue::refusalMessage(loaded));
        context.standardError.finish();
      } catch (const OutputError&) {
        // Nowhere left to say it; the status still tells.
      }
      status = ExitDataError;
      return std::nullopt;
    }
    const std::string skipped = catalogue::skippedMessage(loaded);
    if (!skipped.empty()) {
      try {
        context.standardError.write(skipped);
        context.standardError.finish();
      } catch (const OutputError&) {
      }
    }
    inputs.catalogue = std::move(*loaded.catalogue);
  } else {
    inputs.catalogue = satellites::builtInCatalogue();
  }

  if (!options.declination) {
    try {
      inputs.model = geometry::MagneticModel::load(modelPath);
    } catch (const geometry::MagneticModelError& error) {
      sayOnStandardError(context, std::string("the magnetic model cannot be used (") +
                                      error.what() + "): magnetic azimuths are left out");
    }
  }
  status = ExitNormal;
  return inputs;
}

int writeLookReport(const report::LookRun& run, report::Format format,
                    const std::vector<geometry::Site>& sites, const std::string& output,
                    CommandContext& context) {
  if (run.notice()) sayOnStandardError(context, *run.notice());
  try {
    const std::unique_ptr<OutputSink> sink = openOutput(output, context);
    const auto writer = report::makeLookWriter(format, run.context());
    std::string bytes;
    std::vector<geometry::SatelliteLook> rows;
    writer->begin(bytes);
    for (std::size_t i = 0; i < sites.size(); ++i) {
      run.site(*writer, sites[i], i, rows, bytes);
      sink->write(bytes);
      bytes.clear();
    }
    writer->end(bytes);
    sink->write(bytes);
    sink->finish();
  } catch (const OutputError& error) {
    return reportOutputError(error, context);
  }
  return ExitNormal;
}

int runLook(const LookOptions& options, CommandContext& context) {
  int status = ExitNormal;
  const std::optional<LookInputs> inputs =
      readLookInputs(options, magneticModelFile(), secondsNow(), context, status);
  if (!inputs) return status;
  const report::LookRun run(inputs->catalogue, inputs->model ? &*inputs->model : nullptr,
                            inputs->settings);
  if (options.sites) return writeLookSitesReport(options, run, inputs->format, context);
  return writeLookReport(run, inputs->format, {*options.site}, options.output, context);
}

}  // namespace aimchart::commands
