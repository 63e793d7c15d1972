#pragma once

#include <memory>

#include "report/look_writer.h"

namespace aimchart::report {

[[nodiscard]] std::unique_ptr<LookWriter> makeTextWriter(ReportContext context);
[[nodiscard]] std::unique_ptr<LookWriter> makeCsvWriter(ReportContext context);
[[nodiscard]] std::unique_ptr<LookWriter> makeJsonWriter(ReportContext context);

}  // namespace aimchart::report
