#!/usr/bin/env bash
# End-to-end smoke run: the built program under Xvfb, driven from outside as a user
# would (xdotool, a window manager's close message). Usage: smoke.sh PROGRAM WMCLOSE OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 wmclose=$2 out=$3

if [ -z "${CORVANE_SMOKE_INNER:-}" ]; then
  export CORVANE_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

. "$here/x11-helpers.sh"
fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
corvane_sandbox "$tmp"
export QT_QPA_PLATFORM=xcb
export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera;Generic Webcam"
export VANTACAM_SIMULATOR="devices=0;waits=0;scene=card"
unset CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL

# A destination folder with three pictures, chosen in the tree at start-up.
pictures="$tmp/pictures"
mkdir -p "$pictures"
for colour in red green blue; do convert -size 64x48 "xc:$colour" "$pictures/$colour.jpg"; done
printf '[MainWindow]\nfolder=%s\n' "$pictures" >> "$XDG_CONFIG_HOME/Telvaro/Corvane.ini"

start=$(now_ms)
"$program" > "$out/smoke-program.log" 2>&1 &
pid=$!
window=$(main_window 30000) || fail "no main window within 30 s"
echo "start-up to the main window: $(( $(now_ms) - start )) ms"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"

xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool mousemove --window "$window" 300 300 click 1
xdotool key --window "$window" Escape
sleep 0.5

shot="$out/smoke-screen.png"
import -window root "$shot" || fail "no screenshot"
colours=$(identify -format %k "$shot")
[ "$colours" -gt 1 ] || fail "the screen is blank ($colours colour)"
echo "screenshot: $shot ($colours colours)"

others=$(other_windows "$window")
[ -z "$others" ] || fail "another window is shown: $others"

"$wmclose" "$window" || fail "could not send the close message"
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of the close"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
[ ! -e "$XDG_RUNTIME_DIR/Corvane_IS_RUNNING.lock" ] || fail "the single-instance lock is left behind"
ini="$XDG_CONFIG_HOME/Telvaro/Corvane.ini"
grep -q '^geometry=' "$ini" || fail "the settings lack MainWindow/geometry after the close"
grep -qx "folder=$pictures/" "$ini" || fail "MainWindow/folder is not the chosen folder after the close"
grep -qx 'Item%20Thickness=2.5' "$ini" || fail "the first-start defaults were not written"
echo "closed with exit code 0"

