#!/usr/bin/env bash
# Folder road: the viewer, the built program under Xvfb with a window manager (openbox) on a 1366 x 768
# screen, on a fresh profile with the simulated RK410, a branch shown alone as the tree's root
# and the destination the folder above it, as an earlier run left them. A right click on empty
# tree space offers no folder work: Delete Folder and Rename Folder are greyed and do nothing to
# the unseen destination. The root's menu: "Refresh", then "Rename Folder" on the root itself.
# Two rows that are links deleted: one to a folder elsewhere, one back to the root; each goes
# alone, what it points at stays whole. Chosen, the root is the destination; the Down key moves
# the tree's highlight, then F11: the snapshot goes into the destination, not into the
# highlighted folder. The folder that holds the destination, cut and pasted into its sibling:
# it moves itself (the same inode, its private folder and dated file as they were), and the
# next snapshot follows it there. New Folder where a file holds the name: a box on top
# says why, nothing is made and the next snapshot still goes into the destination. A folder
# of 650 MB copied and pasted: the window answers (a menu opens) while its progress shows, and
# the copy comes whole, modes and dates kept, but for a folder elsewhere bound inside it,
# which the box names. The
# destination removed outside, then "Refresh": the strip empties and
# says the folder is gone. "About Corvane" stays open while File, "Exit Corvane" ends the
# program: exit code 0, no lock left, the settings written with the renamed root and the moved
# destination.
# Usage: road-folders.sh PROGRAM OUTDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11-helpers.sh"
road_on_display 1366x768 "$@"
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
road_begin folders "$2"
export CORVANE_SIM_DEVICES="Telvaro 2.0MP Camera"

ini="$XDG_CONFIG_HOME/Telvaro/Corvane.ini"
mkdir -p "$tmp/deep2/pictures/box" "$tmp/deep2/pictures/sub/inner" "$tmp/deep2/pictures/zbig/part" "$tmp/elsewhere/inner"
convert -size 64x48 xc:gray "$tmp/deep2/keep.jpg"
convert -size 64x48 xc:gray "$tmp/elsewhere/keep.jpg"
# Below the root's two folders: a big folder, a link to a folder elsewhere and one to the root.
head -c 50M /dev/urandom > "$tmp/deep2/pictures/zbig/part/clip1.avi"
for i in 2 3 4; do head -c 200M /dev/zero > "$tmp/deep2/pictures/zbig/part/clip$i.avi"; done
ln -s "$tmp/elsewhere" "$tmp/deep2/pictures/zlink"
ln -s . "$tmp/deep2/pictures/zloop"
# A file that holds New Folder's name in the folder that becomes the destination.
: > "$tmp/deep2/pictures/sub/inner/New Folder"
# What a move and a copy keep: a private folder, a private file and a clip of long ago.
chmod 700 "$tmp/deep2/pictures/sub/inner"
printf 'notes' > "$tmp/deep2/pictures/sub/private.txt"
chmod 600 "$tmp/deep2/pictures/sub/private.txt"
chmod 640 "$tmp/deep2/pictures/zbig/part/clip1.avi"
chmod 750 "$tmp/deep2/pictures/zbig/part"
touch -d "2020-01-02 12:00:00" "$tmp/deep2/pictures/sub/private.txt" "$tmp/deep2/pictures/zbig/part/clip1.avi"
sub_inode=$(stat -c %i "$tmp/deep2/pictures/sub")
printf '[MainWindow]\nfolder=%s\nroot=%s\n' "$tmp/deep2" "$tmp/deep2/pictures" >> "$ini"
# The folder elsewhere bound inside the big folder (where mounting is allowed).
mkdir -p "$tmp/deep2/pictures/zbig/part/mnt"
mounted= mount_note="the mount walk left out: binding a folder needs root"
if mount --bind "$tmp/elsewhere" "$tmp/deep2/pictures/zbig/part/mnt" 2>/dev/null; then
  mounted="$tmp/deep2/renamed/zbig/part/mnt"
  trap 'umount -l "$mounted" "$tmp/deep2/pictures/zbig/part/mnt" 2>/dev/null; road_end' EXIT
fi

cd "$tmp"
road_start
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 1

