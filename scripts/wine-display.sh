# Sourced by the scripts that show Windows programs under Wine on a screen
# (the package check, the start-up benchmark, the Windows pictures): a
# virtual X screen of their own when none is set, and a Wine prefix whose
# windows are drawn on it.
#
#   start_xvfb SIZE     when DISPLAY is unset: starts Xvfb (SIZE like
#                       1280x1024x24) on a free display from :90 on, waits
#                       for it and exports DISPLAY; stop_xvfb ends it (call it
#                       from the script's EXIT trap).
#   x11_prefix DIR      makes the Wine prefix DIR (scripts/wine-run.sh) and
#                       switches it from Wine's null display driver to X11.
#   winpath PATH        PATH as Wine's Z: drive names it.

wine_display_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
xvfb_pid=

start_xvfb() {
  [ -z "${DISPLAY:-}" ] || return 0
  local n display=
  for n in $(seq 90 120); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
  done
  [ -n "$display" ] || { echo "no free X display from :90 to :120" >&2; return 1; }
  Xvfb "$display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  xvfb_pid=
}

x11_prefix() {
  "$wine_display_repo/scripts/wine-run.sh" --prefix "$1" --create
  "$wine_display_repo/scripts/wine-run.sh" --prefix "$1" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f \
    >/dev/null 2>&1
}

winpath() { echo "Z:${1//\//\\}"; }
