#!/usr/bin/env bash
# The program on a 1366 x 768 screen with a window manager (openbox), in each of the nine
# interface languages, one start per language: the main window maximised, with the live
# picture running and the Polygon tool (the longest hint) chosen, then not maximised, then
# maximised again with a module opened from the Database menu, a new case made in it and
# each of its tabs brought forward. Each time the whole window, status bar included, lies
# on the screen. A start opens one module, so the modules take turns over the languages:
# each is opened in two or three (the combined one in Japanese, whose script is tallest).
# In English and German the main window and the RK410's properties window are kept as
# screenshots in OUTDIR/<language>/, in English also the window with a case of a long name
# open and the module's header; each module's window in the first language that opens it.
# Usage: fit.sh PROGRAM OUTDIR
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

mkdir -p "$out"
start_window_manager || fail "openbox did not start"
export QT_QPA_PLATFORM=xcb
export VANTACAM_SIMULATOR="devices=0;waits=0;scene=bars"
unset CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL

# Tool bars hold icons only, so these places are the same in every language (window
# coordinates): "Polygon" on the Measurements bar, "Device Properties" on the File bar.
polygon="147 43"
properties="673 43"

# True when the window's frame, title bar and borders included, lies on the screen.
frame_on_screen() {
  local x y w h
  read -r x y w h <<< "$(frame_geometry "$1")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] && [ $((y + h)) -le "$screen_height" ]
}

# Says where the window's frame is and fails when it leaves the screen; a window the program
# is still fitting (after the window manager drew its frame) gets up to 3 s.
on_screen() {
  local window=$1 what=$2 x y w h start
  start=$(now_ms)
  until frame_on_screen "$window"; do
    [ $(( $(now_ms) - start )) -lt 3000 ] || break
    sleep 0.1
  done
  read -r x y w h <<< "$(frame_geometry "$window")"
  echo "$what: frame ${w}x${h} at $x,$y"
  frame_on_screen "$window" || { echo "$what: the frame (${w}x${h} at $x,$y) leaves the screen" >&2; return 1; }
}

# A window of its own opens over the middle of the main window, not in the screen's corner
# over the main window's menu bar: the centres of the two frames meet, and it is on the screen.
# The window manager maps it where it likes first: up to 3 s to be moved there.
over_main_window() {
  local dialog=$1 what=$2 x y w h mx my mw mh dx dy start
  on_screen "$dialog" "$what" || return 1
  start=$(now_ms)
  while :; do
    read -r x y w h <<< "$(frame_geometry "$dialog")"
    read -r mx my mw mh <<< "$(frame_geometry "$window")"
    dx=$(( (x + w / 2) - (mx + mw / 2) )) dy=$(( (y + h / 2) - (my + mh / 2) ))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && return 0
    [ $(( $(now_ms) - start )) -lt 3000 ] || break
    sleep 0.1
  done
  echo "$what: the frame (${w}x${h} at $x,$y) is not over the middle of the main window ($mw x $mh at $mx,$my)" >&2
  return 1
}

# Starts the program in a fresh profile in the language given and sets $window, maximised;
# a second argument names a function that seeds the profile first.
start() {
  tmp=$(mktemp -d)
  corvane_sandbox "$tmp" "$1"
  [ -n "${2:-}" ] && "$2"
  "$program" > "$tmp/program.log" 2>&1 &
  pid=$!
  window=$(main_window 30000) || fail "language $1: no main window within 30 s"
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  sleep 1
}

# Closes the main window as the window manager's close button does.
stop() {
  wmctrl -i -c "$window"
  wait_exit "$pid" 30000 || fail "$1: the program did not end within 30 s of the close"
  [ "$exit_code" -eq 0 ] || fail "$1: exit code $exit_code"
  pid=""
  rm -rf "$tmp"
}

# English only: the industrial module with a new case of a 300-character name, typed as a
# user does; the backup offer that the opening shows opens over the main window. The window
# stays within the screen; the module's header is kept as a screenshot.
open_long_case() {
  local window=$1 name x y w h offer
  name="Long $(printf 'N%.0s' $(seq 1 295))"
  open_menu "$window" 392 10 || { echo "the Database menu did not open" >&2; return 1; }
  xdotool key Down Down Down Return
  offer=$(wait_window '^Backup Database File$' 30000 "$window") || { echo "no backup offer" >&2; return 1; }
  over_main_window "$offer" "the backup offer" || return 1
  answer_backup_offer "$window" || return 1
  type_new_case "$window" "$name" "ID-1" "Works" "Jo" || return 1
  sleep 2
  on_screen "$window" "with the case open" || return 1
  read -r x y w h <<< "$(client_geometry "$window")"
  window_shot "$window" "$out/en/main-window-case.png"
  import -window root -crop "420x80+$((x + w - 420))+$((y + 70))" +repage "$out/en/module-header.png"
}

