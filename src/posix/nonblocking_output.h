#pragma once

namespace aimchart::platform {

// Standard output as a descriptor whose writes never block, for the screen.
// A terminal or a pipe is opened afresh, so that the setting stays the
// program's own and does not reach the shell or the other processes sharing
// the descriptor; anything else gets the setting on the descriptor itself,
// taken back by release() (before the program stops or ends) and given
// again by acquire().
class NonBlockingOutput {
 public:
  explicit NonBlockingOutput(int fd);
  ~NonBlockingOutput();
  NonBlockingOutput(const NonBlockingOutput&) = delete;
  NonBlockingOutput& operator=(const NonBlockingOutput&) = delete;

  int fd() const { return fd_; }
  void release();
  void acquire();

 private:
  int original_;
  int fd_;
  bool own_ = false;
  int savedFlags_ = -1;
  bool flagSet_ = false;
};

}  // namespace aimchart::platform
