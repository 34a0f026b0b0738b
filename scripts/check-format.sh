#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as
# .clang-format says, without changing any file. Lists the files that are
# off and exits non-zero when there is one; "check-format: PASS" otherwise.
#
# Usage: scripts/check-format.sh [-v]
#   -v   also show clang-format's notes: the lines that are off and where
# To fix a file:  clang-format -i FILE
# The layout differs between clang-format releases; this check is meant for
# the one Debian 12 installs (14). $CLANG_FORMAT names another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
verbose=0
[ "${1:-}" = "-v" ] && verbose=1

if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: FAIL: $clang_format not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

if ! config_error=$("$clang_format" --style=file --dump-config 2>&1 >/dev/null) || [ -n "$config_error" ]; then
  echo "check-format: FAIL: .clang-format is not usable by $clang_format:" >&2
  printf '%s\n' "$config_error" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: FAIL: no tracked C++ files found (not a git checkout?)" >&2
  exit 2
fi

off=()
for f in "${files[@]}"; do
  if ! notes=$("$clang_format" --dry-run --Werror "$f" 2>&1); then
    off+=("$f")
    if [ "$verbose" = 1 ]; then printf '%s\n' "$notes"; fi
  fi
done

if [ ${#off[@]} -ne 0 ]; then
  echo "Not laid out as .clang-format says (fix with: clang-format -i FILE):"
  printf '  %s\n' "${off[@]}"
  echo "check-format: FAIL: ${#off[@]} of ${#files[@]} files"
  exit 1
fi
echo "check-format: PASS (${#files[@]} files)"
