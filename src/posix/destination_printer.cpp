#include "posix/destination_printer.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/program_stop.h"
#include "posix/wait_ready.h"

namespace aimchart::platform {

namespace {

// A device that said it was ready and then took nothing is asked again after
// this pause.
constexpr std::chrono::milliseconds RetryPause{100};
// How long a broken pipe waits for the command to end, to say how it ended.
constexpr std::chrono::milliseconds EndingWait{1000};

std::string durationText(std::chrono::milliseconds duration) {
  if (duration.count() % 1000 == 0) return std::to_string(duration.count() / 1000) + " seconds";
  return std::to_string(duration.count()) + " milliseconds";
}

}  // namespace

DestinationPrinter::DestinationPrinter(PrinterDestination destination, StopSignals& signals,
                                       std::chrono::milliseconds byteTimeout)
    : destination_(std::move(destination)), signals_(signals), byteTimeout_(byteTimeout) {}

DestinationPrinter::~DestinationPrinter() {
  if (file_ >= 0) close(file_);
}

int DestinationPrinter::output() const {
  if (destination_.kind == PrinterDestination::Kind::File) return file_;
  return spooler_ ? spooler_->input() : -1;
}

bool DestinationPrinter::open() {
  opened_ = true;
  if (destination_.kind == PrinterDestination::Kind::File) {
    // Not blocking, so that a device that takes nothing can be timed out.
    do {
      file_ = ::open(destination_.target.c_str(),
                     O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (file_ < 0 && errno == EINTR);
    if (file_ < 0) {
      failWithErrno(errno);
      return false;
    }
    return true;
  }
  if (destination_.target.find_first_not_of(" \t") == std::string::npos) {
    fail(PrinterStatus::IoError, "no command after the |");
    return false;
  }
  spooler_.emplace();
  const int error = spooler_->start(destination_.target, signals_);
  if (error != 0) {
    spooler_.reset();
    failWithErrno(error);
    return false;
  }
  return true;
}

PrinterWriteResult DestinationPrinter::write(const unsigned char* bytes, std::size_t count) {
  if (fault_) return {0, *fault_};
  if (stopped_) return {0, PrinterStatus::IoError};
  if (count == 0) return {0, PrinterStatus::Taken};
  if (!opened_ && !open()) return {0, *fault_};

  // Once the program has been told to stop, it only hands over what is
  // buffered on its way out: what the destination does not take at once is
  // not waited for.
  const bool stopping = signals_.stopSeen();
  const int fd = output();
  std::size_t taken = 0;
  auto deadline = std::chrono::steady_clock::now() + byteTimeout_;
  bool lastWaitReady = false;
  while (taken < count) {
    const ssize_t written = ::write(fd, bytes + taken, count - taken);
    if (written > 0) {
      taken += static_cast<std::size_t>(written);
      deadline = std::chrono::steady_clock::now() + byteTimeout_;
      lastWaitReady = false;
      continue;
    }
    const int error = written < 0 ? errno : EAGAIN;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      if (stopping) {
        stopped_ = true;
        return {taken, PrinterStatus::IoError};
      }
      if (waitUntilWritable(deadline, lastWaitReady)) continue;
      // A command that takes nothing is given up on, and ended.
      if (spooler_) {
        try {
          spooler_->endGroup(signals_);
        } catch (const ProgramStop&) {
          stopped_ = true;
          throw;
        }
      }
      return {taken,
              fail(PrinterStatus::TimeOut, "no byte taken for " + durationText(byteTimeout_))};
    }
    if (stopping) {
      stopped_ = true;
      return {taken, PrinterStatus::IoError};
    }
    // A stop that came meanwhile is what the operator asked for; whatever
    // the destination did at the same time is not a printer fault.
    if (signals_.stopStatus()) {
      stopped_ = true;
      signals_.throwIfStopped();
    }
    return {taken, failWithErrno(error)};
  }
  return {taken, PrinterStatus::Taken};
}

bool DestinationPrinter::waitUntilWritable(std::chrono::steady_clock::time_point deadline,
                                           bool& lastWaitReady) {
  const auto now = std::chrono::steady_clock::now();
  if (now >= deadline) return false;
  // A device that said it was ready and then took nothing is not asked again
  // at once: the wait is then a plain pause.
  WaitResult wait;
  try {
    wait = waitReady(lastWaitReady ? -1 : output(), POLLOUT,
                     lastWaitReady ? std::min(deadline, WaitClock::now() + RetryPause) : deadline,
                     &signals_);
  } catch (const ProgramStop&) {
    stopped_ = true;
    throw;
  }
  lastWaitReady = !lastWaitReady && wait.polled > 0;
  return true;
}

PrinterStatus DestinationPrinter::endChart() {
  if (fault_) return *fault_;
  if (stopped_) return PrinterStatus::IoError;
  if (destination_.kind == PrinterDestination::Kind::File || !spooler_) {
    return PrinterStatus::Taken;
  }
  // The next chart starts a job of its own.
  opened_ = false;
  SpoolerProcess& spooler = *spooler_;
  spooler.closeInput();
  PrinterStatus status = PrinterStatus::Taken;
  switch (spooler.wait(byteTimeout_, signals_)) {
    case SpoolerProcess::Ending::Succeeded:
      break;
    case SpoolerProcess::Ending::Failed:
      status = fail(PrinterStatus::IoError, "the command " + spooler.ending());
      break;
    case SpoolerProcess::Ending::StillRunning:
      spooler.endGroup(signals_);
      status = fail(PrinterStatus::TimeOut,
                    "the command did not end within " + durationText(byteTimeout_));
      break;
  }
  spooler_.reset();
  return status;
}

PrinterStatus DestinationPrinter::finish() {
  if (finished_) return fault_.value_or(PrinterStatus::Taken);
  finished_ = true;
  if (fault_) return *fault_;
  if (stopped_) return PrinterStatus::IoError;
  if (!opened_) return PrinterStatus::Taken;
  if (destination_.kind == PrinterDestination::Kind::Command) return endChart();
  const int closed = close(file_);
  file_ = -1;
  if (closed != 0 && errno != EINTR) return failWithErrno(errno);
  return PrinterStatus::Taken;
}

PrinterStatus DestinationPrinter::failWithErrno(int error) {
  const PrinterStatus status = error == ENOSPC ? PrinterStatus::OutOfPaper : PrinterStatus::IoError;
  std::string reason = std::strerror(error);
  if (error == EPIPE && spooler_) {
    // The command stopped reading; how it ended says why.
    spooler_->closeInput();
    try {
      if (spooler_->wait(EndingWait, signals_) != SpoolerProcess::Ending::StillRunning) {
        reason += "; the command " + spooler_->ending();
      } else {
        // Still running without reading: it is not left behind.
        spooler_->endGroup(signals_);
      }
    } catch (const ProgramStop&) {
      // A stop while waiting only cuts the reason short; the fault stands,
      // and the stop is seen at the next wait.
    }
  }
  return fail(status, reason);
}

PrinterStatus DestinationPrinter::fail(PrinterStatus status, const std::string& reason) {
  fault_ = status;
  report_ = "printer \"" + reportedName(destination_.name()) + "\": " + reason;
  return status;
}

}  // namespace aimchart::platform
