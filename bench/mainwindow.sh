#!/usr/bin/env bash
# Runs bench_mainwindow as a user sees the program: on a 1366 x 768 Xvfb screen of its own
# with a window manager (openbox), which maximises the main window. Run from the top of the
# checkout after a build: bash bench/mainwindow.sh [build folder] [line counts ...]
# CORVANE_BENCH_WRAP puts a command before it, as: CORVANE_BENCH_WRAP="valgrind
# --tool=callgrind --collect-atstart=no" CORVANE_BENCH_COLLECT=drag CORVANE_BENCH_PACE=40
# CORVANE_BENCH_BEFORE=<another build folder> runs that build first and this one next, then
# prints each figure of both and the ratio; a figure the other build lacks shows as "-". Of a
# build whose benchmark prints no "figure" lines, the figures of its summary lines are taken.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true

# The "figure <what> <ms>" lines of a run, or, of an older benchmark, those of its summaries.
figures() {
  if grep -q '^figure ' "$1"; then
    grep '^figure ' "$1" | cut -d' ' -f2-
    return
  fi
  awk '
    /^empty picture / { key = "n0" }
    /^[0-9]+ lines (inside|over) / { key = "n" $1 }
    key != "" {
      if (match($0, /one more line [0-9.]+ ms/)) { split(substr($0, RSTART, RLENGTH), w, " "); print key ".line", w[4] }
      if (match($0, /release [0-9.]+ ms/)) { split(substr($0, RSTART, RLENGTH), w, " "); print key ".lineRelease", w[2] }
      if (match($0, /whole repaint [0-9.]+ ms/)) { split(substr($0, RSTART, RLENGTH), w, " "); print key ".repaintKept", w[3] }
      if (match($0, /zoom step [0-9.]+ ms/)) { split(substr($0, RSTART, RLENGTH), w, " "); print key ".zoom", w[3] }
      if (match($0, /restore from minimised [0-9.]+ ms/)) { split(substr($0, RSTART, RLENGTH), w, " "); print key ".restore", w[4] }
      key = ""
    }' "$1"
}

if [ -z "${CORVANE_BENCH_INNER:-}" ] && [ -n "${CORVANE_BENCH_BEFORE:-}" ]; then
  before=$CORVANE_BENCH_BEFORE
  runs=$(mktemp -d)
  trap 'rm -rf "$runs"' EXIT
  echo "== before: $before"
  CORVANE_BENCH_BEFORE= bash "$0" "$before" "$@" | tee "$runs/before" || exit 1
  echo "== after: $build"
  CORVANE_BENCH_BEFORE= bash "$0" "$build" "$@" | tee "$runs/after" || exit 1
  figures "$runs/before" > "$runs/before.fig"
  figures "$runs/after" > "$runs/after.fig"
  echo "== GUI-thread CPU medians, ms: before, after, after / before"
  awk '
    FNR == NR { before[$1] = $2; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } next }
    { after[$1] = $2; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
    END {
      for (i = 1; i <= n; ++i) {
        k = order[i]
        b = (k in before) ? before[k] : "-"
        a = (k in after) ? after[k] : "-"
        r = (b != "-" && a != "-" && b + 0 > 0) ? sprintf("%.2f", a / b) : "-"
        printf "%-22s %10s %10s %8s\n", k, b, a, r
      }
    }' "$runs/before.fig" "$runs/after.fig"
  exit 0
fi

if [ -z "${CORVANE_BENCH_INNER:-}" ]; then
  [ -x "$build/bench/bench_mainwindow" ] || { echo "build the benchmarks first" >&2; exit 1; }
  export CORVANE_BENCH_INNER=1
  exec bash "$top/tests/app/e2e/with-display.sh" -s 1366x768 bash "$0" "$build" "$@"
fi

. "$top/tests/app/e2e/x11-helpers.sh"
start_window_manager || { echo "openbox did not start" >&2; exit 1; }
QT_QPA_PLATFORM=xcb ${CORVANE_BENCH_WRAP:-} "$build/bench/bench_mainwindow" "$@"
status=$?
kill "$wm_pid" 2>/dev/null
exit $status
