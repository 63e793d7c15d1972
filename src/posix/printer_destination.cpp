#include "posix/printer_destination.h"

namespace aimchart::platform {

std::string PrinterDestination::name() const {
  return kind == Kind::Command ? "|" + target : target;
}

std::string reportedName(std::string_view name) {
  std::string shown;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      shown += "\\\\";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (byte < 32 || byte == 127) {
      constexpr std::string_view Digits = "0123456789abcdef";
      shown += "\\x";
      shown += Digits[byte >> 4];
      shown += Digits[byte & 15];
    } else {
      shown += c;
    }
  }
  if (shown.size() <= ReportedNameLength) return shown;
  constexpr std::string_view Cut = "...";
  const std::size_t kept = ReportedNameLength - Cut.size();
  const std::size_t head = kept / 2;
  return shown.substr(0, head) + std::string(Cut) + shown.substr(shown.size() - (kept - head));
}

PrinterDestination printerDestinationFrom(const char* value) {
  const std::string_view text = value == nullptr ? std::string_view() : std::string_view(value);
  if (text.empty()) return {PrinterDestination::Kind::File, std::string(DefaultPrinterFile)};
  if (text.front() == '|') return {PrinterDestination::Kind::Command, std::string(text.substr(1))};
  return {PrinterDestination::Kind::File, std::string(text)};
}

}  // namespace aimchart::platform
