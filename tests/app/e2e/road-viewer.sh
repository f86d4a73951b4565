#!/usr/bin/env bash
# The viewer's road under a window manager (openbox), maximised, as a user's desktop runs it:
# the Compare Image window opened from the tool bar, a thumbnail dragged from the main
# window's strip onto its first view (a press in the strip raises the main window, and the
# compare window must stay above it for the drop to land), then full screen by F6 and back
# by F6 and by Escape, each time ending maximised with the tool bars back; a line drawn by
# dragging over a grey picture, out and back, leaving no trace of where it was on the way;
# Adjust Image, which blocks the main window while it is up, and the box that another thumbnail
# raises then, on top; last one more line far zoomed in.
# Before all that, File -> Open Image on a JPEG whose header claims 65500 x 65500 (also in
# the strip's folder) says at once that it cannot be read, without the memory of a decode;
# the compare window lies whole on the screen, and a top-down bitmap opens into it.
# Between them the frozen live picture printed to a PDF file, and again on a full disk.
# Exit then asks about the unsaved line: Return keeps it and stays, OK leaves it.
# Last, Exit with the settings folder read-only: said, and stored once it takes writes.
# Usage: road-viewer.sh PROGRAM RENDERICON OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
road_on_display 1366x768 "$@"
program=$1 rendericon=$2
road_begin viewer "$3"
export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera"

# Two pictures in the folder the strip shows, solid colours that are easy to find on the
# screen: red to drag, grey to draw on.
pictures="$tmp/pictures"
mkdir -p "$pictures"
convert -size 640x480 xc:red "$pictures/red.jpg"
convert -size 1296x972 xc:gray50 "$pictures/grey.jpg"
# Four bytes of a small JPEG changed: the height and width in its frame header.
convert -size 64x48 xc:blue "$pictures/huge.jpg"
frame=$(LC_ALL=C grep -obUaP '\xff\xc0' "$pictures/huge.jpg" | head -1 | cut -d: -f1)
[ -n "$frame" ] || fail "the small JPEG has no baseline frame header"
printf '\xff\xdc\xff\xdc' | dd of="$pictures/huge.jpg" bs=1 seek=$((frame + 5)) conv=notrunc status=none
printf '[MainWindow]\nfolder=%s/\n' "$pictures" >> "$XDG_CONFIG_HOME/Telvaro/Corvane.ini"

# The bounding box "W H X Y" of a block of a colour on the screen within a rectangle (root
# coordinates); lines and specks of it (in icons, say) are left aside.
colour_area() {
  import -window root -crop "$4x$5+$2+$3" +repage png:- 2>/dev/null \
    | convert - -fuzz 8% -fill black +opaque "$1" -fill white -opaque "$1" -morphology Erode Square:4 \
        -trim -format '%w %h %X %Y' info: 2>/dev/null
}

# Draws the tool bar button's icon resources/icons/$1.svg into $tmp/$2-icon.png, finds it on
# the screen and clicks it; $3 names the button in failures.
click_tool() {
  local position
  "$rendericon" "$here/../../../resources/icons/$1.svg" 24x24 "$tmp/$2-icon.png" \
    || fail "cannot draw the $3 button's icon"
  position=$(find_icon "$tmp/$2-icon.png" 24x24) || fail "the tool bar's $3 button is not to be seen"
  xdotool mousemove $position
  sleep 0.3
  xdotool click 1
}

# A file-size limit set on the running program (prlimit) stands for a full disk; the
# program must meet it as a failed write, not as the signal that would end it.
trap '' XFSZ
road_start
client_area "$window"
screen_width=$WIDTH
start=$(now_ms)
# The strip lies in the dock at the right (the live picture has a red bar of its own).
strip_x=$((X + WIDTH - 300))
until read -r w h x y <<< "$(colour_area red "$strip_x" "$Y" 300 "$HEIGHT")" && [ "${w:-0}" -gt 20 ] && [ "$w" -lt 200 ]; do
  [ $(( $(now_ms) - start )) -lt 30000 ] || fail "the strip shows no thumbnail of red.jpg"
  sleep 0.3
