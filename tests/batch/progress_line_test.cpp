#include "batch/progress_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace aimchart::batch {
namespace {

using namespace std::chrono_literals;

struct ClockAndScreen {
  std::chrono::steady_clock::time_point now{};
  std::string written;
  ProgressLine::Writer writer() {
    return [this](const std::string& bytes) { written += bytes; };
  }
  ProgressLine::Clock clock() {
    return [this] { return now; };
  }
};

TEST(ProgressLine, ShownOnlyOnLongRunsAndErasedAtTheEnd) {
  ClockAndScreen at;
  {
    ProgressLine line(true, 1000, at.writer(), at.clock());
    at.now += 400ms;
    line.update(100);
    EXPECT_EQ(at.written, "");  // a short run shows nothing
    at.now += 600ms;
    line.update(250);
    EXPECT_EQ(at.written, "\r250 / 1000 sites, 250/s, 0:03 left");
    at.now += 50ms;
    line.update(260);  // redrawn at most ten times a second
    EXPECT_EQ(at.written, "\r250 / 1000 sites, 250/s, 0:03 left");
    at.now += 950ms;
    at.written.clear();
    line.update(1000);
    EXPECT_EQ(at.written, "\r1000 / 1000 sites, 500/s, 0:00 left");
    at.written.clear();
    line.erase();
    EXPECT_EQ(at.written, "\r" + std::string(35, ' ') + "\r");
    at.written.clear();
  }
  EXPECT_EQ(at.written, "");  // erased once only

  // A line shorter than the last is padded over it; an unknown total shows
  // the rate alone.
  ProgressLine unknown(true, std::nullopt, at.writer(), at.clock());
  at.now += 10s;
  unknown.update(123456);
  EXPECT_EQ(at.written, "\r123456 sites, 12346/s");
  at.now += 1s;
  at.written.clear();
  unknown.update(7);
  EXPECT_EQ(at.written, "\r7 sites, 1/s" + std::string(9, ' '));
}

TEST(ProgressLine, NothingWhenNotWanted) {
  ClockAndScreen at;
  {
    ProgressLine line(false, 10, at.writer(), at.clock());
    at.now += 1h;
    line.update(5);
    line.erase();
  }
  EXPECT_EQ(at.written, "");
  const ProgressLine hours(false, 3'601'000, at.writer(), at.clock());
  EXPECT_EQ(hours.text(1000, 1), "1000 / 3601000 sites, 1000/s, 1:00:00 left");
}

}  // namespace
}  // namespace aimchart::batch