# The tree's rows (screen coordinates of the maximised window): the root, the tree's first
# row, its two sub-folders and, below "sub", "inner", each once expanded.
row="1168 113"
box_row="1180 132"
sub_row="1180 151"
inner_row="1200 170"
tree_menu() {
  xdotool mousemove "$1" "$2" click 3
  wait_menu 10000 || fail "the tree's menu did not open"
}
snapshots() { ls "$1"/*.jpg 2> /dev/null | wc -l; }
# F11, then the snapshot in the folder.
snap_into() {
  xdotool key F11
  for _ in $(seq 1 100); do
    [ "$(snapshots "$1")" -gt 0 ] && return 0
    sleep 0.2
  done
  fail "no snapshot in $1 (windows: $(other_windows "$window"))"
}

# Empty tree space below the root's row: the menu's folder entries are greyed, and a click on
# "Delete Folder" or "Rename Folder" (the last two entries) opens nothing.
xdotool mousemove 1168 300 click 3
menu=$(wait_menu_window 10000) || fail "the tree's menu did not open on empty space"
eval "$(xdotool getwindowgeometry --shell "$menu" | sed 's/^/MENU_/')"
sleep 0.3
shot empty-space-menu
xdotool mousemove $((MENU_X + 60)) $((MENU_Y + MENU_HEIGHT - 38)) click 1
sleep 0.5
xdotool mousemove $((MENU_X + 60)) $((MENU_Y + MENU_HEIGHT - 13)) click 1
! wait_window '^(Remove directory|Rename Folder)$' 1500 "$window" > /dev/null \
  || fail "a folder entry on empty tree space opened a box for the unseen destination"
xdotool key Escape
[ -f "$tmp/deep2/keep.jpg" ] && [ -d "$tmp/deep2/pictures/sub" ] || fail "the unseen destination was changed"

# "Refresh", the fourth entry.
tree_menu $row
xdotool key Down Down Down Down Return
sleep 0.5
# "Rename Folder", the last entry.
tree_menu $row
xdotool key Up Return
dialog=$(wait_window '^Rename Folder$' 20000 "$window") || fail "no Rename Folder dialog"
shot rename
focus_window "$dialog"
xdotool key ctrl+a
xdotool type "renamed"
xdotool key Return
wait_no_window '^Rename Folder$' 20000 || fail "the Rename Folder dialog stayed open"
[ -d "$tmp/deep2/renamed/sub" ] || fail "the root folder was not renamed"
[ -f "$tmp/deep2/keep.jpg" ] || fail "the rename reached the destination above the root"
shot renamed

# The root's arrow expands it: box, sub, zbig, zlink, zloop. "Delete Folder" (the last entry
# but one) on zlink, then on zloop, which takes zlink's row: each goes alone.
xdotool mousemove 1121 113 click 1
sleep 0.5
zlink_row="1180 189"
for link in zlink zloop; do
  tree_menu $zlink_row
  xdotool key Up Up Return
  box=$(wait_window '^Remove directory$' 20000 "$window") || fail "Delete Folder on $link asked nothing"
  [ "$link" = zloop ] || shot delete-link
  focus_window "$box"
  xdotool key Return
  wait_gone "$box" 10000 || fail "the delete question stayed"
  for _ in $(seq 1 50); do [ -L "$tmp/deep2/renamed/$link" ] || break; sleep 0.1; done
  [ ! -L "$tmp/deep2/renamed/$link" ] || fail "the link $link was not removed"
done
[ -f "$tmp/elsewhere/keep.jpg" ] && [ -d "$tmp/elsewhere/inner" ] || fail "deleting a link removed what it points at"
[ -d "$tmp/deep2/renamed/box" ] && [ -d "$tmp/deep2/renamed/sub/inner" ] && [ -d "$tmp/deep2/renamed/zbig/part" ] \
  || fail "deleting the link to the root removed the root's folders"

# A click chooses the root; Down moves the highlight onto "box".
sleep 0.3
xdotool key Down
sleep 0.3
snap_into "$tmp/deep2/renamed"
[ "$(snapshots "$tmp/deep2/renamed/box")" -eq 0 ] || fail "the snapshot went into the highlighted folder"

# "inner" chosen, then "sub"'s "Cut Folder" (the sixth entry) and "box"'s "Paste Folder"
# (the seventh): the destination moves with it.
xdotool mousemove 1141 151 click 1
sleep 0.5
xdotool mousemove $inner_row click 1
sleep 0.3
tree_menu $sub_row
xdotool key Down Down Down Down Down Down Return
sleep 0.3
tree_menu $box_row
xdotool key Down Down Down Down Down Down Down Return
for _ in $(seq 1 50); do
  [ -d "$tmp/deep2/renamed/box/sub" ] && [ ! -e "$tmp/deep2/renamed/sub" ] && break
  sleep 0.2
done
[ -d "$tmp/deep2/renamed/box/sub" ] && [ ! -e "$tmp/deep2/renamed/sub" ] || fail "sub was not moved into box"
[ "$(stat -c %i "$tmp/deep2/renamed/box/sub")" = "$sub_inode" ] || fail "sub was copied, not moved itself"
[ "$(stat -c %a "$tmp/deep2/renamed/box/sub/inner")" = 700 ] || fail "the moved private folder is open to others"
[ "$(stat -c '%a %Y' "$tmp/deep2/renamed/box/sub/private.txt")" = "600 $(date -d '2020-01-02 12:00:00' +%s)" ] \
  || fail "the moved private file changed: $(stat -c '%a %y' "$tmp/deep2/renamed/box/sub/private.txt")"
shot moved
inner="$tmp/deep2/renamed/box/sub/inner"
snap_into "$inner"

# The rows now: box, sub, inner, zbig. New Folder (the first entry) on inner with the name
# it offers, which a file holds: a box on top of the others says why, nothing is made, and
# the next snapshot still goes into inner.
tree_menu $inner_row
xdotool key Down Return
dialog=$(wait_window '^Create Folder$' 20000 "$window") || fail "no Create Folder dialog"
focus_window "$dialog"
xdotool key Return
wait_gone "$dialog" 10000 || fail "the Create Folder dialog stayed"
box=$(wait_window '^Create Folder$' 20000 "$window") || fail "a refused New Folder said nothing"
sleep 0.5
on_top "$box" || fail "the refusal's box is not on top: $(stacking_order | tail -n 3 | tr '\n' ' ')"
shot new-folder-refused
focus_window "$box"
xdotool key Return
wait_gone "$box" 10000 || fail "the refusal's box stayed"
[ -f "$inner/New Folder" ] || fail "New Folder replaced the file that holds its name"
xdotool key F11
for _ in $(seq 1 100); do [ "$(snapshots "$inner")" -ge 2 ] && break; sleep 0.2; done
[ "$(snapshots "$inner")" -ge 2 ] || fail "after the refused New Folder the snapshot left the destination"

# "Copy Folder" (the fifth entry) on zbig, "Paste Folder" (the seventh) on box: while its
# progress shows, the window answers: the tree's menu opens and closes.
zbig_row="1180 189"
tree_menu $zbig_row
xdotool key Down Down Down Down Down Return
sleep 0.3
tree_menu $box_row
xdotool key Down Down Down Down Down Down Down Return
progress=$(wait_window '^Paste Folder$' 20000 "$window") || fail "the paste showed no progress"
shot paste-progress
started=$(now_ms)
xdotool mousemove $row click 3
wait_menu 2000 || fail "the window did not answer during the paste"
answered=$(( $(now_ms) - started ))
during=$(xdotool search --onlyvisible --maxdepth 2 --name '^Paste Folder$' 2>/dev/null | grep -x "$progress")
xdotool key Escape
[ -n "$during" ] || fail "the paste ended before the menu opened: no proof that the window answers meanwhile"
wait_gone "$progress" 120000 || fail "the paste did not end"
for i in 1 2 3 4; do
  cmp -s "$tmp/deep2/renamed/zbig/part/clip$i.avi" "$tmp/deep2/renamed/box/zbig/part/clip$i.avi" \
    || fail "clip$i.avi was not pasted whole"
done
[ "$(stat -c '%a %Y' "$tmp/deep2/renamed/box/zbig/part/clip1.avi")" = "640 $(date -d '2020-01-02 12:00:00' +%s)" ] \
  || fail "the copy of clip1.avi lost its mode or date: $(stat -c '%a %y' "$tmp/deep2/renamed/box/zbig/part/clip1.avi")"
[ "$(stat -c %a "$tmp/deep2/renamed/box/zbig/part")" = 750 ] || fail "the copied folder part lost its mode"
# The folder bound inside zbig is no part of it: left out of the copy, and the box says so.
if [ -n "$mounted" ]; then
  told=$(wait_untitled_box 20000) || fail "the paste left the mounted folder out without a word"
  sleep 0.3
  shot mount-left-out
  focus_window "$told"
  xdotool key Return
  wait_gone "$told" 10000 || fail "the box of what was left out stayed open"
  [ ! -e "$tmp/deep2/renamed/box/zbig/part/mnt" ] || fail "the mounted folder was copied into the paste"
  [ -f "$tmp/elsewhere/keep.jpg" ] && [ -f "$mounted/keep.jpg" ] || fail "the paste changed the mounted folder"
  mount_note="the folder mounted inside left out and named"
fi

# The destination removed outside, then "Refresh" (the fourth entry) on the root: the strip
# shows no thumbnail and says the folder is gone (dark text on its white).
rm -rf "$inner"
tree_menu $row
xdotool key Down Down Down Down Return
sleep 1
shot destination-gone
client_area "$window"
strip="$((X + WIDTH - 250)) $((Y + HEIGHT - 300)) 230 200"
# shellcheck disable=SC2086
read -r sx sy sw sh <<< "$strip"
for _ in $(seq 1 50); do
  [ "$(pixels_like white $sx $sy $sw $sh)" -gt $(( sw * sh * 8 / 10 )) ] && break
  sleep 0.2
done
[ "$(pixels_like white $sx $sy $sw $sh)" -gt $(( sw * sh * 8 / 10 )) ] || fail "the strip still shows thumbnails"
[ "$(pixels_like black $sx $sy $sw $sh)" -gt 50 ] || fail "the empty strip says nothing of the gone folder"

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
grep -qx "root=$tmp/deep2/renamed" "$ini" || fail "MainWindow/root is not the renamed root: $(grep '^root=' "$ini")"
grep -qx "folder=$tmp/deep2/renamed/box/sub/inner/" "$ini" \
  || fail "MainWindow/folder is not the moved destination: $(grep '^folder=' "$ini")"
grep -q '^geometry=' "$ini" || fail "the settings lack MainWindow/geometry after the close"
echo "empty tree space left the destination alone; root renamed; links deleted alone; snapshots" \
  "$(basename "$(ls "$tmp"/deep2/renamed/*.jpg)") and two after the move; New Folder refused; 650 MB pasted," \
  "a menu opened after ${answered} ms; $mount_note; the gone destination said so; About open at Exit; closed with" \
  "exit code 0"
