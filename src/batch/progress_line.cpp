#include "batch/progress_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace aimchart::batch {

namespace {

constexpr std::chrono::milliseconds QuietStart{500};
constexpr std::chrono::milliseconds Redraw{100};

std::string duration(double seconds) {
  const long whole = std::lround(seconds);
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  }
  return text;
}

}  // namespace

ProgressLine::ProgressLine(bool enabled, std::optional<std::size_t> total, Writer write,
                           Clock clock)
    : enabled_(enabled),
      total_(total),
      write_(std::move(write)),
      clock_(std::move(clock)),
      start_(clock_()) {}

ProgressLine::~ProgressLine() {
  erase();
}

std::string ProgressLine::text(std::size_t done, double seconds) const {
  const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
  std::string line = std::to_string(done);
  if (total_) line += " / " + std::to_string(*total_);
  line += " sites, " + std::to_string(std::lround(rate)) + "/s";
  if (total_ && rate > 0 && *total_ >= done)
    line += ", " + duration(static_cast<double>(*total_ - done) / rate) + " left";
  return line;
}

void ProgressLine::update(std::size_t done) {
  lastDone_ = done;
  if (!enabled_) return;
  const auto now = clock_();
  if (now - start_ < QuietStart || now - lastDrawn_ < Redraw) return;
  lastDrawn_ = now;
  std::string line = text(done, std::chrono::duration<double>(now - start_).count());
  const std::size_t width = line.size();
  // A shorter line than the last one is padded over it.
  if (width < shownWidth_) line.append(shownWidth_ - width, ' ');
  shownWidth_ = std::max(shownWidth_, width);
  write_("\r" + line);
}

void ProgressLine::erase() {
  if (shownWidth_ == 0) return;
  write_("\r" + std::string(shownWidth_, ' ') + "\r");
  shownWidth_ = 0;
  // The next update may draw it again at once.
  lastDrawn_ = {};
}

}  // namespace aimchart::batch
