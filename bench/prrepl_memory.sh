#!/usr/bin/env bash
# Peak memory of one PrRepl on a file of N bytes, measured with /usr/bin/time
# (package "time"), for a few kinds of file and find text.
#
#   bench/prrepl_memory.sh [SIZE_MIB]      (default: 64)
#
# Prints the maximum resident set size and its ratio to N (target: under
# 4 N plus a small constant).
set -euo pipefail
cd "$(dirname "$0")/.."
size_mib=${1:-64}
. bench/prrepl_common.sh
bytes=$((size_mib * 1024 * 1024))

make_file() { sample_text old "$1" "$bytes" > "$dir/file.txt"; }  # $1: crlf or lf

measure() {  # $1: label; the rest: prrepl_file arguments after the file
  local label=$1; shift
  local kib
  kib=$(/usr/bin/time -f '%M' "$tool" "$dir/file.txt" "$@" 2>&1 >/dev/null | tail -1)
  awk -v l="$label" -v k="$kib" -v n="$bytes" \
    'BEGIN { printf "%-44s peak %7.1f MiB = %.2f N\n", l, k / 1024, k * 1024 / n }'
}

echo "N = ${size_mib} MiB"
make_file crlf; measure "CR LF file, one-line find 'old' -> 'new'" old new
make_file lf;   measure "LF file, one-line find 'old' -> 'new'" old new
make_file crlf; measure "CR LF file, two-line find -> one line" 'words\r\nLorem' 'words Lorem'
make_file lf;   measure "LF file, two-line find -> one line" 'words\r\nLorem' 'words Lorem'
make_file crlf; measure "CR LF file, no match" zzz new
