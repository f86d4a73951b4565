# Shared by the end-to-end smoke test and the start-up benchmark (sourced, not run).

now_ms() { date +%s%3N; }

# Gives a window the keyboard focus, waiting for it where the window manager lets it.
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# Points HOME, the XDG folders and the settings into a fresh folder and seeds the
# settings file with the interface language (as QSettings writes it): the index given
# second, English (0) when none is given.
corvane_sandbox() {
  local root=$1 language=${2:-0}
  mkdir -p "$root/home" "$root/config/Telvaro" "$root/data" "$root/cache" "$root/runtime"
  chmod 700 "$root/runtime"
  export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data
  export XDG_CACHE_HOME=$root/cache XDG_RUNTIME_DIR=$root/runtime
  printf '[Language]\nSelect%%20Language=%s\n' "$language" > "$root/config/Telvaro/Corvane.ini"
}

# The main window's id once it is shown (the splash may carry the same name; it is told
# apart by its window type). Empty after the time-out (milliseconds).
main_window() {
  local timeout=$1 start id
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    for id in $(xdotool search --onlyvisible --name '^Corvane$' 2>/dev/null); do
      if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_NORMAL'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.02
  done
  return 1
}

# Visible top-level windows with a name, other than the given one.
other_windows() {
  local main=$1 id
  for id in $(xdotool search --onlyvisible --maxdepth 1 --name '.+' 2>/dev/null); do
    [ "$id" = "$main" ] || echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# The id of a shown window whose window type names the given word (MENU, TOOLTIP: the
# history popup is a tool tip), empty when there is none.
window_of_type() {
  local id
  for id in $(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "$1"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# The id of the pop-up menu on show (see wait_menu), to click its entries in its own
# coordinates; empty after the time-out (milliseconds).
wait_menu_window() {
  local timeout=$1 start
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    window_of_type MENU && return 0
    sleep 0.05
  done
  return 1
}

# Waits until a menu pops up (milliseconds); fails on time-out. Qt marks its pop-up menus
# with a menu window type, which tells them apart from the main window and tool tips.
wait_menu() {
  wait_menu_window "$1" > /dev/null
}

# Waits for a child process to end (milliseconds) and sets exit_code; fails on time-out.
# Not in a subshell: only the shell that started the process can wait for it.
wait_exit() {
  local pid=$1 timeout=$2 start
  start=$(now_ms)
  while kill -0 "$pid" 2>/dev/null; do
    [ $(( $(now_ms) - start )) -lt "$timeout" ] || return 1
    sleep 0.02
  done
  exit_code=0
  wait "$pid" || exit_code=$?
}

# The id of a visible top-level window whose name matches the extended regular expression,
# other than the main window given third (may be empty); empty after the time-out (ms).
wait_window() {
  local pattern=$1 timeout=$2 except=${3:-} start id
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    for id in $(xdotool search --onlyvisible --maxdepth "${window_depth:-1}" --name "$pattern" 2>/dev/null); do
      [ "$id" = "$except" ] || { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# The id of a visible top-level message box without a title of its own (Qt shows the
# program's name, "Corvane", and leaves the X name empty), other dialogs left aside; empty
# after the time-out (milliseconds).
wait_untitled_box() {
  local timeout=$1 start id
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    for id in $(xdotool search --onlyvisible --maxdepth "${window_depth:-1}" --name '' 2>/dev/null); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Corvane ] || continue
      if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}

# The program's windows as the window manager stacks them, bottom first (decimal ids, as
# xdotool gives them).
stacking_order() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/^[^#]*#//; s/,/ /g'); do
    printf '%d\n' "$id"
  done
}

# Whether the window manager stacks the first window above the second.
stacked_above() {
  stacking_order | awk -v upper="$1" -v lower="$2" '
    $1 == lower { seen = 1 } $1 == upper { above = seen } END { exit !above }'
}

# Whether the window is the top of the window manager's stack.
on_top() {
  [ "$(stacking_order | tail -n 1)" = "$1" ]
}

# Waits until the window is no longer shown (milliseconds); fails on time-out.
wait_gone() {
  local id=$1 timeout=$2 start
  start=$(now_ms)
  while xdotool search --onlyvisible --maxdepth "${window_depth:-1}" --name '' 2>/dev/null | grep -qx "$id"; do
    [ $(( $(now_ms) - start )) -lt "$timeout" ] || return 1
    sleep 0.05
  done
}

# Waits until no visible top-level window's name matches (milliseconds); fails on time-out.
wait_no_window() {
  local pattern=$1 timeout=$2 start
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    [ -z "$(xdotool search --onlyvisible --maxdepth 1 --name "$pattern" 2>/dev/null)" ] && return 0
    sleep 0.05
  done
  return 1
}

# Waits until a file exists and stops growing (milliseconds); fails on time-out.
wait_file() {
  local path=$1 timeout=$2 start size=-1 now
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    if [ -s "$path" ]; then
      now=$(stat -c %s "$path")
      [ "$now" = "$size" ] && return 0
      size=$now
    fi
    sleep 0.2
  done
  return 1
}

# A drag with the left button from one screen point to another, in ten steps, and the drop.
drag_and_drop() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 step
  xdotool mousemove "$from_x" "$from_y"
  sleep 0.3
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((from_x + (to_x - from_x) * step / 10)) $((from_y + (to_y - from_y) * step / 10))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
}

# A left click at a point of a window (window coordinates).
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# --- The module roads ---

# Opens a menu by a click on its title (window coordinates), once more when a loaded machine
# lost the first click; fails when no menu opens within the time-out (ms, default 20000).
open_menu() {
  local window=$1 x=$2 y=$3 timeout=${4:-20000}
  click_at "$window" "$x" "$y"
  wait_menu 5000 && return 0
  click_at "$window" "$x" "$y"
  wait_menu "$timeout"
}

# The colour of one screen pixel as "R G B" (0 to 255, root coordinates).
pixel_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
    | sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Waits until the screen pixel at X Y is the colour "R G B", give or take 12 per channel, or
# with "!" before the colour, any other colour (milliseconds); fails on time-out.
wait_pixel() {
  local x=$1 y=$2 want=$3 timeout=$4 start r g b wr wg wb near other=
  [ "${want#!}" != "$want" ] && other=1
  read -r wr wg wb <<< "${want#!}"
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    read -r r g b <<< "$(pixel_at "$x" "$y")"
    if [ -n "$b" ]; then
      near=
      [ $(( (r - wr) * (r - wr) )) -le 144 ] && [ $(( (g - wg) * (g - wg) )) -le 144 ] \
        && [ $(( (b - wb) * (b - wb) )) -le 144 ] && near=1
      [ "$near" != "$other" ] && return 0
    fi
    sleep 0.1
  done
  return 1
}

# The longest run of white pixels in a row of the screen from X Y, LENGTH pixels long.
longest_white_run() {
  import -window root -crop "$3x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null \
    | awk -F'[(),]' 'NR > 1 { white = ($3 >= 250 && $4 >= 250 && $5 >= 250)
        run = white ? run + 1 : 0; if (run > best) best = run } END { print best + 0 }'
}

# Waits until an area of a window (window coordinates and size) shows more than one colour (ms).
wait_drawn() {
  local window=$1 x=$2 y=$3 w=$4 h=$5 timeout=$6 start WINDOW X Y WIDTH HEIGHT SCREEN colours
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    client_area "$window"
    colours=$(import -window root -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage png:- 2>/dev/null \
      | identify -format %k - 2>/dev/null)
    [ "${colours:-1}" -gt 1 ] && return 0
    sleep 0.2
  done
  return 1
}

# Waits until an area of a window (window coordinates and size) looks different from a second
# before (milliseconds): a live picture moves, a frozen one never does.
wait_moving() {
  local window=$1 x=$2 y=$3 w=$4 h=$5 timeout=$6 start dir WINDOW X Y WIDTH HEIGHT SCREEN differing
  dir=$(mktemp -d)
  start=$(now_ms)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage "$dir/before.png" 2>/dev/null
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    sleep 1
    import -window root -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage "$dir/now.png" 2>/dev/null
    differing=$(compare -metric AE "$dir/before.png" "$dir/now.png" null: 2>&1)
    if [ "${differing%% *}" != 0 ]; then
      rm -rf "$dir"
      return 0
    fi
  done
  rm -rf "$dir"
  return 1
}

# Puts a desktop opener (xdg-open) first on PATH that only writes each request as a line
# into the given file: what the program hands to the desktop is recorded, nothing starts.
record_desktop_opener() {
  local dir=$1 log=$2
  mkdir -p "$dir"
  printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$log" > "$dir/xdg-open"
  chmod +x "$dir/xdg-open"
  export PATH="$dir:$PATH"
}

# Runs SQL on a case database with the default key and prints its rows ("|" between columns);
# waits up to 10 s while the program holds the file locked. Fails on a file that does not
# exist yet (the tool would create it).
case_db() {
  [ -s "$1" ] || return 1
  sqlcipher -batch -noheader -cmd '.timeout 10000' "$1" "PRAGMA key='372946'; $2" 2>&1 | sed '1{/^ok$/d}'
  return "${PIPESTATUS[0]}"
}

# Waits until a query on a case database prints one line matching the extended regular
# expression (milliseconds) and prints its rows; on time-out says the last answer on stderr.
wait_db() {
  local db=$1 sql=$2 pattern=$3 timeout=$4 start rows=
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    rows=$(case_db "$db" "$sql")
    if grep -Eqx "$pattern" <<< "$rows"; then
      echo "$rows"
      return 0
    fi
    sleep 0.2
  done
  echo "$sql: $rows" >&2
  return 1
}

# The backup offer that opening a module shows: "Copy", then Return on its information box.
# Says what is missing and fails when a window does not show.
answer_backup_offer() {
  local window=$1 backup copied=""
  backup=$(wait_window '^Backup Database File$' 30000 "$window") || { echo "no backup offer" >&2; return 1; }
  for _ in 1 2 3; do
    click_at "$backup" 50 98
    copied=$(wait_window '^Backup Database File$' 10000 "$backup") && break
  done
  [ -n "$copied" ] || { echo "Copy gave no information box" >&2; return 1; }
  xdotool windowfocus "$copied" 2>/dev/null
  xdotool key Return
}

# The case manager's "New Case", then the fields typed into the new-case dialog from its
# first one (Tab between them, Return at the end). Says what went wrong and fails when a
# window does not show or the dialog stays open.
type_new_case() {
  local window=$1 manager dialog="" field
  shift
  manager=$(wait_window '^Case Manager$' 30000 "$window") || { echo "no case manager" >&2; return 1; }
  for _ in 1 2 3; do
    click_at "$manager" 554 105
    dialog=$(wait_window '^Add Case$' 10000 "$window") && break
  done
  [ -n "$dialog" ] || { echo "New Case opened no dialog" >&2; return 1; }
  focus_window "$dialog"
  xdotool type --delay 20 "$1"
  shift
  for field in "$@"; do
    xdotool key Tab
    xdotool type --delay 20 "$field"
  done
  xdotool key Return
  wait_no_window '^Add Case$' 30000 || { echo "the new-case dialog stayed open" >&2; return 1; }
}

# --- Road scaffolding ---

# Runs the calling road again on an Xvfb display of its own of the given size ("1920x1080"),
# with the road's arguments; inside that run it returns at once.
road_on_display() {
  local size=$1
  shift
  [ -n "${CORVANE_ROAD_INNER:-}" ] && return 0
  export CORVANE_ROAD_INNER=1
  exec bash "$(dirname "${BASH_SOURCE[0]}")/with-display.sh" -s "$size" bash "$0" "$@"
}

# A road's fresh run, named for its files in OUTDIR (made absolute): a sandboxed profile in
# $tmp, the simulated RK410 picture, no portable device or gauge, and a window manager
# (openbox) that stacks, focuses and maps windows as a user's desktop does. The program's id
# goes into $pid and the ids of helpers the road starts into road_pids: all are stopped at
# the end. A road may define road_on_fail to keep more than the screenshot when it fails.
road_begin() {
  road_name=$1
  mkdir -p "$2" && out=$(cd "$2" && pwd)
  rm -f "$out/$road_name"-*
  tmp=$(mktemp -d)
  pid= road_pids=
  trap road_end EXIT
  trap 'exit 1' TERM INT
  corvane_sandbox "$tmp"
  export QT_QPA_PLATFORM=xcb VANTACAM_SIMULATOR="devices=0;waits=0;scene=bars"
  unset CORVANE_PORTABLE_DEVICE CORVANE_SIM_SERIAL
  start_window_manager || fail "openbox did not start"
}

# Starts $program (its output into OUTDIR/<road>-program.log, appended on a restart) and
# waits for its main window, maximised: sets $pid and $window.
road_start() {
  "$program" >> "$out/$road_name-program.log" 2>&1 &
  pid=$!
  window=$(main_window 30000) || fail "no main window within 30 s"
  kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
  wait_maximised "$window" 10000 || fail "the main window is not maximised"
  focus_window "$window"
}

# Waits until the window manager has the window maximised and not full screen (ms).
wait_maximised() {
  local window=$1 timeout=$2 start state
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)
    if grep -q MAXIMIZED_VERT <<< "$state" && grep -q MAXIMIZED_HORZ <<< "$state" \
      && ! grep -q FULLSCREEN <<< "$state"; then
      return 0
    fi
    sleep 0.1
  done
  echo "window state: ${state:-none}" >&2
  return 1
}

# Chooses the Database menu's module entry by its place among the four (1 capillaroscopy,
# 2 combined, 3 inspection, 4 XYZ; the case entries above them are disabled until a module
# is open) and answers the backup offer that opening it shows.
open_module() {
  open_menu "$window" 392 10 || fail "the Database menu did not open"
  xdotool key $(printf 'Down %.0s' $(seq 1 "$1")) Return
  answer_backup_offer "$window" || fail "opening the module (windows: $(other_windows "$window"))"
}

# The capillaroscopy module's dock is laid out once the picture list at its foot spans the
# module's 460 pixels: sets $list to the list's width (the main window's client area in X, Y,
# WIDTH, HEIGHT); $1 says when, in failures.
wait_module_width() {
  local start
  start=$(now_ms)
  until list=$(longest_white_run $((X + WIDTH / 2)) $((Y + HEIGHT - 80)) $((WIDTH / 2))) && [ "$list" -ge 450 ]; do
    [ $(( $(now_ms) - start )) -lt 20000 ] || fail "$1 the module's picture list is ${list:-0} pixels wide"
    sleep 0.5
  done
}

# How many pixels of a screen rectangle X Y W H (root coordinates) lie within 8 % of the colour.
pixels_like() {
  import -window root -crop "${4}x${5}+$2+$3" +repage png:- 2>/dev/null \
    | convert - -fuzz 8% -fill white -opaque "$1" -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}

# Return on a box (its title pattern, or "" for a message box without title), kept as a
# screenshot when a name is given third; fails with the second argument when none shows.
answer_box() {
  local box
  if [ -n "$1" ]; then
    box=$(wait_window "$1" 30000 "$window") || fail "$2"
  else
    box=$(wait_untitled_box 30000) || fail "$2"
  fi
  focus_window "$box"
  [ -z "${3:-}" ] || shot "$3"
  xdotool key Return
  wait_gone "$box" 10000 || fail "the box stayed after Return"
}

# Keeps a screenshot as OUTDIR/<road>-<what>.png.
shot() {
  import -window root "$out/$road_name-$1.png" 2>/dev/null
}

# Says what failed, keeps a screenshot, and ends the road.
fail() {
  echo "FAIL: $*" >&2
  shot failure
  declare -F road_on_fail > /dev/null && road_on_fail
  exit 1
}

# Stops a process the road started, by its id.
stop_pid() {
  if [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
  fi
}

road_end() {
  local id
  stop_pid "$pid"
  for id in $road_pids; do stop_pid "$id"; done
  stop_pid "${wm_pid:-}"
  rm -rf "$tmp"
}

# The screen position "X Y" of the centre of a picture file (a tool bar icon) as the program
# draws it at SIZE (for example 24x24) within the top HEIGHT pixels of the screen (default 120):
# the closest match of the picture, flattened on the window colour. Fails when nothing there
# resembles it closely. Qt's buttons are no X windows of their own, so they are found by sight.
find_icon() {
  local icon=$1 size=$2 height=${3:-120} dir match
  dir=$(mktemp -d)
  import -window root "$dir/screen.png" 2>/dev/null \
    && convert "$dir/screen.png" -crop "x${height}+0+0" +repage "$dir/strip.png" \
    && convert "$icon" -background '#efefef' -flatten -resize "$size" "$dir/icon.png" \
    && match=$(compare -metric RMSE -subimage-search "$dir/strip.png" "$dir/icon.png" null: 2>&1)
  rm -rf "$dir"
  # "1020.33 (0.0155692) @ 815,31": the normalised distance, then the match's top-left corner
  echo "$match" | awk -v size="$size" '
    /@/ { split(size, s, "x"); gsub(/[()]/, "", $2); split($4, at, ",")
          if ($2 < 0.1) { print at[1] + int(s[1] / 2), at[2] + int(s[2] / 2); found = 1 } }
    END { exit !found }'
}

# --- Screen-fit run (a window manager on the display) ---

# Starts openbox on the display and waits until it manages windows (sets wm_pid); fails when
# it does not come up within 10 s.
start_window_manager() {
  openbox --sm-disable > /dev/null 2>&1 &
  wm_pid=$!
  # A program's windows now sit inside the manager's frames, one level down.
  window_depth=2
  for _ in $(seq 1 100); do
    wmctrl -m > /dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# A window's client area on the screen as "X Y WIDTH HEIGHT" (xwininfo's absolute place:
# xdotool counts the frame's decoration twice under a reparenting window manager).
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# A window's frame on the screen as "X Y WIDTH HEIGHT": its client area grown by the frame
# the window manager drew around it (_NET_FRAME_EXTENTS: left, right, top, bottom).
frame_geometry() {
  local x y w h l r t b
  read -r x y w h <<< "$(client_geometry "$1")"
  read -r l r t b <<< "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')"
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}

# Sets X, Y, WIDTH and HEIGHT to a window's client area on the screen.
client_area() { read -r X Y WIDTH HEIGHT <<< "$(client_geometry "$1")"; }

# Saves the screen's rectangle of a window (its client area) as a PNG.
window_shot() {
  local x y w h
  read -r x y w h <<< "$(client_geometry "$1")"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# File → Open Image (Ctrl+O on the main window) on a path typed into its dialog, as a user
# opens a picture; fails when the dialog does not show.
open_image() {
  local opening
  focus_window "$window"
  xdotool key ctrl+o
  opening=$(wait_window '^Open File$' 30000 "$window") || fail "Open Image showed no dialog"
  focus_window "$opening"
  xdotool type --delay 10 "$1"
  xdotool key Return
}
