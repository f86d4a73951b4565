#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -x build/app/Corvane ]; then
  exec build/app/Corvane "$@"
fi
echo "The Corvane program is not built yet: the main window does not exist in this version." >&2
exit 1
