#!/usr/bin/env bash
# Runs a command on an Xvfb display of its own and stops the server afterwards. Xvfb picks
# a free display number itself (-displayfd), so runs started together never share a display
# or race for one. Usage: with-display.sh [-s WIDTHxHEIGHT] COMMAND [ARGS...]
set -uo pipefail
size=1280x1024
if [ "${1:-}" = "-s" ]; then
  size=$2
  shift 2
fi
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numberfile" 2>/dev/null &
server=$!
stop() { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$numberfile"; }
trap stop EXIT
for _ in $(seq 1 300); do
  grep -q '^[0-9]\+$' "$numberfile" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
number=$(head -n1 "$numberfile")
[ -n "$number" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY XAUTHORITY
"$@"