# English only, with the case open: the inspection report (the module's File → "Create
# Report") on the 768 px screen. Its frame lies on the screen, and its menu bar stays above
# the page scrolled to its foot, where File → "Save Report" is still at hand. The window at
# the top and at the foot is kept as screenshots.
report_in_reach() {
  local x y w h report
  read -r x y w h <<< "$(client_geometry "$window")"
  open_menu "$window" $((w - 440)) 94 || { echo "the module's File menu did not open" >&2; return 1; }
  xdotool key Down Down Return
  report=$(wait_window '^Create Report$' 30000 "$window") || { echo "no report window" >&2; return 1; }
  sleep 1
  on_screen "$report" "the report window" || return 1
  window_shot "$report" "$out/en/report-top.png"
  # The scroll bar's trough near its foot: a page at a time.
  read -r x y w h <<< "$(client_geometry "$report")"
  for _ in 1 2 3 4 5 6; do
    click_at "$report" $((w - 4)) $((h - 30))
    sleep 0.2
  done
  window_shot "$report" "$out/en/report-foot.png"
  [ "$(compare -metric AE "$out/en/report-top.png" "$out/en/report-foot.png" null: 2>&1 | cut -d' ' -f1)" != 0 ] \
    || { echo "the report's page did not scroll" >&2; return 1; }
  open_menu "$report" 20 11 5000 || { echo "the report's menu bar is out of reach at the page's foot" >&2; return 1; }
  xdotool key Escape
  sleep 0.3
  wmctrl -i -c "$report"
  wait_gone "$report" 10000
}

