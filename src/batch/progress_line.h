#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace aimchart::batch {

// The one progress line of a long run on standard error: the sites done out
// of the total (when it is known), the rate and the time left, redrawn in
// place with a carriage return and erased at the end. It shows only when it
// is enabled (standard error is a terminal and --quiet was not given) and
// only once the run has lasted half a second; it is redrawn at most ten
// times a second.
class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Writer = std::function<void(const std::string& bytes)>;

  ProgressLine(
      bool enabled, std::optional<std::size_t> total, Writer write,
      Clock clock = [] { return std::chrono::steady_clock::now(); });
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine();

  // `done` sites are finished.
  void update(std::size_t done);
  // Erases the line, if it was shown; called before any other line goes to
  // standard error, and at the end.
  void erase();

  // The text of the line for `done` sites after `seconds`, without the
  // carriage return.
  [[nodiscard]] std::string text(std::size_t done, double seconds) const;

 private:
  bool enabled_;
  std::optional<std::size_t> total_;
  Writer write_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDrawn_{};
  std::size_t shownWidth_ = 0;
  std::size_t lastDone_ = 0;
};

}  // namespace aimchart::batch
