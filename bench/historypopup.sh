#!/usr/bin/env bash
# Runs bench_historypopup as a user sees the program: on a 1366 x 768 Xvfb screen of its own
# with a window manager (openbox). Run from the top of the checkout after a build:
# bash bench/historypopup.sh [build folder]
# CORVANE_BENCH_RUNS rounds (default 3); CORVANE_BENCH_BEFORE=<another build folder> runs that
# build's benchmark in turn with this one in each round and prints both medians and their
# ratio: the machine's swings hit both alike.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
before=${CORVANE_BENCH_BEFORE:-}
runs=${CORVANE_BENCH_RUNS:-3}

if [ -z "${CORVANE_BENCH_INNER:-}" ]; then
  [ -x "$build/bench/bench_historypopup" ] || { echo "build the benchmarks first" >&2; exit 1; }
  [ -z "$before" ] || [ -x "$before/bench/bench_historypopup" ] || { echo "no bench_historypopup in $before/bench" >&2; exit 1; }
  export CORVANE_BENCH_INNER=1
  exec bash "$top/tests/app/e2e/with-display.sh" -s 1366x768 bash "$0" "$build"
fi

. "$top/tests/app/e2e/x11-helpers.sh"
start_window_manager || { echo "openbox did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# One run of the benchmark of build $1: its median GUI-thread milliseconds.
run_once() {
  local out
  out=$(${CORVANE_BENCH_WRAP:-} "$1/bench/bench_historypopup") || { echo "$out" >&2; return 1; }
  echo "$out" | sed "s|^|$1: |" >&2
  echo "$out" | sed -n 's/.*GUI thread \([0-9.]*\) ms.*/\1/p'
}

mine=() theirs=()
status=0
for i in $(seq "$runs"); do
  ms=$(run_once "$build") || { status=1; break; }
  mine+=( "$ms" )
  if [ -n "$before" ]; then
    ms=$(run_once "$before") || { status=1; break; }
    theirs+=( "$ms" )
  fi
done
kill "$wm_pid" 2>/dev/null
[ "$status" = 0 ] || exit 1
a=$(printf '%s\n' "${mine[@]}" | median)
echo "history popup, GUI thread CPU, median of $runs runs: $a ms  [${mine[*]}]"
if [ -n "$before" ]; then
  b=$(printf '%s\n' "${theirs[@]}" | median)
  echo "before ($before): $b ms  [${theirs[*]}]"
  awk -v a="$a" -v b="$b" 'BEGIN { printf "history popup, this build over the one before: %.2f\n", a / b }'
fi
