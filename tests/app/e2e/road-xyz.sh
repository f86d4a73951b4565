#!/usr/bin/env bash
# End-to-end road through the XYZ measurement module with a simulated height gauge, driven
# from outside as a user would: Database → "Industrial Module", a new case, "Set START Point",
# the gauge's reading changes, "Set STOP Point"; a START point, then a second case opened:
# its first press is a START point again; the docks closed and the first case opened again
# from the case manager: the gauge is asked again; File → "Exit Corvane". Between the two
# cases, a START point, then the gauge falls silent, a late reply reaches the port while the
# link is closed, and "Connect to device" takes nothing from it; the gauge answers again and
# the STOP point gives a second height. On the second case the module's folder (a small disk
# of its own, the case database elsewhere) is full: the STOP point stores neither the height
# picture nor its values file, and a box on top says why (mounting the disk needs root; the
# step is skipped without). Last, a slow gauge (busy 4 s after each request it takes): the Z
# view hidden and shown again with its answer on the way, and the START point takes the
# reading as it is after that. The stored height pictures and their values files are checked
# in the case database (sqlcipher) and in the module's folder.
# Usage: road-xyz.sh PROGRAM OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
# A desktop-sized screen; the dock's controls are found from its right edge.
road_on_display 1920x1080 "$@"
program=$1
road_begin xyz "$2"

# The simulated gauge: socat makes a pseudo-terminal and joins it to a pair of named pipes;
# the answerer on the pipes replies to each request "1" CR with "01A", the reading in the file
# "reading" (nine characters, "+0012.345") and CR, and counts its replies in "answers"; while
# the file "silent" exists it answers nothing; while the file "slow" exists it answers each
# request it takes 4 s late, and takes none while an answer is on its way ("busy").
gauge="$tmp/gauge"
mkdir -p "$gauge"
set_reading() {
  printf '%s\n' "$1" > "$gauge/reading.new" && mv "$gauge/reading.new" "$gauge/reading"
}
gauge_answer() {
  local request reading answers=0
  while IFS= read -r -d $'\r' request; do
    [[ $request == *1 ]] || continue
    [ -e "$gauge/silent" ] && continue
    IFS= read -r reading < "$gauge/reading" || continue
    if [ -e "$gauge/slow" ]; then
      # Busy measuring for 4 s: the requests meanwhile go unanswered.
      [ -e "$gauge/busy" ] && continue
      touch "$gauge/busy"
      ( sleep 4; printf '01A%s\r' "$reading"; rm -f "$gauge/busy" ) &
      answers=$((answers + 1))
      echo "$answers" > "$gauge/answers"
      continue
    fi
    printf '01A%s\r' "$reading"
    answers=$((answers + 1))
    echo "$answers" > "$gauge/answers"
  done
}
answers() {
  local n=0
  [ -s "$gauge/answers" ] && read -r n < "$gauge/answers"
  echo "${n:-0}"
}
# Waits until the gauge has replied to the given number of requests (milliseconds).
wait_answers() {
  local start
  start=$(now_ms)
  until [ "$(answers)" -ge "$1" ]; do
    [ $(( $(now_ms) - start )) -lt "$2" ] || return 1
    sleep 0.05
  done
}
# The middle of the Z view's button as a picture, the pointer resting on it.
button_shot() {
  local X Y WIDTH HEIGHT
  client_area "$window"
  import -window root -crop "100x16+$((X + WIDTH - 218))+$((Y + 358))" +repage "$1" 2>/dev/null
}
# Waits until the button no longer looks as in the picture given (milliseconds).
wait_button_left() {
  local start
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$2" ]; do
    button_shot "$tmp/button.png"
    [ "$(compare -metric AE "$1" "$tmp/button.png" null: 2>&1)" != 0 ] && return 0
    sleep 0.2
  done
  return 1
}
start_reading=+0012.345 stop_reading=+0015.678 height=3.333
set_reading "$start_reading"
# Each side opens the replies pipe first, so neither waits for the other.
mkfifo "$gauge/requests" "$gauge/replies"
socat pty,raw,echo=0,link="$gauge/host" STDIO < "$gauge/replies" > "$gauge/requests" 2> "$out/xyz-socat.log" &
socat=$!
road_pids="$road_pids $socat"
gauge_answer > "$gauge/replies" < "$gauge/requests" &
answerer=$!
road_pids="$road_pids $answerer"
start=$(now_ms)
until [ -e "$gauge/host" ]; do
  [ $(( $(now_ms) - start )) -lt 10000 ] || fail "socat made no pseudo-terminal"
  sleep 0.05
done

export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera;Generic Webcam"
export CORVANE_SIM_SERIAL="$gauge/host|Mitutoyo simulated gauge|"
db="$HOME/Documents/CorvaneDatabase/XYZDatabase.dbb2"
name="Gauge Block" id="GB-0007" company="Acme Works" operator="Jo Smith"

