#!/usr/bin/env bash
# The combined (hand map + body map) module's road, driven from outside as a user would:
# Database → "Dermatoscopy Module", a new case, a mole marked on the body map, F11, the
# report saved as PDF, the history popup beside a mole giving way to the marks and the body
# under it (a click after a rest on the body it covers, or after a sweep across the mole,
# marks the body), File → "Exit Corvane". Checked on disk: the case database (sqlcipher)
# and the PDF (pdftotext, pdfinfo). Usage: road-combined.sh PROGRAM OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
# 1920x1080: the whole main window and the module's dock are on the screen.
road_on_display 1920x1080 "$@"
program=$1
road_begin combined "$2"
# The portable 5 MP device is one the module takes: no input-device question on opening.
export CORVANE_SIM_DEVICES="5MP Camera"
db="$HOME/Documents/CorvaneDatabase/dermoDatabase.dbb2"
skin="245 224 205"

road_start

# Database menu → "Dermatoscopy Module" (the fifth row: New Case, Open Case Manager, a
# separator, Capillary Module, Dermatoscopy Module).
click_at "$window" 392 10
menu=$(wait_menu_window 5000) || { click_at "$window" 392 10; menu=$(wait_menu_window 20000); } \
  || fail "the Database menu did not open"
click_at "$menu" 100 89

# The module offers a backup of its database first: Copy, then the information box.
backup=$(wait_window '^Backup Database File$' 30000 "$window") || fail "no backup offer"
click_at "$backup" 50 98
info=$(wait_window '^Backup Database File$' 20000 "$backup") || fail "no word after the backup"
xdotool windowfocus "$info" 2>/dev/null
xdotool key Return
manager=$(wait_window '^Case Manager$' 20000 "$window") || fail "no case manager"
click_at "$manager" 556 105

# New case: names, the gender (Female, which also picks the body pictures), ID number and
# date of birth (day, month and year lists take typed text).
dialog=$(wait_window '^Add Case$' 20000 "$window") || fail "no new-case dialog"
xdotool windowfocus "$dialog" 2>/dev/null
xdotool type --delay 20 "Anna"
xdotool key Tab
xdotool type --delay 20 "Berg"
xdotool key Tab Right Tab
xdotool type --delay 20 "512"
xdotool key Tab
xdotool type --delay 20 "7"
xdotool key Tab
xdotool type --delay 20 "O"
xdotool key Tab
xdotool type --delay 20 "1984"
xdotool key Return
wait_no_window '^Add Case$' 20000 || fail "the new-case dialog stayed open"
wait_db "$db" "SELECT count(*) FROM examinations;" '1' 20000 > /dev/null || fail "no case with an examination was stored"
[ "$(case_db "$db" "SELECT name, lastname, gender, idNumber, birthDate FROM cases;")" = "Anna|Berg|0|512|7-10-1984" ] \
  || fail "the case row is not the one typed: $(case_db "$db" "SELECT * FROM cases;")"
[ "$(case_db "$db" "SELECT count(*) FROM examinations WHERE caseId = 1;")" = 1 ] || fail "the case has no examination"

# The module's dock sits at the main window's right edge: the "Body Map" tab, then a click
# on the belly of the front body picture marks the mole; F11 snaps the live picture to it.
# The tabs' places are measured from the dock's right edge (the dock is as wide as the
# module needs); the body is found by its colour in the view, left of the slot icons.
client_area "$window"
right=$((X + WIDTH))
body=""
for try in 1 2 3 4 5 6; do
  click_at "$window" $((WIDTH - 281)) 112
  sleep 1
  body=$(import -window root -crop "260x600+$((right - 500))+$Y" +repage png:- 2>/dev/null \
    | convert - -fuzz 2% -fill black +opaque "rgb(${skin// /,})" -fill white -opaque "rgb(${skin// /,})" -trim \
      -format '%w %h %X %Y' info: 2>/dev/null)
  read -r bw bh bx by <<< "$body"
  [ "${bh:-0}" -gt 200 ] && break
  [ "$try" -lt 6 ] || fail "the body map does not show the body picture"
