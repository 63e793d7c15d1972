#include "completion/bash_completion.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "completion/shell_words.h"

namespace aimchart::completion {

namespace {

// A command's key in the script: the names of the commands leading to it,
// joined by '/', empty for the program itself.
std::string childKey(const std::string& key, const std::string& name) {
  return key.empty() ? name : key + "/" + name;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += checkedWord(word);
  }
  return text;
}

// Every name of every option, or only the long ones (offered where nothing
// is typed yet, where the short ones would only be noise).
std::vector<std::string> optionNames(const CommandNode& command, bool longOnly = false) {
  std::vector<std::string> names;
  for (const OptionNode& option : command.options) {
    for (const std::string& name : option.names) {
      if (!longOnly || name.rfind("--", 0) == 0) names.push_back(name);
    }
  }
  return names;
}

std::vector<std::string> commandNames(const CommandNode& command) {
  std::vector<std::string> names;
  for (const CommandNode& sub : command.commands) names.push_back(sub.name);
  return names;
}

std::string offer(const std::vector<std::string>& words) {
  return "COMPREPLY=($(compgen -W " + singleQuoted(joined(words)) + " -- \"$cur\"))";
}

// What completes a value of the given kind, or empty for nothing.
std::string valueCompletion(const std::string& function, ValueKind kind,
                            const std::vector<std::string>& choices) {
  switch (kind) {
    case ValueKind::Choice:
      return offer(choices);
    case ValueKind::File:
      return function + "_files";
    case ValueKind::Directory:
      return function + "_files -d";
    case ValueKind::None:
    case ValueKind::Free:
      break;
  }
  return {};
}

// Visits every command of the tree with its key.
template <typename Visit>
void eachCommand(const CommandNode& command, const std::string& key, const Visit& visit) {
  visit(command, key);
  for (const CommandNode& sub : command.commands) eachCommand(sub, childKey(key, sub.name), visit);
}

std::string casePattern(const std::string& key) {
  return key.empty() ? "''" : key;
}

// Appends the parts one after the other.
void append(std::string& out, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) out += part;
}

}  // namespace

std::string bashCompletionScript(const CommandNode& program) {
  checkWords(program);
  const std::string function = "_" + program.name;
  std::string commandSteps;  // "/look) command=..." lines
  std::string valueSteps;    // "look/--site) skip=1" patterns
  std::string values;        // the completion of each option's value
  std::string dashed;        // the options of each command
  std::string bare;          // the commands or operands of each command
  eachCommand(program, "", [&](const CommandNode& command, const std::string& key) {
    for (const CommandNode& sub : command.commands) {
      append(commandSteps,
             {"            ", key, "/", sub.name, ") command=", childKey(key, sub.name), " ;;\n"});
    }
    for (const OptionNode& option : command.options) {
      if (option.value == ValueKind::None) continue;
      std::string patterns;
      for (const std::string& name : option.names) {
        if (!patterns.empty()) patterns += " | ";
        patterns += key;
        patterns += '/';
        patterns += name;
      }
      append(valueSteps,
             {"            ", patterns, ") skip=1 valueof=", option.names.front(), " ;;\n"});
      const std::string completion = valueCompletion(function, option.value, option.choices);
      if (!completion.empty()) {
        append(values, {"            ", key, "/", option.names.front(), ") ", completion, " ;;\n"});
      }
    }
    append(dashed,
           {"                ", casePattern(key), ") ", offer(optionNames(command)), " ;;\n"});
    std::string otherwise;
    if (!command.commands.empty()) {
      otherwise = offer(commandNames(command));
    } else if (command.operands == ValueKind::None) {
      otherwise = offer(optionNames(command, true));
    } else {
      otherwise = valueCompletion(function, command.operands, command.operandChoices);
    }
    if (!otherwise.empty())
      append(bare, {"                ", casePattern(key), ") ", otherwise, " ;;\n"});
  });

  return "# Bash completion for " + program.name +
         ", generated from the program's command-line\n"
         "# definition when it is built: change the definition, not this file.\n"
         "\n"
         "# File names (folders with -d) for the word being completed.\n" +
         function +
         "_files()\n"
         "{\n"
         "    if declare -F _filedir >/dev/null; then\n"
         "        _filedir \"$@\"\n"
         "        return\n"
         "    fi\n"
         "    local IFS=$'\\n'\n"
         "    compopt -o filenames 2>/dev/null\n"
         "    if [[ $1 == -d ]]; then\n"
         "        COMPREPLY=($(compgen -d -- \"$cur\"))\n"
         "    else\n"
         "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "    fi\n"
         "}\n"
         "\n" +
         function +
         "()\n"
         "{\n"
         "    local cur=${COMP_WORDS[COMP_CWORD]} command= skip= valueof= word i\n"
         "    # The command is the path of command names among the words before\n"
         "    # this one; the value of an option is skipped (\"--option=value\"\n"
         "    # comes as the three words --option, = and value).\n"
         "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "        word=${COMP_WORDS[i]}\n"
         "        if [[ -n $skip || $word == = ]]; then\n"
         "            if [[ $word == = ]]; then skip=1; else skip=; fi\n"
         "            continue\n"
         "        fi\n"
         "        case $command/$word in\n" +
         commandSteps + valueSteps +
         "        esac\n"
         "    done\n"
         "    [[ $cur == = ]] && cur=\n"
         "    if [[ -n $skip ]]; then\n"
         "        case $command/$valueof in\n" +
         values +
         "        esac\n"
         "        return 0\n"
         "    fi\n"
         "    case $cur in\n"
         "        -*)\n"
         "            case $command in\n" +
         dashed +
         "            esac ;;\n"
         "        *)\n"
         "            case $command in\n" +
         bare +
         "            esac ;;\n"
         "    esac\n"
         "    return 0\n"
         "}\n"
         "\n"
         "complete -F " +
         function + " " + program.name + "\n";
}

}  // namespace aimchart::completion
