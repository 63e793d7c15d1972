#include "completion/shell_words.h"

#include <stdexcept>

namespace aimchart::completion {

namespace {

bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '+' || c == '-';
}

}  // namespace

const std::string& checkedWord(const std::string& word) {
  bool fine = !word.empty();
  for (const char c : word) fine = fine && isWordCharacter(c);
  if (!fine) throw std::invalid_argument("cannot complete the word \"" + word + "\"");
  return word;
}

void checkWords(const CommandNode& command) {
  checkedWord(command.name);
  for (const OptionNode& option : command.options) {
    for (const std::string& name : option.names) checkedWord(name);
    for (const std::string& choice : option.choices) checkedWord(choice);
  }
  for (const std::string& choice : command.operandChoices) checkedWord(choice);
  for (const CommandNode& sub : command.commands) checkWords(sub);
}

std::string singleQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace aimchart::completion
