#include "report/look_writer.h"

#include <utility>

#include "report/writers.h"

namespace aimchart::report {

std::unique_ptr<LookWriter> makeLookWriter(Format format, ReportContext context) {
  switch (format) {
    case Format::csv:
      return makeCsvWriter(std::move(context));
    case Format::json:
      return makeJsonWriter(std::move(context));
    case Format::text:
      break;
  }
  return makeTextWriter(std::move(context));
}

}  // namespace aimchart::report
