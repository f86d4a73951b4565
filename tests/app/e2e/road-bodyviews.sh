#!/usr/bin/env bash
# The body map's view slots on a disk that fills up, driven from outside as a user would, on
# a 1366 x 768 screen: the case database lies on a small disk of its own (tmpfs), photos come
# from a portable device (a folder). With the disk full, a device photo, Delete View, Rotate
# Left, a list picture dropped on a slot, a new examination and a mole's Follow Up each store
# and delete nothing, say why, and leave the slots and the mole as stored; the refused photo
# is kept. With room again, Delete View takes the view with its moles, the kept photo fills
# the slot once the device connects again, and one kept over a restart once the case opens.
# Checked on disk with sqlcipher.
# Usage: road-bodyviews.sh PROGRAM OUTDIR (mounting the small disk needs root: exit 77 without)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
road_on_display 1366x768 "$@"
program=$1
road_begin bodyviews "$2"
export CORVANE_SIM_DEVICES="5MP Camera"
camera="$tmp/pocketcam"
mkdir -p "$camera"
export CORVANE_PORTABLE_DEVICE="$camera|name=Pocket Cam"
dbdir="$HOME/Documents/CorvaneDatabase"
db="$dbdir/dermoDatabase.dbb2"
mkdir -p "$dbdir"
if ! mount -t tmpfs -o size=8m tmpfs "$dbdir" 2>/dev/null; then
  echo "SKIP: mounting a small disk needs root"
  exit 77
fi
trap 'umount -l "$dbdir" 2>/dev/null; road_end' EXIT

green="0 150 0" blue="0 0 220" red="220 0 0"
# A photo of one colour taken with the device: it appears in the device's folder whole.
n=0
take_photo() {
  n=$((n + 1))
  convert -size "$1" "xc:rgb(${2// /,})" "$tmp/photo.jpg" && mv "$tmp/photo.jpg" "$camera/IMG_000$n.JPG"
}
# Everything the case database holds of the view slots, as one checksum.
view_rows() {
  case_db "$db" "SELECT * FROM views; SELECT * FROM images; SELECT * FROM files; SELECT * FROM flags;" | md5sum
}
# A warning box titled "Warning!" is answered; fails with the text given when none shows.
warned() { answer_box '^Warning!$' "$1" "$2"; }
# The photo's slot's menu, "Delete", and Ok on the question "Delete View".
delete_view() {
  local menu question
  xdotool mousemove "$slot2_x" "$slot_y" click 3
  menu=$(wait_menu_window 10000) || fail "the slot's menu did not open"
  click_at "$menu" 40 10
  question=$(wait_window '^Delete View$' 20000 "$window") || fail "Delete View did not ask"
  focus_window "$question"
  xdotool key Return
}

road_start
open_module 2
type_new_case "$window" Anna Berg F 512 7 O 1984 || fail "no case"
wait_db "$db" "SELECT count(*) FROM examinations;" '1' 20000 > /dev/null || fail "no examination was stored"
client_area "$window"
right=$((X + WIDTH))
# The "Body Map" tab, then the device's name on the tool bar once the device is open.
xdotool mousemove $((right - 291)) $((Y + 113)) click 1
wait_drawn "$window" $((WIDTH - 101)) 587 75 14 20000 || fail "the portable device is not shown as connected"

# A photo from the device fills the first free slot (beside the two body pictures).
take_photo 1200x900 "$green"
wait_db "$db" "SELECT imageId FROM views;" '2' 20000 > /dev/null || fail "the device's photo was not stored"
slot2_x=$((right - 201)) slot_y=$((Y + 358))
wait_pixel "$slot2_x" "$slot_y" "$green" 10000 || fail "the photo's slot does not show it"
# The photo opened, a mole marked on it and F11: the slot then sits beside the wide photo.
xdotool mousemove "$slot2_x" "$slot_y" click 1
slot2_x=$((right - 124)) slot3_x=$((right - 53))
wait_pixel "$slot2_x" "$slot_y" "$green" 10000 || fail "the photo did not open"
xdotool mousemove $((right - 366)) $((Y + 382)) click 1
xdotool key F11
wait_db "$db" "SELECT count(*) FROM files WHERE imageId = 2;" '2' 30000 > /dev/null || fail "the snapshot was not stored"
[ "$(case_db "$db" "SELECT count(*) FROM flags WHERE imageId = 2;")" = 1 ] || fail "the mole has no flag row"
shot stored

