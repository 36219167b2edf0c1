#!/usr/bin/env bash
# Peak resident memory of converting generated inputs of 1 MB and 200 MB
# (the bundled examples repeated), of one 200 MB statement line, and of two
# worst cases for comments, which are kept whole: one 200 MB comment line,
# and 200 comment lines of 1 MB held behind one statement. Runs the quorin
# command (one job) when it is built, else the convert_files driver; with
# the command, each input is also converted through the filter
# (quorin - <FILE) and with --stdout FILE, both to a file.
# Usage: measure_memory.sh [BUILD_DIR]  (default build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
# Both take the destination folder, then the file.
if [ -x "$build/quorin" ]; then
  convert=("$build/quorin" -q -j 1 -d)
elif [ -x "$build/convert_files" ]; then
  convert=("$build/convert_files")
else
  echo "neither $build/quorin nor $build/convert_files: build first (scripts/build.sh $build)" >&2
  exit 1
fi
[ -x /usr/bin/time ] || { echo "no /usr/bin/time: scripts/install-deps.sh installs it" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out"

# Repeats the examples up to SIZE bytes (doubling a chunk, so that 200 MB
# takes seconds); the last unit ends with END.
examples() {
  local size=$1 file=$2
  cat examples/*.f >"$work/chunk.f"
  while [ "$(stat -c %s "$work/chunk.f")" -lt "$size" ]; do
    cat "$work/chunk.f" "$work/chunk.f" >"$work/double.f"
    mv "$work/double.f" "$work/chunk.f"
  done
  head -c "$size" "$work/chunk.f" >"$file"
  printf '\n      END\n' >>"$file"
}

examples 1000000 "$work/one_mb.f"
examples 200000000 "$work/two_hundred_mb.f"
{ printf '      X = 1'; head -c 199999989 /dev/zero | tr '\0' '9'; printf '\n      END\n'; } >"$work/statement_line.f"
{ printf 'C'; head -c 199999999 /dev/zero | tr '\0' 'x'; printf '\n      END\n'; } >"$work/one_comment.f"
{
  printf '      X = 1\n'
  line=$(printf 'C%0999999d' 0)
  for _ in $(seq 200); do printf '%s\n' "$line"; done
  printf '      END\n'
} >"$work/held_comments.f"

# One measured run: the row's name, the input, the output file, what the
# command reads on standard input and where its standard output goes, then
# the command.
measure() {
  local name=$1 input=$2 output=$3 from=$4 to=$5 status=0
  shift 5
  /usr/bin/time -v -o "$work/time.txt" "$@" <"$from" >"$to" 2>"$work/stderr.txt" || status=$?
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  printf '%-16s %11d bytes in, %11d bytes out, peak RSS %8d KiB, %s, %s\n' "$name" \
    "$(stat -c %s "$input")" "$(stat -c %s "$output")" "$rss" "$elapsed" "exit $status"
}

names=(one_mb two_hundred_mb statement_line one_comment held_comments)
echo "with ${convert[*]} OUT FILE"
for name in "${names[@]}"; do
  input=$work/$name.f
  measure "$name" "$input" "$work/out/$name.f90" /dev/null "$work/run.txt" "${convert[@]}" "$work/out" "$input"
done
[ "${convert[0]}" = "$build/quorin" ] || exit 0
# The same bytes as the file conversion, which the tests compare on the
# bundled inputs; here on the large ones.
same() { cmp -s "$work/stream.f90" "$work/out/$1.f90" || echo "  output differs from the file conversion"; }
echo "with $build/quorin -q - <FILE >OUT"
for name in "${names[@]}"; do
  input=$work/$name.f
  measure "$name" "$input" "$work/stream.f90" "$input" "$work/stream.f90" "$build/quorin" -q -
  same "$name"
done
echo "with $build/quorin -q --stdout FILE >OUT"
for name in "${names[@]}"; do
  input=$work/$name.f
  measure "$name" "$input" "$work/stream.f90" /dev/null "$work/stream.f90" "$build/quorin" -q --stdout "$input"
  same "$name"
done
