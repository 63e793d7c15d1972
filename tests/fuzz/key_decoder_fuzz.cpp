// Arbitrary bytes through the key decoder, with the short wait for the rest
// of an escape sequence running out at arbitrary points.
//
// Input layout: byte 0 chooses the source (bit 0: a script, else a
// terminal) and how many of the first bytes were typed while the terminal
// edited lines (bits 1 to 7). Every further pair of bytes is one step: when
// the first byte of the pair is odd, the wait runs out before the second is
// fed; the second is the byte read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "posix/key_decoder.h"

namespace {

using aimchart::platform::DecodedKeys;
using aimchart::platform::KeyDecoder;
using aimchart::platform::KeyKind;
using aimchart::platform::KeySource;

void check(bool condition) {
  if (!condition) std::abort();
}

// The keys a step gave are well formed; returns how many.
std::size_t checked(const DecodedKeys& keys) {
  check(keys.count >= 0 && keys.count <= 2);
  for (int i = 0; i < keys.count; ++i) {
    if (keys.keys[i].kind != KeyKind::Character) check(keys.keys[i].code == 0);
  }
  return static_cast<std::size_t>(keys.count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const KeySource source = (data[0] & 1) != 0 ? KeySource::Script : KeySource::Terminal;
  KeyDecoder decoder(source);
  decoder.lineModeBytes(data[0] >> 1);
  std::size_t fed = 0;
  std::size_t keys = 0;
  for (std::size_t i = 1; i + 1 < size; i += 2) {
    if ((data[i] & 1) != 0) {
      keys += checked(decoder.expire());
      check(!decoder.waiting());
    }
    keys += checked(decoder.feed(data[i + 1]));
    ++fed;
    // A script is taken byte for byte: nothing ever waits.
    if (source == KeySource::Script) check(!decoder.waiting());
    // No byte makes more keys than bytes came: a key is never made twice.
    check(keys <= fed);
  }
  keys += checked(decoder.expire());
  check(!decoder.waiting());
  check(keys <= fed);
  return 0;
}
