#include "posix/nonblocking_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "posix/pseudo_terminal.h"

namespace aimchart::platform {
namespace {

bool nonBlocking(int fd) {
  return (fcntl(fd, F_GETFL) & O_NONBLOCK) != 0;
}

TEST(NonBlockingOutput, APipeOrATerminalIsOpenedAfreshAndTheSharedDescriptorLeftAlone) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  test::PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  for (const int shared : {ends[1], pty.terminal}) {
    {
      NonBlockingOutput output(shared);
      EXPECT_NE(output.fd(), shared);
      EXPECT_TRUE(nonBlocking(output.fd()));
      // The shell and the other processes on the descriptor see no change.
      EXPECT_FALSE(nonBlocking(shared));
      EXPECT_EQ(write(output.fd(), "x", 1), 1);
    }
    EXPECT_FALSE(nonBlocking(shared));
  }
  char byte = 0;
  EXPECT_EQ(read(ends[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'x');
  close(ends[0]);
  close(ends[1]);
}

TEST(NonBlockingOutput, AnyOtherDescriptorGetsTheSettingUntilReleased) {
  char name[] = "/tmp/nonblocking-XXXXXX";
  const int file = mkstemp(name);
  ASSERT_GE(file, 0);
  unlink(name);
  {
    NonBlockingOutput output(file);
    EXPECT_EQ(output.fd(), file);
    EXPECT_TRUE(nonBlocking(file));
    output.release();
    EXPECT_FALSE(nonBlocking(file));
    output.acquire();
    EXPECT_TRUE(nonBlocking(file));
  }
  EXPECT_FALSE(nonBlocking(file));
  close(file);
}

}  // namespace
}  // namespace aimchart::platform
