#pragma once

#include <poll.h>

#include <chrono>

namespace aimchart::platform {

class StopSignals;

using WaitClock = std::chrono::steady_clock;

// What one wait saw, as poll() reports it.
struct WaitResult {
  int polled = 0;     // > 0: the descriptor has news (see revents); 0: none in time; < 0: failed
  short revents = 0;  // the descriptor's events when polled > 0
  int error = 0;      // errno when polled < 0
};

// The one wait of the program: every wait for a key, for the printer, for the
// spooler's ending and for the screen's own writes goes through here, so a
// stop signal is looked for in one place.
//
// Waits until `fd` is ready for `events` (POLLIN or POLLOUT), until `deadline`
// or for one `slice`, whichever comes first; a deadline already passed makes it
// look without waiting. With fd < 0 it is a plain pause. Then, when `signals`
// is given, looks for a stop signal: once one has arrived, throws ProgramStop
// with its status, whatever the descriptor did meanwhile.
WaitResult waitReady(int fd, short events, WaitClock::time_point deadline,
                     std::chrono::milliseconds slice, StopSignals* signals);

// No deadline: the wait lasts one slice at most.
inline constexpr WaitClock::time_point NoDeadline = WaitClock::time_point::max();

}  // namespace aimchart::platform
