#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace aimchart::completion {

// What a shell can offer for the value of an option or an operand.
enum class ValueKind {
  None,       // a flag: it takes no value
  Free,       // a value the shell cannot guess (a site, a number)
  Choice,     // one of a fixed list of words
  File,       // a file name
  Directory,  // a folder name
};

struct OptionNode {
  // Every name it answers to, with its dashes, long names first ("--format").
  std::vector<std::string> names;
  // The first line of its help text.
  std::string description;
  ValueKind value = ValueKind::None;
  // The words of a Choice.
  std::vector<std::string> choices;
  // It may be given more than once.
  bool repeatable = false;
};

// One command of the program, or the program itself, as its command line
// defines it: the options it takes, the commands under it, and what its
// operands (positional arguments) are, if it takes any.
struct CommandNode {
  std::string name;
  std::string description;
  std::vector<OptionNode> options;
  std::vector<CommandNode> commands;
  ValueKind operands = ValueKind::None;
  std::vector<std::string> operandChoices;
};

// The tree of commands and options of a CLI11 definition. Options and
// commands hidden from --help (those without a group) are left out; the
// options of option groups belong to the command that holds the group.
// The kind of a value comes from what the definition says of it: a validator
// that allows a set of words (CLI::IsMember, CLI::CheckedTransformer), or a
// type name listing them ("a4|letter"), gives a Choice; a FILE or PATH type
// name or validator (->type_name("FILE"), CLI::ExistingFile) a File; DIR a
// Directory; anything else a Free value.
CommandNode describeCommandLine(const CLI::App& app);

}  // namespace aimchart::completion