done
mole_x=$((right - 500 + ${bx#+} + bw / 2)) mole_y=$((Y + ${by#+} + bh * 45 / 100))
wait_pixel "$mole_x" "$mole_y" "$skin" 5000 || fail "no skin at the belly ($mole_x, $mole_y) of the body at $body"
xdotool mousemove "$mole_x" "$mole_y" click 1
xdotool key F11

wait_db "$db" "SELECT count(*) FROM files;" '2' 30000 > /dev/null || fail "the snapshot was not stored: $(case_db "$db" "SELECT filename FROM files;")"
# The picture and its results text are stored at the mole, which has its flag row (0:
# pictures present) at the same point of the front view (0), on the body.
picture=$(case_db "$db" "SELECT filename FROM files WHERE filename LIKE '%.jpg';")
[ -n "$picture" ] || fail "no picture among the stored files: $(case_db "$db" "SELECT filename FROM files;")"
rows=$(case_db "$db" "SELECT f.imageId, f.x, f.y, g.flag FROM files f JOIN flags g ON g.caseId = f.caseId
  AND g.examinationDate = f.examinationDate AND g.imageId = f.imageId AND g.x = f.x AND g.y = f.y
  WHERE f.caseId = 1 AND f.filename = '$picture';")
IFS='|' read -r view x y flag <<< "$rows"
[ "$view" = 0 ] && [ "$flag" = 0 ] || fail "the picture is not tied to a mole of the front view: '$rows'"
[ "$x" != 80 ] || [ "$y" != 80 ] || fail "the mole is at the starting point, not where it was clicked"
front="$here/../../../resources/images/dermatoscopy/woman front 3.png"
[ "$(convert "$front" -format "%[pixel:p{$x,$y}]" info:)" = "srgb(${skin// /,})" ] \
  || fail "the mole ($x, $y) is not on the body"
case_db "$db" "SELECT hex(data) FROM files WHERE filename = '$picture';" | xxd -r -p > "$tmp/picture.jpg"
[ "$(identify -format '%m' "$tmp/picture.jpg" 2>/dev/null)" = JPEG ] || fail "the stored picture is no JPEG"
[ "$(case_db "$db" "SELECT length(thumbnail) > 0 FROM files WHERE filename = '$picture';")" = 1 ] \
  || fail "the stored picture has no thumbnail"
[ -n "$(case_db "$db" "SELECT 1 FROM files WHERE filename = '${picture%.jpg}.txt' AND x = $x AND y = $y;")" ] \
  || fail "the results text is not at the mole"

# The picture list shows the mole's files; the report is opened from the body map's
# "File" menu (its third row, "Create Examination Report").
list_x=$((right - 390)) list_y=$((Y + 765))
wait_pixel "$list_x" "$list_y" "128 128 128" 20000 || fail "the picture list does not show the snapshot"
import -window root "$out/combined-bodymap.png"
click_at "$window" $((WIDTH - 452)) 140
menu=$(wait_menu_window 5000) || { click_at "$window" $((WIDTH - 452)) 140; menu=$(wait_menu_window 20000); } \
  || fail "the body map's File menu did not open"
click_at "$menu" 100 64
report=$(wait_window '^Create Report$' 20000 "$window") || fail "no report window"

# With the report open, choosing the picture in the list puts it into the report's first cell.
xdotool mousemove "$list_x" "$list_y" click 1
client_area "$report"
wait_pixel $((X + 83)) $((Y + 585)) "128 128 128" 20000 || fail "the picture did not reach the report"
import -window root "$out/combined-report.png"

# Report "File" → "Save Report" (its first row), and a file name in the save dialog.
click_at "$report" 20 10
wait_menu 5000 || { click_at "$report" 20 10; wait_menu 20000; } || fail "the report's File menu did not open"
xdotool key Down Return
save=$(wait_window '^Report directory$' 20000 "$window") || fail "no save dialog"
xdotool windowfocus "$save" 2>/dev/null
pdf="$out/combined-report.pdf"
xdotool key ctrl+a
xdotool type --delay 10 "$pdf"
xdotool key Return
# The file is whole once it has its page count (the table at its end).
start=$(now_ms)
until pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p') && [ -n "$pages" ]; do
  [ $(( $(now_ms) - start )) -lt 60000 ] || fail "no whole report PDF within 60 s"
  sleep 0.2
done
wait_no_window '^Create Report$' 30000 || fail "the report window stayed open after the save"

# Pages: the report page, the hand map's summary, the picture's page. Every page after the
# first is footed with the case's name and ID; the picture's page has its caption and the
# picture itself.
[ "$pages" -ge 3 ] || fail "the report has $pages pages"
# (Whole outputs are read before grep: with pipefail an early grep -q fails the pipe.)
text=$(pdftotext -f 2 "$pdf" -)
grep -q "Anna Berg - 512 - " <<< "$text" || fail "the report does not name the case"
picture_page=
for ((p = 2; p <= pages; p++)); do
  text=$(pdftotext -f "$p" -l "$p" "$pdf" -)
  grep -qF "A) $picture" <<< "$text" && picture_page=$p
done
[ -n "$picture_page" ] || fail "no page of the report shows the picture $picture"
images=$(pdfimages -list -f "$picture_page" -l "$picture_page" "$pdf")
grep -q ' image ' <<< "$images" || fail "the picture's page holds no picture"
echo "case, mole ($x, $y) with $picture, report of $pages pages"

# Waits for the history popup with the pointer resting on a mark (small moves keep the
# hover going); sets popup to its window, empty after the time-out.
wait_popup() {
  popup=""
  for _ in $(seq 1 50); do
    popup=$(window_of_type TOOLTIP) && return 0
    xdotool mousemove_relative 1 0 mousemove_relative -- -1 0
    sleep 0.2
  done
  return 1
}

# Hovering the photographed mole shows its history beside it, while the main window keeps
# the keyboard focus: F11 still stores a picture. Moving on hides the popup, and the controls
# it stood over take their clicks again.
client_area "$window"
xdotool mousemove $((mole_x + 3)) $((mole_y + 3))
sleep 0.2
xdotool mousemove "$mole_x" "$mole_y"
wait_popup || fail "hovering the mole shows no history popup"
shot popup
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the popup took the focus from the main window"
xdotool key F11
wait_db "$db" "SELECT count(*) FROM files;" '4' 30000 > /dev/null || fail "F11 stored nothing with the popup shown"
xdotool mousemove $((X + 300)) $((Y + 300))
start=$(now_ms)
while window_of_type TOOLTIP > /dev/null; do
  [ $(( $(now_ms) - start )) -lt 5000 ] || fail "the popup stays after the pointer moved away"
  sleep 0.1
done

# A second mole 27 px right of the first, with a picture of its own. With the first
# current, hovering it shows its popup over the second; moving on to the second and
# clicking it makes the second current (the popup gives way and takes no click) and F11
# stores there.
second_x=$((mole_x + 27))
wait_pixel "$second_x" "$mole_y" "$skin" 5000 || fail "no skin 27 px right of the mole"
xdotool mousemove "$second_x" "$mole_y" click 1
xdotool key F11
wait_db "$db" "SELECT count(*) FROM files;" '6' 30000 > /dev/null || fail "the second mole's picture was not stored"
newest_at() {
  case_db "$db" "SELECT x || ' ' || y FROM files WHERE filename LIKE '%.jpg' ORDER BY rowid DESC LIMIT 1;"
}
second=$(newest_at)
[ "$second" != "$x $y" ] || fail "the click 27 px beside the mole was taken for the mole"
# The first mole current again, and hovered.
xdotool mousemove $((X + 300)) $((Y + 300))
sleep 0.3
xdotool mousemove "$mole_x" "$mole_y" click 1
wait_popup || fail "hovering the first mole again shows no popup"
read -r px _ pw _ <<< "$(xwininfo -id "$popup" | awk '/Absolute upper-left X/ {x=$NF} /Width/ {w=$NF}
  END {print x, 0, w, 0}')"
[ "$px" -le "$second_x" ] && [ $((px + pw)) -gt "$second_x" ] || fail "the popup (x $px, width $pw) is not over the second mole"
shot popup-over-neighbour
for ((step = 3; step <= 27; step += 3)); do
  xdotool mousemove $((mole_x + step)) "$mole_y"
  sleep 0.05
done
sleep 0.3
xdotool click 1
xdotool key F11
wait_db "$db" "SELECT count(*) FROM files;" '8' 30000 > /dev/null || fail "F11 after the click on the second mole stored nothing"
[ "$(newest_at)" = "$second" ] || fail "F11 stored at $(newest_at), not at the clicked mole $second"
# A right click on a mole brings its Flags menu, not the popup; after the menu nothing
# of the popup is left to take the next click.
xdotool mousemove "$mole_x" "$mole_y"
wait_popup || fail "hovering the first mole a third time shows no popup"
xdotool click 3
wait_menu 5000 || fail "no Flags menu on a right click on the mole"
! window_of_type TOOLTIP > /dev/null || fail "the popup stays up beside the Flags menu"
xdotool key Escape
xdotool mousemove $((X + 300)) $((Y + 300))
sleep 1
! window_of_type TOOLTIP > /dev/null || fail "the popup stays up after the Flags menu"
xdotool mousemove $((X + 300)) $((Y + 300))

# With the pointer resting on the first mole, its popup stands to the right over the body.
# Moving straight on to the body under the popup and clicking there at once marks a new mole:
# the popup takes no click it was not rested on, gives way, and F11 stores at the new mole.
body_x=$((mole_x + 35)) body_y=$((mole_y + 40))
wait_pixel "$body_x" "$body_y" "$skin" 5000 || fail "no skin under where the popup will stand"
xdotool mousemove "$mole_x" "$mole_y"
wait_popup || fail "hovering the first mole a fourth time shows no popup"
read -r px py pw ph <<< "$(xwininfo -id "$popup" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width/ {w=$NF} /Height/ {h=$NF} END {print x, y, w, h}')"
[ "$px" -le "$body_x" ] && [ $((px + pw)) -gt "$body_x" ] && [ "$py" -le "$body_y" ] && [ $((py + ph)) -gt "$body_y" ] \
  || fail "the popup ($pw x $ph at $px, $py) does not stand over the body right of the mole"
shot popup-over-body
for ((step = 1; step <= 10; step++)); do
  xdotool mousemove $((mole_x + 35 * step / 10)) $((mole_y + 40 * step / 10))
  sleep 0.03
done
xdotool click 1
sleep 0.3
! window_of_type TOOLTIP > /dev/null || fail "the popup stays up after the click on the body under it"
xdotool key F11
wait_db "$db" "SELECT count(*) FROM files;" '10' 30000 > /dev/null || fail "F11 after the click under the popup stored nothing"
marked=$(newest_at)
[ "$marked" != "$x $y" ] && [ "$marked" != "$second" ] || fail "F11 stored at $marked, an old mole, not at the new one"
[ "$(case_db "$db" "SELECT count(*) FROM flags WHERE caseId = 1;")" = 3 ] || fail "no new mole was marked under the popup"
xdotool mousemove $((X + 300)) $((Y + 300))

# A click on the body after a rest there marks the body: the popup is gone and F11 stores at
# a new mole. Sets marked to its point.
rest_and_mark() {
  local flags files
  flags=$(case_db "$db" "SELECT count(*) FROM flags WHERE caseId = 1;")
  files=$(case_db "$db" "SELECT count(*) FROM files;")
  sleep 0.6
  shot "$1"
  xdotool click 1
  sleep 0.3
  ! window_of_type TOOLTIP > /dev/null || fail "$2: the popup stays up after the click on the body"
  xdotool key F11
  wait_db "$db" "SELECT count(*) FROM files;" "^$((files + 2))\$" 30000 > /dev/null || fail "$2: F11 stored nothing"
  marked=$(newest_at)
  [ "$marked" != "$x $y" ] && [ "$marked" != "$second" ] || fail "$2: F11 stored at $marked, an old mole"
  [ "$(case_db "$db" "SELECT count(*) FROM flags WHERE caseId = 1;")" = $((flags + 1)) ] \
    || fail "$2: no new mole was marked"
  xdotool mousemove $((X + 300)) $((Y + 300))
  sleep 0.3
}

# From the resting mole onto the popup and down its edge left of the rows, where the body it
# covers shows: resting there aims at the body, so the popup gives it the click.
edge_x=$((px + 6)) edge_y=$((mole_y + 65))
wait_pixel "$edge_x" "$edge_y" "$skin" 5000 || fail "no skin under the popup's edge ($edge_x, $edge_y)"
xdotool mousemove "$mole_x" "$mole_y"
wait_popup || fail "hovering the first mole a fifth time shows no popup"
sleep 0.3
# (Below the second mole: over it the popup would give way.)
for ((step = 1; step <= 4; step++)); do
  xdotool mousemove $((mole_x + (edge_x - mole_x) * step / 4)) $((mole_y + 3 * step))
  sleep 0.03
done
for ((step = 1; step <= 10; step++)); do
  xdotool mousemove "$edge_x" $((mole_y + 12 + (edge_y - mole_y - 12) * step / 10))
  sleep 0.03
done
window_of_type TOOLTIP > /dev/null || fail "the popup gave way on the way down its edge"
rest_and_mark popup-edge-rested "the rest on the popup's edge"

# A pointer sweeping across the map passes over the mole on its way to the body beyond: the
# popup that came up as it passed goes, and a click on the body after a rest there (where a
# thumbnail stood) marks the body.
aim_x=$((mole_x + 45)) aim_y=$((mole_y + 22))
wait_pixel "$aim_x" "$aim_y" "$skin" 5000 || fail "no skin beyond the mole at ($aim_x, $aim_y)"
xdotool mousemove $((mole_x - 45)) $((mole_y - 22))
sleep 0.5
sweep=()
for ((step = -9; step <= 9; step++)); do
  sweep+=(mousemove $((mole_x + 5 * step)) $((mole_y + 22 * step / 9)) sleep 0.01)
done
xdotool "${sweep[@]}"
rest_and_mark popup-swept "the click after the sweep"
[ "$(case_db "$db" "SELECT count(*) FROM flags WHERE caseId = 1;")" = 5 ] || fail "not five moles marked"

# Another control takes its click: the "Hand Map" tab replaces the body picture.
xdotool mousemove $((right - 410)) $((Y + 112)) click 1
wait_pixel "$mole_x" "$mole_y" "!$skin" 10000 || fail "a click on the Hand Map tab did not act"
shot after-popup

# Close as a user does: "File", then Up to its last entry, "Exit Corvane", and Return.
click_at "$window" 20 10
if ! wait_menu 5000; then
  click_at "$window" 20 10
  wait_menu 20000 || fail "the File menu did not open"
fi
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
pid=
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
[ ! -e "$XDG_RUNTIME_DIR/Corvane_IS_RUNNING.lock" ] || fail "the single-instance lock is left behind"
echo "closed with exit code 0"
