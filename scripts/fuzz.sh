#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one
# for FUZZ_SECONDS seconds (default 60), starting from a scratch copy of its
# seed corpus under fuzz/corpus/<target>/, which stays as committed.
# Fails on the first target that finds anything: a crash, a failed check, a
# sanitizer report, a leak, a timeout or running out of memory. The input
# that did it is kept under build-fuzz/findings/<target>/.
#
# Installs nothing: clang and libclang-rt-14-dev come from scripts/install-deps.sh.
#   FUZZ_SECONDS=300 scripts/fuzz.sh              # longer runs
#   scripts/fuzz.sh fuzz_masks fuzz_replace       # only these targets
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
all_targets=(fuzz_text_model fuzz_replace fuzz_settings fuzz_masks)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

# Longest input per target: room for long lines and many sections where the
# target reads files, short where the work per input is quadratic.
max_len() {
  case "$1" in
    fuzz_settings) echo 16384 ;;
    fuzz_text_model) echo 8192 ;;
    fuzz_masks) echo 2048 ;;
    *) echo 4096 ;;
  esac
}

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

start=$SECONDS
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPARLOVEN_BUILD_FUZZ=ON -DPARLOVEN_BUILD_GUI=OFF -DPARLOVEN_BUILD_TESTS=OFF \
  -DPARLOVEN_BUILD_BENCH=OFF -DPARLOVEN_SANITIZE=OFF >/dev/null
cmake --build "$build_dir" -j "${FUZZ_BUILD_JOBS:-2}" --target "${targets[@]}"
echo "fuzz.sh: built in $((SECONDS - start)) s"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

work=$(mktemp -d "${TMPDIR:-/tmp}/parloven-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT

failed=()
for target in "${targets[@]}"; do
  corpus="$work/$target"
  findings="$build_dir/findings/$target"
  mkdir -p "$corpus" "$findings"
  cp fuzz/corpus/"$target"/* "$corpus"/
  log="$build_dir/findings/$target.log"
  echo "fuzz.sh: $target for $seconds s"
  if "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
      -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
      "$corpus" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | sed "s/^/  /" || true
    grep -E '#[0-9]+ *DONE' "$log" | tail -1 | sed "s/^/  /" || true
  else
    echo "fuzz.sh: $target FOUND SOMETHING; log $log, input in $findings/" >&2
    tail -60 "$log" >&2
    failed+=("$target")
  fi
done

echo "fuzz.sh: done in $((SECONDS - start)) s"
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: findings in: ${failed[*]}" >&2
  exit 1
fi
