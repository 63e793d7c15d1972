#include "completion/command_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "completion/sample_command_line.h"

namespace aimchart::completion {
namespace {

const CommandNode* commandNamed(const CommandNode& parent, const std::string& name) {
  for (const CommandNode& command : parent.commands)
    if (command.name == name) return &command;
  return nullptr;
}

const OptionNode* optionNamed(const CommandNode& command, const std::string& name) {
  for (const OptionNode& option : command.options)
    if (std::find(option.names.begin(), option.names.end(), name) != option.names.end())
      return &option;
  return nullptr;
}

class CommandTreeTest : public ::testing::Test {
 protected:
  SampleCommandLine sample_;
  CommandNode tree_ = describeCommandLine(sample_.app);
};

struct ValueCase {
  const char* command;  // "" for the program itself
  const char* option;
  ValueKind kind;
  std::vector<std::string> choices;
  bool repeatable;
};

TEST_F(CommandTreeTest, EachOptionsValueIsKnownFromTheDefinition) {
  const std::vector<ValueCase> cases = {
      {"", "--catalogue", ValueKind::File, {}, false},
      {"", "--above", ValueKind::Free, {}, false},
      {"", "--version", ValueKind::None, {}, false},
      {"look", "--site", ValueKind::Free, {}, false},
      // A mapping's words, not its values nor the type name's spelling.
      {"look", "--format", ValueKind::Choice, {"csv", "json", "text"}, false},
      {"look", "--output", ValueKind::File, {}, false},
      {"look", "--sites", ValueKind::File, {}, false},
      {"look", "--satellite", ValueKind::Free, {}, true},
      {"look", "--quiet", ValueKind::None, {}, false},
      {"look", "--height", ValueKind::Free, {}, false},
      {"sky", "--paper", ValueKind::Choice, {"a4", "letter"}, false},
      {"sky", "--shape", ValueKind::Choice, {"flat", "round"}, false},
      {"sky", "--cache", ValueKind::Directory, {}, false},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.option);
    const CommandNode* command = *c.command ? commandNamed(tree_, c.command) : &tree_;
    ASSERT_NE(command, nullptr);
    const OptionNode* option = optionNamed(*command, c.option);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->value, c.kind);
    std::vector<std::string> choices = option->choices;
    std::sort(choices.begin(), choices.end());
    EXPECT_EQ(choices, c.choices);
    EXPECT_EQ(option->repeatable, c.repeatable);
  }
}

TEST_F(CommandTreeTest, NamesLongFirstThenShort) {
  const OptionNode* format = optionNamed(*commandNamed(tree_, "look"), "--format");
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(format->names, (std::vector<std::string>{"--format", "-f"}));
  EXPECT_EQ(format->description, "text, csv or json");
}

TEST_F(CommandTreeTest, CommandsInOrderWithTheFirstLineOfTheirHelp) {
  ASSERT_EQ(tree_.commands.size(), 3u);
  EXPECT_EQ(tree_.name, "prog");
  EXPECT_EQ(tree_.commands[0].name, "look");
  EXPECT_EQ(tree_.commands[1].name, "sky");
  EXPECT_EQ(tree_.commands[1].description, "draw the sky");
  EXPECT_EQ(tree_.commands[2].name, "convert");
  ASSERT_EQ(tree_.commands[2].commands.size(), 1u);
  EXPECT_EQ(tree_.commands[2].commands[0].name, "deeper");
}

TEST_F(CommandTreeTest, HiddenOptionsAndCommandsAreLeftOut) {
  EXPECT_EQ(optionNamed(tree_, "--debug-dump"), nullptr);
  EXPECT_EQ(commandNamed(tree_, "secret"), nullptr);
}

TEST_F(CommandTreeTest, EveryCommandHasItsHelpOption) {
  const std::vector<const CommandNode*> commands = {&tree_, commandNamed(tree_, "look"),
                                                    commandNamed(tree_, "sky")};
  for (const CommandNode* command : commands) {
    ASSERT_NE(command, nullptr);
    EXPECT_NE(optionNamed(*command, "--help"), nullptr) << command->name;
    EXPECT_NE(optionNamed(*command, "-h"), nullptr) << command->name;
  }
}

TEST_F(CommandTreeTest, OperandsTakeTheirKindAndOptionsHaveNone) {
  EXPECT_EQ(commandNamed(tree_, "convert")->operands, ValueKind::File);
  EXPECT_EQ(commandNamed(tree_, "look")->operands, ValueKind::None);
  EXPECT_EQ(optionNamed(*commandNamed(tree_, "convert"), "files"), nullptr);
}

}  // namespace
}  // namespace aimchart::completion