# The module's private folder on a small disk of its own.
workdir="$XDG_DATA_HOME/Corvane/module-files/XYZMeasurements"
mkdir -p "$workdir" && chmod 700 "$(dirname "$workdir")" "$workdir"
workdir_mounted=
if mount -t tmpfs -o size=64m,mode=0700 tmpfs "$workdir" 2>/dev/null; then
  workdir_mounted=1
  trap 'umount -l "$workdir" 2>/dev/null; road_end' EXIT
fi

road_start

# "Industrial Module" (a missing gauge would be said before the backup offer), a new case.
open_module 4
type_new_case "$window" "$name" "$id" "$company" "$operator" || fail "making a new case"
case_id=$(wait_db "$db" "SELECT id FROM cases WHERE caseID='$id';" '.+' 30000) || fail "the case was not stored"

# The Z view in the module's dock at the main window's right edge: its display (light blue),
# the Start Frame thumbnail and the one button, placed from the window's right edge.
client_area "$window"
wait_pixel $((X + WIDTH - 140)) $((Y + 260)) "169 210 225" 30000 || fail "the Z view is not shown"
# Readings flow: the button has left "Connecting..." and the view holds a fresh reading.
wait_answers 3 30000 || fail "the program does not ask the gauge (answers: $(answers))"

# "Set START Point": the start thumbnail appears once the press has been handled.
click_at "$window" $((WIDTH - 168)) 366
wait_drawn "$window" $((WIDTH - 430)) 265 150 90 30000 || fail "Set START Point took no start picture"
shot start

# The gauge's reading changes; a reply carrying it has been read before the next request.
set_reading "$stop_reading"
wait_answers $(( $(answers) + 3 )) 30000 || fail "the gauge stopped being asked"

# "Set STOP Point" stores the values file and the height picture in the case.
click_at "$window" $((WIDTH - 168)) 366
values=$(wait_db "$db" "SELECT fileName FROM files WHERE caseId=$case_id AND fileName LIKE '%.txt';" '.+' 30000) \
  || fail "Set STOP Point stored no values file"
stem=${values%.txt}
echo "stored: $stem"
wait_db "$db" "SELECT 1 FROM files WHERE fileName='$stem.jpg';" '.+' 30000 >/dev/null || fail "no height picture $stem.jpg"
case_db "$db" "SELECT writefile('$tmp/values.txt', data) FROM files WHERE fileName='$values';" >/dev/null
# While the case is open the module's folder holds the same values file beside the
# picture (the folder is written anew after each stored file: wait for it).
start=$(now_ms)
until copy=$(find "$XDG_DATA_HOME" -path '*XYZMeasurements*' -name "$values" 2>/dev/null) && [ -n "$copy" ] \
  && cmp -s "$copy" "$tmp/values.txt"; do
  [ $(( $(now_ms) - start )) -lt 30000 ] || fail "the module's folder does not hold the stored $values"
  sleep 0.1
done
shot screen

# "New measure" and a START point; then the gauge falls silent: the program says so and the
# button offers "Connect to device". A reply the gauge sends late reaches the port while the
# link is closed. "Connect to device", with the gauge still silent, and a press at once: it
# says that it waits for the gauge; the late reply is no reading, no height is stored, and
# the program says again that the instrument is silent.
click_at "$window" $((WIDTH - 168)) 366
sleep 0.5
click_at "$window" $((WIDTH - 168)) 366
wait_drawn "$window" $((WIDTH - 430)) 265 150 90 30000 || fail "no START point before the gauge falls silent"
touch "$gauge/silent"
answer_box "" "a silent gauge was not reported" silent
printf '01A+0066.000\r' > "$gauge/replies"
sleep 1
click_at "$window" $((WIDTH - 168)) 366
sleep 0.3
connecting="$tmp/connecting.png"
button_shot "$connecting"
click_at "$window" $((WIDTH - 168)) 366
answer_box "" "a press while connecting did not say that it waits for the gauge" waiting
answer_box "" "the gauge, silent after Connect to device, was not reported"
sleep 1
[ "$(case_db "$db" "SELECT count(*) FROM files WHERE caseId=$case_id;")" = 2 ] \
  || fail "a height from a reply the gauge sent before Connect to device"

# The gauge answers again: "Connect to device", and the STOP point takes what it answers
# since; the height is measured from the START point taken before it fell silent.
rm -f "$gauge/silent"
set_reading +0018.178
click_at "$window" $((WIDTH - 168)) 366
wait_answers $(( $(answers) + 3 )) 30000 || fail "the gauge is not asked after Connect to device"
wait_button_left "$connecting" 30000 || fail "the button stays at Connecting... with the gauge answering"
click_at "$window" $((WIDTH - 168)) 366
second_values=$(wait_db "$db" "SELECT fileName FROM files WHERE caseId=$case_id AND fileName LIKE '%.txt' \
  AND fileName <> '$values';" '.+' 30000) || fail "the STOP point after Connect to device stored no values file"