done
thumb_x=$((strip_x + ${x#+} + w / 2)) thumb_y=$((Y + ${y#+} + h / 2))

open_image "$pictures/huge.jpg"
start=$(now_ms)
box=$(wait_untitled_box 30000) || fail "the JPEG that claims 65500 x 65500 brought no box within 30 s"
echo "the box came $(( $(now_ms) - start )) ms after Return"
focus_window "$box"
shot huge-refused
xdotool key Return
wait_gone "$box" 10000 || fail "the box stayed after Return"
# A decode would have taken gigabytes; the program's peak stays that of its usual work.
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
echo "peak resident memory ${peak} kB"
[ "${peak:-0}" -lt 1000000 ] || fail "the program's resident memory reached ${peak} kB"

click_tool compare compare "Compare Image"
compare=$(wait_window '^Compare Window$' 20000 "$window") || fail "Compare Image opened no window"
sleep 1
read -r cx cy cw ch <<< "$(client_geometry "$compare")"
# Over the central area, its frame whole on the screen (not a pixel left of it).
read -r fx fy fw fh <<< "$(frame_geometry "$compare")"
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1366 ] && [ $((fy + fh)) -le 768 ] \
  || fail "the compare window's frame leaves the screen: ${fw}x$fh at $fx,$fy"
target_x=$((cx + cw / 4)) target_y=$((cy + ch / 2))
# The thumbnail lies under the compare window when that covers the strip: drag from where it shows.
drag_and_drop "$thumb_x" "$thumb_y" "$target_x" "$target_y"
wait_pixel "$target_x" "$target_y" "255 0 0" 10000 || fail "the dropped thumbnail's picture is not in the compare window's view"
shot compare
# A bitmap stored top row first (its header tells the height negative, as many Windows
# programs write it), opened while the compare window is shown, goes into its second view,
# upright: orange above, purple below, and no box calls it damaged.
convert -size 64x24 xc:'rgb(255,128,0)' -size 64x24 xc:'rgb(128,0,255)' -append -flip -type TrueColor \
  BMP3:"$tmp/down.bmp"
printf '\xd0\xff\xff\xff' | dd of="$tmp/down.bmp" bs=1 seek=22 conv=notrunc status=none
open_image "$tmp/down.bmp"
! box=$(wait_untitled_box 3000) || { shot top-down-refused; fail "the top-down bitmap was refused: $(xdotool getwindowname "$box")"; }
wait_pixel $((cx + 3 * cw / 4)) $((cy + ch / 2 - 40)) "255 128 0" 10000 \
  || fail "the top-down bitmap's top is not orange in the compare window's second view"
wait_pixel $((cx + 3 * cw / 4)) $((cy + ch / 2 + 60)) "128 0 255" 10000 \
  || fail "the top-down bitmap's bottom is not purple in the compare window's second view"
shot compare-top-down
wmctrl -i -c "$compare"
wait_no_window '^Compare Window$' 10000 || fail "the compare window stayed open"

# F6 enters full screen; F6 leaves it; F6 again and Escape leave it too: maximised each time,
# with the tool bars (the Compare Image button) back.
focus_window "$window"
full_screen() {
  local start state
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt 10000 ]; do
    state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)
    grep -q FULLSCREEN <<< "$state" && return 0
    sleep 0.1
  done
  return 1
}
for leave in F6 Escape F6 Escape; do
  xdotool key F6
  full_screen || fail "F6 did not enter full screen"
  sleep 0.5
  xdotool key "$leave"
  wait_maximised "$window" 10000 || fail "$leave did not leave full screen maximised"
  sleep 0.5
  client_area "$window"
  [ "$WIDTH" -eq "$screen_width" ] && [ "$X" -ge 0 ] || fail "after $leave the window is ${WIDTH}x$HEIGHT at $X,$Y"
  find_icon "$tmp/compare-icon.png" 24x24 > /dev/null || fail "after $leave the tool bars are not back"
done
shot maximised

