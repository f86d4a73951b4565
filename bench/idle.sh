#!/usr/bin/env bash
# Idle CPU benchmark: starts the built program on a fresh profile under Xvfb (1366 x 768,
# openbox) and reads the CPU time the process spends while nothing happens, from
# /proc/<pid>/stat (utime + stime, clock ticks) and per thread from /proc/<pid>/task/*/stat,
# with each thread's exact time on a CPU from its schedstat beside it. Three
# cases: the simulated RK410 with live video frozen (Space), the same camera with a picture
# opened from a file (File -> Open Image), and no capture device at all (the start-up box
# and the device chooser answered, so the main window shows its empty live view).
# CPU time, not wall time, is what to compare on a shared machine.
# Run from the top of the checkout after a build:
#   bash bench/idle.sh [build folder] [seconds, default 10]
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-10}
program=$build/app/Corvane

if [ -z "${CORVANE_BENCH_INNER:-}" ]; then
  [ -x "$program" ] || { echo "build the program first" >&2; exit 1; }
  export CORVANE_BENCH_INNER=1
  exec bash "$top/tests/app/e2e/with-display.sh" -s 1366x768 bash "$0" "$build" "$seconds"
fi

. "$top/tests/app/e2e/x11-helpers.sh"
export QT_QPA_PLATFORM=xcb
unset CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL
ticks=$(getconf CLK_TCK)

# utime + stime in clock ticks of a /proc stat file (the name in brackets may hold spaces).
stat_ticks() { sed 's/^.*) //' "$1" 2>/dev/null | awk '{ print $12 + $13 }'; }

# Nanoseconds on a CPU and wake-ups of a thread, from its schedstat.
sched_ns() { awk '{ print $1, $3 }' "$1" 2>/dev/null; }

# "tid ticks ns wakes name" for every thread of the process.
thread_ticks() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(stat_ticks "$task/stat") $(sched_ns "$task/schedstat") $(cat "$task/comm" 2>/dev/null | tr ' ' '_')"
  done
}

# Prints the process's share of one core over $seconds and the threads that took any.
measure() {
  local label=$1 before after total
  before=$(thread_ticks "$pid")
  total=$(stat_ticks "/proc/$pid/stat")
  sleep "$seconds"
  after=$(thread_ticks "$pid")
  total=$(( $(stat_ticks "/proc/$pid/stat") - total ))
  join <(sort <<< "$before") <(sort <<< "$after") \
    | awk -v t="$total" -v s="$seconds" -v hz="$ticks" -v label="$label" -v main="$pid" '
      { ns = $7 - $3; all += ns
        if ($6 - $2 > 0 || ns > 1e6)
          row[++n] = sprintf("    %-16s tid %-8s %3d ticks %5.2f %%, on a CPU %6.1f ms, %5d wake-ups", ($1 == main ? "GUI" : $5), $1, $6 - $2, 100 * ($6 - $2) / (s * hz), ns / 1e6, $8 - $4) }
      END { printf "%-22s %3d ticks in %d s: %5.2f %% of one core (on a CPU %.2f %%)\n", label, t, s, 100 * t / (s * hz), all / (s * 1e7)
            for (i = 1; i <= n; ++i) print row[i] }'
}

# Says why it stops, with the end of the program's output.
fail() {
  echo "$1" >&2
  tail -n 20 "${tmp:-/nonexistent}/program.log" >&2 2>/dev/null
  exit 1
}

start_window_manager || fail "openbox did not start"
stopped() { [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=; }
trap 'stopped; [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null; rm -rf "${tmp:-}"' EXIT

# A fresh profile and the program started in it; $1 names the devices ("" for none).
run_fresh() {
  tmp=$(mktemp -d)
  corvane_sandbox "$tmp"
  if [ -n "$1" ]; then
    export CORVANE_SIM_DEVICES=$1 VANTACAM_SIMULATOR="devices=0"
  else
    unset CORVANE_SIM_DEVICES VANTACAM_SIMULATOR
  fi
  ( cd "$tmp" && exec "$program" ) > "$tmp/program.log" 2>&1 &
  pid=$!
  if [ -z "$1" ]; then
    window=
    answer_box "" "no box said that no capture hardware was found"
    answer_box '^Input Device$' "no device chooser"
  fi
  window=$(main_window 30000) || fail "no main window"
  wait_maximised "$window" 10000 > /dev/null 2>&1
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  # Let start-up work (thumbnails, the first frames) settle.
  sleep 3
}

echo "machine load: $(uptime | sed 's/.*load average/load average/')"

run_fresh "Telvaro 2.0MP Camera"
xdotool key space
sleep 1
measure "RK410, live frozen"
stopped
rm -rf "$tmp"

run_fresh "Telvaro 2.0MP Camera"
convert -size 1296x972 xc:gray50 "$tmp/still.jpg"
xdotool key ctrl+o
opening=$(wait_window '^Open File$' 30000 "$window") || fail "Open Image showed no dialog"
xdotool windowfocus --sync "$opening" 2>/dev/null || xdotool windowfocus "$opening"
xdotool type --delay 10 "$tmp/still.jpg"
xdotool key Return
wait_gone "$opening" 10000 || fail "the Open File dialog stayed"
sleep 1
measure "RK410, still picture"
stopped
rm -rf "$tmp"

run_fresh ""
measure "no device"
stopped
