# Shared by the one-file job's benchmark scripts (sourced, from the
# repository's root): the job's tool, a scratch folder removed at exit, and
# the sample text (bench/sample_text.sh).

tool=${PRREPL_FILE:-build/bench/prrepl_file}
[ -x "$tool" ] || { echo "build $tool first (scripts/build.sh)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh).XXXXXX")
trap 'rm -rf "$dir"' EXIT

. bench/sample_text.sh
