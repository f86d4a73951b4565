#!/usr/bin/env bash
# End-to-end recording run: the built program with the simulated portable 5 MP device under
# Xvfb on a fresh profile with no destination folder chosen, driven from outside as a user
# would; every wait is on what the program shows or writes, so a slow (sanitized) build passes
# it too. Record hides while the RK410 is chosen as input device and shows again back on the
# 5 MP device. The tool bar's "Record" first
# asks for a destination folder (none is chosen yet), then opens "Record Video"; F11 held down
# starts one recording, a second press stops it; two more recordings in quick succession keep
# files of their own; the title bar's close button hands the device back, and the main
# window's live picture moves again. The AVI must decode frame by frame, F11 held in the main
# window must give one snapshot, and standard error must stay empty up to that snapshot (whose
# shutter sound may find no sound server). Then in the capillaroscopy module, a recording
# ended by Escape is filed in the new case; recordings stopped at once leave nothing that is
# not a whole recording; with the case database moved away, and once the examination is
# signed, Record is refused up front.
# The 5 MP device unplugged while recording (its plug file taken away) stops the recording at
# once with a box; the file decodes to its end; the main window's snapshot is then refused
# until the device, plugged in again, is chosen again. As root, the case database and its
# recordings lie on small disks of their own (tmpfs): a recording that fills its disk stops
# with a box and is kept whole and filed, and one the full database cannot take says so.
# Unplugged for only 30 ms, the device still stops the recording with a box; the whole program
# held for 1.5 s (SIGSTOP, SIGCONT) while recording is no unplugging: the recording goes on.
# Then, started again under a window manager (openbox): while Record Video is up the minimised
# main window, restored as a task bar does, takes no keys and opens no menu; then the program
# gets SIGTERM (a logout) while recording: it ends with exit code 0, asking nothing, the
# recording is a whole file and the settings are written. Last, killed (SIGKILL, as a crash or
# a power loss does) while recording in a new case, it leaves the recording unfinished: the
# next start finishes it, and opening the case offers it for filing into its examination,
# where Return files it.
# Usage: record.sh PROGRAM AVICHECK WMCLOSE RENDERICON OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1 avicheck=$2 wmclose=$3 rendericon=$4 out=$5

if [ -z "${CORVANE_RECORD_INNER:-}" ]; then
  export CORVANE_RECORD_INNER=1
  exec bash "$here/with-display.sh" bash "$0" "$@"
fi

. "$here/x11-helpers.sh"
# Ends the program and waits until it is gone: one that still ran when its folder went would
# find its lock file gone (Qt's "Could not remove our own lock file") and go on writing into
# the log the next run reads.
stop_program() {
  [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill -CONT "$pid" 2>/dev/null
  kill "$pid" 2>/dev/null
  wait_exit "$pid" 60000 || { kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
}
fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/record-failure.png" 2>/dev/null
  stop_program
  exit 1
}

tmp=$(mktemp -d)
cleanup() {
  stop_program
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "${small_disks_mounted:-}" ] && { umount -l "$dbdir/Videos" 2>/dev/null; umount -l "$dbdir" 2>/dev/null; }
  rm -rf "$tmp"
}
trap cleanup EXIT
corvane_sandbox "$tmp"
# No destination folder chosen, as an earlier run left the profile (a fresh one has the
# pictures folder).
printf '[MainWindow]\nfolder=/\n' >> "$tmp/config/Telvaro/Corvane.ini"
export QT_QPA_PLATFORM=xcb
plug="$tmp/5mp-plugged"
touch "$plug"
export CORVANE_SIM_DEVICES="5MP Camera|scene=bars|plug=$plug;Telvaro 2.0MP Camera"
export VANTACAM_SIMULATOR="devices=0;waits=0;scene=bars"
unset CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL

