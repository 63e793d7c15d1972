#pragma once

#include <string_view>

namespace aimchart::catalogue {

// The lines of a text one at a time, without their line ends (LF, CR LF or
// a lone CR), numbered from 1.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}

  // The next line and its number; false at the end.
  bool next(std::string_view& line, long& number) {
    if (position_ >= text_.size()) return false;
    std::size_t end = position_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    line = text_.substr(position_, end - position_);
    number = ++number_;
    position_ = end;
    if (position_ < text_.size() && text_[position_] == '\r') ++position_;
    if (position_ < text_.size() && text_[position_] == '\n' &&
        (position_ == end || text_[end] == '\r')) {
      ++position_;
    }
    return true;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  long number_ = 0;
};

}  // namespace aimchart::catalogue
