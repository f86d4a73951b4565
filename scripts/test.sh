#!/usr/bin/env bash
# Installs what is missing, builds everything with all cores and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
bash scripts/check-no-sqlite3.sh build
export QT_QPA_PLATFORM=offscreen
cd build && ctest -j "$jobs" --output-on-failure --timeout 600
