#!/usr/bin/env bash
# End-to-end road through the industrial inspection module, driven from outside as a user
# would: an earlier run's leftover working copy gone at the start, Database → "Inspection
# Module", a new case, "New Inspection", a click on the live picture and F11, the report
# with that picture (Save Image's prompt raised beside it comes on top) saved as PDF, saved
# again over it on a full disk (the first PDF stays, its box above the report) and with room,
# comments written on the picture (its right click beside the live picture opens the menu
# only), Save Image over a stored picture on a full disk and again with room, a picture
# opened from disk and then "New Inspection" (F11 then stores the live picture, not the one
# shown before), File → "Exit Corvane". The case database (sqlcipher) and the PDF (poppler
# tools) are checked on disk.
# Usage: road-industrial.sh PROGRAM OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
# A desktop-sized screen; the dock's controls are found from its right edge.
road_on_display 1920x1080 "$@"
program=$1
road_begin industrial "$2"
pdf="$out/industrial-report.pdf"
export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera;Generic Webcam"
# The program hands a written report to the desktop's opener.
opened="$tmp/opened.txt"
record_desktop_opener "$tmp/bin" "$opened"
db="$HOME/Documents/CorvaneDatabase/industryDatabase.dbb2"
name="Gearbox Housing" id="GH-0042" company="Acme Works" operator="Jo Smith"

# A plain working copy that an earlier run, killed with the module open, left behind goes
# as the program starts.
leftover="$XDG_DATA_HOME/Corvane/module-files/Industry/$id left behind.jpg"
mkdir -p "$(dirname "$leftover")" && printf 'plain' > "$leftover"

# A file-size limit set on the running program (prlimit) stands for a full disk; the
# program must meet it as a failed write, not as the signal that would end it.
trap '' XFSZ
road_start
[ ! -e "$leftover" ] || fail "an earlier run's working copy is still there"

# "Inspection Module", the backup offer, and a new case.
open_module 3
type_new_case "$window" "$name" "$id" "$company" "$operator" || fail "making a new case"
case_id=$(wait_db "$db" "SELECT id FROM cases WHERE caseID='$id';" '.+' 30000) || fail "the case was not stored"

# The module's dock at the main window's right edge: its menus are placed from that edge.
dock_menu() {
  client_area "$window"
  open_menu "$window" $((WIDTH - $1)) 94
}
dock_menu 381 || fail "the module's Inspection menu did not open"
xdotool key Down Return
wait_db "$db" "SELECT 1 WHERE (SELECT count(*) FROM examinations WHERE caseId=$case_id) = 2;" '.+' 30000 >/dev/null \
  || fail "New Inspection stored no second inspection"

# A click on the live picture, then F11 stores the picture in the open inspection.
click_at "$window" 300 300
xdotool windowfocus "$window" 2>/dev/null
xdotool key F11
picture=$(wait_db "$db" "SELECT fileName FROM files WHERE caseId=$case_id AND fileName LIKE '%.jpg';" '.+' 30000) \
  || fail "F11 stored no picture"
echo "stored picture: $picture"

# File → "Create Report"; a click on the picture in the module's list puts it into the
# report's first picture cell, white until then.
dock_menu 440 || fail "the module's File menu did not open"
xdotool key Down Down Return
report=$(wait_window '^Create Report$' 30000 "$window") || fail "no report window"
client_area "$window"
wait_drawn "$window" $((WIDTH - 411)) 260 60 40 30000 || fail "the picture list shows no picture"
click_at "$window" $((WIDTH - 381)) 280
client_area "$report"
wait_pixel $((X + 50)) $((Y + 510)) "!255 255 255" 30000 || fail "the picture did not reach the report"
shot report

# Save Image from the main window while the report, which stays on top, is shown: its prompt
# comes on top of both, not under the report, and Escape leaves it.
click_at "$window" 900 500
xdotool key ctrl+s
prompt=$(wait_window '^Filename$' 30000 "$window") || fail "Save Image asked for no name beside the report"
on_top "$prompt" || fail "Save Image's prompt is not on top: $(stacking_order | xargs), the prompt $prompt"
shot report-prompt
focus_window "$prompt"
xdotool key Escape
wait_gone "$prompt" 10000 || fail "Escape left Save Image's prompt open"

