#!/usr/bin/env bash
# Folder road: the viewer, the built program under Xvfb with a window manager (openbox) on a 1366 x 768
# screen, on a fresh profile with the simulated RK410 and a destination folder shown alone as
# the tree's root, as an earlier run left them. The tree's menu: "Refresh", then "Rename
# Folder" on the root itself. The Down key moves the tree's highlight, then F11: the snapshot
# goes into the destination, not into the highlighted folder. "About Corvane" stays open while
# File, "Exit Corvane" ends the program: exit code 0, no lock left, the settings written with
# the root and the destination under the folder's new name. Usage: road-folders.sh PROGRAM OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
road_on_display 1366x768 "$@"
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
road_begin folders "$2"
export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera"

ini="$XDG_CONFIG_HOME/Telvaro/Corvane.ini"
mkdir -p "$tmp/pictures/sub"
printf '[MainWindow]\nfolder=%s\nroot=%s\n' "$tmp/pictures" "$tmp/pictures" >> "$ini"

cd "$tmp"
road_start
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 1

# The root's row, the tree's first (screen coordinates of the maximised window).
row="1168 113"
tree_menu() {
  xdotool mousemove $row click 3
  wait_menu 10000 || fail "the tree's menu did not open"
}

# "Refresh", the fourth entry.
tree_menu
xdotool key Down Down Down Down Return
sleep 0.5
# "Rename Folder", the last entry.
tree_menu
xdotool key Up Return
dialog=$(wait_window '^Rename Folder$' 20000 "$window") || fail "no Rename Folder dialog"
shot rename
xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
xdotool key ctrl+a
xdotool type "renamed"
xdotool key Return
wait_no_window '^Rename Folder$' 20000 || fail "the Rename Folder dialog stayed open"
[ -d "$tmp/renamed/sub" ] || fail "the root folder was not renamed"
shot renamed

# A click chooses the root (already the destination); Down moves the highlight onto "sub".
xdotool mousemove $row click 1
sleep 0.3
xdotool key Down
sleep 0.3
xdotool key F11
for _ in $(seq 1 100); do
  ls "$tmp"/renamed/*.jpg > /dev/null 2>&1 && break
  sleep 0.2
done
ls "$tmp"/renamed/*.jpg > /dev/null 2>&1 || fail "no snapshot in the destination folder"
[ -z "$(ls "$tmp/renamed/sub")" ] || fail "the snapshot went into the highlighted folder"

# Help, its last entry "About Corvane".
help_menu="453 10"
# shellcheck disable=SC2086
open_menu "$window" $help_menu || fail "the Help menu did not open"
xdotool key Up Return
about=$(wait_window '^About Corvane$' 20000 "$window") || fail "no About box"
shot about
# It opens over the middle of the main window, not in a corner.
eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/ABOUT_/')"
client_area "$window"
[ $(( ABOUT_X + ABOUT_WIDTH / 2 - X - WIDTH / 2 )) -lt 60 ] && [ $(( X + WIDTH / 2 - ABOUT_X - ABOUT_WIDTH / 2 )) -lt 60 ] \
  || fail "the About box opened at $ABOUT_X,$ABOUT_Y, away from the main window's middle"

# With the About box open: Help, Right to the File menu, its last
# entry "Exit Corvane".
# shellcheck disable=SC2086
open_menu "$window" $help_menu || fail "the Help menu did not open beside the About box"
xdotool key Right Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit (windows: $(other_windows "$window"))"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
pid=
[ ! -e "$XDG_RUNTIME_DIR/Corvane_IS_RUNNING.lock" ] || fail "the single-instance lock is left behind"
grep -qx "root=$tmp/renamed" "$ini" || fail "MainWindow/root is not the renamed root: $(grep '^root=' "$ini")"
grep -qx "folder=$tmp/renamed/" "$ini" || fail "MainWindow/folder is not the destination: $(grep '^folder=' "$ini")"
grep -q '^geometry=' "$ini" || fail "the settings lack MainWindow/geometry after the close"
echo "root renamed, snapshot $(basename "$(ls "$tmp"/renamed/*.jpg)"), About open at Exit; closed with exit code 0"
