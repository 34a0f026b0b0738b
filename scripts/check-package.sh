#!/usr/bin/env bash
# Checks Parloven as an installable desktop program, from a configured build
# folder (default: build/):
#   1. the desktop entry and the AppStream metainfo pass desktop-file-validate
#      and appstreamcli validate --no-net;
#   2. cpack makes the Debian package; its control fields, its Depends (every
#      library the program is linked with must come from a package it names)
#      and its file list are checked;
#   3. the package is unpacked into a scratch root (dpkg -x, nothing on this
#      machine is touched) and the installed desktop files are validated again;
#   3b. lintian reports no error and no warning on the package; the package
#      carries its changelog and manual page, recommends the font and
#      translation packages, and the program is built with the hardening
#      flags (stack protector, fortified calls, full RELRO, bind now);
#   4. the installed program is started headless (QT_QPA_PLATFORM=offscreen):
#      it must still be running after two seconds; it is then ended with
#      SIGTERM. A program that ends early (a crash at start) fails the check.
# Prints "check-package: PASS" or "check-package: FAIL: <reason>" last and
# exits non-zero on failure.
#
# Usage: scripts/check-package.sh [build-folder]
# The build uses at most $CMAKE_BUILD_PARALLEL_LEVEL jobs (default 2).
set -uo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$repo/$build ;; esac

app_id=org.parloven.Parloven
icon_sizes=(16 32 48 64 128 256)
alive_seconds=2

scratch=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill -KILL "$app_pid" 2>/dev/null
  fi
  if [ -n "$scratch" ]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

fail() {
  echo "check-package: FAIL: $*" >&2
  exit 1
}
ok() { echo "  ok: $*"; }

# --- Tools and build folder -------------------------------------------------------
for tool in cmake cpack desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps \
            dpkg-query readelf ldd lintian; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing (run scripts/install-deps.sh)"
done
[ -f "$build/CPackConfig.cmake" ] ||
  fail "$build is not a configured build folder with packaging (no CPackConfig.cmake)"

echo "check-package: building $build"
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-2}" >"$build/check-package-build.log" 2>&1 ||
  { tail -n 30 "$build/check-package-build.log" >&2; fail "the build failed (log: $build/check-package-build.log)"; }
ok "build"

# --- 1. Desktop entry and metainfo as written ---------------------------------------------
desktop_src=$repo/packaging/$app_id.desktop
metainfo_src=$repo/packaging/$app_id.metainfo.xml
validate_desktop_files() {  # <desktop file> <metainfo file> <where>
  local out
  # Its hints and warnings are printed with exit status 0: any output fails.
  if ! out=$(desktop-file-validate "$1" 2>&1) || [ -n "$out" ]; then
    echo "$out" >&2
    fail "desktop-file-validate: $1 ($3)"
  fi
  ok "desktop-file-validate ($3)"
  out=$(appstreamcli validate --no-net "$2" 2>&1) ||
    { echo "$out" >&2; fail "appstreamcli validate --no-net: $2 ($3)"; }
  ok "appstreamcli validate --no-net ($3)"
}
echo "check-package: validating the desktop entry and the metainfo"
validate_desktop_files "$desktop_src" "$metainfo_src" "source"

# --- 2. The Debian package ------------------------------------------------------------
echo "check-package: making the Debian package"
pkg_dir=$build/package
rm -f "$pkg_dir"/parloven_*.deb "$pkg_dir"/parloven_*.deb.sha256
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$pkg_dir" >"$build/check-package-cpack.log" 2>&1 ||
  { tail -n 30 "$build/check-package-cpack.log" >&2; fail "cpack failed (log: $build/check-package-cpack.log)"; }