# The live picture frozen and File → "Print Image" to the print dialog's "Print to File (PDF)"
# at the file it offers. Then again while the disk takes no more than half of that file (a
# file-size limit on the program): the dialog's "overwrite?" answered Yes, a box names the
# file and the cause, the first PDF stays whole and no part of the second is left.
print_image() {
  open_menu "$window" 20 10 || fail "the File menu did not open"
  xdotool key Down Down Down Down Return
  printing=$(wait_window '^Print$' 20000 "$window") || fail "Print Image showed no print dialog"
  focus_window "$printing"
  xdotool key Return
}
printed="$HOME/print.pdf"
focus_window "$window"
xdotool key space
print_image
wait_file "$printed" 30000 || fail "Print to File wrote no $printed"
pdftotext "$printed" "$tmp/printed.txt" || fail "pdftotext cannot read the printed picture"
grep -qF "Device: Telvaro 2.0MP Camera" "$tmp/printed.txt" || fail "the printed page does not name the device"
first=$(md5sum < "$printed")
prlimit --pid "$pid" --fsize="$(( $(stat -c %s "$printed") / 2 )):unlimited" || fail "no file-size limit for the program"
print_image
overwrite=$(wait_window '^Print$' 20000 "$printing") || fail "the print dialog did not ask to overwrite"
focus_window "$overwrite"
xdotool key y
answer_box "" "a PDF the disk did not take brought no box" print-refused
[ "$(md5sum < "$printed")" = "$first" ] || fail "the refused print changed the earlier PDF"
[ -z "$(find "$HOME" -maxdepth 1 -name 'print.pdf?*')" ] || fail "a part of the refused PDF was left"
prlimit --pid "$pid" --fsize=unlimited:unlimited || fail "the file-size limit stayed"

