#include "completion/zsh_completion.h"

#include <string_view>
#include <vector>

#include "completion/shell_words.h"

namespace aimchart::completion {

namespace {

// The text inside the brackets of an option for _arguments: a backslash
// keeps ], [ and \ literal.
std::string bracketed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ']' || c == '[' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The ":message:action" part of an _arguments argument for a value.
std::string valueArgument(const std::string& message, ValueKind kind,
                          const std::vector<std::string>& choices) {
  switch (kind) {
    case ValueKind::Choice: {
      std::string words;
      for (const std::string& choice : choices)
        words += (words.empty() ? "" : " ") + checkedWord(choice);
      return ":" + message + ":(" + words + ")";
    }
    case ValueKind::File:
      return ":" + message + ":_files";
    case ValueKind::Directory:
      return ":" + message + ":_files -/";
    case ValueKind::Free:
      return ":" + message + ": ";
    case ValueKind::None:
      break;
  }
  return {};
}

std::string messageFor(const OptionNode& option) {
  std::string name = option.names.front();
  name.erase(0, name.find_first_not_of('-'));
  return name;
}

// The _arguments argument for an option, as shell words:
// '(-f --format)'{-f+,--format=}'[help]:format:(text csv json)'.
std::string optionArgument(const OptionNode& option) {
  std::vector<std::string> forms;
  for (const std::string& name : option.names) {
    std::string form = checkedWord(name);
    if (option.value != ValueKind::None) form += name.rfind("--", 0) == 0 ? "=" : "+";
    forms.push_back(form);
  }
  const std::string tail = "[" + bracketed(option.description) + "]" +
                           valueArgument(messageFor(option), option.value, option.choices);
  std::string exclusions;
  if (option.repeatable) {
    exclusions = "*";
  } else if (forms.size() > 1) {
    for (const std::string& name : option.names)
      exclusions += (exclusions.empty() ? "" : " ") + name;
    exclusions = "(" + exclusions + ")";
  }
  std::string argument = exclusions.empty() ? "" : singleQuoted(exclusions);
  if (forms.size() == 1) {
    argument += singleQuoted(forms.front() + tail);
  } else {
    std::string alternatives;
    for (const std::string& form : forms) alternatives += (alternatives.empty() ? "" : ",") + form;
    argument += "{" + alternatives + "}" + singleQuoted(tail);
  }
  return argument;
}

std::string functionName(const std::string& parent, const std::string& name) {
  std::string function = parent + "_" + name;
  for (char& c : function) {
    if (c == '-' || c == '.' || c == '+') c = '_';
  }
  return function;
}

void addFunction(const CommandNode& command, const std::string& function, std::string& out) {
  std::string arguments;
  for (const OptionNode& option : command.options) {
    arguments += " \\\n    " + optionArgument(option);
  }
  if (!command.commands.empty()) {
    arguments +=
        " \\\n    " + singleQuoted(": :->command") + " \\\n    " + singleQuoted("*:: :->argument");
  } else if (command.operands != ValueKind::None) {
    arguments += " \\\n    " + singleQuoted("*" + valueArgument("argument", command.operands,
                                                                command.operandChoices));
  }
  out += function + "() {\n";
  out += "  local curcontext=$curcontext state state_descr line ret=1\n";
  out += "  typeset -A opt_args\n";
  out += "  _arguments -C -s -S" + arguments + " && ret=0\n";
  if (!command.commands.empty()) {
    out += "  case $state in\n";
    out += "    command)\n";
    out += "      local -a commands=(\n";
    for (const CommandNode& sub : command.commands) {
      out += "        " + singleQuoted(checkedWord(sub.name) + ":" + sub.description) + "\n";
    }
    out += "      )\n";
    out += "      _describe -t commands " + singleQuoted(command.name + " command") +
           " commands && ret=0 ;;\n";
    out += "    argument)\n";
    out += "      curcontext=${curcontext%:*:*}:" + command.name + "-$words[1]:\n";
    out += "      case $words[1] in\n";
    for (const CommandNode& sub : command.commands) {
      out += "        " + sub.name + ") " + functionName(function, sub.name) + " && ret=0 ;;\n";
    }
    out += "      esac ;;\n";
    out += "  esac\n";
  }
  out += "  return ret\n";
  out += "}\n\n";
  for (const CommandNode& sub : command.commands) {
    addFunction(sub, functionName(function, sub.name), out);
  }
}

}  // namespace

std::string zshCompletionScript(const CommandNode& program) {
  checkWords(program);
  std::string out = "#compdef " + program.name +
                    "\n"
                    "# Zsh completion for " +
                    program.name +
                    ", generated from the program's command-line\n"
                    "# definition when it is built: change the definition, not this file.\n\n";
  const std::string function = functionName("", program.name);
  addFunction(program, function, out);
  out += function + " \"$@\"\n";
  return out;
}

}  // namespace aimchart::completion
