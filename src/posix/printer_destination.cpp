#include "posix/printer_destination.h"

namespace aimchart::platform {

std::string PrinterDestination::name() const {
  return kind == Kind::Command ? "|" + target : target;
}

PrinterDestination printerDestinationFrom(const char* value) {
  const std::string_view text = value == nullptr ? std::string_view() : std::string_view(value);
  if (text.empty()) return {PrinterDestination::Kind::File, std::string(DefaultPrinterFile)};
  if (text.front() == '|') return {PrinterDestination::Kind::Command, std::string(text.substr(1))};
  return {PrinterDestination::Kind::File, std::string(text)};
}

}  // namespace aimchart::platform