# The disk fills up.
dd if=/dev/zero of="$dbdir/filler" bs=64k 2> /dev/null
stored=$(view_rows)

take_photo 1200x900 "$blue"
warned "a photo the disk cannot take is not told" photo-full
[ "$(view_rows)" = "$stored" ] || fail "a photo was stored or the rows changed on the full disk"
wait_pixel "$slot3_x" "$slot_y" "!$blue" 2000 || fail "the slot shows a photo that was not stored"

delete_view
warned "Delete View on the full disk is not told" delete-full
[ "$(view_rows)" = "$stored" ] || fail "Delete View on the full disk changed rows"
wait_pixel "$slot2_x" "$slot_y" "$green" 2000 || fail "the slot that was not deleted is not shown"

# "Rotate Left", on the tool bar under the photo.
xdotool mousemove $((right - 381)) $((Y + 465)) click 1
warned "Rotate Left on the full disk is not told" rotate-full
[ "$(view_rows)" = "$stored" ] || fail "Rotate Left on the full disk changed rows"

# The snapshot in the picture list, dragged onto the photo's slot.
drag_and_drop $((right - 394)) $((Y + 542)) "$slot2_x" "$slot_y"
warned "a picture dropped on a slot of the full disk is not told" drop-full
[ "$(view_rows)" = "$stored" ] || fail "the dropped picture changed rows on the full disk"
wait_pixel "$slot2_x" "$slot_y" "$green" 2000 || fail "the slot shows the dropped picture, not the stored one"

# The body map's "Examination" menu, "New Examination": nothing stored, told, the selector as it was.
open_menu "$window" $((WIDTH - 392)) 140 20000 || fail "the Examination menu did not open"
xdotool key Down Return
answer_box '^New Examination$' "a new examination the disk cannot take is not told" new-examination-full
[ "$(case_db "$db" "SELECT count(*) FROM examinations;")" = 1 ] || fail "an examination was stored on the full disk"
[ "$(view_rows)" = "$stored" ] || fail "the new examination on the full disk changed rows"

# The mole's "Flags" menu, "Follow Up": nothing stored, the box that says why on top, and the
# mole's circle keeps its stored colour (green, pictures present) rather than turning blue.
mole_x=$((right - 366)) mole_y=$((Y + 382))
xdotool mousemove "$mole_x" "$mole_y" click 3
wait_menu 10000 || fail "the mole's menu did not open"
xdotool key Down Right Return
box=$(wait_window '^Warning!$' 30000 "$window") || fail "Follow Up on the full disk is not told"
on_top "$box" || fail "the box about the flag is not on top: $(stacking_order | tr '\n' ' ')"
shot flag-full
focus_window "$box"
xdotool key Return
wait_gone "$box" 10000 || fail "the box stayed after Return"
[ "$(view_rows)" = "$stored" ] || fail "Follow Up on the full disk changed rows"
[ "$(case_db "$db" "SELECT flag FROM flags WHERE imageId = 2;")" = 0 ] || fail "the mole's flag changed on the full disk"
xdotool mousemove $((right - 201)) $((Y + 600))
sleep 0.5
around="$((mole_x - 20)) $((mole_y - 20)) 40 40"
[ "$(pixels_like "rgb(0,255,0)" $around)" -gt 0 ] || fail "the mole's circle is not shown green"
[ "$(pixels_like "rgb(0,0,255)" $around)" -eq 0 ] || fail "the mole's circle shows a follow-up that was not stored"

