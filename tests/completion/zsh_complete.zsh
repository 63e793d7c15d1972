# Completes a command line in an interactive zsh on a pseudo-terminal and
# prints every match the completion offers, sorted, one a line:
#   zsh -f zsh_complete.zsh FOLDER_OF_COMPLETIONS MATCH_FILE WORDS...
# The last word is the one completed (an empty one: from nothing). compinit
# keeps its dump beside the match file, so that later runs start quickly. Used by
# tests/completion/zsh_completion_test.cpp.
zmodload zsh/zpty || exit 3
local folder=$1 matches=$2 line
shift 2
: >| $matches
# Reads the shell's output up to a line that starts with the marker.
awaits() { while zpty -r z line; do [[ $line == $1* ]] && return 0; done; return 1 }
zpty z zsh -f -i
zpty -w z "PROMPT= RPROMPT=; fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -d ${(q)matches:h}/zcompdump"
# Every match added goes to the match file as well; the end of the
# completion is marked on the terminal.
zpty -w z "compadd() {
  if [[ \${@[1,(i)(-|--)]} == *-(O|A|D)\\ * ]]; then builtin compadd \"\$@\"; return; fi
  local -a hits; builtin compadd -A hits \"\$@\"
  (( \$#hits )) && print -rl -- \$hits >> ${(q)matches}
  builtin compadd \"\$@\"
}"
zpty -w z "finished() { print -n -- '\\nharness-''finished\\n' }; comppostfuncs=(finished)"
zpty -w z "bindkey '^I' complete-word; print -r -- harness-''ready"
awaits harness-ready || exit 4
zpty -n -w z "${(j: :)${(@q)@}}"$'\t'
awaits harness-finished || exit 5
zpty -d z
sort -u $matches
