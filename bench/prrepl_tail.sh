#!/usr/bin/env bash
# The one-file job (build/bench/prrepl_file) on a large CR LF text file in the
# page cache with a single match in its last kilobyte: how long the job takes,
# how many bytes it wrote (wchar of /proc/self/io) and its peak memory, next
# to just reading the file (cat). With PRREPL_BASELINE set to another build
# of prrepl_file (say, from an earlier commit) that one is timed too.
#
#   bench/prrepl_tail.sh [SIZE_MIB] [ROUNDS]      (defaults: 1024 5)
#
# Needs twice SIZE_MIB of free disk under TMPDIR (or /tmp). Each round starts
# from a fresh copy read once right before; the fastest round is reported
# (the machine may be busy with other work).
set -euo pipefail
cd "$(dirname "$0")/.."
baseline=${PRREPL_BASELINE:-}
size_mib=${1:-1024}
rounds=${2:-5}
. bench/prrepl_common.sh
bytes=$((size_mib * 1024 * 1024))
sample_text "" crlf "$bytes" > "$dir/source.txt"
printf 'FINDME' | dd of="$dir/source.txt" bs=1 seek=$((bytes - 500)) conv=notrunc status=none

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
fresh() { cached_copy "$dir/source.txt" "$dir/work.txt"; }
check() {  # the match replaced, the rest as it was
  tail -c 1024 "$dir/work.txt" | LC_ALL=C grep -qa REPLACED || { echo "$1: no replacement" >&2; exit 1; }
  cmp -s <(head -c $((bytes - 1024)) "$dir/work.txt") <(head -c $((bytes - 1024)) "$dir/source.txt") ||
    { echo "$1: the head changed" >&2; exit 1; }
}
best() {  # fastest of the arguments
  printf '%s\n' "$@" | sort -n | head -1
}

job=() base=() reads=() written=
for ((round = 1; round <= rounds; round++)); do
  fresh
  t0=$(now_us); out=$("$tool" --io "$dir/work.txt" FINDME REPLACED); t1=$(now_us)
  job+=($((t1 - t0)))
  written=$(sed -n 's/^written_bytes //p' <<< "$out")
  check PrRepl
  report="round $round: job $(((t1 - t0) / 1000)) ms (wrote $written bytes)"
  if [ -n "$baseline" ]; then
    fresh
    t0=$(now_us); "$baseline" "$dir/work.txt" FINDME REPLACED; t1=$(now_us)
    base+=($((t1 - t0)))
    check baseline
    report+=", baseline $(((t1 - t0) / 1000)) ms"
  fi
  fresh
  t0=$(now_us); cat "$dir/work.txt" > /dev/null; t1=$(now_us)
  reads+=($((t1 - t0)))
  echo "$report, cat $(((t1 - t0) / 1000)) ms"
done
fresh
peak=$(/usr/bin/time -f '%M' "$tool" "$dir/work.txt" FINDME REPLACED 2>&1 > /dev/null | tail -1)

ms() { awk -v u="$1" 'BEGIN { printf "%.0f", u / 1000 }'; }
echo "${size_mib} MiB CR LF file, one match in its last KiB, fastest of $rounds rounds:"
echo "  job $(ms "$(best "${job[@]}")") ms, wrote $written bytes, peak $(awk -v k="$peak" 'BEGIN { printf "%.0f", k / 1024 }') MiB;" \
  "cat $(ms "$(best "${reads[@]}")") ms"
if [ -n "$baseline" ]; then
  echo "  baseline $(ms "$(best "${base[@]}")") ms; job/baseline =" \
    "$(awk -v a="$(best "${job[@]}")" -v b="$(best "${base[@]}")" 'BEGIN { printf "%.2f", a / b }') (target: at most 0.5)"
fi
