#!/usr/bin/env bash
# Runs bench_mainwindow as a user sees the program: on a 1366 x 768 Xvfb screen of its own
# with a window manager (openbox), which maximises the main window. Run from the top of the
# checkout after a build: bash bench/mainwindow.sh [build folder] [line counts ...]
# CORVANE_BENCH_WRAP puts a command before it, as: CORVANE_BENCH_WRAP="valgrind
# --tool=callgrind --collect-atstart=no" CORVANE_BENCH_COLLECT=drag CORVANE_BENCH_PACE=40
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true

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
