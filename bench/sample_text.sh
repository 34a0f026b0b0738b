# The sample text of the one-file benchmarks, and fresh copies of it in the
# page cache (sourced; defines functions only).

# sample_text WORD BREAKS BYTES: BYTES bytes of lines of about 60 bytes,
# Windows-1251 Cyrillic words among Latin ones, each holding WORD once (no
# word when WORD is empty) and ending in CR LF (crlf) or LF (lf).
sample_text() {
  local line="Lorem ipsum ${1:+$1 }dolor sit amet, "$'\xf1\xf2\xf0\xee\xea\xe0 \xe7\xe0\xec\xe5\xed\xe0 words'
  [ "$2" = crlf ] && line+=$'\r'
  { yes "$line" || true; } | head -c "$3"
}

# cached_copy SOURCE COPY: COPY made anew from SOURCE and read once, so that
# a timed run finds it in the page cache.
cached_copy() { cp "$1" "$2" && cat "$2" > /dev/null; }
