#!/usr/bin/env bash
# Start-up benchmark: launches the built program five times under one Xvfb with no camera
# and reports the median milliseconds from process start to the main window shown (mapped
# on the screen, as bench_mapwait sees it happen), and from the close request to the
# process's exit. Run from the top of the checkout after a build:
# bash bench/startup.sh [build folder] [language index, default 0 (English)]
# CORVANE_BENCH_BEFORE=<another build folder> starts that build's program in turn with this
# one, each start beside the other's, and prints both medians and their ratio: the machine's
# swings hit both alike.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
language=${2:-0}
before=${CORVANE_BENCH_BEFORE:-}
wmclose=$build/tests/app/e2e/corvane_wmclose
mapwait=$build/bench/bench_mapwait
runs=${CORVANE_BENCH_RUNS:-5}

if [ -z "${CORVANE_BENCH_INNER:-}" ]; then
  [ -x "$build/app/Corvane" ] && [ -x "$wmclose" ] && [ -x "$mapwait" ] || { echo "build the program, the tests and the benchmarks first" >&2; exit 1; }
  [ -z "$before" ] || [ -x "$before/app/Corvane" ] || { echo "no program in $before/app" >&2; exit 1; }
  export CORVANE_BENCH_INNER=1
  # A desktop session has a D-Bus session bus, which Qt's accessibility asks at the first
  # window; without one, the bus library spends milliseconds trying to start one.
  session=()
  command -v dbus-run-session > /dev/null && session=(dbus-run-session --)
  exec bash "$top/tests/app/e2e/with-display.sh" "${session[@]}" bash "$0" "$build" "$language"
fi

. "$top/tests/app/e2e/x11-helpers.sh"
export QT_QPA_PLATFORM=xcb
export CORVANE_SIM_DEVICES="Generic Webcam"
unset VANTACAM_SIMULATOR CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start of the program $1 on a fresh profile: prints the milliseconds to the main window
# shown and from the close to the exit.
start_once() {
  local program=$1 tmp runtime shownfile waiter start pid window mapped close shown
  tmp=$(mktemp -d)
  corvane_sandbox "$tmp" "$language"
  # A desktop session's runtime folder is in memory (/run/user/<uid>), not on the disk.
  if [ -d /dev/shm ] && runtime=$(mktemp -d /dev/shm/corvane-runtime.XXXXXX); then
    export XDG_RUNTIME_DIR=$runtime
  fi
  printf '[General]\ndeviceName=Generic Webcam\n' >> "$tmp/config/Telvaro/Corvane.ini"
  shownfile=$tmp/shown
  "$mapwait" 30000 > "$shownfile" &
  waiter=$!
  until grep -q ready "$shownfile" 2>/dev/null; do sleep 0.01; done
  start=$(now_ms)
  "$program" > /dev/null 2>&1 &
  pid=$!
  if ! wait "$waiter"; then
    echo "$program: no main window" >&2; kill "$pid"; rm -rf "$tmp" "$XDG_RUNTIME_DIR"; return 1
  fi
  read -r window mapped < <(tail -n 1 "$shownfile")
  shown=$(( mapped - start ))
  sleep 0.5
  close=$(now_ms)
  "$wmclose" "$window"
  wait_exit "$pid" 30000 || { echo "$program: no exit after the close" >&2; kill "$pid"; rm -rf "$tmp" "$XDG_RUNTIME_DIR"; return 1; }
  echo "$shown $(( $(now_ms) - close ))"
  rm -rf "$tmp" "$XDG_RUNTIME_DIR"
}

shown=() closed=() shownBefore=() closedBefore=()
for i in $(seq "$runs"); do
  read -r s c < <(start_once "$build/app/Corvane") || exit 1
  [ -n "${s:-}" ] || exit 1
  shown+=( "$s" ) closed+=( "$c" )
  if [ -n "$before" ]; then
    read -r s c < <(start_once "$before/app/Corvane") || exit 1
    [ -n "${s:-}" ] || exit 1
    shownBefore+=( "$s" ) closedBefore+=( "$c" )
  fi
done
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
shownMedian=$(printf '%s\n' "${shown[@]}" | median)
echo "language $language: start-up to the main window (median of $runs): $shownMedian ms  [${shown[*]}]"
echo "close to exit (median of $runs): $(printf '%s\n' "${closed[@]}" | median) ms  [${closed[*]}]"
if [ -n "$before" ]; then
  beforeMedian=$(printf '%s\n' "${shownBefore[@]}" | median)
  echo "before ($before): start-up to the main window $beforeMedian ms  [${shownBefore[*]}]"
  echo "before: close to exit $(printf '%s\n' "${closedBefore[@]}" | median) ms  [${closedBefore[*]}]"
  awk -v a="$shownMedian" -v b="$beforeMedian" 'BEGIN { printf "start-up, this build over the one before: %.2f\n", a / b }'
fi
