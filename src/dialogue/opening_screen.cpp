#include "dialogue/opening_screen.h"

namespace aimchart {

namespace {

void emptyLines(TextIo& io, int count) {
  for (int i = 0; i < count; ++i) endLine(io, Device::Console);
}

void courtesyLine(TextIo& io, std::string_view text) {
  writeText(io, Device::Console, "                                            ");
  writeText(io, Device::Console, text);
  endLine(io, Device::Console);
}

}  // namespace

void showOpeningScreen(TextIo& io) {
  clearScreen(io);
  emptyLines(io, 3);
  zoneStep(io, Device::Console);
  writeText(io, Device::Console, "   *****   DISHKOVA AIMING CHART   *****");
  endLine(io, Device::Console);
  emptyLines(io, 1);
  courtesyLine(io, "Courtesy of:");
  courtesyLine(io, "QZLX-TV, Tallmere, ZQ");
  courtesyLine(io, "555-010-2299");
  emptyLines(io, 3);
}

}  // namespace aimchart