# The report's File → "Save Report" and a file name typed into the save dialog; over an
# existing file the dialog's "replace?" is answered Yes.
save_report() {
  open_menu "$report" 20 11 || fail "the report's File menu did not open"
  xdotool key Down Return
  saving=$(wait_window '^Report directory$' 30000 "$window") || fail "no save dialog"
  focus_window "$saving"
  xdotool type --delay 10 "$pdf"
  xdotool key Return
  [ -e "$pdf" ] || return 0
  local replace
  replace=$(wait_window '^Report directory$' 30000 "$saving") || fail "the save dialog did not ask to replace"
  focus_window "$replace"
  xdotool key y
}
# Answers the "First page" box (a page taller than a PDF page is announced while the file
# is written) when one shows within a tenth of a second.
answer_first_page() {
  local box
  if box=$(wait_window '^First page$' 100 "$window"); then
    xdotool windowfocus "$box" 2>/dev/null
    xdotool key Return
  fi
}
# How often the program handed the report to the desktop's opener.
opened_count() { grep -cxF "file://$pdf" "$opened" 2>/dev/null; }
# Waits until the opener got the report for the $1th time; fails with $2 after a minute.
wait_opened() {
  local start
  start=$(now_ms)
  until [ "$(opened_count)" = "$1" ]; do
    [ $(( $(now_ms) - start )) -lt 60000 ] || fail "$2"
    answer_first_page
  done
}
save_report
wait_opened 1 "the report PDF was not finished within 60 s"
shot screen

# Save Report again over that file while the disk takes no more than half of it (a file-size
# limit on the program): the box names the file and the cause, the first report stays whole,
# no part of the new one is left, and nothing more goes to the desktop. The report window
# comes back; with room again the same save replaces the file.
first=$(md5sum < "$pdf")
dock_menu 440 || fail "the module's File menu did not open"
xdotool key Down Down Return
report=$(wait_window '^Create Report$' 30000 "$window") || fail "no report window"
prlimit --pid "$pid" --fsize="$(( $(stat -c %s "$pdf") / 2 )):unlimited" || fail "no file-size limit for the program"
save_report
start=$(now_ms)
until refused=$(wait_window '^Save Report$' 100 "$window"); do
  [ $(( $(now_ms) - start )) -lt 60000 ] || fail "a report the disk did not take brought no box"
  answer_first_page
done
# The box blocks the report window, which stays on top and comes back as the box opens: the
# window manager stacks the box above it (and above the main window) for as long as it is
# shown, so the user sees it without moving anything.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  stacked_above "$refused" "$report" && stacked_above "$refused" "$window" \
    || fail "the Save Report box is not above the report window: $(stacking_order | xargs), the box $refused, the report $report"
  sleep 0.2
done
shot report-refused-stacking
focus_window "$refused"
shot report-refused
xdotool key Return
wait_gone "$refused" 10000 || fail "the box stayed after Return"
[ "$(md5sum < "$pdf")" = "$first" ] || fail "the refused report changed the earlier one"
[ -z "$(find "$out" -maxdepth 1 -name "$(basename "$pdf")?*")" ] || fail "a part of the refused report was left"
[ "$(opened_count)" = 1 ] || fail "the refused report was handed to the desktop"
prlimit --pid "$pid" --fsize=unlimited:unlimited || fail "the file-size limit stayed"
report=$(wait_window '^Create Report$' 30000 "$window") || fail "the report window did not come back"
save_report
wait_opened 2 "with room the report PDF was not finished within 60 s"
[ "$(md5sum < "$pdf")" != "$first" ] || fail "with room the report was not written again"

