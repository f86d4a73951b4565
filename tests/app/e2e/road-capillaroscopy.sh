#!/usr/bin/env bash
# Capillaroscopy road: the built program under Xvfb on a fresh profile with the simulated
# portable camera, driven from outside as a user would. Database menu, "Capillary Module",
# the backup copy, a new case, a second examination from the module's Examination menu, an F11
# snapshot into the current finger, 80 lines of notes typed beside the running live picture,
# the report with that picture and a long title saved as PDF (every line of both in it), Save
# Image under a name into finger R5 and the same name refused for finger R4, File, "Exit
# Corvane". The case, the examinations, the stored files and the notes are read back from the
# case database with the sqlcipher tool. Then Sign with the database's disk full: refused,
# said on top, nothing stored, the notes kept until there is room. Then New Examination on a
# disk read-only at the opening: refused, then stored once the disk takes writes. Then another
# case opened with the data folder read-only: nothing of the case before listed, said once, and
# F11 files into the open case once the folder takes writes. Then notes kept from a full disk
# and changed elsewhere before the next start: both shown, nothing replaced, the kept ones
# listed. Then the backup due with its folder
# on a full disk: said, nothing left there, still due. Last, the database damaged in place with
# its backup due: named at the opening, never backed up.
# Usage: road-capillaroscopy.sh PROGRAM OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
road_on_display 1280x1024 "$@"
# Stays valid after the change into the sandbox below.
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
road_begin capillaroscopy "$2"
road_on_fail() { [ -e "${db:-}" ] && cp "$db" "$out/capillaroscopy-failure.dbb2"; }
# The portable 5 MP camera: the capillaroscopy module takes it without asking for a device.
export CORVANE_SIM_DEVICES="5MP Camera"
# The desktop's handler for the saved report: it only notes what it was asked to open.
record_desktop_opener "$tmp/bin" "$tmp/opened"

database_dir="$HOME/Documents/CorvaneDatabase"
db="$database_dir/CorvaneData.dbb2"
report="$tmp/reports/Halvorsen report.pdf"
mkdir -p "$tmp/reports"

cd "$tmp"
road_start

# Database menu, its first enabled entry: "Capillary Module".
open_menu "$window" 392 10 20000 || fail "the Database menu did not open"
xdotool key Down Return

# A fresh database is offered a backup copy first: Copy, then the box that says it is done.
backup=$(wait_window '^Backup Database File$' 30000 "$window") || fail "no backup offer"
click_at "$backup" 50 98
copied=$(wait_window '^Backup Database File$' 30000 "$backup") || fail "no word on the backup copy"
ls "$database_dir/backup/CorvaneData "*.dbb2 > /dev/null 2>&1 || fail "no backup copy in $database_dir/backup"
xdotool windowfocus "$copied" 2>/dev/null
xdotool key Return

# The case manager's "New Case", then the case's fields (Tab between them) and OK.
manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager"
click_at "$manager" 556 105
add=$(wait_window '^Add Case$' 30000 "$window") || fail "no Add Case dialog"
focus_window "$add"
xdotool type "Ingrid"
xdotool key Tab
xdotool type "Halvorsen"
xdotool key Tab
xdotool type "IH-1968-042"
# date of birth: day, month and year lists, chosen by typing
xdotool key Tab
xdotool type "14"
xdotool key Tab
xdotool type "Mar"
xdotool key Tab
xdotool type "1968"
xdotool key Return
wait_no_window '^Add Case$' 30000 || fail "the Add Case dialog stayed open"

# The case opens with its first examination.
case_id=$(wait_db "$db" "SELECT id FROM cases WHERE name = 'Ingrid' AND lastname = 'Halvorsen';" '^[0-9]+$' 30000) \
  || fail "the case is not in the database"
wait_db "$db" "SELECT count(*) FROM examinations WHERE caseId = $case_id;" '^1$' 30000 > /dev/null \
  || fail "the new case has no first examination"

# The module's dock lies at the right edge of the main window: its places are measured from there.
client_area "$window"
right=$WIDTH

# Examination menu of the module, "New Examination".
open_menu "$window" $((right - 456)) 94 20000 || fail "the Examination menu did not open"
xdotool key Down Return
wait_db "$db" "SELECT count(*) FROM examinations WHERE caseId = $case_id;" '^2$' 30000 > /dev/null \
  || fail "no second examination"
newest=$(wait_db "$db" "SELECT date FROM examinations WHERE caseId = $case_id ORDER BY id DESC LIMIT 1;" \
  '[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}\.[0-9]{2}' 30000) || fail "the new examination has no date"

