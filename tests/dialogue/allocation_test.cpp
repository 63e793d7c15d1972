// Watches heap allocations while the program runs: once started, a station
// pass and a chart must not allocate.
#include <gtest/gtest.h>

#include <array>

#include "dialogue/program_flow.h"
#include "fakes/heap_allocations.h"
#include "fakes/test_platform.h"

namespace aimchart {
namespace {

// Notes the allocation count each time a key is waited for.
class CountingKeyboard final : public platform::Keyboard {
 public:
  explicit CountingKeyboard(platform::Keyboard& keys) : keys_(keys) {}
  platform::Key waitKey() override {
    if (waits_ < counts_.size()) counts_[waits_++] = test::heapAllocations();
    return keys_.waitKey();
  }
  long between(std::size_t fromWait, std::size_t toWait) const {
    return counts_.at(toWait) - counts_.at(fromWait);
  }

 private:
  platform::Keyboard& keys_;
  std::array<long, 512> counts_{};
  std::size_t waits_ = 0;
};

TEST(Allocations, NonePerStationPassOrPerChart) {
  test::TestPlatform devices;
  devices.printer.reserve(64 * 1024);
  devices.speaker.reserve(16);
  CountingKeyboard keyboard(devices.keyboard);
  platform::Platform view{devices.screen, keyboard, devices.printer, devices.speaker};
  TextIo io(view);
  ProgramRecords records;

  // Wait numbers are key numbers: every key is one wait.
  const std::string longName(31, 'A');
  devices.keyboard.type(longName + "\r ");               // 0 .. 32: a rejected pass
  devices.keyboard.type("DEPOT 7\r91,0,0\r ");           // 33 .. 48: another one
  devices.keyboard.type("DEPOT 7\r38,0,0\r85,30,0\r ");  // 49 .. 72
  devices.keyboard.type("Y ");                           // 73, 74: second chart after 74
  devices.keyboard.type("Y ");                           // 75, 76: third chart after 76
  devices.keyboard.type("N");                            // 77
  ASSERT_EQ(runProgram(records, io), 0);

  EXPECT_EQ(keyboard.between(32, 48), 0) << "second station pass";
  EXPECT_EQ(keyboard.between(49, 73), 0) << "accepted pass and first chart";
  EXPECT_EQ(keyboard.between(74, 75), 0) << "second chart";
  EXPECT_EQ(keyboard.between(76, 77), 0) << "third chart";
  EXPECT_EQ(keyboard.between(0, 32), 0) << "rejected pass with the beep";
}

}  // namespace
}  // namespace aimchart
