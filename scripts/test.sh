#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format, builds Parloven and
# runs every test:
#   1. the unit and widget tests (headless) of the normal build in build/;
#   2. the Windows build (scripts/build-windows.sh, in build-windows/), its
#      tests under Wine, and its release: the portable zip and the installer
#      (scripts/check-windows-package.sh);
#   3. the desktop files and the Debian package (scripts/check-package.sh);
#   4. the whole test suite again with AddressSanitizer and
#      UndefinedBehaviorSanitizer (scripts/sanitize.sh, in build-asan/);
#   5. the fuzzers, each for FUZZ_SECONDS seconds (scripts/fuzz.sh, in build-fuzz/).
# `scripts/test.sh --quick` runs step 1 only.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
[ "${1:-}" = "--quick" ] && quick=1

export QT_QPA_PLATFORM=offscreen
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
start=$SECONDS
stage() { echo; echo "== test.sh: $* ($((SECONDS - start)) s so far)"; }

stage "installing what is missing"
scripts/install-deps.sh

stage "format of the C++ files (.clang-format)"
scripts/check-format.sh

stage "building"
scripts/build.sh

stage "unit and widget tests"
# The run's closing lines are kept, to be printed again as the last lines.
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
ctest --test-dir build --output-on-failure -j "$(nproc)" | tee "$summary"

if [ "$quick" = 1 ]; then
  exit 0
fi

stage "Windows build, its tests under Wine"
scripts/build-windows.sh
windows_build=${WINDOWS_BUILD_DIR:-build-windows}
# Every line marked, so that no closing line of this run is ever taken for
# the summary of the unit and widget tests.
ctest --test-dir "$windows_build" --output-on-failure -j2 2>&1 | sed -u 's/^/windows| /'

stage "the Windows release: the zip and the installer under Wine"
scripts/check-windows-package.sh "$windows_build"

stage "desktop files and the Debian package"
scripts/check-package.sh build

stage "tests with AddressSanitizer and UndefinedBehaviorSanitizer"
SANITIZE_JOBS=$(nproc) scripts/sanitize.sh

stage "fuzzers"
scripts/fuzz.sh

stage "all passed; the summary of the unit and widget tests"
grep -E '^[0-9]+% tests passed|^Total Test time' "$summary"