# The window that is neither the main window nor the one given second; empty after the
# time-out (ms). Titles are translated, so windows are told apart by their ids.
new_window() {
  local timeout=$1 except=${2:-} start id
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    for id in $(xdotool search --onlyvisible --maxdepth "${window_depth:-1}" --name '.' 2>/dev/null); do
      [ "$id" = "$window" ] || [ "$id" = "$except" ] || { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# The case manager, known by its fixed size (640 x 320) in every language; a message on the
# way (a gauge that is not there) is answered with Return.
case_manager() {
  local id w h
  for _ in $(seq 1 20); do
    id=$(new_window 30000) || return 1
    read -r _ _ w h <<< "$(client_geometry "$id")"
    [ "$w" = 640 ] && [ "$h" = 320 ] && { echo "$id"; return 0; }
    xdotool windowfocus "$id" 2>/dev/null
    xdotool key Return
    sleep 0.5
  done
  return 1
}

# The module's database offered its backup today already: the opening shows the case manager.
offered_today() {
  local today
  today=$(( 10#$(date +%Y) * 365 + 10#$(date +%m) * 30 + 10#$(date +%d) ))
  printf '[database]\nCorvaneData=%s\ndermoDatabase=%s\nindustryDatabase=%s\nXYZDatabase=%s\n' \
    "$today" "$today" "$today" "$today" >> "$XDG_CONFIG_HOME/Telvaro/Corvane.ini"
}

# The Database menu's module entry (1 capillaroscopy, 2 combined, 3 inspection, 4 XYZ), from
# the keyboard: the menu titles' places differ between languages. Alt goes to the menu bar
# on its first menu; two steps left (past "Help", the last) open the Database menu on its
# first enabled entry (the case entries wait for a module). A disabled menu is skipped, so
# counting from the left would not do.
# Then "New Case" in the case manager and the new case's fields (Tab between them, a second
# Tab past the gender).
open_case() {
  local entry=$1 manager add
  focus_window "$window"
  xdotool key alt
  sleep 0.3
  xdotool key Left Left Down
  wait_menu 10000 || return 1
  [ "$entry" -gt 1 ] && xdotool key $(printf 'Down %.0s' $(seq 2 "$entry"))
  xdotool key Return
  manager=$(case_manager) || { echo "no case manager" >&2; return 1; }
  for _ in 1 2 3; do
    click_at "$manager" 556 105
    add=$(new_window 10000 "$manager") && break
  done
  [ -n "$add" ] || { echo "New Case opened no dialog" >&2; return 1; }
  focus_window "$add"
  case $entry in
    1) xdotool type --delay 20 "Ingrid"; xdotool key Tab; xdotool type --delay 20 "Halvorsen"
       xdotool key Tab; xdotool type --delay 20 "IH-1" ;;
    2) xdotool type --delay 20 "Anna"; xdotool key Tab; xdotool type --delay 20 "Berg"
       xdotool key Tab Tab; xdotool type --delay 20 "512"
       # Japanese writes dates year first: the date boxes stand, and take Tab, in that order.
       if [ "$language" = 5 ]; then
         for part in 1984 10 7; do xdotool key Tab; xdotool type --delay 20 "$part"; done
       fi ;;
    *) xdotool type --delay 20 "Bracket"; xdotool key Tab; xdotool type --delay 20 "B-1"
       xdotool key Tab; xdotool type --delay 20 "Works"; xdotool key Tab; xdotool type --delay 20 "Jo" ;;
  esac
  xdotool key Return
  sleep 2
}

# The combined module's other tab, from the keyboard (tab titles differ in width between
# languages): Ctrl+Tab from the picture list at the dock's foot.
next_tab() {
  local x y w h
  read -r x y w h <<< "$(client_geometry "$window")"
  click_at "$window" $((w - 176)) $((h - 80))
  sleep 0.3
  xdotool key ctrl+Tab
  sleep 1.5
}

# The module each language opens: 1 capillaroscopy, 2 combined, 3 inspection (English: a
# case of a long name), 4 XYZ.
modules=(3 2 1 4 3 2 1 4 2)
names=(viewer capillaroscopy combined inspection xyz)
shown=" "

for language in 0 1 2 3 4 5 6 7 8; do
  case $language in 0) shots=$out/en ;; 3) shots=$out/de ;; *) shots="" ;; esac
  entry=${modules[$language]}
  what="language $language"
  # The clinical modules take the portable 5 MP device without asking for another.
  case $entry in
    1|2) export CORVANE_SIM_DEVICES="5MP Camera" ;;
    *) export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera;Generic Webcam" ;;
  esac
  # English answers the backup offer on the way to its long case; the others find the
  # offer made today already.
  if [ "$language" = 0 ]; then start "$language"; else start "$language" offered_today; fi

  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    dialog=""
    for _ in 1 2 3; do
      # shellcheck disable=SC2086
      press_at "$window" $properties
      dialog=$(wait_window '.' 5000 "$window") && break
    done
    [ -n "$dialog" ] || fail "$what: Device Properties opened no window"
    sleep 0.5
    over_main_window "$dialog" "$what, the RK410's properties" || fail "$what: the RK410's properties window"
    window_shot "$dialog" "$shots/device-properties.png"
    wmctrl -i -c "$dialog"
    sleep 0.5
  fi

  # shellcheck disable=SC2086
  press_at "$window" $polygon
  sleep 1
  on_screen "$window" "$what" || fail "$what, maximised"
  [ -n "$shots" ] && window_shot "$window" "$shots/main-window.png"
  wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
  sleep 1
  on_screen "$window" "$what, not maximised" || fail "$what, not maximised"
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  sleep 1

  what="$what, ${names[$entry]} module"
  if [ "$language" = 0 ]; then
    open_long_case "$window" || fail "opening a case with a long name"
    report_in_reach || fail "the report window"
  else
    open_case "$entry" || fail "$what: opening a case"
    on_screen "$window" "$what" || fail "$what"
    # Stored day first, whatever order the dialog showed.
    if [ "$language" = 5 ]; then
      wait_db "$HOME/Documents/CorvaneDatabase/dermoDatabase.dbb2" "SELECT birthDate FROM cases;" '7-10-1984' 20000 \
        > /dev/null || fail "$what: the date of birth typed year first is not stored as 7-10-1984"
    fi
  fi
  first=""
  case $shown in *" $entry "*) ;; *) first=1 shown="$shown$entry " ;; esac
  [ -n "$first" ] && window_shot "$window" "$out/module-${names[$entry]}.png"
  if [ "$entry" = 2 ]; then
    for tab in body hand; do
      next_tab
      on_screen "$window" "$what, $tab map" || fail "$what, $tab map"
      [ -n "$first" ] && window_shot "$window" "$out/module-combined-$tab.png"
    done
  fi
  stop "$what"
done
kill "$wm_pid" 2>/dev/null
echo "the main window and the modules fit the screen in all nine languages"