videos="$tmp/videos"
mkdir -p "$videos" "$out"
errors="$out/record-stderr.log"
# The case database on a small disk, its recordings on another.
dbdir="$HOME/Documents/CorvaneDatabase"
mkdir -p "$dbdir"
small_disks=
if mount -t tmpfs -o size=8m tmpfs "$dbdir" 2>/dev/null; then
  small_disks_mounted=1
  mkdir -p "$dbdir/Videos"
  if mount -t tmpfs -o size=128m tmpfs "$dbdir/Videos" 2>/dev/null; then
    small_disks=1
  fi
fi

# Standard error holds nothing so far.
quiet() {
  [ ! -s "$errors" ] || fail "standard error $1: $(head -c 600 "$errors")"
}

# The main window's picture changes within 20 s (a sanitized build on a busy machine draws
# slowly; a stale picture never changes, however long one waits).
live_moves() {
  import -window "$window" "$tmp/a.png" || return 1
  local differing tries
  for tries in $(seq 1 20); do
    sleep 1
    import -window "$window" "$tmp/b.png" || return 1
    differing=$(compare -metric AE "$tmp/a.png" "$tmp/b.png" null: 2>&1)
    [ "${differing%% *}" != 0 ] && return 0
  done
  return 1
}

"$program" > "$out/record-program.log" 2> "$errors" &
pid=$!
window=$(main_window 30000) || fail "no main window within 30 s"
live_moves || fail "the live picture stands still after the start"
quiet "after the start"

"$rendericon" "$here/../../../resources/icons/record-video.svg" 24x24 "$tmp/record-icon.png" \
  || fail "cannot draw the Record button's icon"
SCREEN_HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
# Whether the tool bar shows "Record" (yes) or not (no) within the time-out (ms). The pointer
# is moved off the tool bar first: a button under it is drawn raised, not as its icon.
record_shown() {
  local want=$1 timeout=$2 start
  xdotool mousemove 2 $((SCREEN_HEIGHT - 2))
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    if find_icon "$tmp/record-icon.png" 24x24 > /dev/null; then
      [ "$want" = yes ] && return 0
    else
      [ "$want" = no ] && return 0
    fi
    sleep 0.2
  done
  return 1
}
# The tool bar's "Record", found by its icon once the main window shows it.
click_record() {
  local position
  record_shown yes 30000 || fail "the tool bar's Record button is not to be seen"
  position=$(find_icon "$tmp/record-icon.png" 24x24) || fail "the tool bar's Record button is not to be seen"
  xdotool mousemove $position click 1
}
# Device -> Input Device, then the first (Home) or last (End) device of the list.
choose_device() {
  local dialog
  focus_window "$window"
  xdotool key alt Right Down
  if ! wait_menu 10000; then
    xdotool key Escape Escape alt Right Down
    wait_menu 20000 || fail "the Device menu did not open"
  fi
  xdotool key Down Return
  dialog=$(wait_window '^Input Device$' 20000 "$window") || fail "Input Device did not ask for a device"
  focus_window "$dialog"
  xdotool key "$1" Return
  wait_gone "$dialog" 20000 || fail "Input Device stayed after Return"
}

# Record follows the live device: hidden for the RK410, which does not record, and shown
# again, without a restart, once the 5 MP device is live again.
choose_device End
record_shown no 30000 || fail "Record is shown while the RK410 is live"
choose_device Home
record_shown yes 30000 || fail "Record stays hidden with the 5 MP device live again"
live_moves || fail "the live picture stands still back on the 5 MP device"

