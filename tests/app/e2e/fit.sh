#!/usr/bin/env bash
# The main window on a 1366 x 768 screen with a window manager, maximised, in each of the
# nine interface languages, with the live picture running and the Polygon tool (the longest
# hint) chosen: the window is no wider than the screen and lies wholly on it. In English and
# German the main window and the RK410's properties window are kept as screenshots in
# OUTDIR/<language>/; in English also the window with a case of a long name open and the
# module's header. Usage: fit.sh PROGRAM OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 out=$2
screen_width=1366 screen_height=768

if [ -z "${CORVANE_FIT_INNER:-}" ]; then
  export CORVANE_FIT_INNER=1
  exec bash "$here/with-display.sh" -s "${screen_width}x${screen_height}" bash "$0" "$@"
fi

. "$here/x11-helpers.sh"
pid=""
# A tool button takes a click only after the pointer has rested on it.
press_at() { xdotool mousemove --window "$1" "$2" "$3"; sleep 0.3; xdotool click 1; }
fail() { echo "FAIL: $*" >&2; [ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "${wm_pid:-}" 2>/dev/null; exit 1; }

start_window_manager || fail "openbox did not start"
export QT_QPA_PLATFORM=xcb
export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera;Generic Webcam"
export VANTACAM_SIMULATOR="devices=0;waits=0;scene=bars"
unset CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL

# Tool bars hold icons only, so these places are the same in every language (window
# coordinates): "Polygon" on the Measurements bar, "Device Properties" on the File bar.
polygon="147 43"
properties="673 43"

# English only: the industrial module with a new case of a 300-character name, typed as a
# user does. The window stays within the screen; the module's header is kept as a screenshot.
open_long_case() {
  local window=$1 name x y w h
  name="Long $(printf 'N%.0s' $(seq 1 295))"
  open_module 3
  type_new_case "$window" "$name" "ID-1" "Works" "Jo" || return 1
  sleep 2
  read -r x y w h <<< "$(client_geometry "$window")"
  echo "with the case open: window ${w}x${h} at $x,$y"
  [ "$w" -le "$screen_width" ] && [ "$x" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] \
    || { echo "the window (${w}x${h} at $x,$y) leaves the screen" >&2; return 1; }
  window_shot "$window" "$out/en/main-window-case.png"
  import -window root -crop "420x80+$((x + w - 420))+$((y + 70))" +repage "$out/en/module-header.png"
}

for language in 0 1 2 3 4 5 6 7 8; do
  case $language in 0) shots=$out/en ;; 3) shots=$out/de ;; *) shots="" ;; esac
  tmp=$(mktemp -d)
  corvane_sandbox "$tmp" "$language"
  "$program" > "$tmp/program.log" 2>&1 &
  pid=$!
  window=$(main_window 30000) || fail "language $language: no main window within 30 s"
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  sleep 1

  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    dialog=""
    for _ in 1 2 3; do
      # shellcheck disable=SC2086
      press_at "$window" $properties
      dialog=$(wait_window '.' 5000 "$window") && break
    done
    [ -n "$dialog" ] || fail "language $language: Device Properties opened no window"
    sleep 0.5
    window_shot "$dialog" "$shots/device-properties.png"
    wmctrl -i -c "$dialog"
    sleep 0.5
  fi

  # shellcheck disable=SC2086
  press_at "$window" $polygon
  sleep 1
  read -r X Y WIDTH HEIGHT <<< "$(client_geometry "$window")"
  echo "language $language: window ${WIDTH}x${HEIGHT} at $X,$Y"
  [ "$WIDTH" -le "$screen_width" ] || fail "language $language: the window is $WIDTH px wide"
  [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] && [ $((Y + HEIGHT)) -le "$screen_height" ] \
    || fail "language $language: the window (${WIDTH}x${HEIGHT} at $X,$Y) leaves the screen"
  [ -n "$shots" ] && window_shot "$window" "$shots/main-window.png"
  [ "$language" = 0 ] && { open_long_case "$window" || fail "opening a case with a long name"; }

  wmctrl -i -c "$window"
  wait_exit "$pid" 30000 || fail "language $language: the program did not end within 30 s of the close"
  [ "$exit_code" -eq 0 ] || fail "language $language: exit code $exit_code"
  pid=""
  rm -rf "$tmp"
done
kill "$wm_pid" 2>/dev/null
echo "the main window fits the screen in all nine languages"