# Room again: Delete View takes the view with its pictures, files and moles.
rm -f "$dbdir/filler"
delete_view
wait_db "$db" "SELECT (SELECT count(*) FROM views) + (SELECT count(*) FROM images) + (SELECT count(*) FROM files)
  + (SELECT count(*) FROM flags);" '0' 20000 > /dev/null || fail "Delete View left rows"

# The device connects again (its folder gone and back): the photo the full disk refused,
# kept meanwhile, fills the free slot, once, without moles or files.
# (The tool bar under the view shows the device's actions while it is connected.)
client_area "$window"
tool_bar() { import -window root -crop "440x30+$((X + WIDTH - 450))+$((Y + 575))" +repage png:- 2>/dev/null | md5sum; }
connected=$(tool_bar)
mv "$camera" "$camera.away"
start=$(now_ms)
while [ "$(tool_bar)" = "$connected" ]; do
  [ $(( $(now_ms) - start )) -lt 20000 ] || fail "the device is still shown as connected without its folder"
  sleep 0.2
done
shot device-gone
mv "$camera.away" "$camera"
wait_db "$db" "SELECT imageId FROM views;" '2' 20000 > /dev/null || fail "the kept photo was not stored when the device came back"
wait_pixel $((right - 201)) "$slot_y" "$blue" 10000 || fail "the kept photo's slot does not show it"
[ "$(case_db "$db" "SELECT count(*) FROM images; SELECT count(*) FROM flags; SELECT count(*) FROM files;" \
  | tr '\n' ' ')" = "1 0 0 " ] || fail "the kept photo was not stored once, alone"
shot kept-stored

# The next photo fills the next slot alone.
take_photo 1200x900 "$red"
wait_db "$db" "SELECT group_concat(imageId) FROM views;" '2,3' 20000 > /dev/null || fail "the next photo was not stored"
[ "$(case_db "$db" "SELECT count(*) FROM images; SELECT count(*) FROM flags; SELECT count(*) FROM files;" \
  | tr '\n' ' ')" = "2 0 0 " ] || fail "the next photo carries moles or files, or the kept one came twice"
shot refilled

# Full again: a photo is refused and kept; with room, but no further photo or connection,
# it outlasts a restart and is stored when the case is opened again, once.
dd if=/dev/zero of="$dbdir/filler" bs=64k 2> /dev/null
take_photo 1200x900 "$green"
warned "the second photo the disk cannot take is not told" photo-full-again
[ "$(case_db "$db" "SELECT count(*) FROM images;")" = 2 ] || fail "a photo was stored on the full disk"
rm -f "$dbdir/filler"
open_menu "$window" 20 10 20000 || fail "the File menu did not open"
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
pid=
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
[ "$(case_db "$db" "SELECT count(*) FROM images;")" = 2 ] || fail "the kept photo was stored before the case was opened again"
road_start
# (The backup is offered at the first opening only.)
open_menu "$window" 392 10 20000 || fail "the Database menu did not open after the restart"
xdotool key Down Down Return
manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager after the restart"
click_at "$manager" 100 85
click_at "$manager" 555 65
wait_no_window '^Case Manager$' 30000 || fail "the case did not open after the restart"
client_area "$window"
right=$((X + WIDTH))
xdotool mousemove $((right - 291)) $((Y + 113)) click 1
wait_db "$db" "SELECT group_concat(imageId) FROM views;" '2,3,4' 20000 > /dev/null \
  || fail "the photo kept over the restart was not stored when the case opened"
[ "$(case_db "$db" "SELECT count(*) FROM images;")" = 3 ] || fail "not three photos stored once each"
shot restarted

# Close as a user does: "File", then Up to its last entry, "Exit Corvane", and Return.
open_menu "$window" 20 10 20000 || fail "the File menu did not open"
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
pid=
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "full disk: photo, Delete View, Rotate Left, drop, new examination and Follow Up refused and told; with room, the slot deleted, the kept photos stored once (device back, after a restart)"