# "Record Video" once it shows its picture, with the keyboard focus: sets $record.
focus_record_window() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  record=$(wait_window '^Record Video$' 30000 "$window") || fail "no Record Video window after Record"
  focus_window "$record"
  client_area "$record"
  wait_drawn "$record" $((WIDTH / 2 - 100)) $((HEIGHT / 2 - 20)) 200 40 30000 \
    || fail "Record Video shows no picture"
}
# The record window closed: the main window is shown again.
record_window_closed() {
  wait_no_window '^Record Video$' 30000 || fail "Record Video stays open after $1"
  wait_window '^Corvane$' 30000 > /dev/null || fail "the main window is not back after $1"
}
# The newest recording in a folder that was not there before (the list given second).
new_recording() {
  local avi
  for avi in "$1"/V*.avi; do
    [ -e "$avi" ] || continue
    grep -qxF "$avi" <<< "$2" || echo "$avi"
  done
}
# Waits until a recording in the folder given first, other than those listed second, holds
# the bytes given third, and prints its path; fails after 30 s.
wait_recording() {
  local start found
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt 30000 ]; do
    found=$(new_recording "$1" "$2" | head -n 1)
    if [ -n "$found" ] && [ "$(stat -c %s "$found" 2>/dev/null || echo 0)" -ge "$3" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

click_record
# No folder is chosen yet: "Set Destination Folder" (Yes), then the folder chooser takes the
# typed path (a completion list may take the first Return).
asked=$(wait_window '^Set Destination Folder$' 20000 "$window") || fail "Record did not ask for a folder"
focus_window "$asked"
xdotool key Return
chooser=$(wait_window '^Select Destination Folder$' 20000 "$window") || fail "no folder chooser"
focus_window "$chooser"
xdotool key ctrl+a
xdotool type --delay 20 "$videos"
xdotool key Return
wait_no_window '^Select Destination Folder$' 3000 || xdotool key Return
focus_record_window

# Held down, F11 repeats: one recording starts, however the repeats come.
xdotool keydown F11
sleep 1.5
xdotool keyup F11
first=$(wait_recording "$videos" "" 12000000) || fail "the recording started by F11 did not grow"
xdotool key F11
wait_file "$first" 30000 || fail "the recording does not end"
avis=("$videos"/*.avi)
[ "${#avis[@]}" -eq 1 ] || fail "not one recording: ${avis[*]}"

# Two more, the second started at once after the first stopped: three files of their own.
xdotool key F11
second=$(wait_recording "$videos" "$first" 500000) || fail "the second recording did not grow"
xdotool key F11 F11
third=$(wait_recording "$videos" "$(printf '%s\n%s' "$first" "$second")" 500000) \
  || fail "the recording started at once after the second did not grow"
xdotool key F11
wait_file "$third" 30000 || fail "the third recording does not end"
avis=("$videos"/*.avi)
[ "${#avis[@]}" -eq 3 ] || fail "three recordings left ${#avis[@]} files: ${avis[*]}"
for avi in "${avis[@]}"; do
  [ -s "$avi" ] || fail "the recording $avi is empty"
done
import -window root "$out/record-window.png"
quiet "while recording"

"$wmclose" "$record" || fail "could not ask Record Video to close"
record_window_closed "its close button"
live_moves || fail "the live picture stands still after the recording window closed"
import -window root "$out/record-screen.png"
quiet "after the recording window closed"

check=$("$avicheck" "$first") || fail "the recording does not decode frame by frame: $check"
echo "recording: $check"

# Held down in the main window, F11 takes one snapshot.
focus_window "$window"
xdotool keydown F11
sleep 1.5
xdotool keyup F11
start=$(now_ms)
while [ -z "$(ls "$videos"/*.jpg 2>/dev/null)" ] && [ $(( $(now_ms) - start )) -lt 10000 ]; do sleep 0.2; done
sleep 1
snapshots=$(ls "$videos"/*.jpg 2>/dev/null | wc -l)
[ "$snapshots" -eq 1 ] || fail "F11 held down took $snapshots snapshots"

# F11 in "Record Video", then until the new recording in the folder given first holds 3 MB
# (the folder's recordings before it given second); the third argument says what for.
record_a_while() {
  xdotool key F11
  wait_recording "$1" "$2" 3000000 > /dev/null || fail "the recording $3 did not grow"
}

# The recording stopped by the device's going: a box ("Record Video" over the window of that
# name), the file stops growing and decodes to its end; Return takes the box away. Sets $cut.
device_lost_box() {
  local box size check
  box=$(wait_window '^Record Video$' 30000 "$record") || fail "$1 while recording said nothing"
  import -window root "$out/record-$2.png"
  cut=$(new_recording "$videos" "$before")
  size=$(stat -c %s "$cut")
  sleep 1
  [ "$(stat -c %s "$cut")" = "$size" ] || fail "the recording goes on growing after $1"
  check=$("$avicheck" "$cut") || fail "the recording cut by $1 is not a whole recording: $check"
  echo "cut by $1: $check"
  focus_window "$box"
  xdotool key Return
  wait_gone "$box" 20000 || fail "the box about $1 stayed after Return"
}

# The device unplugged while recording: the recording stops at once with a box.
click_record
focus_record_window
before=$(ls "$videos"/V*.avi)
record_a_while "$videos" "$before" "before the unplugging"
rm -f "$plug"
device_lost_box "the unplugging" device-lost
"$wmclose" "$record" || fail "could not ask Record Video to close"
record_window_closed "its close button"

# The main window shows the last picture from before: F11 is refused, nothing is saved.
focus_window "$window"
xdotool key F11
refused=$(wait_untitled_box 30000) || fail "a snapshot with the device gone said nothing"
import -window root "$out/record-snapshot-refused.png"
focus_window "$refused"
xdotool key Return
wait_gone "$refused" 10000 || fail "the refused snapshot's box stayed after Return"
[ "$(ls "$videos"/*.jpg | wc -l)" -eq 1 ] || fail "a snapshot was saved with the device gone"

# Plugged in again and chosen again: live video, and F11 takes a snapshot.
touch "$plug"
choose_device Home
live_moves || fail "the live picture stands still with the device plugged in again"
focus_window "$window"
xdotool key F11
start=$(now_ms)
while [ "$(ls "$videos"/*.jpg | wc -l)" -lt 2 ] && [ $(( $(now_ms) - start )) -lt 30000 ]; do sleep 0.2; done
[ "$(ls "$videos"/*.jpg | wc -l)" -eq 2 ] || fail "no snapshot with the device plugged in again"

# Unplugged for 30 ms while recording, as a loose plug does: the device is there again at
# once, but the recording stopped, and says so as for a longer unplugging.
click_record
focus_record_window
before=$(ls "$videos"/V*.avi)
record_a_while "$videos" "$before" "before the short unplugging"
rm -f "$plug"
sleep 0.03
touch "$plug"
device_lost_box "the short unplugging" short-unplug
"$wmclose" "$record" || fail "could not ask Record Video to close"
record_window_closed "its close button"
live_moves || fail "the live picture stands still after the short unplugging"

# The whole program held for 1.5 s while recording, as heavy swapping or a suspended machine
# hold it, while the device runs on: no unplugging, the recording goes on and grows.
click_record
focus_record_window
before=$(ls "$videos"/V*.avi)
record_a_while "$videos" "$before" "before the program is held"
kill -STOP "$pid"
sleep 1.5
kill -CONT "$pid"
held=$(new_recording "$videos" "$before")
size=$(stat -c %s "$held")
wait_recording "$videos" "$before" $((size + 1000000)) > /dev/null \
  || fail "the recording stopped when the program was held"
! wait_window '^Record Video$' 3000 "$record" > /dev/null || fail "holding the program was told as an unplugging"
focus_window "$record"
xdotool key F11
# Its header is written once the stop has let the file go.
start=$(now_ms)
until check=$("$avicheck" "$held"); do
  [ $(( $(now_ms) - start )) -lt 30000 ] || fail "the recording held with the program is not a whole recording: $check"
  sleep 0.5
done
echo "held with the program: $check"
"$wmclose" "$record" || fail "could not ask Record Video to close"
record_window_closed "its close button"

# The capillaroscopy module with a new case; "Record", F11, and Escape: the recording is
# stopped and filed in the case's examination, as the title bar's close does.
open_module 1
type_new_case "$window" "Ingrid" "Halvorsen" "IH-1968-042" "14" "Mar" "1968" || fail "making a new case"
db="$HOME/Documents/CorvaneDatabase/CorvaneData.dbb2"
case_id=$(wait_db "$db" "SELECT id FROM cases WHERE idNumber = 'IH-1968-042';" '^[0-9]+$' 30000) \
  || fail "the case was not stored"
click_record
focus_record_window
before=$(ls "$dbdir"/Videos/V*.avi 2>/dev/null)
xdotool key F11
wait_recording "$dbdir/Videos" "$before" 1000000 > /dev/null || fail "the recording in the case did not grow"
xdotool key Escape
record_window_closed "Escape"
filed=$(wait_db "$db" "SELECT filename FROM files WHERE caseId = $case_id AND filename LIKE 'V%.avi';" \
  '^V[0-9]{8}_[0-9]{6}\.avi$' 30000) || fail "the recording ended by Escape is not filed in the case"
path=$(case_db "$db" "SELECT CAST(data AS TEXT) FROM files WHERE caseId = $case_id AND filename = '$filed';")
[ "$(basename "$path")" = "$filed" ] && [ -s "$path" ] || fail "the filed recording names no recording: '$path'"
check=$("$avicheck" "$path") || fail "the recording ended by Escape does not decode: $check"

# Started and stopped at once, five times: whether or not the device's first frame came in
# time, a recording without a whole frame leaves no file and is not filed; every file left
# decodes and is filed once.
module_videos=$(dirname "$path")
click_record
focus_record_window
for _ in 1 2 3 4 5; do
  xdotool key --delay 30 F11 F11
  sleep 1
done
xdotool key Escape
record_window_closed "Escape"
kept=0
for avi in "$module_videos"/*.avi; do
  check=$("$avicheck" "$avi") || fail "a recording without a whole frame is kept: $(basename "$avi"): $check"
  kept=$((kept + 1))
done
filed=$(case_db "$db" "SELECT count(*) FROM files WHERE caseId = $case_id AND filename LIKE 'V%.avi';")
[ "$filed" = "$kept" ] || fail "$filed recordings filed for $kept files in $module_videos"

if [ -n "$small_disks" ]; then
  # The recordings' disk with room for a few frames: the recording stops by itself with a
  # box, is a whole recording and is filed.
  free=$(df --output=avail -B1 "$module_videos" | tail -n 1)
  fallocate -l $((free - 4 * 1024 * 1024)) "$module_videos/filler" || fail "cannot fill the recordings' disk"
  click_record
  focus_record_window
  before=$(ls "$module_videos"/V*.avi)
  xdotool key F11
  box=$(wait_window '^Record Video$' 30000 "$record") || fail "a recording that filled its disk said nothing"
  import -window root "$out/record-disk-full.png"
  focus_window "$box"
  xdotool key Return
  wait_gone "$box" 10000 || fail "the full disk's box stayed after Return"
  cut=$(new_recording "$module_videos" "$before")
  [ -n "$cut" ] || fail "the recording that filled its disk is not kept"
  check=$("$avicheck" "$cut") || fail "the recording that filled its disk is not a whole recording: $check"
  echo "cut by the full disk: $check"
  wait_db "$db" "SELECT count(*) FROM files WHERE caseId = $case_id AND filename = '$(basename "$cut")';" '^1$' \
    20000 > /dev/null || fail "the recording that filled its disk is not filed"
  rm -f "$module_videos/filler"

  # The case database's disk full: the recording is kept whole, and the box says it was not filed.
  dd if=/dev/zero of="$dbdir/filler" bs=64k 2> /dev/null
  before=$(ls "$module_videos"/V*.avi)
  xdotool key F11
  wait_recording "$module_videos" "$before" 500000 > /dev/null \
    || fail "the recording on the full case database did not grow"
  xdotool key F11
  refused=$(wait_untitled_box 30000) || fail "a recording the full case database did not take said nothing"
  import -window root "$out/record-not-filed.png"
  focus_window "$refused"
  xdotool key Return
  wait_gone "$refused" 10000 || fail "the box about the recording not filed stayed after Return"
  unfiled=$(new_recording "$module_videos" "$before")
  check=$("$avicheck" "$unfiled") || fail "the recording not filed is not kept whole: $check"
  [ "$(case_db "$db" "SELECT count(*) FROM files WHERE filename = '$(basename "$unfiled")';")" = 0 ] \
    || fail "a recording is filed on the full case database"
  rm -f "$dbdir/filler"
  focus_window "$record"
  xdotool key Escape
  record_window_closed "Escape"
  kept=$(ls "$module_videos"/V*.avi | wc -l)
else
  echo "the full-disk recordings are left out: mounting small disks needs root"
fi

# Record clicked where it must be refused: a box says why at once (kept as
# OUTDIR/record-<$1>.png), no recording window opens, and Return dismisses the box. $2 says
# where, $3 names the box, in failures.
record_refused() {
  local refused
  click_record
  refused=$(wait_untitled_box 30000) || fail "Record $2 said nothing"
  import -window root "$out/record-$1.png"
  [ -z "$(xdotool search --onlyvisible --name '^Record Video$' 2>/dev/null)" ] \
    || fail "Record Video opened $2"
  focus_window "$refused"
  xdotool key Return
  wait_gone "$refused" 10000 || fail "$3 stayed after Return"
}

# The case database moved away while open (a synchronising tool, say): Record is refused at
# once with a box, no recording window opens and no file is made; put back, the case takes
# files again.
mv "$db" "$db.moved" || fail "cannot move the case database away"
record_refused database-moved "with the case database moved away" "the moved case database's message"
mv "$db.moved" "$db" || fail "cannot put the case database back"
[ "$(ls "$module_videos"/*.avi | wc -l)" -eq "$kept" ] || fail "a file was made with the case database moved away"

# The examination signed from the Notes tab ("Sign", then OK): Record is refused at once with
# the signed examination's message; no recording window opens, no file is made, and the main
# window stays.
client_area "$window"
asked=
for _ in 1 2 3; do
  click_at "$window" $((WIDTH - 527)) 356
  click_at "$window" $((WIDTH - 214)) $((HEIGHT - 35))
  asked=$(wait_window '^Sign Examination$' 10000 "$window") && break
done
[ -n "$asked" ] || fail "Sign asked nothing"
focus_window "$asked"
xdotool key Return
wait_db "$db" "SELECT signed FROM report WHERE caseId = $case_id;" '^1$' 30000 > /dev/null \
  || fail "the examination was not signed"
record_refused signed "in a signed examination" "the signed examination's message"
xdotool search --onlyvisible --name '^Corvane$' 2>/dev/null | grep -qx "$window" \
  || fail "the main window is not shown after the refusal"
[ "$(ls "$module_videos"/*.avi | wc -l)" -eq "$kept" ] || fail "a file was made in a signed examination"

"$wmclose" "$window" || fail "could not ask the main window to close"
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of its close"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "recorded, handed back and closed with exit code 0"

# Started again in the viewer's folder, without the window's stored geometry, under openbox:
# SIGTERM while recording ends the program with exit code 0, asking nothing; the recording is
# a whole file whose header counts its frames, and the settings are written again.
ini="$tmp/config/Telvaro/Corvane.ini"
awk -v folder="$videos/" '
  /^\[/ { section = $0 }
  section == "[MainWindow]" && /^geometry=/ { next }
  section == "[MainWindow]" && /^folder=/ { print "folder=" folder; next }
  { print }' "$ini" > "$tmp/settings.ini" && mv "$tmp/settings.ini" "$ini"
start_window_manager || fail "openbox did not start"
"$program" >> "$out/record-program.log" 2>> "$errors" &
pid=$!
window=$(main_window 30000) || fail "no main window within 30 s of the second start"
wait_maximised "$window" 30000 || fail "the main window is not maximised after the second start"
click_record
focus_record_window

# The main window takes nothing while Record Video is up: restored as a task bar does, or
# sent its Device menu's key, it opens no menu and takes no snapshot, and Record Video stays
# on top with the input focus.
snapshots=$(ls "$videos"/*.jpg | wc -l)
start=$(now_ms)
until xprop -id "$window" WM_STATE 2>/dev/null | grep -q Iconic; do
  [ $(( $(now_ms) - start )) -lt 10000 ] || fail "the main window is not minimised while Record Video is up"
  sleep 0.1
done
xdotool windowactivate "$window" 2>/dev/null
sleep 1
xdotool key alt+d
xdotool key --window "$window" alt+d
sleep 2
[ -z "$(window_of_type MENU)" ] || fail "a menu of the main window opened while Record Video is up"
on_top "$record" || fail "Record Video is not on top after the main window was restored"
[ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$record")" ] \
  || fail "the main window took the focus from Record Video"
import -window root "$out/record-main-restored.png"
[ "$(ls "$videos"/*.jpg | wc -l)" = "$snapshots" ] || fail "the main window took a snapshot while Record Video is up"

before=$(ls "$videos"/V*.avi)
record_a_while "$videos" "$before" "before SIGTERM"
kill -TERM "$pid"
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of SIGTERM"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after SIGTERM"
ended=$(new_recording "$videos" "$before")
check=$("$avicheck" "$ended") || fail "the recording that SIGTERM ended is not a whole recording: $check"
echo "ended by SIGTERM: $check"
awk '/^\[/ { section = $0 } section == "[MainWindow]" && /^geometry=/ { found = 1 } END { exit !found }' "$ini" \
  || fail "SIGTERM ended the program without writing the settings"
echo "SIGTERM while recording: a whole recording, the settings written, exit code 0"

# Started again in the capillaroscopy module, a second case (the case manager's second row)
# and a recording, killed (SIGKILL) while it records: the file is left unfinished.
"$program" >> "$out/record-program.log" 2>> "$errors" &
pid=$!
window=$(main_window 30000) || fail "no main window within 30 s of the third start"
sleep 2
# The module from the Database menu (its weekly backup was offered already).
open_capillaroscopy() {
  open_menu "$window" 392 10 20000 || fail "the Database menu did not open $1"
  xdotool key Down Return
}
open_capillaroscopy "at the third start"
type_new_case "$window" "Kari" "Aasen" "KA-1970-007" "2" "Feb" "1970" || fail "making the second case"
second=$(wait_db "$db" "SELECT id FROM cases WHERE idNumber = 'KA-1970-007';" '^[0-9]+$' 30000) \
  || fail "the second case was not stored"
sleep 1
click_record
focus_record_window
before=$(ls "$module_videos"/V*.avi)
record_a_while "$module_videos" "$before" "before SIGKILL"
kill -KILL "$pid"
wait_exit "$pid" 30000 || fail "the program did not end at SIGKILL"
killed=$(new_recording "$module_videos" "$before")
[ -n "$killed" ] || fail "the recording SIGKILL cut is not there"
! "$avicheck" "$killed" > /dev/null || fail "the recording SIGKILL cut reads as finished before the next start"

# The next start finishes it; the case opened from the case manager offers it for filing
# ("Record Video", Yes), and it is filed in the case.
"$program" >> "$out/record-program.log" 2>> "$errors" &
pid=$!
window=$(main_window 30000) || fail "no main window within 30 s of the start after SIGKILL"
check=$("$avicheck" "$killed") || fail "the recording SIGKILL cut is not finished at the next start: $check"
echo "cut by SIGKILL, finished at the next start: $check"
open_capillaroscopy "after SIGKILL"
manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager after SIGKILL"
click_at "$manager" 100 116
click_at "$manager" 555 65
wait_no_window '^Case Manager$' 30000 || fail "the case did not open after SIGKILL"
offer=$(wait_window '^Record Video$' 30000 "$window") || fail "opening the case did not offer the recording SIGKILL cut"
sleep 0.5
import -window root "$out/record-offer-after-kill.png"
focus_window "$offer"
xdotool key Return
wait_gone "$offer" 10000 || fail "the offer stayed after Return"
wait_db "$db" "SELECT count(*) FROM files WHERE caseId = $second AND filename = '$(basename "$killed")';" '^1$' \
  20000 > /dev/null || fail "the recording SIGKILL cut is not filed in its case"
"$wmclose" "$window" || fail "could not ask the main window to close"
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of its close after SIGKILL"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after SIGKILL"
echo "SIGKILL while recording: finished at the next start, offered and filed in its examination"