shopt -s nullglob
debs=("$pkg_dir"/parloven_*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages named parloven_*.deb in $pkg_dir, expected 1"
deb=${debs[0]}
ok "cpack: ${deb#"$repo"/}"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {  # <field> <value>
  local got
  got=$(field "$1")
  [ "$got" = "$2" ] || fail "package field $1 is '$got', expected '$2'"
}
project_version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$project_version" ] || fail "no CPACK_PACKAGE_VERSION in $build/CPackConfig.cmake"
expect_field Package parloven
expect_field Version "$project_version"
expect_field Section utils
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Maintainer "Parloven developers <parloven@example.org>"
ok "control fields (parloven $project_version, $(field Architecture), section utils)"

depends=$(field Depends)
[ -n "$depends" ] || fail "the package has no Depends"
echo "  Depends: $depends"

# Each alternative group of Depends must be satisfied on this machine, or the
# program started below would not be the one a user gets.
IFS=',' read -r -a groups <<<"$depends"
depends_names=()
for group in "${groups[@]}"; do
  satisfied=no
  IFS='|' read -r -a alternatives <<<"$group"
  for alt in "${alternatives[@]}"; do
    read -r name relation <<<"${alt//[()]/ }"
    depends_names+=("$name")
    installed=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null) || continue
    case $installed in "install ok installed "*) ;; *) continue ;; esac
    version=${installed##* }
    if [ -z "${relation// /}" ]; then
      satisfied=yes
    else
      read -r op wanted <<<"$relation"
      dpkg --compare-versions "$version" "$op" "$wanted" && satisfied=yes
    fi
  done
  [ $satisfied = yes ] || fail "dependency '${group# }' is not satisfied on this machine"
done
ok "every dependency is installed here"

# --- 3. Unpacked into a scratch root --------------------------------------------------
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parloven-check.XXXXXX")
root=$scratch/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x could not unpack $deb"
ok "unpacked into a scratch root"

share=$root/usr/share
expected=(
  usr/bin/parloven
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/doc/parloven/copyright
  usr/share/doc/parloven/changelog.gz
  usr/share/man/man1/parloven.1.gz
)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  [ -s "$root/$path" ] || fail "the package lacks /$path"
done
[ -x "$root/usr/bin/parloven" ] || fail "/usr/bin/parloven is not executable"
for size in "${icon_sizes[@]}"; do
  png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  # PNG signature, then the IHDR width and height as 4-byte big-endian numbers.
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  w=$((16#${header:32:8})); h=$((16#${header:40:8}))
  if [ "$w" -ne "$size" ] || [ "$h" -ne "$size" ]; then
    fail "$png is ${w}x${h}, expected ${size}x${size}"
  fi
done
ok "files: program, desktop entry, metainfo, copyright, SVG icon, PNG icons ${icon_sizes[*]}"

validate_desktop_files "$share/applications/$app_id.desktop" \
  "$share/metainfo/$app_id.metainfo.xml" "installed"
grep -qx "Exec=parloven" "$share/applications/$app_id.desktop" ||
  fail "the desktop entry does not start parloven"
grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" ||
  fail "the desktop entry's icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$project_version\"" "$share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo has no release $project_version"
out=$(appstreamcli validate-tree --no-net "$root" 2>&1) ||
  { echo "$out" >&2; fail "appstreamcli validate-tree --no-net on the installed tree"; }
ok "appstreamcli validate-tree --no-net (installed)"

# Every library the program is linked with must come from a package in Depends
# (or be one that a named package provides under another name: libc6 for libc).
program=$root/usr/bin/parloven
missing_libs=$(ldd "$program" | grep 'not found')
[ -z "$missing_libs" ] || { echo "$missing_libs" >&2; fail "libraries of the program are missing here"; }
while read -r soname; do
  path=$(ldd "$program" | awk -v so="$soname" '$1 == so { print $3 }')
  [ -n "$path" ] || fail "ldd does not resolve $soname"
  owner=$(dpkg-query -S "$(readlink -f "$path")" 2>/dev/null || dpkg-query -S "$path" 2>/dev/null) ||
    fail "no Debian package owns $path"
  owner=${owner%%:*}
  found=no
  for name in "${depends_names[@]}"; do
    [ "$name" = "$owner" ] && found=yes
  done
  [ $found = yes ] || fail "$soname comes from $owner, which the package does not depend on"
done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
ok "every linked library comes from a package in Depends"

# --- 3b. lintian, documents, recommendations, hardening -------------------------------
echo "check-package: lintian"
# Sessions often run as root, which lintian only advises against.
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1)
lintian_status=$?
lintian_out=$(grep -v '^running with root privileges' <<<"$lintian_out" || true)
if [ "$lintian_status" -ne 0 ] || grep -q '^[EW]: ' <<<"$lintian_out"; then
  echo "$lintian_out" >&2
  fail "lintian reports errors or warnings on $(basename "$deb")"
fi
ok "lintian: no error, no warning${lintian_out:+ ($(grep -c '^[IPX]: ' <<<"$lintian_out") notes)}"

gzip -t "$root/usr/share/doc/parloven/changelog.gz" || fail "changelog.gz is not a gzip file"
zcat "$root/usr/share/doc/parloven/changelog.gz" | head -n 1 | grep -q "^parloven ($project_version) " ||
  fail "the changelog's first entry is not for version $project_version"
man_out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/parloven.1.gz" 2>&1 >/dev/null)
[ -z "$man_out" ] || { echo "$man_out" >&2; fail "man reports problems in parloven.1"; }
ok "changelog.gz (version $project_version) and the manual page parloven.1.gz"

recommends=$(field Recommends)
for wanted in fonts-wine fonts-liberation qt6-translations-l10n; do
  grep -qw -- "$wanted" <<<"$recommends" || fail "the package does not recommend $wanted (Recommends: $recommends)"
done
ok "Recommends: $recommends"

installed_program=$root/usr/bin/parloven
readelf -lW "$installed_program" | grep -q 'GNU_RELRO' || fail "the program has no RELRO segment"
readelf -dW "$installed_program" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "the program is not linked with bind now (-z now)"
symbols=$(readelf --dyn-syms -W "$installed_program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program is not built with the stack protector"
grep -Eq '__[a-z_]+_chk' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" ||
  fail "the program calls no fortified C library function (-D_FORTIFY_SOURCE)"
ok "hardening: stack protector, fortified calls, full RELRO, bind now"

# --- 4. Start the installed program headless ------------------------------------------
echo "check-package: starting the installed program headless"
mkdir -p "$scratch/home" "$scratch/config" "$scratch/runtime" "$scratch/cwd"
chmod 700 "$scratch/runtime"
log=$scratch/program.log
(
  cd "$scratch/cwd" &&
  unset DISPLAY WAYLAND_DISPLAY &&
  exec env QT_QPA_PLATFORM=offscreen HOME="$scratch/home" \
    XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program"
) >"$log" 2>&1 &
app_pid=$!

steps=$((alive_seconds * 10))
for ((i = 0; i < steps; i++)); do
  sleep 0.1
  if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"
    rc=$?
    app_pid=""
    sed 's/^/    | /' "$log" >&2
    fail "the installed program ended $(awk "BEGIN{print ($i+1)/10}") s after its start with exit status $rc, before it was up for ${alive_seconds} s"
  fi
done
ok "the installed program has been running for ${alive_seconds} s (pid $app_pid)"

kill -TERM "$app_pid" 2>/dev/null
for ((i = 0; i < 50; i++)); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  kill -KILL "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
  fail "the installed program did not end within 5 s of SIGTERM"
fi
wait "$app_pid" 2>/dev/null
app_pid=""
ok "ended with SIGTERM"
if [ -s "$log" ]; then
  echo "  its output:"
  sed 's/^/    | /' "$log"
fi

echo "check-package: PASS ($(basename "$deb"), Depends: $depends)"