# The grey picture opened from the strip (it has no results file: a box says so), then the
# Line tool, and a line dragged out to A and back to B before the button is let go.
read -r w h x y <<< "$(colour_area gray50 "$strip_x" "$Y" 300 "$HEIGHT")"
[ "${w:-0}" -gt 20 ] || fail "the strip shows no thumbnail of grey.jpg"
xdotool mousemove $((strip_x + ${x#+} + w / 2)) $((Y + ${y#+} + h / 2)) click 1
answer_box "" "the grey picture without results file brought no box"
click_tool distance line Line
sx=$((X + 300)) sy=$((Y + 240)) ax=$((X + 750)) ay=$((Y + 480)) bx=$((X + 450)) by=$((Y + 220))
wait_pixel "$sx" "$sy" "128 128 128" 10000 || fail "the grey picture is not in the main view"
drag_to() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 step
  for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool mousemove $((from_x + (to_x - from_x) * step / 12)) $((from_y + (to_y - from_y) * step / 12))
    sleep 0.05
  done
  sleep 0.5
}
# Where the line lay at A, with its label beside the middle, away from the line at B and its
# label: all grey once the line has gone back.
trace_area="$((X + 480)) $((Y + 300)) 300 200"
xdotool mousemove "$sx" "$sy"
sleep 0.3
xdotool mousedown 1
drag_to "$sx" "$sy" "$ax" "$ay"
[ "$(pixels_like red $((ax - 10)) $((ay - 10)) 20 20)" -gt 0 ] || fail "the line does not follow the pointer to A"
[ "$(pixels_like gray50 $trace_area)" -lt 60000 ] || fail "the line to A is not drawn where it lies"
drag_to "$ax" "$ay" "$bx" "$by"
shot drawing
[ "$(pixels_like gray50 $trace_area)" -eq 60000 ] || fail "the line left a trace where it lay on the way"
xdotool mouseup 1
sleep 0.5
shot drawn
[ "$(pixels_like red $(( (3 * sx + bx) / 4 - 5)) $(( (3 * sy + by) / 4 - 5)) 10 10)" -gt 0 ] \
  || fail "the line is not where the button was let go"
[ "$(pixels_like gray50 $trace_area)" -eq 60000 ] || fail "after the release, a trace is left where the line lay"

# The Select tool moves the line whole, with its label, by a hand's drag, and back: it is
# drawn where it is let go and leaves nothing where it lay.
click_tool select select Select
gx=$(( (3 * sx + bx) / 4 )) gy=$(( (3 * sy + by) / 4 )) dx=200 dy=160
select_drag() {
  xdotool mousemove "$1" "$2"
  sleep 0.3
  xdotool mousedown 1
  drag_to "$1" "$2" "$3" "$4"
  xdotool mouseup 1
  sleep 0.5
}
# Where the line and its label lie, and where they lie once moved.
line_area="$((sx - 10)) $((by - 12)) 270 $((sy - by + 45))"
moved_area="$((sx + dx - 10)) $((by + dy - 12)) 270 $((sy - by + 45))"
area_pixels=$(( 270 * (sy - by + 45) ))
select_drag "$gx" "$gy" $((gx + dx)) $((gy + dy))
shot select-moved
[ "$(pixels_like red $((gx + dx - 5)) $((gy + dy - 5)) 10 10)" -gt 0 ] || fail "the Select tool did not move the line"
[ "$(pixels_like gray50 $line_area)" -eq "$area_pixels" ] || fail "the line moved with the Select tool left a trace"
select_drag $((gx + dx)) $((gy + dy)) "$gx" "$gy"
[ "$(pixels_like red $((gx - 5)) $((gy - 5)) 10 10)" -gt 0 ] || fail "the Select tool did not move the line back"
[ "$(pixels_like gray50 $moved_area)" -eq "$area_pixels" ] || fail "the line moved back left a trace"
click_tool distance line Line

# Adjust Image from the tool bar blocks the main window while it is up: a click on the red
# thumbnail raises no box (it would lie under the dialog, which stays above the main window),
# and the picture with its line stays.
read -r w h x y <<< "$(colour_area red "$strip_x" "$Y" 300 "$HEIGHT")"
[ "${w:-0}" -gt 20 ] || fail "the strip shows no thumbnail of red.jpg"
red_x=$((strip_x + ${x#+} + w / 2)) red_y=$((Y + ${y#+} + h / 2))
click_tool adjustment adjust "Image Adjustment"
adjust=$(wait_window '^Adjust Image$' 20000 "$window") || fail "Image Adjustment opened no dialog"
xdotool mousemove "$red_x" "$red_y" click 1
! box=$(wait_untitled_box 3000) || fail "a click on the main window raised a box while Adjust Image is up"
shot adjust-blocks
stacked_above "$adjust" "$window" || fail "Adjust Image lies under the main window: $(stacking_order | xargs)"
[ "$(pixels_like red $(( (3 * sx + bx) / 4 - 5)) $(( (3 * sy + by) / 4 - 5)) 10 10)" -gt 0 ] \
  || fail "the line went while Adjust Image was up"
focus_window "$adjust"
xdotool key Escape
wait_gone "$adjust" 10000 || fail "Escape left Adjust Image open"

# Without it the click asks before the unsaved line goes, in a box on top of every window;
# Escape keeps the line.
xdotool mousemove "$red_x" "$red_y" click 1
box=$(wait_untitled_box 30000) || fail "a click on another thumbnail did not ask before the line goes"
on_top "$box" || fail "the box is not on top: $(stacking_order | xargs), the box $box"
focus_window "$box"
shot box-on-top
xdotool key Escape
wait_gone "$box" 10000 || fail "the box stayed after Escape"

# Zoomed far in with the wheel (the zoom has no upper limit: 25 turns are about 180 times), a
# second line: the picture stays grey round it while it is dragged and after, nothing says a
# painter failed, and the program's address space grows by at most 256 MB over the drag.
address_space() { awk '/^VmSize:/ {print int($2 / 1024)}' "/proc/$pid/status"; }
xdotool mousemove $((X + 150)) $((Y + 300))
for turn in $(seq 1 25); do
  xdotool click 4
  sleep 0.2
done
sleep 1
grey_area="$((X + 20)) $((Y + 200)) 150 200"
[ "$(pixels_like gray50 $grey_area)" -eq 30000 ] || fail "far zoomed in, the picture is not grey where no line lies"
before=$(address_space) most=$before
xdotool mousemove $((X + 500)) $((Y + 500)) mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((X + 500 + 40 * step)) $((Y + 500 + 5 * step))
  sleep 0.1
  now=$(address_space)
  [ "$now" -gt "$most" ] && most=$now
done
sleep 0.5
shot zoomed-drawing
[ "$(pixels_like gray50 $grey_area)" -eq 30000 ] || fail "far zoomed in, the picture turned while the line was dragged"
xdotool mouseup 1
sleep 1
shot zoomed-drawn
[ "$(pixels_like gray50 $grey_area)" -eq 30000 ] || fail "far zoomed in, the picture turned after the line was drawn"
[ "$(pixels_like red $((X + 500)) $((Y + 400)) 400 200)" -gt 0 ] || fail "far zoomed in, the line is not drawn"
[ $((most - before)) -le 256 ] || fail "the address space grew by $((most - before)) MB over one drag far zoomed in"
! grep -q "Painter not active" "$out/viewer-program.log" || fail "a painter failed while the line was drawn far zoomed in"

# Close as a user does: "File", then Up to its last entry, "Exit Corvane", and Return. The
# line is not saved: Exit asks first, and Return takes Cancel, which keeps it.
open_menu "$window" 20 10 20000 || fail "the File menu did not open"
xdotool key Up Return
answer_box '^Exit Corvane$' "Exit did not ask before leaving the line unsaved"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Return on the question about the unsaved line ended the program"
# Again, and Tab to OK, which leaves it.
open_menu "$window" 20 10 20000 || fail "the File menu did not open a second time"
xdotool key Up Return
box=$(wait_window '^Exit Corvane$' 30000 "$window") || fail "Exit did not ask again about the unsaved line"
focus_window "$box"
xdotool key Tab Return
wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit"
pid=
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"

# The settings folder read-only at Exit (where mounting is allowed): a box says the settings
# were not saved and why, Cancel stays; the folder writable again, Exit stores them and ends.
settings_folder="$XDG_CONFIG_HOME/Telvaro"
exit_on_read_only_settings() {
  local kept="$tmp/settings-kept" box
  cp -a "$settings_folder" "$kept"
  mount -t tmpfs -o size=4m tmpfs "$settings_folder" 2>/dev/null || return 1
  trap 'umount -l "$settings_folder" 2>/dev/null; road_end' EXIT
  cp -a "$kept/." "$settings_folder/"
  road_start
  sed -i '/^geometry=/d' "$settings_folder/Corvane.ini"
  mount -o remount,ro "$settings_folder" || fail "the settings folder could not be made read-only"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open with the settings read-only"
  xdotool key Up Return
  box=$(wait_window '^Settings not saved$' 30000 "$window") || fail "Exit said nothing of the settings not saved"
  focus_window "$box"
  shot settings-not-saved
  xdotool key Escape
  wait_gone "$box" 10000 || fail "the box about the settings stayed after Escape"
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "Cancel did not keep the program running"
  mount -o remount,rw "$settings_folder" || fail "the settings folder could not be made writable again"
  open_menu "$window" 20 10 20000 || fail "the File menu did not open once the settings folder was writable"
  xdotool key Up Return
  wait_exit "$pid" 30000 || fail "the program did not end within 30 s of Exit once the settings folder was writable"
  pid=
  [ "$exit_code" -eq 0 ] || fail "exit code $exit_code after the settings were stored"
  grep -q '^geometry=' "$settings_folder/Corvane.ini" || fail "Exit stored no settings once the folder was writable"
  umount "$settings_folder" || fail "the settings folder's disk could not be taken away"
  trap road_end EXIT
}
exit_on_read_only_settings || echo "the read-only settings step is left out: mounting a small disk needs root"

echo "thumbnail dropped on the compare window; full screen left maximised four times; a line drawn without traces; Adjust Image blocked the main window, the box came on top; one far zoomed in ($((most - before)) MB more address space); closed with exit code 0"