# Write comments on the stored picture from its right-click menu: a dialog in the window
# manager's frame, centred over the main window and above it, with the keys going into its
# text (a right click on the results text itself opens its menu and nothing else). With the
# live picture shown (Space: its magnification written at its top left), the right click
# opens the menu only: the live picture stays. OK stores the typed comment in the picture's
# results text.
write_comments() {
  local editor x y w h l r t b ex ey ew eh
  focus_window "$window"
  xdotool key space
  sleep 1
  client_area "$window"
  import -window root -crop "400x40+$((X + 60))+$((Y + 70))" +repage "$tmp/live.png" 2>/dev/null
  xdotool mousemove $((X + WIDTH - 381)) $((Y + 280)) click 3
  wait_menu 10000 || fail "the picture's right-click menu did not open"
  sleep 1
  import -window root -crop "400x40+$((X + 60))+$((Y + 70))" +repage "$tmp/menu.png" 2>/dev/null
  [ "$(compare -metric AE "$tmp/live.png" "$tmp/menu.png" null: 2>&1)" = 0 ] \
    || fail "the right click opened the picture as well as its menu"
  xdotool key Down Down Return
  editor=$(wait_window '^Write comments$' 10000 "$window") || fail "Write comments opened no editor"
  read -r l r t b <<< "$(xprop -id "$editor" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')"
  [ "${t:-0}" -gt 0 ] || fail "the comments editor has no title bar: frame [$l $r $t $b]"
  stacked_above "$editor" "$window" || fail "the comments editor is not above the main window: $(stacking_order | xargs)"
  # Placed once its frame is drawn: a busy window manager takes a while to draw and move it.
  local start
  start=$(now_ms)
  while :; do
    read -r ex ey ew eh <<< "$(frame_geometry "$editor")"
    read -r x y w h <<< "$(frame_geometry "$window")"
    [ $(( (ex + ew / 2 - x - w / 2) ** 2 )) -le 100 ] && [ $(( (ey + eh / 2 - y - h / 2) ** 2 )) -le 400 ] && break
    [ $(( $(now_ms) - start )) -lt 5000 ] \
      || fail "the comments editor is not centred over the main window: $ex $ey ${ew}x$eh over $x $y ${w}x$h"
    sleep 0.1
  done
  echo "comments editor centred after $(( $(now_ms) - start )) ms"
  shot comments-editor
  # No focusing by name: the keys must reach the editor as it opened.
  xdotool type --delay 20 "Burr on the left flange"
  client_area "$editor"
  click_at "$editor" $((WIDTH - 138)) $((HEIGHT - 23))
  wait_gone "$editor" 10000 || fail "OK left the comments editor open"
}
write_comments
wait_db "$db" "SELECT data FROM files WHERE caseId=$case_id AND fileName='${picture%.jpg}.txt';" \
  '.*Burr on the left flange.*' 30000 > /dev/null || fail "the comment typed into the editor was not stored"

# Save Image over a stored name while the disk is full: the case database may not grow.
# "KeepMe" is stored from a small opened picture first; the live picture, larger, saved
# over it is refused as a whole: the stored pair stays and the box says so. With room
# again the same save replaces the pair.
keep_me() {
  case_db "$db" "SELECT id, length(data) FROM files WHERE caseId=$case_id AND fileName LIKE 'KeepMe.%' ORDER BY fileName;"
}
save_image() {
  focus_window "$window"
  xdotool key ctrl+s
  local prompt
  prompt=$(wait_window '^Filename$' 30000 "$window") || fail "Save Image asked for no name"
  focus_window "$prompt"
  xdotool key ctrl+a
  xdotool type --delay 10 "$1"
  xdotool key Return
}
# Open Image of a small picture, which has no results file.
convert -size 64x48 xc:red "$tmp/small.jpg"
open_small() {
  open_image "$tmp/small.jpg"
  answer_box "" "a picture without results file brought no box"
}
open_small
save_image KeepMe
wait_db "$db" "SELECT count(*) FROM files WHERE caseId=$case_id AND fileName LIKE 'KeepMe.%';" '2' 30000 >/dev/null \
  || fail "Save Image stored no KeepMe"
kept=$(keep_me)
xdotool key space
prlimit --pid "$pid" --fsize="$(stat -c %s "$db"):unlimited" || fail "no file-size limit for the program"
save_image KeepMe
answer_box '^Save File$' "Save Image did not ask before replacing KeepMe"
answer_box "" "a replacement the full disk refused brought no box" replace-refused
[ "$(keep_me)" = "$kept" ] || fail "the refused replacement changed the stored KeepMe: [$(keep_me)], not [$kept]"
prlimit --pid "$pid" --fsize=unlimited:unlimited || fail "the file-size limit stayed"
save_image KeepMe
answer_box '^Save File$' "Save Image did not ask before replacing KeepMe"
wait_db "$db" "SELECT count(*) FROM files WHERE fileName = 'KeepMe.jpg' AND length(data) > 10000;" '1' 30000 \
  >/dev/null || fail "with room the live picture did not replace KeepMe"
