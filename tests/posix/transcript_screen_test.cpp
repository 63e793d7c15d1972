#include "posix/transcript_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace aimchart::platform {
namespace {

// What a transcript screen writes for the operations, its restore included.
std::string transcriptOf(const std::function<void(TranscriptScreen&)>& operations) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  {
    TranscriptScreen screen(ends[1]);
    operations(screen);
  }
  close(ends[1]);
  std::string bytes;
  char chunk[4096];
  ssize_t count;
  while ((count = read(ends[0], chunk, sizeof chunk)) > 0) {
    bytes.append(chunk, static_cast<std::size_t>(count));
  }
  close(ends[0]);
  return bytes;
}

void put(TranscriptScreen& screen, const std::string& text) {
  for (char c : text) screen.putChar(c);
}

TEST(TranscriptScreen, PlainCharactersAndLineEnds) {
  struct Case {
    const char* what;
    std::function<void(TranscriptScreen&)> operations;
    std::string transcript;
  };
  const Case cases[] = {
      {"line ends as the text layer makes them",
       [](TranscriptScreen& s) {
         put(s, "Name? ");
         s.moveCursor(2, 1);
         s.moveCursor(3, 1);
         put(s, "ok");
       },
       "Name? \n\nok\n"},
      {"a cleared screen is a form feed on a line of its own",
       [](TranscriptScreen& s) {
         put(s, "a");
         s.clear();
         put(s, "b");
         s.clear();
       },
       "a\n\f\nb\n\f\n"},
      {"a character taken back", [](TranscriptScreen& s) {
         put(s, "Hx");
         s.moveCursor(1, 2);
         s.putChar(' ');
         s.moveCursor(1, 2);
         put(s, "o");
       },
       "Hx\b \bo\n"},
      {"scrolling at the last row is one line end",
       [](TranscriptScreen& s) {
         s.moveCursor(24, 1);
         put(s, "x");
         s.scrollUp();
         s.moveCursor(24, 1);
         put(s, "y");
       },
       std::string(23, '\n') + "x\ny\n"},
      {"no cursor, no bell",
       [](TranscriptScreen& s) {
         s.setCursorVisible(true);
         s.bell();
         s.setCursorVisible(false);
       },
       ""},
  };
  for (const Case& c : cases) EXPECT_EQ(transcriptOf(c.operations), c.transcript) << c.what;
}

}  // namespace
}  // namespace aimchart::platform
