#!/usr/bin/env bash
# Fails when any program or library we build loads the system libsqlite3: it exports the
# same symbols as libsqlcipher, and whichever loads first wins, so databases would be
# written unencrypted without any error.
set -euo pipefail
dir=${1:-build}
bad=0
checked=0
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  checked=$((checked + 1))
  if ldd "$f" 2>/dev/null | grep -q 'libsqlite3\.so'; then
    echo "loads libsqlite3: $f" >&2
    bad=1
  fi
done < <(find "$dir" -type f \( -perm -u+x -o -name '*.so*' \) ! -path '*/CMakeFiles/*' -print0)
[ "$bad" -eq 0 ] && echo "no libsqlite3 among the loaded libraries ($checked binaries checked)"
exit "$bad"
