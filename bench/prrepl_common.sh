# Shared by the one-file job's benchmark scripts (sourced, from the
# repository's root): the job's tool, a scratch folder removed at exit, and
# the sample text.

tool=${PRREPL_FILE:-build/bench/prrepl_file}
[ -x "$tool" ] || { echo "build $tool first (scripts/build.sh)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh).XXXXXX")
trap 'rm -rf "$dir"' EXIT

# sample_text WORD BREAKS BYTES: BYTES bytes of lines of about 60 bytes,
# Windows-1251 Cyrillic words among Latin ones, each holding WORD once (no
# word when WORD is empty) and ending in CR LF (crlf) or LF (lf).
sample_text() {
  local line="Lorem ipsum ${1:+$1 }dolor sit amet, "$'\xf1\xf2\xf0\xee\xea\xe0 \xe7\xe0\xec\xe5\xed\xe0 words'
  [ "$2" = crlf ] && line+=$'\r'
  { yes "$line" || true; } | head -c "$3"
}