[ "$(keep_me | wc -l)" = 2 ] || fail "KeepMe is stored as [$(keep_me)], not as one picture and its results"

# The small picture opened from disk, then "New Inspection": the main view shows the live
# picture again, and F11 stores what the camera shows in the new inspection.
open_small
dock_menu 381 || fail "the module's Inspection menu did not open"
xdotool key Down Return
third=$(wait_db "$db" "SELECT date FROM examinations WHERE caseId=$case_id ORDER BY id DESC LIMIT 1 OFFSET 2;" '.+' 30000) \
  || fail "New Inspection stored no third inspection"
third=$(case_db "$db" "SELECT date FROM examinations WHERE caseId=$case_id ORDER BY id DESC LIMIT 1;")
click_at "$window" 300 300
xdotool windowfocus "$window" 2>/dev/null
xdotool key F11
live=$(wait_db "$db" "SELECT fileName FROM files WHERE caseId=$case_id AND examinationDate='$third' AND fileName LIKE '%.jpg';" \
  '.+' 30000) || fail "F11 after New Inspection stored no picture"
case_db "$db" "SELECT writefile('$tmp/live.jpg', data) FROM files WHERE fileName='$live';" >/dev/null
read -r w h <<< "$(identify -format '%w %h' "$tmp/live.jpg" 2>/dev/null)"
[ "${w:-0}" -ge 640 ] || fail "F11 after New Inspection stored a ${w:-no}x${h:-no} picture, not the live one"
shot live-after-new-inspection

# Close as a user does: "File", then Up to its last entry, "Exit Corvane", and Return.
open_menu "$window" 20 10 || fail "the File menu did not open"
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
pid=""

# The case, and the picture with its results file in its second inspection.
[ "$(case_db "$db" "SELECT caseName, caseID, caseCompany, caseOperator FROM cases;")" = "$name|$id|$company|$operator" ] \
  || fail "the cases table does not hold exactly the new case"
newest=$(case_db "$db" "SELECT date FROM examinations WHERE caseId=$case_id ORDER BY id LIMIT 1 OFFSET 1;")
stem=${picture%.jpg}
files=$(case_db "$db" "SELECT fileName FROM files WHERE caseId=$case_id AND examinationDate='$newest' ORDER BY fileName;")
[ "$files" = "$stem.jpg"$'\n'"$stem.txt"$'\n'"KeepMe.jpg"$'\n'"KeepMe.txt" ] \
  || fail "the newer inspection holds [$files], not the two pictures and their results files"
case_db "$db" "SELECT writefile('$tmp/stored.jpg', data) FROM files WHERE fileName='$picture';" >/dev/null
colours=$(identify -format %k "$tmp/stored.jpg" 2>/dev/null) || fail "the stored picture is not a picture"
[ "$colours" -gt 1 ] || fail "the stored picture is one colour"

# The PDF: the case's name (the page footers carry it) and a page with the picture's name
# and the picture.
pdfinfo "$pdf" > "$tmp/info.txt" 2>/dev/null || fail "pdfinfo cannot read the report"
pages=$(awk '/^Pages:/ {print $2}' "$tmp/info.txt")
[ "${pages:-0}" -ge 2 ] || fail "the report has ${pages:-no} pages"
pdftotext "$pdf" "$tmp/report.txt" || fail "pdftotext cannot read the report"
grep -qF "$name - $id" "$tmp/report.txt" || fail "the report does not name the case"
page=""
for p in $(seq 1 "$pages"); do
  pdftotext -f "$p" -l "$p" "$pdf" - | grep -qF "$picture" && { page=$p; break; }
done
[ -n "$page" ] || fail "no page of the report names the picture $picture"
images=$(pdfimages -f "$page" -l "$page" -list "$pdf" | awk 'NR > 2' | wc -l)
[ "$images" -ge 1 ] || fail "the picture's page $page shows no image"
echo "report: $pages pages, the picture on page $page"
echo "closed with exit code 0"
