#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/satellite.h"
#include "commands/command_context.h"
#include "commands/look_options.h"
#include "geometry/magnetic_model.h"
#include "geometry/site.h"
#include "report/look_run.h"
#include "report/look_writer.h"

namespace aimchart::commands {

// What `aimchart look` works from besides its sites, read from the options
// once: the catalogue, the magnetic model when one is wanted, and the
// report's settings. The run over a file of sites uses it as well.
struct LookInputs {
  catalogue::Catalogue catalogue;
  std::optional<geometry::MagneticModel> model;
  report::LookSettings settings;
  report::Format format = report::Format::text;
};

// Reads the catalogue (the file of the options, else the built-in 32) and,
// unless a declination is given, the magnetic model from `modelPath`. A
// refused catalogue is reported on standard error and gives its exit status
// in `status`; a magnetic model that cannot be read is a notice, and the
// report goes on without magnetic azimuths. `now` is used when the options
// give no date.
std::optional<LookInputs> readLookInputs(const LookOptions& options, const std::string& modelPath,
                                         double now, CommandContext& context, int& status);

// Writes the report of `sites` with `run` to the options' output, a site at a
// time, after the run's notice if it has one; the exit status.
int writeLookReport(const report::LookRun& run, report::Format format,
                    const std::vector<geometry::Site>& sites, const std::string& output,
                    CommandContext& context);

// The skyline of the options as the geometry takes it.
geometry::HorizonMask horizonMask(const std::vector<HorizonPoint>& points);

}  // namespace aimchart::commands
