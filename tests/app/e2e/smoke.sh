#!/usr/bin/env bash
# End-to-end smoke run: the built program under Xvfb, driven from outside as a user
# would (xdotool: keys, clicks, the File menu's Exit). Usage: smoke.sh PROGRAM OUTDIR [LANGUAGE]
# LANGUAGE is the stored interface language's index (default 0, English).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 out=$2 language=${3:-0}

if [ -z "${CORVANE_SMOKE_INNER:-}" ]; then
  export CORVANE_SMOKE_INNER=1
  exec bash "$here/with-display.sh" bash "$0" "$@"
fi

. "$here/x11-helpers.sh"
fail() { echo "FAIL: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
corvane_sandbox "$tmp" "$language"
export QT_QPA_PLATFORM=xcb
export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera;Generic Webcam"
# bars: the centre of the cropped live picture is not one colour
export VANTACAM_SIMULATOR="devices=0;waits=0;scene=bars"
unset CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL

# A destination folder with three pictures, chosen in the tree at start-up.
pictures="$tmp/pictures"
mkdir -p "$pictures" "$out"
for colour in red green blue; do convert -size 64x48 "xc:$colour" "$pictures/$colour.jpg"; done
printf '[MainWindow]\nfolder=%s\n' "$pictures" >> "$XDG_CONFIG_HOME/Telvaro/Corvane.ini"

start=$(now_ms)
# A file-size limit set on the running program (prlimit) stands for a nearly full disk; the
# program must meet it as a failed write, not as the signal that would end it.
trap '' XFSZ
"$program" > "$out/smoke-program.log" 2>&1 &
pid=$!
window=$(main_window 30000) || fail "no main window within 30 s"
echo "start-up to the main window: $(( $(now_ms) - start )) ms"
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"

focus_window "$window"
xdotool mousemove --window "$window" 300 300 click 1
xdotool key --window "$window" Escape
# freeze and resume the live picture, then F2
xdotool key --window "$window" space
sleep 0.3
xdotool key --window "$window" space
xdotool key --window "$window" F2
sleep 1

shot="$out/smoke-screen.png"
import -window root "$shot" || fail "no screenshot"
colours=$(identify -format %k "$shot")
[ "$colours" -gt 1 ] || fail "the screen is blank ($colours colour)"
echo "screenshot: $shot ($colours colours)"
# The live view in the middle of the window shows the camera's picture.
eval "$(xdotool getwindowgeometry --shell "$window")"
live=$(convert "$shot" -crop "$((WIDTH / 4))x$((HEIGHT / 4))+$((X + WIDTH * 3 / 8))+$((Y + HEIGHT * 3 / 8))" +repage \
  -format %k info:)
[ "$live" -gt 1 ] || fail "the live view is one colour"

# Return on the message box without a title that the step before brought up.
answer_untitled_box() {
  local box
  box=$(wait_untitled_box 10000) || fail "$1"
  focus_window "$box"
  xdotool key Return
  wait_gone "$box" 10000 || fail "the box stayed after Return"
}
if [ "$language" = 0 ]; then
  # F11 on a nearly full disk: the box says the picture was not saved and nothing cut is
  # left in the folder; with room again the snapshot and its results file are whole.
  listing=$(ls "$pictures")
  prlimit --pid "$pid" --fsize=4096:unlimited || fail "no file-size limit for the program"
  focus_window "$window"
  xdotool key F11
  answer_untitled_box "a snapshot on a full disk brought no box"
  [ "$(ls "$pictures")" = "$listing" ] || fail "a refused snapshot left [$(ls "$pictures")]"
  prlimit --pid "$pid" --fsize=unlimited:unlimited || fail "the file-size limit stayed"
  focus_window "$window"
  xdotool key F11
  snapshot=""
  for _ in $(seq 1 100); do
    snapshot=$(ls "$pictures"/*-T*.txt 2>/dev/null | head -n1)
    [ -n "$snapshot" ] && break
    sleep 0.1
  done
  [ -n "$snapshot" ] || fail "with room F11 stored no snapshot"
  identify "${snapshot%.txt}.jpg" > /dev/null 2>&1 || fail "the snapshot is no whole picture"

  # A FIFO named like a picture's results file: Open Image says at once that there is no
  # results file, where reading it would hold the window for good.
  convert -size 64x48 xc:yellow "$pictures/piped.jpg"
  mkfifo "$pictures/piped.txt"
  xdotool key ctrl+o
  opening=$(wait_window '^Open File$' 30000 "$window") || fail "Open Image showed no dialog"
  focus_window "$opening"
  xdotool type --delay 10 "$pictures/piped.jpg"
  xdotool key Return
  answer_untitled_box "a picture beside a FIFO brought no box"
  import -window root "$out/smoke-fifo.png" 2>/dev/null
  rm -f "$pictures/piped.txt"
fi

others=$(other_windows "$window")
[ -z "$others" ] || fail "another window is shown: $others"

# Close as a user does: "File", then Up to its last entry, "Exit Corvane", and Return.
# A loaded machine may take a while to open the menu: wait for it, clicking once more if needed.
xdotool mousemove --window "$window" 20 10 click 1
if ! wait_menu 5000; then
  xdotool mousemove --window "$window" 20 10 click 1
  wait_menu 20000 || fail "the File menu did not open"
fi
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
[ ! -e "$XDG_RUNTIME_DIR/Corvane_IS_RUNNING.lock" ] || fail "the single-instance lock is left behind"
ini="$XDG_CONFIG_HOME/Telvaro/Corvane.ini"
grep -q '^geometry=' "$ini" || fail "the settings lack MainWindow/geometry after the close"
grep -qx "folder=$pictures/" "$ini" || fail "MainWindow/folder is not the chosen folder after the close"
grep -qx 'Item%20Thickness=2.5' "$ini" || fail "the first-start defaults were not written"
grep -qx 'Device%20Name=Telvaro 2.0MP Camera' "$ini" || fail "Device/Device Name is not the detected camera"
awk '/^\[/{g=$0} g=="[Capillaroscopy]" && $0=="initiated=true"{f=1} END{exit !f}' "$ini" \
  || fail "the detected category is not marked initiated"
echo "closed with exit code 0"

