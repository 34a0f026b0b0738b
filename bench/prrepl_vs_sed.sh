#!/usr/bin/env bash
# Times the one-file job (PrRepl, through build/bench/prrepl_file) against
# `sed -i 's/old/new/g'` on identical copies of a text file in the page cache,
# and prints both.
#
#   bench/prrepl_vs_sed.sh [SIZE_MIB] [crlf|lf]      (defaults: 64 crlf)
#
# The file holds lines of about 60 bytes with "old" once per line. Each round
# starts from fresh copies; the best of three rounds is reported.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${PRREPL_FILE:-build/bench/prrepl_file}
size_mib=${1:-64}
breaks=${2:-crlf}
[ -x "$tool" ] || { echo "build $tool first (scripts/build.sh)" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/prrepl-vs-sed.XXXXXX")
trap 'rm -rf "$dir"' EXIT

# Windows-1251 Cyrillic words among Latin ones.
line=$'Lorem ipsum old dolor sit amet, \xf1\xf2\xf0\xee\xea\xe0 \xe7\xe0\xec\xe5\xed\xe0 words'
[ "$breaks" = crlf ] && line+=$'\r'
{ yes "$line" || true; } | head -c $((size_mib * 1024 * 1024)) > "$dir/source.txt"

now() { date +%s%N; }
best_prrepl=0 best_sed=0
for round in 1 2 3; do
  cp "$dir/source.txt" "$dir/prrepl.txt"
  cp "$dir/source.txt" "$dir/sed.txt"
  cat "$dir/prrepl.txt" "$dir/sed.txt" > /dev/null
  t0=$(now); "$tool" "$dir/prrepl.txt" old new; t1=$(now)
  LC_ALL=C sed -i 's/old/new/g' "$dir/sed.txt"; t2=$(now)
  p=$(( (t1 - t0) / 1000000 )) s=$(( (t2 - t1) / 1000000 ))
  echo "round $round: PrRepl ${p} ms, sed -i ${s} ms"
  if [ "$best_prrepl" -eq 0 ] || [ "$p" -lt "$best_prrepl" ]; then best_prrepl=$p; fi
  if [ "$best_sed" -eq 0 ] || [ "$s" -lt "$best_sed" ]; then best_sed=$s; fi
done

# Both must have made the same change. PrRepl writes CR LF after every line,
# the last one too; sed keeps the file's own line breaks.
if [ "$breaks" = crlf ]; then
  expected() { cat "$dir/sed.txt"; }
else
  expected() { LC_ALL=C sed 's/$/\r/' "$dir/sed.txt"; }
fi
expected > "$dir/expected.txt"
if ! cmp -s <(head -c "$(stat -c %s "$dir/expected.txt")" "$dir/prrepl.txt") "$dir/expected.txt"; then
  echo "the two results differ" >&2
  exit 1
fi
echo "${size_mib} MiB, ${breaks} line breaks: PrRepl best ${best_prrepl} ms, sed -i best ${best_sed} ms," \
  "sed/PrRepl = $(awk -v s="$best_sed" -v p="$best_prrepl" 'BEGIN { printf "%.1f", s / (p > 0 ? p : 1) }')" \
  "(target: at least 3)"
