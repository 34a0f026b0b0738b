#!/usr/bin/env bash
# The whole-program benchmarks, each next to the tools a user would otherwise
# pick, in the same run; prints one table with medians, ratios and targets.
#
#   bench/run-all.sh [BUILD_DIR] [--skip-big] [--rounds N]
#
# BUILD_DIR (default build/) must be an optimised build (Release or
# RelWithDebInfo); it is configured when it does not exist yet. The data is
# generated under a temporary folder inside BUILD_DIR (same disk as the
# build), removed at the end. --skip-big leaves out part 4 (it needs about
# 5 GiB of disk and a few minutes). --rounds N: rounds per comparison
# (default 5; part 4 takes min(N, 3)). All timings are of warm files: every
# tree is read once right before it is timed.
#
# Parts:
#  1. All-files run: 10,000 files of 10 KiB (Windows-1251 words, CR LF line
#     ends with every seventh line ended by a lone LF), one file in 100
#     holding the find text. The program's own run, headless: the real main
#     window over the folder, its questions answered Yes, "Все файлы" clicked
#     (bench/AllFilesBench.cpp; the time from the click until the handler
#     returns). Against, on identical fresh copies of the folder:
#       sed -i 's/FIND/REPL/g' DIR/*                       (every file)
#       grep -lF -e FIND -- DIR/* | xargs -d '\n' sed -i 's/FIND/REPL/g'
#       cat DIR/* > /dev/null                              (just reading)
#     Each tool's result is checked: exactly 100 files hold REPL afterwards.
#  2. Listing: 100,000 empty files with mixed-case names (one in ten
#     Cyrillic). The time from setting the folder in the main window until
#     the file list holds every name and has painted it
#     (bench/ListingBench.cpp), against `ls -1 DIR > /dev/null`; the same at
#     50,000 files, and setting the mask "*.txt" on the 100,000-file folder.
#     The growth from 50,000 to 100,000 files is judged by the instructions
#     the program executes for the listing (callgrind, so valgrind is needed;
#     user space only: the kernel's folder reading grows faster than linearly
#     on its own, as the ls -1 growth shown next to it tells); the wall-time
#     growth is shown for information.
#  3. Start-up: from starting the process until the main window has been
#     shown, painted, and the event loop is idle (bench/StartupBench.cpp runs
#     app/Startup, the program's own start-up, with a settings file naming
#     an empty folder), against a minimal Qt Widgets program showing one
#     line of text (bench/MinimalWindow.cpp --label: any program that draws
#     text pays for setting up fonts); and the program with the 100,000-file
#     folder in its settings. For information also the minimal empty window.
#  4. Big files: the all-files run over a folder holding a 1 GiB text file
#     (one match near its end) and a 512 MiB file of a single line, under
#     /usr/bin/time -v (wall time and peak resident memory), and the same at
#     half the sizes for the growth of the time.
#  5. One file: the one-file job (bench/prrepl_file) on a 64 MiB CR LF text
#     with "old" once per line, against `sed -i 's/old/new/g'` and
#     `sd -s old new` (package sd) on identical fresh copies; and the job on a
#     1 GiB CR LF text (256 MiB with --skip-big) with a single match in its
#     last KiB: the bytes it wrote (wchar of /proc/self/io) against the size
#     of the file, and its time next to reading the file with cat.
#  6. Windows, when build-windows/ (or $WINDOWS_BUILD_DIR) holds Parloven.exe
#     and Wine is installed: the program's size, and its start-up under Wine
#     against a minimal Win32 window with one line of text (see part 6 below).
#
# The shell tools run with LC_ALL=C (byte-wise, their fastest setting).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=
skip_big=0
rounds=5
while [ $# -gt 0 ]; do
  case $1 in
    --skip-big) skip_big=1 ;;
    --rounds) rounds=$2; shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) build=$1 ;;
  esac
  shift
