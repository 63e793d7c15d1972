#pragma once

#include "devices/platform.h"
#include "fakes/memory_printer.h"
#include "fakes/memory_screen.h"
#include "fakes/recording_speaker.h"
#include "fakes/scripted_keyboard.h"

namespace aimchart::test {

// One in-memory device of each kind and the platform view over them, for the
// tests. Neither copied nor moved: the view refers to the members.
struct TestPlatform {
  platform::MemoryScreen screen;
  platform::ScriptedKeyboard keyboard;
  platform::MemoryPrinter printer;
  platform::RecordingSpeaker speaker;
  platform::Platform platform{screen, keyboard, printer, speaker};

  TestPlatform() = default;
  TestPlatform(const TestPlatform&) = delete;
  TestPlatform& operator=(const TestPlatform&) = delete;
};

}  // namespace aimchart::test