second_stem=${second_values%.txt}
wait_db "$db" "SELECT 1 FROM files WHERE fileName='$second_stem.jpg';" '.+' 30000 >/dev/null \
  || fail "no height picture $second_stem.jpg"
case_db "$db" "SELECT writefile('$tmp/second.txt', data) FROM files WHERE fileName='$second_values';" >/dev/null
shot reconnected

# "New measure", then a START point on this case; another case opened (Database → "Open Case
# Manager" → New Case) starts the Z view afresh: the next press takes a START point there,
# never a height between two objects.
click_at "$window" $((WIDTH - 168)) 366
sleep 0.5
click_at "$window" $((WIDTH - 168)) 366
wait_drawn "$window" $((WIDTH - 430)) 265 150 90 30000 || fail "no START point on the first case"
set_reading +0019.000
open_menu "$window" 392 10 || fail "the Database menu did not open"
xdotool key Down Down Return
type_new_case "$window" "Second Block" "GB-0008" "$company" "$operator" || fail "making a second case"
second_id=$(wait_db "$db" "SELECT id FROM cases WHERE caseID='GB-0008';" '.+' 30000) || fail "the second case was not stored"
wait_answers $(( $(answers) + 3 )) 30000 || fail "the gauge stopped being asked"
click_at "$window" $((WIDTH - 168)) 366
wait_drawn "$window" $((WIDTH - 430)) 265 150 90 30000 || fail "no START point on the second case"
sleep 2
[ -z "$(case_db "$db" "SELECT fileName FROM files WHERE caseId=$second_id;")" ] \
  || fail "a height across two cases was stored in the second case"
shot second-case

# The module's folder full: "Set STOP Point" stores no height without its values file, and
# the box that says why is on top; then the folder has room again.
if [ -n "$workdir_mounted" ]; then
  dd if=/dev/zero of="$workdir/filler" bs=64k 2>/dev/null
  click_at "$window" $((WIDTH - 168)) 366
  box=$(wait_untitled_box 30000) || fail "a height the full folder did not take brought no box"
  on_top "$box" || fail "the box is not on top: $(stacking_order | xargs), the box $box"
  shot folder-full
  focus_window "$box"
  xdotool key Return
  wait_gone "$box" 10000 || fail "the box stayed after Return"
  sleep 1
  [ -z "$(case_db "$db" "SELECT fileName FROM files WHERE caseId=$second_id;")" ] \
    || fail "a height was stored in the case while its values file could not be written"
  [ -z "$(find "$workdir" -name 'ZMeasurement*')" ] || fail "the height not stored was left in the module's folder"
  rm -f "$workdir/filler"
else
  echo "SKIP: the full module folder needs root to mount a small disk"
fi

# The dock's close button pauses the gauge. Case Manager → the first case → "Open Case" shows
# the docks again: the gauge is asked again once its port is quiet, and a press at once says
# that it waits for the gauge instead of saying that the instrument failed.
click_at "$window" $((WIDTH - 7)) 74
sleep 2
paused=$(answers)
sleep 1
[ "$(answers)" -le $((paused + 1)) ] || fail "the gauge is still asked with the docks closed"
open_menu "$window" 392 10 || fail "the Database menu did not open"
xdotool key Down Down Return
manager=$(wait_window '^Case Manager$' 30000 "$window") || fail "no case manager"
click_at "$manager" 100 85
click_at "$manager" 555 65
wait_no_window '^Case Manager$' 30000 || fail "Open Case left the case manager open"
wait_pixel $((X + WIDTH - 140)) $((Y + 260)) "169 210 225" 30000 || fail "the Z view is not shown again"
click_at "$window" $((WIDTH - 168)) 366
if waiting=$(wait_untitled_box 3000); then
  focus_window "$waiting"
  xdotool key Return
  wait_gone "$waiting" 10000 || fail "the box stayed after Return"
fi
wait_answers $((paused + 3)) 30000 || fail "the gauge is not asked again after Open Case"
! wait_window '^Corvane$' 2000 "$window" > /dev/null || fail "a false instrument failure after Open Case"
shot reopened

