#!/usr/bin/env bash
# Builds the whole program and test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there,
# headless. Any sanitizer report fails the test it happens in.
#
# Leaks are reported for our code; the only ones let through are caches that
# Qt and fontconfig fill once per process and never free, listed in the
# suppressions written below.
#   SANITIZE_JOBS=1 scripts/sanitize.sh       # fewer parallel compile jobs
#   scripts/sanitize.sh -DPARLOVEN_BUILD_GUI=OFF   # extra CMake options
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${SANITIZE_BUILD_DIR:-build-asan}
jobs=${SANITIZE_JOBS:-2}
start=$SECONDS

mkdir -p "$build_dir"
suppressions="$PWD/$build_dir/lsan.supp"
cat >"$suppressions" <<'SUPP'
# Caches that Qt fills inside its own code and keeps for the application's
# life; the widget tests keep one application object until the process ends.
leak:QPointingDevicePrivate::pointById
leak:QSinglePointEvent::QSinglePointEvent
leak:QAccessible::queryAccessibleInterface
leak:libfontconfig.so
SUPP

# Qt is built without frame pointers: only the slow unwinder sees through it
# to the caller, which the suppressions above and the reports need.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$suppressions:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

# -O1 keeps the build and the tests quick while the reports stay readable.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DPARLOVEN_SANITIZE=ON -DPARLOVEN_BUILD_TESTS=ON -DPARLOVEN_BUILD_GUI=ON \
  -DPARLOVEN_BUILD_BENCH=OFF -DPARLOVEN_BUILD_FUZZ=OFF "$@" >/dev/null
# Test discovery runs the test programs at build time, under the options above.
cmake --build "$build_dir" -j "$jobs"
echo "sanitize.sh: built in $((SECONDS - start)) s"

# Every test runs with full leak checking (Qt's and fontconfig's
# once-per-process caches are suppressed above).
# Left out: running out of file handles makes the undefined-behaviour
# checker's own memory probe (it needs a pipe) fail, a false report.
excluded='^ListFiles\.RunningOutOfFileHandlesThrowsTooManyOpenFiles$'
status=0
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" -E "$excluded" || status=1
echo "sanitize.sh: done in $((SECONDS - start)) s"
exit $status
