#!/usr/bin/env bash
# Memory-safety check: builds everything but the benchmarks with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan (beside build/) and runs the whole test suite under
# them, headless. Any finding fails its test, and so the script. Leaks are checked too; the
# few reported from inside third-party libraries are listed, with a reason each, in
# scripts/lsan.supp. Usage: bash scripts/sanitize.sh [parallel jobs, default 4]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-asan
jobs=${1:-4}

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVANE_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
# intercept_tls_get_addr=0: this libsanitizer misreads the dynamic thread-local blocks of
# libraries loaded at run time and its leak check then crashes; without them it can only report
# more, never less.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$top/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The build runs one of its own tools (the icon renderer) under the sanitizers too.
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
# The end-to-end roads skip the checks that need frames at the camera's own rate.
export CORVANE_SANITIZED=1
# The end-to-end test's real window needs no OpenGL; Mesa's driver, loaded and unloaded again,
# leaves allocations the leak report cannot name.
export QT_XCB_GL_INTEGRATION=none
cd "$build" && ctest -j "$jobs" --output-on-failure --timeout 1800
