#!/usr/bin/env bash
# Whole-process cost of the operator's typical session: the built program is
# started many times with its keys read from a file on standard input and the
# chart going to a file through AIMCHART_PRINTER; as many times again with the
# chart going through a print job, `|cat > file`; the same number of times
# `cat` copies the same chart bytes to a file. Prints the time per run of
# each and their ratios, then, when strace is installed, the system calls of
# one session and the writes that reached the chart file.
#   bench/whole_process.sh [BUILD_DIR]   (default: build)
#   RUNS  runs of each (default 200)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${RUNS:-200}
binary=$build/aimchart
reference=tests/data/typical_38n_85w.prn
[ -x "$binary" ] || { echo "no program at $binary; build it first (make build)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'DEPOT 7\r38,0,0\r85,30,0\r N' >"$work/keys"

# One session first: it must end normally and print exactly the reference chart.
status=0
AIMCHART_PRINTER="$work/check.prn" "$binary" <"$work/keys" >"$work/screen" 2>"$work/errors" ||
  status=$?
if [ "$status" -ne 0 ] || ! cmp -s "$work/check.prn" "$reference"; then
  echo "the scripted session did not print the reference chart (exit status $status)" >&2
  cat "$work/errors" >&2
  exit 1
fi

nanoseconds() { date +%s%N; }

start=$(nanoseconds)
for ((i = 0; i < runs; i++)); do
  AIMCHART_PRINTER="$work/chart.$i.prn" "$binary" <"$work/keys" >/dev/null
done
program=$(($(nanoseconds) - start))

start=$(nanoseconds)
for ((i = 0; i < runs; i++)); do
  AIMCHART_PRINTER="|cat > '$work/spooled.$i.prn'" "$binary" <"$work/keys" >/dev/null
done
spooled=$(($(nanoseconds) - start))

# The print job's own cost: the same command run alone on the chart bytes.
start=$(nanoseconds)
for ((i = 0; i < runs; i++)); do
  /bin/sh -c "cat > '$work/job.$i.prn'" <"$reference"
done
job=$(($(nanoseconds) - start))

start=$(nanoseconds)
for ((i = 0; i < runs; i++)); do
  cat "$reference" >"$work/copy.$i.prn"
done
copying=$(($(nanoseconds) - start))

for ((i = 0; i < runs; i++)); do
  cmp -s "$work/chart.$i.prn" "$reference" || { echo "run $i printed another chart" >&2; exit 1; }
  cmp -s "$work/spooled.$i.prn" "$reference" || { echo "spooled run $i printed another chart" >&2; exit 1; }
done

awk -v runs="$runs" -v program="$program" -v spooled="$spooled" -v job="$job" -v copying="$copying" \
  -v bytes="$(wc -c <"$reference")" \
  'BEGIN {
     printf "%-40s %8.3f ms per run\n", "session (aimchart, " bytes " chart bytes):", program / runs / 1e6
     printf "%-40s %8.3f ms per run\n", "session through |cat > file:", spooled / runs / 1e6
     printf "%-40s %8.3f ms per run\n", "the command alone (sh -c cat > file):", job / runs / 1e6
     printf "%-40s %8.3f ms per run\n", "copy (cat, the same bytes):", copying / runs / 1e6
     printf "%-40s %8.2f\n", "ratio session / copy:", program / copying
     printf "%-40s %8.2f\n", "ratio |cat session / file session:", spooled / program
     printf "%-40s %8.3f ms per run\n", "|cat session - file session - command:", (spooled - program - job) / runs / 1e6
   }'

if command -v strace >/dev/null; then
  # -y names each descriptor's file, so the chart's writes can be told apart.
  AIMCHART_PRINTER="$work/traced.prn" strace -f -y -qq -o "$work/trace" \
    "$binary" <"$work/keys" >/dev/null
  calls=$(grep -c -v -E '^[0-9]+ +(\+\+\+|---)' "$work/trace" || true)
  chartWrites=$(grep -c -E '^[0-9]+ +(write|writev|pwrite64)\([0-9]+<[^>]*traced\.prn>' \
    "$work/trace" || true)
  echo "system calls of one session: $calls; writes to the chart file: $chartWrites" \
    "for $(wc -c <"$work/traced.prn") bytes"
fi
