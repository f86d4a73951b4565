# Shared by the end-to-end smoke test and the start-up benchmark (sourced, not run).

now_ms() { date +%s%3N; }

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

# Waits until a menu pops up (milliseconds); fails on time-out. Qt marks its pop-up menus
# with a menu window type, which tells them apart from the main window and tool tips.
wait_menu() {
  local timeout=$1 start id
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt "$timeout" ]; do
    for id in $(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
      if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q 'MENU'; then
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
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
    for id in $(xdotool search --onlyvisible --maxdepth 1 --name "$pattern" 2>/dev/null); do
      [ "$id" = "$except" ] || { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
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

# A left click at a point of a window (window coordinates).
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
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
