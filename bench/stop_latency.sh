#!/usr/bin/env bash
# How long the built program takes to end after SIGTERM: at a key wait (keys
# from a pipe that stays open and sends nothing), and while its screen output
# is blocked (a pipe that is full and never read). Prints the median and the
# largest time of RUNS stops (default 20) for each.
#   bench/stop_latency.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${RUNS:-20}
binary=$build/aimchart
[ -x "$binary" ] || { echo "no program at $binary; build it first (make build)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/keys" "$work/screen"
# Held open for reading and writing, so neither pipe ever ends.
exec 3<>"$work/keys" 4<>"$work/screen"

nanoseconds() { date +%s%N; }

# stop OUTPUT: the milliseconds from SIGTERM to the end of one run.
stop() {
  AIMCHART_PRINTER=/dev/null "$binary" <"$work/keys" >"$1" 2>/dev/null &
  local pid=$!
  sleep 0.3
  local start
  start=$(nanoseconds)
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 143 ] || { echo "the program ended with status $status, not 143" >&2; exit 1; }
  echo $((($(nanoseconds) - start) / 1000))
}

report() {
  sort -n | awk -v what="$1" '{ t[NR] = $1 } END {
    printf "%-36s median %7.2f ms, largest %7.2f ms (%d stops)\n", what, t[int((NR + 1) / 2)] / 1000, t[NR] / 1000, NR }'
}

for ((i = 0; i < runs; i++)); do stop /dev/null; done | report "SIGTERM at a key wait:"
for ((i = 0; i < runs; i++)); do
  # Whatever the run before left in the pipe is taken out, then it is filled.
  timeout 0.2 cat <&4 >/dev/null || true
  dd if=/dev/zero of="$work/screen" bs=65536 count=1 oflag=nonblock 2>/dev/null || true
  stop "$work/screen"
done | report "SIGTERM with the screen blocked:"