# A click on the live picture, then F11: a snapshot into the current finger of the new examination.
click_at "$window" 300 300
xdotool key F11
files="SELECT finger || '|' || filename FROM files WHERE caseId = $case_id AND examinationDate = '$newest' ORDER BY filename;"
wait_db "$db" "SELECT count(*) FROM files WHERE caseId = $case_id AND examinationDate = '$newest';" '^2$' 30000 \
  > /dev/null || fail "the snapshot and its results are not stored in the new examination"
# Its thumbnail shows in the finger's list.
wait_drawn "$window" $((right - 530)) 510 120 110 30000 || fail "no thumbnail in the finger's list"
shot module

# The Notes tab beside the module's, its Anamnesis field, and a text with spaces: Space typed
# into a field is text, and the live picture keeps running. Then 80 lines of findings, more
# than the report's first page holds. Then the module's tab again.
click_at "$window" $((right - 527)) 356
sleep 0.5
click_at "$window" $((right - 441)) 200
xdotool type --delay 20 "Nailfold seen, no change"
findings=
for i in $(seq 1 80); do
  xdotool key Return type --delay 8 "Finding $i of 80"
  findings+=$'\n'"Finding $i of 80"
done
# A sanitized build draws the simulated 5 MP frames too slowly for the moving block to
# reach the shown part in time: there the memory checks are the point, not the motion.
if [ -z "${CORVANE_SANITIZED:-}" ]; then
  wait_moving "$window" 60 80 600 450 20000 || fail "the live picture stands still after notes were typed"
fi
shot notes
click_at "$window" $((right - 527)) 188

# File menu of the module, its last entry "Create Examination Report"; a click on the thumbnail
# puts the picture into the report.
open_menu "$window" $((right - 493)) 94 20000 || fail "the module's File menu did not open"
xdotool key Up Return
report_window=$(wait_window '^Create Report$' 30000 "$window") || fail "no report window"
click_at "$window" $((right - 464)) 555
sleep 0.5
shot report
# A click on the header's title box, a long title and subtitle typed into its dialog, Return:
# the header grows with them.
title="Department of Rheumatology and Clinical Immunology, University Hospital North"
subtitle="Outpatient Clinic, Hospital Road 12, Building C, 90185 Northtown"
click_at "$report_window" 300 80
title_dialog=$(wait_untitled_box 30000) || fail "a click on the report's title opened no dialog"
focus_window "$title_dialog"
xdotool type --delay 10 "$title"
xdotool key Tab
xdotool type --delay 10 "$subtitle"
xdotool key Return
wait_gone "$title_dialog" 10000 || fail "the title dialog stayed after Return"
shot report-title

# The report's File menu, "Save Report", and the file dialog: a full path and Return.
open_menu "$report_window" 20 10 20000 || fail "the report's File menu did not open"
xdotool key Down Return
dialog=$(wait_window '^Report directory$' 30000 "$window") || fail "no file dialog for the report"
focus_window "$dialog"
xdotool type "$report"
xdotool key Return
# The first page is too tall for a page with those notes: a box says it is split in two.
answer_box '^First page$' "no word that the report's first page is split"
wait_file "$report" 60000 || fail "the report was not saved as $report"
wait_no_window '^Create Report$' 60000 || fail "the report window stayed open after saving"
wait_file "$tmp/opened" 10000 || fail "the saved report was not handed to the desktop"
cp "$report" "$out/capillaroscopy-report.pdf"

# Save Image (Ctrl+S) under a typed name into the current finger, R5.
save_image() {
  click_at "$window" 300 300
  xdotool key ctrl+s
  local prompt
  prompt=$(wait_window '^Filename$' 30000 "$window") || fail "Save Image asked for no name"
  focus_window "$prompt"
  xdotool key ctrl+a
  xdotool type "$1"
  xdotool key Return
}
keep_me="SELECT finger || '|' || filename FROM files WHERE caseId = $case_id AND examinationDate = '$newest'
  AND filename LIKE 'KeepMe.%' ORDER BY finger, filename;"
save_image KeepMe
wait_db "$db" "$keep_me" '^R5\|KeepMe\.txt$' 30000 > /dev/null || fail "KeepMe is not stored under finger R5"
# A click on finger R4 of the hand map, and the same name again: an examination holds a name
# once, so the save is refused with a box that says where the name is (no overwrite question).
click_at "$window" $((right - 377)) 357
sleep 0.5
save_image KeepMe
answer_box "" "no box refused the name finger R5 holds" refused
[ -z "$(xdotool search --onlyvisible --name '^Save File$' 2>/dev/null)" ] \
  || fail "the name was offered for overwriting instead of refused"
