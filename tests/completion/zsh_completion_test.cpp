#include "completion/zsh_completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "completion/command_tree.h"
#include "completion/sample_command_line.h"
#include "completion/shell_fixture.h"

namespace aimchart::completion {
namespace {

// The script is loaded as zsh loads completions, from a folder of $fpath by
// compinit, and a Tab is typed in an interactive zsh on a pseudo-terminal
// (tests/completion/zsh_complete.zsh).
class ZshCompletionTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    if (run("command -v zsh >/dev/null && echo yes") != "yes\n")
      GTEST_SKIP() << "zsh is not installed (.ci/run installs it)";
    script_ = write("_prog", zshCompletionScript(describeCommandLine(sample_.app)));
  }

  std::string offers(const std::vector<std::string>& words) const {
    std::string command =
        "zsh -f " +
        quoted(std::string(AIMCHART_SOURCE_DIR) + "/tests/completion/zsh_complete.zsh") + " " +
        quoted(script_.parent_path().string()) + " " + quoted((dir_ / "matches").string());
    for (const std::string& word : words) command += " " + quoted(word);
    return run("timeout 20 " + command);
  }

  SampleCommandLine sample_;
  std::filesystem::path script_;
};

struct OfferCase {
  std::vector<std::string> words;  // the command line, the last word being completed
  std::string offered;             // sorted, one a line
};

TEST_F(ZshCompletionTest, OffersWhatTheDefinitionAllowsWhereTheWordStands) {
  const std::vector<OfferCase> cases = {
      {{"prog", "lo"}, "look\n"},
      {{"prog", ""}, "convert\nlook\nsky\n"},
      {{"prog", "-"}, "--above\n--catalogue\n--help\n--version\n-V\n-h\n"},
      {{"prog", "look", "--for"}, "--format\n"},
      {{"prog", "look", "--format", ""}, "csv\njson\ntext\n"},
      {{"prog", "look", "--format="}, "csv\njson\ntext\n"},
      {{"prog", "look", "-f", ""}, "csv\njson\ntext\n"},
      {{"prog", "sky", "--paper", ""}, "a4\nletter\n"},
      {{"prog", "look", "--sites", "a"}, "a.csv\n"},
      {{"prog", "sky", "--cache", ""}, "folder\nscripts\n"},
      // An option given once is not offered again; a repeatable one is.
      {{"prog", "look", "--site", "x y", "--satellite", "A", "--s"}, "--satellite\n--sites\n"},
      {{"prog", "convert", "deeper", "-"}, "--all\n--help\n-h\n"},
  };
  for (const OfferCase& c : cases) {
    std::string line;
    for (const std::string& word : c.words) line += "[" + word + "]";
    EXPECT_EQ(offers(c.words), c.offered) << line;
  }
}

}  // namespace
}  // namespace aimchart::completion
