// aimchart sky: the picture of the sky from one site, as SVG, PNG or the
// printable PDF page with the look table, and that page on the printer.

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue_file.h"
#include "catalogue/diagnostics.h"
#include "catalogue/satellite.h"
#include "commands/command_dispatch.h"
#include "commands/command_runs.h"
#include "commands/sky_page_table.h"
#include "commands/sky_printing.h"
#include "core/exit_status.h"
#include "core/program_stop.h"
#include "geometry/horizon_mask.h"
#include "geometry/look.h"
#include "geometry/magnetic_model.h"
#include "posix/destination_printer.h"
#include "posix/printer_destination.h"
#include "posix/stop_signals.h"
#include "report/look_run.h"
#include "report/number_format.h"
#include "report/writers.h"
#include "satellites/built_in_catalogue.h"
#include "sky/sky_geometry.h"
#include "sky/sky_render.h"

namespace aimchart::commands {

namespace {

double now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::vector<std::string> titleOf(const geometry::Site& site, double utc,
                                 const catalogue::Catalogue& catalogue,
                                 const std::vector<sky::SkySatellite>& shown) {
  std::string place;
  report::appendLatitude(place, site.latitude);
  place += ' ';
  report::appendLongitude(place, site.longitude);
  std::string height;
  report::appendFixed(height, site.height, 0);
  height += " m above the WGS-84 ellipsoid";
  // A named site gets its coordinates on the second line; an unnamed one has
  // them in the heading already.
  const std::string where = site.name.empty() ? "Height " + height : place + ", height " + height;
  std::size_t blocked = 0;
  for (const sky::SkySatellite& satellite : shown) blocked += satellite.blocked ? 1 : 0;
  std::string catalogueLine =
      "Catalogue: " + catalogue.source + ", " + std::to_string(shown.size()) + " of " +
      std::to_string(catalogue.satellites.size()) + " satellites above the horizon";
  if (blocked > 0) catalogueLine += ", " + std::to_string(blocked) + " behind the skyline";
  return {"Sky from " + (site.name.empty() ? place : site.name), where,
          "Date: " + report::utcTimestamp(utc), catalogueLine};
}

sky::Format skyFormat(PictureFormat format) {
  switch (format) {
    case PictureFormat::Svg:
      return sky::Format::svg;
    case PictureFormat::Png:
      return sky::Format::png;
    case PictureFormat::Pdf:
      break;
  }
  return sky::Format::pdf;
}

sky::Paper skyPaper(Paper paper) {
  return paper == Paper::Letter ? sky::Paper::letter : sky::Paper::a4;
}

// The magnetic model for the page's table, or none (with the reason on
// standard error) when its file cannot be read.
std::optional<geometry::MagneticModel> magneticModel(CommandContext& context) {
  try {
    return geometry::MagneticModel::load(geometry::sourceTreeMagneticModelPath());
  } catch (const geometry::MagneticModelError& error) {
    sayOnStandardError(context, std::string(error.what()) + ": magnetic azimuths are left out");
    return std::nullopt;
  }
}

int printPage(const std::string& pdf, CommandContext& context) {
  const std::optional<std::string> setting = context.environment(platform::PrinterVariable);
  platform::StopSignals signals;
  platform::DestinationPrinter printer(
      platform::printerDestinationFrom(setting ? setting->c_str() : nullptr), signals);
  const PrintResult printed = printDocument(pdf, printer, printer.faultReport());
  if (printed.status != ExitNormal) sayOnStandardError(context, printed.report);
  return printed.status;
}

}  // namespace

int runSky(const SkyOptions& options, CommandContext& context) {
  const double utc = options.date ? *options.date : now();

  catalogue::Catalogue list;
  if (options.catalogue) {
    const catalogue::LoadResult loaded = catalogue::loadCatalogueFile(*options.catalogue, utc);
    if (!loaded.ok()) {
      try {
        context.standardError.write(catalogue::refusalMessage(loaded));
        context.standardError.finish();
      } catch (const OutputError&) {
        // Nowhere left to say it; the status tells.
      }
      return ExitDataError;
    }
    const std::string skipped = catalogue::skippedMessage(loaded);
    if (!skipped.empty()) {
      try {
        context.standardError.write(skipped);
        context.standardError.finish();
      } catch (const OutputError&) {
      }
    }
    list = *loaded.catalogue;
  } else {
    list = satellites::builtInCatalogue();
  }

  std::vector<geometry::HorizonPoint> skyline;
  std::vector<double> corners;
  for (const HorizonPoint& point : options.horizon) {
    skyline.push_back({point.azimuth, point.elevation});
    corners.push_back(point.azimuth);
  }
  const geometry::HorizonMask mask(skyline);
  const bool page = options.format == PictureFormat::Pdf || options.print;

  try {
    // The look report of the site, as `look` gives it: its rows are the
    // satellites of the picture, its text the table of the page.
    const std::optional<geometry::MagneticModel> model =
        page ? magneticModel(context) : std::nullopt;
    const report::LookRun run(list, model ? &*model : nullptr,
                              report::LookSettings{utc, std::nullopt, mask, 0.0});
    if (page && run.notice()) sayOnStandardError(context, *run.notice());
    std::vector<geometry::SatelliteLook> rows;
    std::string text;
    run.site(*report::makeTextWriter(run.context()), options.site, 0, rows, text);

    sky::SkyScene scene;
    scene.satellites = sky::skySatellites(rows, list.satellites);
    const geometry::SiteLooker looker(options.site, std::nullopt, mask);
    scene.arc = sky::geostationaryArc(looker);
    scene.horizonMask = sky::skylineOutline(mask, corners);
    scene.title = titleOf(options.site, utc, list, scene.satellites);

    const sky::PageTable table = pageTableOf(text);
    const sky::Paper paper = skyPaper(options.paper);
    if (!options.output.empty()) {
      const std::string document =
          sky::renderDocument(scene, table, skyFormat(options.format), paper);
      const std::unique_ptr<OutputSink> out = openOutput(options.output, context);
      out->write(document);
      out->finish();
    }
    if (options.print) return printPage(sky::renderPdf(scene, table, paper), context);
  } catch (const OutputError& error) {
    return reportOutputError(error, context);
  } catch (const ProgramStop& stop) {
    return stop.exitStatus;
  } catch (const std::runtime_error& error) {
    // cairo could not draw (out of memory, a font it cannot use).
    sayOnStandardError(context, std::string("sky: ") + error.what());
    return ExitInternalFailure;
  }
  return ExitNormal;
}

}  // namespace aimchart::commands
