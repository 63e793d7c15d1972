#include "completion/command_tree.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string_view>

namespace aimchart::completion {

namespace {

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The parts of a CLI11 type name, "TEXT:{text,csv,json}" or "TEXT:FILE":
// the declared type, then the description of each validator, joined by
// colons outside braces.
std::vector<std::string> typeNameParts(std::string_view typeName) {
  std::vector<std::string> parts(1);
  int depth = 0;
  for (const char c : typeName) {
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (c == ':' && depth == 0) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

// "{a4,letter}" gives a4 and letter; "{csv->1,json->2}" (a mapping) gives
// csv and json.
std::vector<std::string> setWords(std::string_view set) {
  std::vector<std::string> words;
  set = set.substr(1, set.size() - 2);
  while (!set.empty()) {
    const std::size_t comma = set.find(',');
    std::string_view word = set.substr(0, comma);
    word = word.substr(0, word.find("->"));
    if (!word.empty()) words.emplace_back(word);
    if (comma == std::string_view::npos) break;
    set.remove_prefix(comma + 1);
  }
  return words;
}

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The set of words a validator allows, from its description: "{a4,letter}"
// for CLI::IsMember, "value in {text->0,csv->1} OR {0,1}" for
// CLI::CheckedTransformer; empty for any other validator.
std::vector<std::string> allowedWords(std::string_view description) {
  constexpr std::string_view Mapping = "value in ";
  if (startsWith(description, Mapping)) description.remove_prefix(Mapping.size());
  if (description.empty() || description.front() != '{') return {};
  const std::size_t close = description.find('}');
  if (close == std::string_view::npos) return {};
  return setWords(description.substr(0, close + 1));
}

// "a4|letter" as a type name lists the words too.
std::vector<std::string> alternatives(std::string_view typeName) {
  if (typeName.find('|') == std::string_view::npos) return {};
  std::vector<std::string> words;
  for (std::size_t bar = typeName.find('|'); bar != std::string_view::npos;
       bar = typeName.find('|')) {
    words.emplace_back(typeName.substr(0, bar));
    typeName.remove_prefix(bar + 1);
  }
  words.emplace_back(typeName);
  return words;
}

void classifyValue(const CLI::Option& option, ValueKind& kind, std::vector<std::string>& choices) {
  kind = ValueKind::Free;
  const std::vector<std::string> parts = typeNameParts(option.get_type_name());
  for (const std::string& part : parts) {
    if (&part != &parts.front()) {
      std::vector<std::string> words = allowedWords(part);
      if (!words.empty()) {
        kind = ValueKind::Choice;
        choices = std::move(words);
        return;
      }
    }
    if (part == "DIR") {
      kind = ValueKind::Directory;
    } else if (part == "FILE" || startsWith(part, "PATH")) {
      kind = ValueKind::File;
    }
  }
  std::vector<std::string> words = alternatives(parts.front());
  if (kind == ValueKind::Free && !words.empty()) {
    kind = ValueKind::Choice;
    choices = std::move(words);
  }
}

bool isHidden(const std::string& group) {
  return group.empty();
}

// An option group carries a copy of its holder's help option.
bool isKnown(const CommandNode& command, const CLI::Option& option) {
  for (const OptionNode& known : command.options) {
    for (const std::string& name : option.get_lnames()) {
      for (const std::string& knownName : known.names) {
        if (knownName == "--" + name) return true;
      }
    }
  }
  return false;
}

void addOptions(const CLI::App& app, CommandNode& command) {
  for (const CLI::Option* option : app.get_options()) {
    if (isHidden(option->get_group()) || isKnown(command, *option)) continue;
    if (option->nonpositional()) {
      OptionNode node;
      for (const std::string& name : option->get_lnames()) node.names.push_back("--" + name);
      for (const std::string& name : option->get_snames()) node.names.push_back("-" + name);
      node.description = firstLine(option->get_description());
      if (option->get_items_expected_max() > 0) {
        classifyValue(*option, node.value, node.choices);
      }
      // Offered again only when a second one adds to the first: a vector
      // option, or one that joins or keeps every value. A flag or a value
      // that the last one given replaces is not.
      const CLI::MultiOptionPolicy policy = option->get_multi_option_policy();
      node.repeatable =
          node.value != ValueKind::None &&
          (option->get_items_expected_max() > 1 || policy == CLI::MultiOptionPolicy::TakeAll ||
           policy == CLI::MultiOptionPolicy::Join);
      command.options.push_back(std::move(node));
    } else {
      classifyValue(*option, command.operands, command.operandChoices);
    }
  }
  // Option groups are commands without a name; their options are the
  // holder's.
  for (const CLI::App* group :
       app.get_subcommands([](const CLI::App* sub) { return sub->get_name().empty(); })) {
    addOptions(*group, command);
  }
}

}  // namespace

CommandNode describeCommandLine(const CLI::App& app) {
  CommandNode command;
  command.name = app.get_name();
  command.description = firstLine(app.get_description());
  addOptions(app, command);
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App* sub) {
         return !sub->get_name().empty() && !isHidden(sub->get_group()) && !sub->get_disabled();
       })) {
    command.commands.push_back(describeCommandLine(*sub));
  }
  return command;
}

}  // namespace aimchart::completion
