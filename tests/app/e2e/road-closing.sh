#!/usr/bin/env bash
# Exit with the module's report window open, on a 1366 x 768 screen: the capillaroscopy
# module's case database on a small disk of its own (tmpfs) that fills up, notes typed that it
# cannot take, the report window open beside the module. The main window's close button asks
# about the notes in a box the window manager stacks above the report window, with Close (the
# answer that keeps them) holding the focus. Escape stays: the report window is still open and
# the Database menu's New Case still opens its dialog. Asked again, SIGTERM (a logout) ends
# the program with exit code 0. After a restart the same question answered with Return ends
# it with 0; the notes are kept in the profile's file throughout, owner only.
# Usage: road-closing.sh PROGRAM OUTDIR (mounting the small disk needs root: exit 77 without)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
road_on_display 1366x768 "$@"
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
road_begin closing "$2"
export CORVANE_SIM_DEVICES="5MP Camera"
dbdir="$HOME/Documents/CorvaneDatabase"
db="$dbdir/CorvaneData.dbb2"
kept_file="$XDG_CONFIG_HOME/Telvaro/CorvaneKeptTexts.json"
mkdir -p "$dbdir"
if ! mount -t tmpfs -o size=8m tmpfs "$dbdir" 2>/dev/null; then
  echo "SKIP: mounting a small disk needs root"
  exit 77
fi
trap 'umount -l "$dbdir" 2>/dev/null; road_end' EXIT

# Sets $left to the module dock's left edge (window coordinates), where its picture list
# starts; $1 says when, in failures.
module_left() {
  wait_module_width "$1"
  left=$((WIDTH - list - 3))
}
# The module's File menu, its last entry "Create Examination Report": the report window.
open_report() {
  module_left "$1"
  open_menu "$window" $((left + 20)) 94 20000 || fail "the module's File menu did not open $1"
  xdotool key Up Return
  report=$(wait_window '^Create Report$' 30000 "$window") || fail "no report window $1"
}
# The main window's close button (the window manager's), and the question it asks about the
# notes: on top of everything, above the report window, Close holding the focus.
close_asks() {
  xdotool mousemove $((WIDTH - 10)) 9 click 1
  question=$(wait_window '^Exit Corvane$' 30000 "$window") || fail "the close asked nothing $1"
  sleep 0.5
  on_top "$question" || fail "the question is not on top $1: $(stacking_order | tr '\n' ' ')"
  stacked_above "$question" "$report" || fail "the question is under the report window $1"
  focus_window "$question"
}
notes_kept() {
  grep -q 'Seen on a full disk' "$kept_file" || fail "the notes are not kept for the next start $1"
  [ "$(stat -c %a "$kept_file")" = 600 ] || fail "the kept notes are readable by others: $(stat -c %a "$kept_file")"
}

road_start
client_area "$window"
open_module 1
type_new_case "$window" Ingrid Halvorsen IH-1968-042 14 Mar 1968 || fail "no case"
case_id=$(wait_db "$db" "SELECT id FROM cases WHERE idNumber = 'IH-1968-042';" '^[0-9]+$' 30000) \
  || fail "the case is not in the database"
open_report "with the case open"
# The disk full, the Notes tab beside the module, and notes typed into its Notes field.
head -c 16m /dev/zero > "$dbdir/filler" 2> /dev/null
click_at "$window" $((left - 16)) 355
sleep 0.5
click_at "$window" $(((left + WIDTH) / 2)) 570
xdotool type --delay 20 "Seen on a full disk"
sleep 1

close_asks "with the report window open"
shot question
# The focus is on Close: the box's default button shows it with its frame; Escape stays.
xdotool key Escape
wait_gone "$question" 10000 || fail "the question stayed after Escape"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Escape ended the program"
stacking_order | grep -qx "$report" || fail "the report window went with Escape"
notes_kept "after Escape"
# The module is still open and its Database menu offered: New Case opens its dialog. The
# report window is moved aside from the menu first, as a user drags it.
xdotool windowmove "$report" 700 200
sleep 0.5
open_menu "$window" 392 10 20000 || fail "the Database menu did not open after Escape"
xdotool key Down Return
add=$(wait_window '^Add Case$' 30000 "$window") || fail "New Case opened no dialog after Escape"
focus_window "$add"
xdotool key Escape
wait_gone "$add" 10000 || fail "the Add Case dialog stayed after Escape"

# Asked again, and a logout while it is open: the program ends, asking nothing more.
close_asks "a second time"
kill -TERM "$pid"
wait_exit "$pid" 30000 || fail "SIGTERM while the question was open did not end the program within 30 s"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after SIGTERM"
pid=
notes_kept "after SIGTERM"

# Started again, the case opened from the case manager (the disk still full), the report
# window open: Return on the question keeps the notes and ends the program.
road_start
client_area "$window"
open_menu "$window" 392 10 20000 || fail "the Database menu did not open after the restart"
xdotool key Down Return
manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager after the restart"
click_at "$manager" 100 85
click_at "$manager" 555 65
wait_no_window '^Case Manager$' 30000 || fail "the case did not open after the restart"
sleep 1
open_report "after the restart"
close_asks "after the restart"
xdotool key Return
wait_exit "$pid" 30000 || fail "Return on the question did not end the program within 30 s"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after Return"
pid=
notes_kept "after Return"
[ "$(case_db "$db" "SELECT count(*) FROM report WHERE caseId = $case_id AND data LIKE '%Seen on a full disk%';")" = 0 ] \
  || fail "the full disk's database holds the notes"
echo "case $case_id: Escape stayed with the report window, SIGTERM and Return ended with 0, the notes kept"
