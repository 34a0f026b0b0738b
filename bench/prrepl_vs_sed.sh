#!/usr/bin/env bash
# Times the one-file job (PrRepl, through build/bench/prrepl_file) against
# `sed -i 's/old/new/g'` and `sd -s old new` (Debian package sd) on identical
# copies of a text file in the page cache, and prints all three with the peak
# memory of each.
#
#   bench/prrepl_vs_sed.sh [SIZE_MIB] [crlf|lf] [ROUNDS]      (defaults: 64 crlf 7)
#
# The file holds lines of about 60 bytes with "old" once per line. Each round
# starts from fresh copies read once right before; the fastest round of each
# tool is reported (the machine may be busy with other work: the fastest
# round is the one least disturbed).
set -euo pipefail
cd "$(dirname "$0")/.."
size_mib=${1:-64}
breaks=${2:-crlf}
rounds=${3:-7}
command -v sd > /dev/null || { echo "needs sd (apt-get install sd)" >&2; exit 2; }
. bench/prrepl_common.sh
sample_text old "$breaks" $((size_mib * 1024 * 1024)) > "$dir/source.txt"

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
run_prrepl() { "$tool" "$1" old new; }
run_sed() { LC_ALL=C sed -i 's/old/new/g' "$1"; }
run_sd() { sd -s old new "$1"; }
tools=(prrepl sed sd)
declare -A best label=([prrepl]="PrRepl" [sed]="sed -i" [sd]="sd")
for ((round = 1; round <= rounds; round++)); do
  report="round $round:"
  for t in "${tools[@]}"; do
    cached_copy "$dir/source.txt" "$dir/$t.txt"
    t0=$(now_us); "run_$t" "$dir/$t.txt"; t1=$(now_us)
    us=$((t1 - t0))
    if [ -z "${best[$t]:-}" ] || [ "$us" -lt "${best[$t]}" ]; then best[$t]=$us; fi
    report+=" ${label[$t]} $((us / 1000)) ms,"
  done
  echo "${report%,}"
done

# Both must have made the same change. PrRepl writes CR LF after every line,
# the last one too; sed and sd keep the file's own line breaks.
cmp -s "$dir/sed.txt" "$dir/sd.txt" || { echo "sed and sd differ" >&2; exit 1; }
if [ "$breaks" = crlf ]; then
  expected() { cat "$dir/sed.txt"; }
else
  expected() { LC_ALL=C sed 's/$/\r/' "$dir/sed.txt"; }
fi
expected > "$dir/expected.txt"
if ! cmp -s <(head -c "$(stat -c %s "$dir/expected.txt")" "$dir/prrepl.txt") "$dir/expected.txt"; then
  echo "the results differ" >&2
  exit 1
fi

# Peak memory, one more run each.
declare -A peak
for t in "${tools[@]}"; do
  cached_copy "$dir/source.txt" "$dir/$t.txt"
  case $t in
    prrepl) cmd=("$tool" "$dir/$t.txt" old new) ;;
    sed) cmd=(env LC_ALL=C sed -i 's/old/new/g' "$dir/$t.txt") ;;
    sd) cmd=(sd -s old new "$dir/$t.txt") ;;
  esac
  peak[$t]=$(/usr/bin/time -f '%M' "${cmd[@]}" 2>&1 > /dev/null | tail -1)
done

ms() { awk -v u="$1" 'BEGIN { printf "%.1f", u / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 1) }'; }
mib() { awk -v k="$1" -v n="$size_mib" 'BEGIN { printf "%.0f MiB (%.1f N)", k / 1024, k / 1024 / n }'; }
echo "${size_mib} MiB, ${breaks} line breaks, one match per line, fastest of $rounds rounds:"
echo "  PrRepl $(ms "${best[prrepl]}") ms, peak $(mib "${peak[prrepl]}")"
echo "  sd     $(ms "${best[sd]}") ms, peak $(mib "${peak[sd]}");" \
  "sd/PrRepl = $(ratio "${best[sd]}" "${best[prrepl]}") (target: at least 2)"
echo "  sed -i $(ms "${best[sed]}") ms, peak $(mib "${peak[sed]}");" \
  "sed/PrRepl = $(ratio "${best[sed]}" "${best[prrepl]}") (target: at least 3)"
