#!/bin/sh
# make install / make uninstall: installs the build into a prefix and removes
# exactly what was installed again.
#
#   cmake/install.sh install BUILD PREFIX     (DESTDIR is honoured)
#   cmake/install.sh uninstall BUILD
#
# `cmake --install` lists the files it installed in BUILD/install_manifest.txt;
# the folders it had to create are found by comparing the tree before and
# after. Both lists gather in BUILD/installed-files.txt and
# BUILD/installed-folders.txt until the next uninstall, so that installing
# twice, or into two prefixes, still leaves nothing behind.
set -eu

files_record() { echo "$1/installed-files.txt"; }
folders_record() { echo "$1/installed-folders.txt"; }

# Every folder at and under $1, none when it does not exist.
folders_under() {
  if [ -d "$1" ]; then find "$1" -type d; fi
}

# Each missing folder above $1.
missing_above() {
  above=$(dirname "$1")
  while [ ! -d "$above" ]; do
    echo "$above"
    above=$(dirname "$above")
  done
}

case "${1:-}" in
  install)
    build=$2
    prefix=$3
    root="${DESTDIR:-}$prefix"
    before=$(mktemp)
    after=$(mktemp)
    missing=$(mktemp)
    trap 'rm -f "$before" "$after" "$missing"' EXIT
    missing_above "$root" >"$missing"
    folders_under "$root" | LC_ALL=C sort >"$before"
    cmake --install "$build" --prefix "$prefix"
    {
      folders_under "$root"
      while IFS= read -r folder; do
        if [ -d "$folder" ]; then echo "$folder"; fi
      done <"$missing"
    } | LC_ALL=C sort >"$after"
    touch "$(files_record "$build")" "$(folders_record "$build")"
    # The manifest names the files without DESTDIR, and has no line end
    # after its last line.
    {
      cat "$(files_record "$build")"
      while IFS= read -r file || [ -n "$file" ]; do
        if [ -n "$file" ]; then echo "${DESTDIR:-}$file"; fi
      done <"$build/install_manifest.txt"
    } | LC_ALL=C sort -u >"$before.files"
    mv "$before.files" "$(files_record "$build")"
    { cat "$(folders_record "$build")"; LC_ALL=C comm -13 "$before" "$after"; } |
      LC_ALL=C sort -u >"$after.folders"
    mv "$after.folders" "$(folders_record "$build")"
    ;;
  uninstall)
    build=$2
    files=$(files_record "$build")
    folders=$(folders_record "$build")
    if [ ! -f "$files" ]; then
      echo "install.sh: nothing was installed from $build (no $files)" >&2
      exit 1
    fi
    while IFS= read -r file; do
      if [ -e "$file" ] || [ -L "$file" ]; then
        echo "-- Removing: $file"
        rm -f -- "$file"
      fi
    done <"$files"
    # Deepest first; a folder that holds something else stays.
    LC_ALL=C sort -r "$folders" | while IFS= read -r folder; do
      if [ -d "$folder" ] && rmdir -- "$folder" 2>/dev/null; then
        echo "-- Removing: $folder/"
      fi
    done
    rm -f -- "$files" "$folders"
    ;;
  *)
    echo "usage: $0 install BUILD PREFIX | uninstall BUILD" >&2
    exit 2
    ;;
esac
