#include "posix/wait_ready.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>

#include "core/program_stop.h"
#include "posix/stop_signals.h"

namespace aimchart::platform {
namespace {

using namespace std::chrono_literals;

// Both ends of a pipe, closed at the end of the test.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    close(ends[0]);
    close(ends[1]);
  }
  int ends[2] = {-1, -1};
};

TEST(WaitReady, ReportsReadinessAndWaitsNoLongerThanTheDeadlineOrTheSlice) {
  Pipe pipe;
  const char byte = 'k';
  EXPECT_EQ(write(pipe.ends[1], &byte, 1), 1);
  const WaitResult readable = waitReady(pipe.ends[0], POLLIN, NoDeadline, 5s, nullptr);
  EXPECT_EQ(readable.polled, 1);
  EXPECT_NE(readable.revents & POLLIN, 0);

  struct Case {
    const char* what;
    WaitClock::duration deadlineIn;
    std::chrono::milliseconds slice;
  };
  const Case cases[] = {
      {"deadline passed", -1s, 5s},
      {"deadline before the slice ends", 30ms, 5s},
      {"slice before the deadline", 5s, 30ms},
  };
  char drained = 0;
  EXPECT_EQ(read(pipe.ends[0], &drained, 1), 1);
  for (const Case& c : cases) {
    const auto start = WaitClock::now();
    const WaitResult none = waitReady(pipe.ends[0], POLLIN, start + c.deadlineIn, c.slice, nullptr);
    EXPECT_EQ(none.polled, 0) << c.what;
    EXPECT_LT(WaitClock::now() - start, 2s) << c.what;
  }
}

TEST(WaitReady, StopSignalIsThrownEvenWhenTheDescriptorIsReady) {
  StopSignals signals;
  Pipe pipe;
  const char byte = 'k';
  EXPECT_EQ(write(pipe.ends[1], &byte, 1), 1);
  EXPECT_NO_THROW(waitReady(pipe.ends[0], POLLIN, NoDeadline, 5s, &signals));
  raise(SIGTERM);
  try {
    waitReady(pipe.ends[0], POLLIN, NoDeadline, 5s, &signals);
    ADD_FAILURE() << "no stop thrown";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitStatus, 128 + SIGTERM);
  }
  // A pause (no descriptor) looks for it too.
  EXPECT_THROW(waitReady(-1, 0, NoDeadline, 1ms, &signals), ProgramStop);
}

}  // namespace
}  // namespace aimchart::platform