# A gauge busy measuring for 4 s after each request it takes (so it answers about every 10th,
# later than half the link's time-out): "Hide Z Measurement" just after it took a request
# while it reads 20, "Show Z Measurement" at once while it reads 30: its answer to that
# request is still on its way. A press at once says it waits for the gauge; once the answers
# to requests from before have come in the START point takes 30, never 20, and the STOP point
# at 32.5 stores 2.5 mm.
wait_taken() {
  local start
  start=$(now_ms)
  while [ -e "$gauge/busy" ]; do
    [ $(( $(now_ms) - start )) -lt 10000 ] || return 1
    sleep 0.02
  done
  until [ -e "$gauge/busy" ]; do
    [ $(( $(now_ms) - start )) -lt 10000 ] || return 1
    sleep 0.02
  done
}
set_reading +0020.000
touch "$gauge/slow"
wait_taken || fail "the slow gauge takes no request"
client_area "$window"
click_at "$window" $((WIDTH - 24)) 416
set_reading +0030.000
click_at "$window" $((WIDTH - 24)) 205
sleep 0.3
click_at "$window" $((WIDTH - 168)) 366
answer_box "" "a press while the slow gauge settles did not say that it waits" slow-waiting
sleep 0.5
button_shot "$connecting"
wait_button_left "$connecting" 40000 || fail "the button stays at Connecting... with the slow gauge answering"
click_at "$window" $((WIDTH - 168)) 366
wait_drawn "$window" $((WIDTH - 430)) 265 150 90 30000 || fail "no START point from the slow gauge"
# The next answer carries 32.5; the reading before it is no longer fresh when STOP is pressed.
set_reading +0032.500
wait_answers $(( $(answers) + 1 )) 30000 || fail "the slow gauge stopped being asked"
sleep 1.5
click_at "$window" $((WIDTH - 168)) 366
slow_values=$(wait_db "$db" "SELECT fileName FROM files WHERE caseId=$case_id AND fileName LIKE '%.txt' \
  AND fileName NOT IN ('$values', '$second_values');" '.+' 30000) || fail "the slow gauge's STOP point stored no values file"
slow_stem=${slow_values%.txt}
wait_db "$db" "SELECT 1 FROM files WHERE fileName='$slow_stem.jpg';" '.+' 30000 >/dev/null \
  || fail "no height picture $slow_stem.jpg"
case_db "$db" "SELECT writefile('$tmp/slow.txt', data) FROM files WHERE fileName='$slow_values';" >/dev/null
rm -f "$gauge/slow"
shot slow-gauge

# Close as a user does: "File", then Up to its last entry, "Exit Corvane", and Return.
open_menu "$window" 20 10 || fail "the File menu did not open"
xdotool key Up Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
pid=""

# The gauge goes too; nothing of it stays behind.
stop_pid "$socat"
stop_pid "$answerer"
for p in "$socat" "$answerer"; do
  ! kill -0 "$p" 2>/dev/null || fail "the gauge's process $p is still running"
done

# The case with its one inspection, which holds the height picture and its values file.
[ "$(case_db "$db" "SELECT caseName, caseID, caseCompany, caseOperator FROM cases ORDER BY id;")" \
  = "$name|$id|$company|$operator"$'\n'"Second Block|GB-0008|$company|$operator" ] \
  || fail "the cases table does not hold exactly the two new cases"
inspection=$(case_db "$db" "SELECT date FROM examinations WHERE caseId=$case_id;")
[ "$(wc -l <<< "$inspection")" -eq 1 ] || fail "the case has not exactly one inspection: [$inspection]"
[[ $stem =~ ^ZMeasurement-[0-9]{2}-[0-9]{2}-[0-9]{4}-T[0-9]{9}$ ]] || fail "unexpected picture name $stem"
files=$(case_db "$db" "SELECT fileName FROM files WHERE caseId=$case_id AND examinationDate='$inspection' ORDER BY fileName;")
[ "$files" = "$(printf '%s\n' "$stem".{jpg,txt} "$second_stem".{jpg,txt} "$slow_stem".{jpg,txt} | LC_ALL=C sort)" ] \
  || fail "the inspection holds [$files], not the three height pictures and their values files"

# The values files: the gauge's differences as the heights, in millimetres.
check_height() {
  tr -d '\r' < "$1" | grep -qxF "$(printf 'ZMeasurement\tHeight\t%s\tmm' "$2")" \
    || fail "the values file does not hold the height $2 mm: $(grep Height "$1")"
}
check_height "$tmp/values.txt" "$height"
check_height "$tmp/second.txt" 2.5
check_height "$tmp/slow.txt" 2.5

# The picture: the stop and the start picture side by side, two 4:3 live pictures.
case_db "$db" "SELECT writefile('$tmp/height.jpg', data) FROM files WHERE fileName='$stem.jpg';" >/dev/null
size=$(identify -format '%w %h' "$tmp/height.jpg" 2>/dev/null) || fail "the stored height picture is not a picture"
read -r w h <<< "$size"
[ $((w * 3)) -eq $((h * 8)) ] || fail "the height picture is ${w}x${h}, not two live pictures side by side"
echo "heights $height, 2.5 and 2.5 mm stored; closed with exit code 0"
