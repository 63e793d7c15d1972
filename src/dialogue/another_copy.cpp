#include "dialogue/another_copy.h"

#include "textio/key_read.h"

namespace aimchart {

namespace {

char upperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool askAnotherCopy(TextIo& io) {
  clearScreen(io);
  for (int i = 0; i < 5; ++i) endLine(io, Device::Console);
  writeText(io, Device::Console, "               ****   DISHKOVA AIMING CHART  ****");
  for (int i = 0; i < 3; ++i) endLine(io, Device::Console);
  writeText(io, Device::Console, "    Would you like another copy (Y/N)?");
  endLine(io, Device::Console);
  return upperCase(readKey(io)) == 'Y';
}

}  // namespace aimchart