rows=$(case_db "$db" "$keep_me")
[ "$rows" = $'R5|KeepMe.jpg\nR5|KeepMe.txt' ] || fail "KeepMe is stored as '$rows'"

# Close as a user does: "File", then Up to its last entry, "Exit Corvane", and Return.
open_menu "$window" 20 10 20000 || fail "the File menu did not open"
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
pid=
[ ! -e "$XDG_RUNTIME_DIR/Corvane_IS_RUNNING.lock" ] || fail "the single-instance lock is left behind"

# The program started again, the module opened from the Database menu and the case from
# the case manager; $1 says when, in failures.
start_and_open_case() {
  road_start
  open_menu "$window" 392 10 20000 || fail "the Database menu did not open $1"
  xdotool key Down Return
  manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager $1"
  click_at "$manager" 100 85
  click_at "$manager" 555 65
  wait_no_window '^Case Manager$' 30000 || fail "the case did not open $1"
  client_area "$window"
}

# From the second start on the module's dock is as wide as the module needs, whatever width
# the last run left it (wait_module_width).
start_and_open_case "after the restart"
wait_module_width "after the restart"
shot restarted

# The hand map's history popup. The finger with the snapshot (its green indicator) is
# followed up from its menu, and a new examination carries it (cyan): hovering it shows the
# pictures of the examination before. The popup never takes a click meant for a finger or a
# control: moving on to "Current Position" C and clicking chooses C, and F11 stores there.
find_indicator() {   # colour; sets ix, iy (screen) or fails
  local found
  found=$(import -window root -crop "460x500+$((X + WIDTH - 460))+$Y" +repage png:- 2>/dev/null \
    | convert - -fuzz 1% -fill black +opaque "$1" -fill white -opaque "$1" -trim -format '%w %h %X %Y' info: 2>/dev/null)
  local w h fx fy
  read -r w h fx fy <<< "$found"
  [ "${w:-0}" -ge 8 ] && [ "${w:-0}" -le 14 ] || return 1
  ix=$((X + WIDTH - 460 + ${fx#+} + w / 2)) iy=$((Y + ${fy#+} + h / 2))
}
start=$(now_ms)
until find_indicator "rgb(0,255,0)"; do
  [ $(( $(now_ms) - start )) -lt 20000 ] || fail "no green indicator on the hand map after the restart"
  sleep 0.5
done
taken_x=$ix taken_y=$iy
# Two more snapshots of the finger (a click on it makes it current) widen the popup to
# three pictures, over where the position buttons are.
xdotool mousemove "$taken_x" $((taken_y - 26)) click 1
in_newest="SELECT count(*) FROM files WHERE caseId = $case_id AND examinationDate = '$newest';"
before=$(case_db "$db" "$in_newest")
for count in $((before + 2)) $((before + 4)); do
  sleep 1.1
  xdotool key F11
  wait_db "$db" "$in_newest" "^$count\$" 30000 > /dev/null || fail "a further snapshot of the finger was not stored"
done
xdotool mousemove "$taken_x" $((taken_y - 26)) click 3
wait_menu 5000 || fail "no follow-up menu on the finger"
xdotool key Down Return
sleep 0.5
# The dock is as wide as its picture list now: its Examination menu is placed from the list's left.
open_menu "$window" $((WIDTH - list - 3 + 84)) 94 20000 || fail "the Examination menu did not open after the restart"
xdotool key Down Return
wait_db "$db" "SELECT count(*) FROM examinations WHERE caseId = $case_id;" '^3$' 30000 > /dev/null \
  || fail "no third examination"
third=$(case_db "$db" "SELECT date FROM examinations WHERE caseId = $case_id ORDER BY id DESC LIMIT 1;")
start=$(now_ms)
until find_indicator "rgb(0,255,255)"; do
  [ $(( $(now_ms) - start )) -lt 20000 ] || fail "the followed-up finger is not carried into the new examination"
  sleep 0.5
done
xdotool mousemove "$ix" "$iy"
popup=""
for _ in $(seq 1 50); do
  popup=$(window_of_type TOOLTIP) && break
  xdotool mousemove_relative 1 0 mousemove_relative -- -1 0
  sleep 0.2
done
[ -n "$popup" ] || fail "hovering the carried finger shows no history popup"
shot hand-popup
c_x=$((ix + 153)) c_y=$((iy + 94))
for ((step = 1; step <= 10; step++)); do
  xdotool mousemove $((ix + (c_x - ix) * step / 10)) $((iy + (c_y - iy) * step / 10))
  sleep 0.05
done
sleep 0.3
! window_of_type TOOLTIP > /dev/null || fail "the popup stays up with the pointer on Current Position C"
xdotool click 1
sleep 0.3
xdotool key F11
wait_db "$db" "SELECT count(*) FROM files WHERE caseId = $case_id AND examinationDate = '$third';" '^2$' 30000 \
  > /dev/null || fail "F11 stored nothing in the third examination"
[[ "$(case_db "$db" "SELECT filename FROM files WHERE caseId = $case_id AND examinationDate = '$third'
  AND filename LIKE '%.jpg';")" =~ ^IH\ R5-C\  ]] || fail "the picture was not stored at position C: \
$(case_db "$db" "SELECT filename FROM files WHERE examinationDate = '$third';")"
open_menu "$window" 20 10 20000 || fail "the File menu did not open after the restart"
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of the second Exit"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code after the restart"
pid=

# The case database, opened with the sqlcipher tool and the key.
row=$(case_db "$db" "SELECT name, lastname, idNumber, birthDate FROM cases WHERE id = $case_id;")
[ "$row" = "Ingrid|Halvorsen|IH-1968-042|14-03-1968" ] || fail "the case row is '$row'"
stored=$(case_db "$db" "$files")
picture=$(sed -n 1p <<< "$stored") results=$(sed -n 2p <<< "$stored")
[[ "$picture" =~ ^R5\|IH\ R5-A\ .+\.jpg$ ]] || fail "no picture of finger R5: '$stored'"
[ "$results" = "${picture%.jpg}.txt" ] || fail "the picture has no results file: '$stored'"
magic=$(case_db "$db" "SELECT hex(substr(data, 1, 3)) FROM files WHERE caseId = $case_id AND filename = '${picture#R5|}';")
[ "$magic" = FFD8FF ] || fail "the stored picture is not a JPEG ($magic)"
text=$(case_db "$db" "SELECT CAST(data AS TEXT) FROM files WHERE caseId = $case_id AND filename = '${results#R5|}';")
grep -q '^Device:.*5MP Camera' <<< "$text" || fail "the results file does not name the camera: $text"
anamnesis=$(case_db "$db" "SELECT anamnesis FROM report WHERE caseId = $case_id AND examinationDate = '$newest';")
[ "$anamnesis" = "Nailfold seen, no change$findings" ] || fail "the typed anamnesis is stored as '$anamnesis'"

# The report: the case's name and ID on its pages, and a page of its own for the picture.
grep -qxF "file://${report// /%20}" "$tmp/opened" \
  || fail "the desktop was asked to open '$(cat "$tmp/opened")', not the report"
pages=$(pdfinfo "$report" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -ge 3 ] || fail "the report has ${pages:-no} pages"
pdftotext "$report" "$tmp/report.txt" || fail "pdftotext cannot read the report"
grep -q 'Ingrid Halvorsen - IH-1968-042' "$tmp/report.txt" || fail "the report does not name the case"
# The title and subtitle whole, as text on page 1.
first=$(pdftotext -f 1 -l 1 "$report" - | tr -s ' \n' '  ')
for word in $title $subtitle; do
  grep -qF -- "$word" <<< "$first" || fail "'$word' of the title is not on page 1: $first"
done
# Every line of the notes once; where the table goes on, its header row says whose it is.
for i in $(seq 1 80); do
  [ "$(grep -c "^Finding $i of 80$" "$tmp/report.txt")" = 1 ] || fail "finding $i of 80 is not once in the report"
done
continued=
for p in $(seq 2 "$pages"); do
  text=$(pdftotext -f "$p" -l "$p" "$report" -)
  grep -q '^Finding ' <<< "$text" || continue
  grep -q 'ID Number:' <<< "$text" || fail "page $p goes on with the table without its header: $text"
  continued=$p
done
[ -n "$continued" ] || fail "the notes did not go on over a page of their own"
page=$(pdftotext -f "$pages" -l "$pages" "$report" -)
grep -qF "${picture#R5|}" <<< "$page" || fail "the report's last page is not the picture's: $page"
pdfimages -list -f "$pages" -l "$pages" "$report" | awk 'NR > 2' | grep -q image \
  || fail "the picture's page holds no picture"

# Keeps a copy of the case database in the folder given first and puts the database alone on
# a disk of its own, a few MB (given second) larger than the file (where mounting is allowed).
database_on_small_disk() {
  mkdir -p "$1"
  cp -p "$db" "$1/"
  mount -t tmpfs -o size=$(( $(stat -c %s "$db") / 1048576 + $2 ))m tmpfs "$database_dir" 2>/dev/null || return 1
  trap 'umount -l "$database_dir" 2>/dev/null; road_end' EXIT
  cp -p "$1/CorvaneData.dbb2" "$database_dir/"
}

# Sign on a full disk (where mounting is allowed): the case database alone on a small disk
# of its own, filled to its last bytes. Notes and the physician's name typed into the third
# examination, Sign, Ok: a box on top of every window says it was not signed, the file holds
# neither the notes nor a signature, and the fields stay open with the typed notes. File,
# "Exit Corvane" then asks on top about the notes not stored; Return leaves and keeps them in
# the profile's folder. Started again with room on the disk, the third examination shows
# them and stores them, they leave the profile's file, and Sign signs.
sign_full_disk() {
  local kept="$tmp/database-kept" kept_file="$XDG_CONFIG_HOME/Telvaro/CorvaneKeptTexts.json" box question rows
  database_on_small_disk "$kept" 2 || return 1
  head -c 8m /dev/zero > "$database_dir/filler" 2>/dev/null
  start_and_open_case "on the full disk"
  # The dock is laid out before its tabs are clicked (slowly in a sanitized build).
  wait_module_width "on the full disk"
  # The Notes tab beside the module's dock, then its Notes field, the name and Sign (Tab
  # moves on from a notes field).
  click_at "$window" $((WIDTH - list - 19)) 356
  sleep 0.5
  click_at "$window" $((WIDTH - list / 2)) 700
  xdotool type --delay 20 "Seen on a full disk"
  xdotool key Tab
  xdotool type --delay 20 "Dr. Lund"
  xdotool key Tab space
  question=$(wait_window '^Sign Examination$' 30000 "$window") || fail "Sign asked nothing on the full disk"
  focus_window "$question"
  xdotool key Return
  wait_gone "$question" 10000 || fail "the sign question stayed"
  box=$(wait_window '^Sign Examination$' 30000 "$window") || fail "no box said the signature was not stored"
  sleep 0.3
  on_top "$box" || fail "the box about the signature is not on top: $(stacking_order | tr '\n' ' ')"
  shot sign-full
  focus_window "$box"
  xdotool key Return
  wait_gone "$box" 10000 || fail "the box about the signature stayed after Return"
  rows=$(case_db "$db" "SELECT count(*) FROM report WHERE caseId = $case_id AND examinationDate = '$third'
    AND (signed = 1 OR data != '' OR printedName != '');")
  [ "$rows" = 0 ] || fail "the full disk's file holds notes or a signature of the third examination"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open after the refused Sign"
  xdotool key Up Return
  question=$(wait_window '^Exit Corvane$' 30000 "$window") || fail "Exit asked nothing about the notes not stored"
  sleep 0.3
  on_top "$question" || fail "the Exit question is not on top: $(stacking_order | tr '\n' ' ')"
  shot exit-kept
  focus_window "$question"
  xdotool key Return
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of leaving with the notes kept"
  pid=
  grep -q 'Seen on a full disk' "$kept_file" || fail "the notes not stored were not kept for the next start"
  [ "$(stat -c %a "$kept_file")" = 600 ] || fail "the kept notes are readable by others: $(stat -c %a "$kept_file")"
  # Room again, and the program started again: the kept notes are shown and stored.
  rm -f "$database_dir/filler"
  start_and_open_case "with the notes kept"
  wait_module_width "with the notes kept"
  wait_db "$db" "SELECT data || '|' || printedName || '|' || signed FROM report WHERE caseId = $case_id
    AND examinationDate = '$third';" '^Seen on a full disk\|Dr\. Lund\|0$' 30000 > /dev/null \
    || fail "the notes kept on the full disk were not stored at the next start"
  [ ! -e "$kept_file" ] || fail "the stored notes are still kept in the profile's file"
  click_at "$window" $((WIDTH - list - 19)) 356
  sleep 0.5
  shot kept-notes
  click_at "$window" $((WIDTH - list / 2)) 700
  xdotool key Tab Tab space
  answer_box '^Sign Examination$' "Sign asked nothing once the disk had room"
  wait_db "$db" "SELECT signed FROM report WHERE caseId = $case_id AND examinationDate = '$third';" '^1$' 30000 \
    > /dev/null || fail "Sign did not sign once the disk had room"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open after the full disk"
  xdotool key Up Return
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit after the full disk"
  pid=
  umount "$database_dir" || fail "the full disk could not be taken away"
  trap road_end EXIT
}
sign_full_disk || echo "the full-disk signing step is left out: mounting a small disk needs root"

# The case database on a disk that is read-only when the module opens (where mounting is
# allowed): the opening says so, and New Examination is refused with the cause. The disk
# made writable again, the next New Examination is stored, without the module opened again.
read_only_then_writable() {
  local kept="$tmp/database-kept" examinations before box
  database_on_small_disk "$kept" 4 || return 1
  mount -o remount,ro "$database_dir" || fail "the database's disk could not be made read-only"
  examinations="SELECT count(*) FROM examinations WHERE caseId = $case_id;"
  before=$(case_db "$db" "$examinations")
  road_start
  open_menu "$window" 392 10 20000 || fail "the Database menu did not open on the read-only disk"
  xdotool key Down Return
  answer_box '^Read-only database$' "the opening did not say the database is read-only" read-only
  manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager on the read-only disk"
  click_at "$manager" 100 85
  click_at "$manager" 555 65
  wait_no_window '^Case Manager$' 30000 || fail "the case did not open on the read-only disk"
  client_area "$window"
  wait_module_width "on the read-only disk"
  open_menu "$window" $((WIDTH - list - 3 + 84)) 94 20000 || fail "the Examination menu did not open on the read-only disk"
  xdotool key Down Return
  box=$(wait_window '^New Examination$' 30000 "$window") || fail "no box refused the new examination on the read-only disk"
  focus_window "$box"
  shot read-only-refused
  xdotool key Return
  wait_gone "$box" 10000 || fail "the box about the new examination stayed after Return"
  [ "$(case_db "$db" "$examinations")" = "$before" ] || fail "an examination was stored on the read-only disk"
  mount -o remount,rw "$database_dir" || fail "the database's disk could not be made writable again"
  open_menu "$window" $((WIDTH - list - 3 + 84)) 94 20000 || fail "the Examination menu did not open once writable"
  xdotool key Down Return
  wait_db "$db" "$examinations" "^$((before + 1))\$" 30000 > /dev/null \
    || fail "New Examination stored nothing once the disk took writes again"
  [ -z "$(xdotool search --onlyvisible --name '^New Examination$' 2>/dev/null)" ] \
    || fail "New Examination was refused once the disk took writes again"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open after the read-only disk"
  xdotool key Up Return
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit after the read-only disk"
  pid=
  umount "$database_dir" || fail "the read-only disk could not be taken away"
  trap road_end EXIT
}
read_only_then_writable || echo "the read-only disk step is left out: mounting a small disk needs root"
# Another case opened with the profile's data folder read-only (where mounting is allowed):
# the data folder, which holds the modules' folders, on a small disk of its own. With the
# first case's pictures listed there, a second case is made, the first shown again, the disk
# made read-only and the second opened: its list stays empty and one box on top says why.
# Once the disk takes writes again F11 files into the second case alone, and the module's
# folder holds its pictures, none of the first case's.
read_only_data_folder() {
  local data="$XDG_DATA_HOME/Corvane" kept="$tmp/data-kept" folder add box shown first second
  folder="$data/module-files/Capillaroscopy"
  mkdir -p "$data" "$kept"
  cp -a "$data/." "$kept/"
  mount -t tmpfs -o size=16m,mode=0700 tmpfs "$data" 2>/dev/null || return 1
  trap 'umount -l "$data" 2>/dev/null; road_end' EXIT
  cp -a "$kept/." "$data/"
  # Sets $shown to the grey of a snapshot's thumbnail, in pixels, in the dock's lower half
  # (the picture list; white, and the text of an empty list, left aside).
  list_grey() {
    shown=$(import -window root -crop "440x$((HEIGHT / 2 - 20))+$((X + WIDTH - 450))+$((Y + HEIGHT / 2))" +repage \
      png:- 2>/dev/null | convert - -fuzz 8% -fill black -opaque white -fill white -opaque 'rgb(128,128,128)' \
      -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:)
  }
  until_listed() {   # the names' prefix, $1; says when, $2
    local start
    start=$(now_ms)
    until ls "$folder" 2>/dev/null | grep -q "^$1 "; do
      [ $(( $(now_ms) - start )) -lt 20000 ] || fail "the module's folder holds no picture of $2: $(ls "$folder" 2>&1)"
      sleep 0.2
    done
  }
  start_and_open_case "on the data folder's own disk"
  until_listed IH "the first case"
  first=$(case_db "$db" "SELECT count(*) FROM files WHERE caseId = $case_id;")
  # The second case from the Database menu's New Case; it opens at once.
  open_menu "$window" 392 10 20000 || fail "the Database menu did not open for a second case"
  xdotool key Down Return
  add=$(wait_window '^Add Case$' 30000 "$window") || fail "New Case opened no dialog"
  focus_window "$add"
  for field in Olaf Berg OB-1970-007 2 Jan 1970; do
    xdotool type --delay 20 "$field"
    xdotool key Tab
  done
  xdotool key Return
  second=$(wait_db "$db" "SELECT id FROM cases WHERE idNumber = 'OB-1970-007';" '^[0-9]+$' 30000) \
    || fail "the second case is not in the database"
  # The first case again, from the case manager (Database, its second entry).
  open_case_row() {   # row, when
    open_menu "$window" 392 10 20000 || fail "the Database menu did not open $2"
    xdotool key Down Down Return
    manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager $2"
    click_at "$manager" 100 $((85 + ($1 - 1) * 31))
    click_at "$manager" 555 65
    wait_no_window '^Case Manager$' 30000 || fail "the case did not open $2"
  }
  open_case_row 1 "for the first case again"
  until_listed IH "the first case shown again"
  sleep 1
  list_grey
  # A thumbnail is some 15000 of them; the words of an empty list under 1000.
  [ "$shown" -gt 8000 ] || fail "the first case's pictures are not in its list ($shown grey pixels)"
  mount -o remount,ro "$data" || fail "the data folder's disk could not be made read-only"
  open_case_row 2 "with the data folder read-only"
  box=$(wait_untitled_box 30000) || fail "no box said why the second case's pictures are not listed"
  sleep 0.3
  on_top "$box" || fail "the box about the list is not on top: $(stacking_order | tr '\n' ' ')"
  shot read-only-data
  focus_window "$box"
  xdotool key Return
  wait_gone "$box" 10000 || fail "the box about the list stayed after Return"
  ! wait_untitled_box 2000 > /dev/null || fail "a second box came about the list"
  list_grey
  [ "$shown" -lt 3000 ] || fail "the list shows pictures of the case before ($shown grey pixels)"
  mount -o remount,rw "$data" || fail "the data folder's disk could not take writes again"
  click_at "$window" 300 300
  xdotool key F11
  wait_db "$db" "SELECT count(*) FROM files WHERE caseId = $second;" '^2$' 30000 > /dev/null \
    || fail "F11 stored nothing in the second case once the data folder took writes"
  [ "$(case_db "$db" "SELECT count(*) FROM files WHERE caseId = $case_id;")" = "$first" ] \
    || fail "the first case's files changed"
  until_listed OB "the second case"
  ! ls "$folder" | grep -q '^IH ' || fail "the module's folder still holds the first case's pictures: $(ls "$folder")"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open after the read-only data folder"
  xdotool key Up Return
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit after the read-only data folder"
  pid=
  umount "$data" || fail "the data folder's disk could not be taken away"
  trap road_end EXIT
}
read_only_data_folder || echo "the read-only data folder step is left out: mounting a small disk needs root"

# Notes kept from a full disk, then changed in the case database by another program (the
# sqlcipher tool) before the next start (where mounting is allowed): that start shows both on
# top of every window and replaces nothing; Escape leaves the stored notes, and the Database
# menu's last entry, "Kept Texts", lists the kept ones, which stay in the profile's file.
kept_notes_changed_elsewhere() {
  local kept="$tmp/database-notes" kept_file="$XDG_CONFIG_HOME/Telvaro/CorvaneKeptTexts.json" box list notes
  database_on_small_disk "$kept" 2 || return 1
  start_and_open_case "for notes on a full disk"
  wait_module_width "for notes on a full disk"
  newest=$(case_db "$db" "SELECT date FROM examinations WHERE caseId = $case_id ORDER BY id DESC LIMIT 1;")
  notes="SELECT data FROM report WHERE caseId = $case_id AND examinationDate = '$newest';"
  click_at "$window" $((WIDTH - list - 19)) 356
  sleep 0.5
  click_at "$window" $((WIDTH - list / 2)) 700
  xdotool type --delay 20 "Stored first"
  wait_db "$db" "$notes" '^Stored first$' 30000 > /dev/null || fail "the notes were not stored before the disk was full"
  head -c 8m /dev/zero > "$database_dir/filler" 2>/dev/null
  xdotool type --delay 20 ", then kept"
  sleep 1.5
  open_menu "$window" 20 10 20000 || fail "the File menu did not open with notes kept"
  xdotool key Up Return
  answer_box '^Exit Corvane$' "Exit asked nothing about the notes kept"
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of leaving with the notes kept"
  pid=
  grep -q 'Stored first, then kept' "$kept_file" || fail "the notes not stored were not kept"
  rm -f "$database_dir/filler"
  case_db "$db" "UPDATE report SET data = 'Changed elsewhere' WHERE caseId = $case_id AND examinationDate = '$newest';"
  start_and_open_case "with notes changed elsewhere"
  box=$(wait_window '^Kept Texts$' 30000 "$window") || fail "the notes changed elsewhere were not shown beside the kept ones"
  sleep 0.3
  on_top "$box" || fail "the box with both notes is not on top: $(stacking_order | tr '\n' ' ')"
  shot kept-or-stored
  focus_window "$box"
  xdotool key Escape
  wait_gone "$box" 10000 || fail "the box with both notes stayed after Escape"
  wait_module_width "with notes changed elsewhere"
  sleep 1
  [ "$(case_db "$db" "$notes")" = "Changed elsewhere" ] || fail "the kept notes replaced the changed ones: $(case_db "$db" "$notes")"
  open_menu "$window" 392 10 20000 || fail "the Database menu did not open for the kept texts"
  xdotool key Up Return
  list=$(wait_window '^Kept Texts$' 30000 "$window") || fail "the Database menu's Kept Texts listed nothing"
  sleep 0.3
  on_top "$list" || fail "the list of kept texts is not on top: $(stacking_order | tr '\n' ' ')"
  shot kept-texts
  focus_window "$list"
  xdotool key Escape
  wait_gone "$list" 10000 || fail "the list of kept texts stayed after Escape"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open after the kept texts"
  xdotool key Up Return
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit after the kept texts"
  pid=
  grep -q 'Stored first, then kept' "$kept_file" || fail "the kept notes left the profile's file unasked"
  grep -q '"apart": "later"' "$kept_file" || fail "the kept notes are not set apart for later"
  rm -f "$kept_file"
  umount "$database_dir" || fail "the full disk could not be taken away"
  trap road_end EXIT
}
kept_notes_changed_elsewhere || echo "the kept notes step is left out: mounting a small disk needs root"

# The weekly backup due again with the backup folder on a small full disk (where mounting
# is allowed): Copy fails and says so, no cut copy is left, and the backup stays due.
settings="$XDG_CONFIG_HOME/Telvaro/Corvane.ini"
backup_due() {
  awk '/^\[/ { group = $0 } group == "[database]" && /^CorvaneData=/ { $0 = "CorvaneData=1" } { print }' \
    "$settings" > "$tmp/settings" && mv "$tmp/settings" "$settings"
}
# Escape on the case manager ($1), then File, "Exit Corvane"; $2 says when, in failures.
close_manager_and_exit() {
  focus_window "$1"
  xdotool key Escape
  wait_no_window '^Case Manager$' 30000 || fail "the case manager stayed open $2"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open $2"
  xdotool key Up Return
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit $2"
  pid=
}
backup_due
if mount -t tmpfs -o size=1m tmpfs "$database_dir/backup" 2>/dev/null; then
  trap 'umount -l "$database_dir/backup" 2>/dev/null; road_end' EXIT
  head -c 2m /dev/zero > "$database_dir/backup/filler" 2>/dev/null
  road_start
  open_menu "$window" 392 10 20000 || fail "the Database menu did not open with the backup folder full"
  xdotool key Down Return
  answer_backup_offer "$window" || fail "the backup to a full disk gave no word"
  [ "$(ls -A "$database_dir/backup")" = filler ] || fail "a full disk holds: $(ls -A "$database_dir/backup")"
  grep -qx 'CorvaneData=1' "$settings" || fail "a failed backup was taken as made"
  manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager after the failed backup"
  close_manager_and_exit "$manager" "after the failed backup"
  umount "$database_dir/backup" || fail "the full disk could not be taken away"
else
  echo "the full-disk backup step is left out: mounting a small disk needs root"
fi

# The database damaged in place (one byte of its last pages, its size and time kept, as a
# failing disk does), with its weekly backup due: the opening names the damage and offers no
# backup, so no damaged copy pushes a sound one out of the backup folder.
backups=$(ls "$database_dir/backup")
touch -r "$db" "$tmp/closed"
at=$(( $(stat -c %s "$db") - 3000 ))
byte=$(dd if="$db" bs=1 skip="$at" count=1 2> /dev/null | od -An -tu1 | tr -d ' ')
printf "\\$(printf %o $(( byte ^ 64 )))" | dd of="$db" bs=1 seek="$at" conv=notrunc 2> /dev/null
touch -r "$tmp/closed" "$db"
backup_due
road_start
open_menu "$window" 392 10 20000 || fail "the Database menu did not open on the damaged database"
xdotool key Down Return
answer_box '^Damaged database$' "the damaged database was not named" damaged
manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager on the damaged database"
[ -z "$(xdotool search --onlyvisible --name '^Backup Database File$' 2>/dev/null)" ] \
  || fail "a backup of the damaged database was offered"
[ "$(ls "$database_dir/backup")" = "$backups" ] || fail "the backup folder changed: $(ls "$database_dir/backup")"
close_manager_and_exit "$manager" "on the damaged database"

echo "case $case_id, examination $newest, ${picture#R5|}, report of $pages pages; closed with exit code 0;" \
  "the damaged database was named and not backed up"
