#include "completion/bash_completion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "completion/command_tree.h"
#include "completion/sample_command_line.h"
#include "completion/shell_fixture.h"

namespace aimchart::completion {
namespace {

class BashCompletionTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    script_ = write("prog", bashCompletionScript(describeCommandLine(sample_.app)));
  }

  std::string offers(const std::vector<std::string>& words) const {
    return bashOffers(script_, "_prog", words);
  }

  SampleCommandLine sample_;
  std::filesystem::path script_;
};

struct OfferCase {
  std::vector<std::string> words;  // the command line, the last word being completed
  std::string offered;             // sorted, one a line
};

TEST_F(BashCompletionTest, OffersWhatTheDefinitionAllowsWhereTheWordStands) {
  const std::vector<OfferCase> cases = {
      // Commands, not the hidden one.
      {{"prog", "lo"}, "look\n"},
      {{"prog", ""}, "convert\nlook\nsky\n"},
      {{"prog", "se"}, ""},
      // Options after a dash, each command its own; an option group's are
      // its command's; hidden ones are not offered.
      {{"prog", "-"}, "--above\n--catalogue\n--help\n--version\n-V\n-h\n"},
      {{"prog", "look", "--for"}, "--format\n"},
      {{"prog", "look", "--he"}, "--height\n--help\n"},
      {{"prog", "--debug"}, ""},
      {{"prog", "convert", "deeper", "--"}, "--all\n--help\n"},
      // A command without commands or operands offers its long options.
      {{"prog", "sky", ""}, "--cache\n--help\n--paper\n--shape\n"},
      // Choices, by either name, after a blank or an equals sign.
      {{"prog", "look", "--format", ""}, "csv\njson\ntext\n"},
      {{"prog", "look", "-f", "c"}, "csv\n"},
      {{"prog", "look", "--format", "=", "j"}, "json\n"},
      {{"prog", "look", "--format", "="}, "csv\njson\ntext\n"},
      {{"prog", "sky", "--paper", ""}, "a4\nletter\n"},
      {{"prog", "sky", "--shape", "r"}, "round\n"},
      // Files and folders where the definition expects them.
      {{"prog", "look", "--output", ""}, "a.csv\nb.json\nfolder\nscripts\n"},
      {{"prog", "look", "--sites", "a"}, "a.csv\n"},
      {{"prog", "--catalogue", "b"}, "b.json\n"},
      {{"prog", "sky", "--cache", ""}, "folder\nscripts\n"},
      // A value the shell cannot guess: nothing.
      {{"prog", "look", "--site", ""}, ""},
      // An option's value is never taken for a command or an option.
      {{"prog", "--catalogue", "look", ""}, "convert\nlook\nsky\n"},
      {{"prog", "look", "--site", "--format", "--q"}, "--quiet\n"},
      {{"prog", "look", "--format=", "c"}, ""},
      {{"prog", "look", "--site", "38N", "--format", "=", "csv", "--q"}, "--quiet\n"},
      // A command under a command, before the operands.
      {{"prog", "convert", "d"}, "deeper\n"},
  };
  for (const OfferCase& c : cases) {
    std::string line;
    for (const std::string& word : c.words) line += "[" + word + "]";
    EXPECT_EQ(offers(c.words), c.offered) << line;
  }
}

TEST_F(BashCompletionTest, RegistersItselfForTheProgram) {
  int status = -1;
  const std::string registered =
      run("bash --norc --noprofile -c " + quoted("source \"$1\" && complete -p prog") + " bash " +
              quoted(script_.string()),
          &status);
  EXPECT_EQ(status, 0) << registered;
  EXPECT_EQ(registered, "complete -F _prog prog\n");
}

TEST(BashCompletionScript, RefusesAWordItCouldNotQuoteSafely) {
  CLI::App app{"", "prog"};
  std::string value;
  app.add_option("--mode", value, "")->check(CLI::IsMember({"fine", "not fine"}));
  EXPECT_THROW(bashCompletionScript(describeCommandLine(app)), std::invalid_argument);
}

}  // namespace
}  // namespace aimchart::completion