done
build=${build:-$repo/build}
case $build in /*) ;; *) build=$PWD/$build ;; esac

# --- Build what the benchmarks need ------------------------------------------
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
case $build_type in
  Release|RelWithDebInfo) ;;
  *) echo "warning: $build is a '$build_type' build; figures need Release or RelWithDebInfo" >&2 ;;
esac
cmake --build "$build" -j2 --target make_bench_data parloven_allfiles_bench parloven_listing_bench \
  parloven_startup_bench minimal_qt_window prrepl_file > /dev/null
command -v sd > /dev/null || { echo "needs sd (scripts/install-deps.sh installs it)" >&2; exit 2; }
bin=$build/bench

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

data=$(mktemp -d "$build/bench-data.XXXXXX")
trap 'stop_xvfb; rm -rf "$data"' EXIT
scratch=$data/cwd   # the windows list their current folder when created: keep it small
mkdir -p "$scratch"

# --- Helpers -------------------------------------------------------------------
. "$repo/bench/sample_text.sh"
. "$repo/scripts/wine-display.sh"
now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
# seconds between two now_us readings
secs() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", (b - a) / 1e6 }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.6f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/^$1 //p"; }  # value of "name value" in the output read from stdin
warm() { cat "$1"/* > /dev/null 2>&1 || true; }
fresh_copy() { rm -rf "$2"; cp -a "$1" "$2"; warm "$2"; }
progress() { printf '%s\n' "$*" >&2; }

rows=()
# row NAME VALUE UNIT BASELINE_NAME BASELINE_VALUE LIMIT_KIND(max|min) LIMIT
row() {
  local name=$1 value=$2 unit=$3 base=$4 basev=$5 kind=$6 limit=$7 ratio verdict
  ratio=$(awk -v a="$value" -v b="$basev" 'BEGIN { printf "%.2f", a / b }')
  if [ "$kind" = max ]; then
    verdict=$(awk -v r="$ratio" -v l="$limit" 'BEGIN { print (r <= l) ? "met" : "MISSED" }')
    rows+=("$(printf '%-44s %10s %-3s %-30s %10s %7sx  <= %-6s %s' "$name" "$value" "$unit" "$base" "$basev" "$ratio" "$limit" "$verdict")")
  else
    verdict=$(awk -v r="$ratio" -v l="$limit" 'BEGIN { print (r >= l) ? "met" : "MISSED" }')
    rows+=("$(printf '%-44s %10s %-3s %-30s %10s %7sx  >= %-6s %s' "$name" "$value" "$unit" "$base" "$basev" "$ratio" "$limit" "$verdict")")
  fi
}
info() { rows+=("$(printf '%-44s %10s %-3s %s' "$1" "$2" "$3" "$4")"); }

FIND=$'findme_\xe7\xe0\xec\xe5\xed\xe0'   # "findme_замена" in Windows-1251
REPL=$'done_\xe3\xee\xf2\xee\xe2\xee'     # "done_готово"

holding_repl() { LC_ALL=C grep -lF -e "$REPL" -- "$1"/* | wc -l; }
check_changed() {  # tool folder: exactly 100 files hold the replacement
  local n; n=$(holding_repl "$2")
  [ "$n" -eq 100 ] || { echo "$1 changed $n files instead of 100" >&2; exit 1; }
}

# --- 1. All-files run -------------------------------------------------------------
progress "1. all-files run: generating 10,000 files of 10 KiB"
master=$data/texts
mkdir -p "$master"
"$bin/make_bench_data" texts "$master" 10000 10240 100 "$FIND"
work=$data/work
t_prog=() t_prog_total=() t_sed=() t_grep=() t_cat=()
for ((r = 1; r <= rounds; r++)); do
  progress "   round $r/$rounds"
  # The program: the run itself, and (for information) the whole process with
  # its start-up and the listing of the folder.
  fresh_copy "$master" "$work"
  t0=$(now_us)
  out=$(cd "$scratch" && "$bin/parloven_allfiles_bench" "$work" "$FIND" "$REPL")
  t1=$(now_us)
  [ "$(field files <<< "$out")" = 10000 ] || { echo "the window listed $(field files <<< "$out") files" >&2; exit 1; }
  t_prog+=("$(field run_seconds <<< "$out")")
  t_prog_total+=("$(secs "$t0" "$t1")")
  check_changed parloven "$work"

  fresh_copy "$master" "$work"
  t0=$(now_us); LC_ALL=C sed -i "s/$FIND/$REPL/g" "$work"/*; t1=$(now_us)
  t_sed+=("$(secs "$t0" "$t1")")
  check_changed "sed -i" "$work"

  fresh_copy "$master" "$work"
  t0=$(now_us)
  LC_ALL=C grep -lF -e "$FIND" -- "$work"/* | LC_ALL=C xargs -r -d '\n' sed -i "s/$FIND/$REPL/g"
  t1=$(now_us)
  t_grep+=("$(secs "$t0" "$t1")")
  check_changed "grep | xargs sed -i" "$work"

  fresh_copy "$master" "$work"
  t0=$(now_us); cat "$work"/* > /dev/null; t1=$(now_us)
  t_cat+=("$(secs "$t0" "$t1")")
done
rm -rf "$work" "$master"
m_prog=$(median "${t_prog[@]}")
row "1. all-files run vs sed -i on every file" "$m_prog" s "sed -i (every file)" "$(median "${t_sed[@]}")" max 0.333
row "1. all-files run vs grep -lF | xargs sed -i" "$m_prog" s "grep -lF | xargs sed -i" "$(median "${t_grep[@]}")" max 2
row "1. all-files run vs cat floor" "$m_prog" s "cat every file" "$(median "${t_cat[@]}")" max 2
info "   (whole process: start, list, run, exit)" "$(median "${t_prog_total[@]}")" s ""

# --- 2. Listing -------------------------------------------------------------------
progress "2. listing: generating 100,000 and 50,000 files"
names100=$data/names100k names50=$data/names50k
mkdir -p "$names100" "$names50"
"$bin/make_bench_data" names "$names100" 100000
"$bin/make_bench_data" names "$names50" 50000
l100=() l50=() lmask=() ls100=() ls50=()
for ((r = 1; r <= rounds; r++)); do
  progress "   round $r/$rounds"
  for n in 100 50; do
    dir=$data/names${n}k
    ls -1 "$dir" > /dev/null   # warm
    t0=$(now_us); ls -1 "$dir" > /dev/null; t1=$(now_us)
    eval "ls$n+=(\"\$(secs $t0 $t1)\")"
    out=$(cd "$scratch" && "$bin/parloven_listing_bench" "$dir")
    [ "$(field files <<< "$out")" = $((n * 1000)) ] || { echo "listed $(field files <<< "$out") of $((n * 1000))" >&2; exit 1; }
    eval "l$n+=(\"\$(field shown_seconds <<< \"\$out\")\")"
  done
  out=$(cd "$scratch" && "$bin/parloven_listing_bench" "$names100" --mask '*.txt')
  [ "$(field files <<< "$out")" = 100000 ] || { echo "mask listed $(field files <<< "$out")" >&2; exit 1; }
  lmask+=("$(field shown_seconds <<< "$out")")
done
# The growth of the program's own work: the kernel's reading of a folder
# itself grows faster than linearly here (see the ls -1 growth below), and
# wall time is noisy, so the program's steps are judged by the instructions
# they execute (callgrind, user space only, deterministic), counted from
# setting the folder until the list has been painted.
progress "   instruction counts (callgrind)"
listing_instructions() {  # folder: instructions of the listing itself
  (cd "$scratch" && valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='timedListing*' \
    "$bin/parloven_listing_bench" "$1" 2>&1 > /dev/null) | sed -n 's/^==[0-9]*== Collected : //p'
}
i100=$(listing_instructions "$names100") i50=$(listing_instructions "$names50")
m_l100=$(median "${l100[@]}") m_l50=$(median "${l50[@]}")
m_ls100=$(median "${ls100[@]}")
row "2. list 100,000 files (set folder)" "$m_l100" s "ls -1 (100,000)" "$m_ls100" max 5
row "2. list 100,000 files (set mask *.txt)" "$(median "${lmask[@]}")" s "ls -1 (100,000)" "$m_ls100" max 5
row "2. list 50,000 files (set folder)" "$m_l50" s "ls -1 (50,000)" "$(median "${ls50[@]}")" max 5
# n log n from 50,000 to 100,000 files: 2 * log(100000) / log(50000) = 2.13
row "2. growth 50,000 -> 100,000 (instructions)" "$(awk -v i="$i100" 'BEGIN { printf "%.1f", i / 1e6 }')" M \
  "list 50,000 files" "$(awk -v i="$i50" 'BEGIN { printf "%.1f", i / 1e6 }')" max 2.13
info "   (wall-time growth 50,000 -> 100,000)" "$(awk -v a="$m_l100" -v b="$m_l50" 'BEGIN { printf "%.2f", a / b }')" x ""
info "   (ls -1 growth 50,000 -> 100,000, same folders)" "$(awk -v a="$m_ls100" -v b="$(median "${ls50[@]}")" 'BEGIN { printf "%.2f", a / b }')" x ""

# --- 3. Start-up ------------------------------------------------------------------
progress "3. start-up"
empty=$data/empty
mkdir -p "$empty"
printf '[Option]\r\nDir=%s\r\n' "$empty" > "$data/small.ini"
printf '[Option]\r\nDir=%s\r\n' "$names100" > "$data/big.ini"
start_time() {  # program [args]: seconds from starting it until it reported idle
  local t0 out
  t0=$(now_us)
  out=$(cd "$scratch" && "$@")
  secs "$t0" "$(( $(field idle_realtime_ns <<< "$out") / 1000 ))"
}
s_min=() s_label=() s_prog=() s_big=()
for ((r = 1; r <= rounds + 2; r++)); do
  progress "   round $r/$((rounds + 2))"
  ls -1 "$names100" > /dev/null
  s_min+=("$(start_time "$bin/minimal_qt_window")")
  s_label+=("$(start_time "$bin/minimal_qt_window" --label)")
  s_prog+=("$(start_time "$bin/parloven_startup_bench" "$data/small.ini")")
  s_big+=("$(start_time "$bin/parloven_startup_bench" "$data/big.ini")")
done
m_prog_start=$(median "${s_prog[@]}")
row "3. start-up (empty folder)" "$m_prog_start" s "minimal Qt window, one line" "$(median "${s_label[@]}")" max 1.5
info "   (minimal empty Qt window)" "$(median "${s_min[@]}")" s ""
row "3. start-up with 100,000-file folder" "$(median "${s_big[@]}")" s "start-up + list 100,000" \
  "$(awk -v a="$m_prog_start" -v b="$m_l100" 'BEGIN { printf "%.6f", a + b }')" max 1
rm -rf "$names100" "$names50"

# --- 4. Big files -----------------------------------------------------------------
if [ "$skip_big" = 0 ]; then
  big_rounds=$(( rounds < 3 ? rounds : 3 ))
  for size in full half; do
    if [ $size = full ]; then text=$((1 << 30)) line=$((1 << 29)); else text=$((1 << 29)) line=$((1 << 28)); fi
    progress "4. big files ($size: $((text >> 20)) MiB text, $((line >> 20)) MiB single line)"
    src=$data/big-$size
    mkdir -p "$src"
    "$bin/make_bench_data" big "$src/big.txt" $text "$FIND"
    "$bin/make_bench_data" line "$src/line.txt" $line
    times=() peaks=()
    for ((r = 1; r <= big_rounds; r++)); do
      progress "   round $r/$big_rounds"
      fresh_copy "$src" "$data/bigwork"
      (cd "$scratch" && /usr/bin/time -v "$bin/parloven_allfiles_bench" "$data/bigwork" "$FIND" "$REPL") \
        > "$data/big.out" 2> "$data/big.time" || { cat "$data/big.time" >&2; exit 1; }
      tail -c 8192 "$data/bigwork/big.txt" | grep -qF -e "$REPL" || { echo "the big file was not changed" >&2; exit 1; }
      times+=("$(field run_seconds < "$data/big.out")")
      peaks+=("$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$data/big.time")")
    done
    rm -rf "$data/bigwork" "$src"
    eval "big_time_$size=$(median "${times[@]}")"
    eval "big_peak_$size=$(median "${peaks[@]}")"
  done
  peak_mib=$(awk -v k="$big_peak_full" 'BEGIN { printf "%.0f", k / 1024 }')
  row "4. peak memory, 1 GiB + 512 MiB files" "$peak_mib" MiB "4 x 1024 MiB + 100 MiB" 4196 max 1
  info "   (peak at half size)" "$(awk -v k="$big_peak_half" 'BEGIN { printf "%.0f", k / 1024 }')" MiB ""
  row "4. big-file run time, full vs half size" "$big_time_full" s "half size" "$big_time_half" max 2.3
fi

# --- 5. One file --------------------------------------------------------------------
progress "5. one file: 64 MiB, one match per line"
one=$data/one
mkdir -p "$one"
sample_text old crlf $((64 << 20)) > "$one/source.txt"
fresh_file() { cached_copy "$one/source.txt" "$one/work.txt"; }
o_prog=() o_sd=() o_sed=()
for ((r = 1; r <= rounds; r++)); do
  progress "   round $r/$rounds"
  fresh_file; t0=$(now_us); "$bin/prrepl_file" "$one/work.txt" old new; t1=$(now_us)
  o_prog+=("$(secs "$t0" "$t1")")
  fresh_file; t0=$(now_us); sd -s old new "$one/work.txt"; t1=$(now_us)
  o_sd+=("$(secs "$t0" "$t1")")
  fresh_file; t0=$(now_us); LC_ALL=C sed -i 's/old/new/g' "$one/work.txt"; t1=$(now_us)
  o_sed+=("$(secs "$t0" "$t1")")
  LC_ALL=C grep -qF ' old ' "$one/work.txt" && { echo "sed -i left a match" >&2; exit 1; }
done
m_one=$(median "${o_prog[@]}")
row "5. one file 64 MiB (match per line) vs sd" "$m_one" s "sd -s old new" "$(median "${o_sd[@]}")" max 0.5
row "5. one file 64 MiB (match per line) vs sed" "$m_one" s "sed -i" "$(median "${o_sed[@]}")" max 0.333
tail_mib=$([ "$skip_big" = 0 ] && echo 1024 || echo 256)
progress "5. one file: $tail_mib MiB, one match in the last KiB"
bytes=$((tail_mib << 20))
sample_text "" crlf "$bytes" > "$one/source.txt"
printf 'FINDME' | dd of="$one/source.txt" bs=1 seek=$((bytes - 500)) conv=notrunc status=none
t_tail=() t_tailcat=() written=0
for ((r = 1; r <= rounds; r++)); do
  progress "   round $r/$rounds"
  fresh_file; t0=$(now_us); out=$("$bin/prrepl_file" --io "$one/work.txt" FINDME REPLACED); t1=$(now_us)
  t_tail+=("$(secs "$t0" "$t1")")
  written=$(field written_bytes <<< "$out")
  tail -c 1024 "$one/work.txt" | LC_ALL=C grep -qa REPLACED || { echo "the tail match was not replaced" >&2; exit 1; }
  t0=$(now_us); cat "$one/work.txt" > /dev/null; t1=$(now_us)
  t_tailcat+=("$(secs "$t0" "$t1")")
done
rm -rf "$one"
row "5. $tail_mib MiB, match in last KiB: KiB written" "$(awk -v b="$written" 'BEGIN { printf "%.1f", b / 1024 }')" KiB \
  "file size" "$((bytes >> 10))" max 0.001
info "   (its job time; cat of the file: $(median "${t_tailcat[@]}") s)" "$(median "${t_tail[@]}")" s ""

# --- 6. Windows, under Wine --------------------------------------------------------
# When the Windows build is there (scripts/build-windows.sh) and Wine is
# installed: the size of Parloven.exe, and its start-up under Wine, from
# starting the process until its main window is visible and painted, against
# the smallest Windows program showing a window with one line of text
# (bench/MinimalWin32Window.cpp), started alternately in the same run by the
# same probe (packaging/windows/WindowsProbe.cpp). The program is a copy in a
# folder of its own whose Parloven.ini names an empty folder. For
# information, in the same rotation: the main window's controls alone, made
# and painted with nothing else (bench/Win32ControlsOnly.cpp), which shows
# what the window's standard controls cost by themselves under Wine.
windows_build=${WINDOWS_BUILD_DIR:-$repo/build-windows}
if [ -f "$windows_build/Parloven.exe" ] && [ -x /usr/lib/wine/wine64 ]; then
  progress "6. Windows under Wine"
  exe_bytes=$(stat -c %s "$windows_build/Parloven.exe")
  row "6. Parloven.exe size" "$(awk -v b="$exe_bytes" 'BEGIN { printf "%.2f", b / 1048576 }')" MiB \
    "aim" 3 max 1
  win=$data/windows
  mkdir -p "$win/program" "$win/empty"
  cp "$windows_build/Parloven.exe" "$win/program/"
  cp "$windows_build/packaging/windows/minimal_win32_window.exe" "$windows_build/packaging/windows/win32_controls_only.exe" \
    "$win/"
  printf '[Option]\r\nDir=%s\r\n' "$(winpath "$win/empty")" > "$win/program/Parloven.ini"
  start_xvfb 1280x1024x24
  probe=$windows_build/packaging/windows/windows_probe.exe
  wine_prefix=$win/wineprefix
  # Painted on the X display, as a user sees it (not Wine's null driver).
  x11_prefix "$wine_prefix"
  painted() {  # program: milliseconds until painted, as the probe tells
    (cd "$win/empty" && "$repo/scripts/wine-run.sh" --prefix "$wine_prefix" "$probe" start 60000 "$(winpath "$1")") |
      tr -d '\r' | sed -n 's/^painted after \([0-9.]*\) ms$/\1/p'
  }
  seconds() { awk -v m="$(painted "$1")" 'BEGIN { printf "%.6f", m / 1000 }'; }
  w_prog=() w_min=() w_controls=()
  painted "$win/minimal_win32_window.exe" > /dev/null  # Wine's first start loads more
  for ((r = 1; r <= rounds + 2; r++)); do
    progress "   round $r/$((rounds + 2))"
    w_min+=("$(seconds "$win/minimal_win32_window.exe")")
    w_controls+=("$(seconds "$win/win32_controls_only.exe")")
    w_prog+=("$(seconds "$win/program/Parloven.exe")")
  done
  minimal_median=$(median "${w_min[@]}")
  controls_median=$(median "${w_controls[@]}")
  row "6. Windows start-up under Wine" "$(median "${w_prog[@]}")" s "minimal Win32 window, one line" \
    "$minimal_median" max 1.5
  info "   (its controls alone, $(awk -v a="$controls_median" -v b="$minimal_median" \
    'BEGIN { printf "%.2f", a / b }')x the minimal)" "$controls_median" s ""
  stop_xvfb
else
  progress "6. Windows under Wine: skipped (no $windows_build/Parloven.exe or no Wine)"
fi

# --- The table ----------------------------------------------------------------------
echo
printf '%-44s %10s %-3s %-30s %10s %8s  %-9s %s\n' "measurement (median)" value "" "compared with (median)" value ratio target result
printf '%s\n' "${rows[@]}"
