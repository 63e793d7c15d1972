#include "posix/key_decoder.h"

#include "devices/key_codes.h"

namespace aimchart::platform {

namespace {

// Bytes as a terminal sends them.
constexpr unsigned char EscapeByte = 27;
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char Delete = 127;

DecodedKeys none() {
  return {};
}

DecodedKeys one(Key key) {
  DecodedKeys keys;
  keys.keys[0] = key;
  keys.count = 1;
  return keys;
}

DecodedKeys append(DecodedKeys keys, const DecodedKeys& more) {
  for (int i = 0; i < more.count && keys.count < static_cast<int>(keys.keys.size()); ++i) {
    keys.keys[keys.count++] = more.keys[i];
  }
  return keys;
}

Key character(unsigned char code) {
  return Key{KeyKind::Character, code};
}
Key withoutCharacter() {
  return Key{KeyKind::NoCharacter, 0};
}

bool isParameterByte(unsigned char b) {
  return b >= 0x30 && b <= 0x3F;
}
bool isIntermediateByte(unsigned char b) {
  return b >= 0x20 && b <= 0x2F;
}
bool isFinalByte(unsigned char b) {
  return b >= 0x40 && b <= 0x7E;
}

}  // namespace

DecodedKeys KeyDecoder::feed(unsigned char byte) {
  if (state_ == State::Ground) return ground(byte);
  return sequenceByte(byte);
}

DecodedKeys KeyDecoder::expire() {
  const State state = state_;
  state_ = State::Ground;
  switch (state) {
    case State::Ground:
      return none();
    case State::Escape:
      return one(character(KeyEscape));
    case State::Control:
    case State::LinuxFunction:
    case State::Shift3:
      break;
  }
  return one(withoutCharacter());
}

DecodedKeys KeyDecoder::ground(unsigned char byte) {
  const bool inLineMode = lineModeBytes_ > 0;
  if (inLineMode) --lineModeBytes_;
  const bool afterCarriageReturn = afterCarriageReturn_;
  afterCarriageReturn_ = byte == CarriageReturn;
  if (byte == CarriageReturn) return one(character(KeyEnter));
  if (byte == LineFeed) {
    // The line feed of a carriage return and line feed pair belongs to the
    // Enter already delivered. Alone, it is a script's line end, or Enter
    // typed while the terminal still edited lines (which turns carriage
    // returns into line feeds); typed at a terminal in raw mode (Ctrl+J) it
    // is the character 10, which no line takes.
    if (afterCarriageReturn) return none();
    return one(character(source_ == KeySource::Script || inLineMode ? KeyEnter : LineFeed));
  }
  if (source_ == KeySource::Script) return one(character(byte));
  if (byte == Delete) return one(character(KeyBackspace));
  if (byte == EscapeByte) {
    state_ = State::Escape;
    return none();
  }
  return one(character(byte));
}

DecodedKeys KeyDecoder::sequenceByte(unsigned char byte) {
  switch (state_) {
    case State::Ground:
      break;
    case State::Escape:
      if (byte == '[' || byte == 'O') {
        state_ = byte == '[' ? State::Control : State::Shift3;
        plainSequence_ = true;
        parameterBytes_ = 0;
        sawIntermediate_ = false;
        return none();
      }
      // Only "[" and "O" open a sequence. Any other byte after an escape was
      // typed after an Escape key (both may have waited in the type-ahead),
      // so both are keys of their own and neither is lost.
      state_ = State::Ground;
      return append(one(character(KeyEscape)), ground(byte));
    case State::LinuxFunction:
      if (isFinalByte(byte)) {
        state_ = State::Ground;
        return one(withoutCharacter());
      }
      return abandonSequence(byte);
    case State::Control:
      if (byte == '[' && parameterBytes_ == 0 && !sawIntermediate_) {
        state_ = State::LinuxFunction;
        return none();
      }
      [[fallthrough]];
    case State::Shift3:
      if (isParameterByte(byte) && !sawIntermediate_) {
        ++parameterBytes_;
        if (parameterBytes_ > 1 || byte != '1') plainSequence_ = false;
        return none();
      }
      if (isIntermediateByte(byte) && state_ == State::Control) {
        sawIntermediate_ = true;
        plainSequence_ = false;
        return none();
      }
      if (isFinalByte(byte)) return finishSequence(byte);
      return abandonSequence(byte);
  }
  return none();
}

DecodedKeys KeyDecoder::finishSequence(unsigned char finalByte) {
  state_ = State::Ground;
  if (finalByte == 'D' && plainSequence_) return one(Key{KeyKind::CursorLeft, 0});
  return one(withoutCharacter());
}

// A byte that cannot belong to a sequence ends it: the bytes so far make one
// key without a character, and the byte is decoded on its own.
DecodedKeys KeyDecoder::abandonSequence(unsigned char byte) {
  state_ = State::Ground;
  return append(one(withoutCharacter()), ground(byte));
}

}  // namespace aimchart::platform
