#!/usr/bin/env bash
# Times `cp -r` of a source tree against `quorin -j 1` and `quorin -j N` on
# it, in one run: the three commands alternate, each RUNS times, and the
# medians are printed with their ratios to the `cp -r` floor. Then the peak
# resident memory of `quorin -j 1` on a 1 MB and on a 200 MB input.
#
#   bench/compare.sh [DIR]
#
# DIR defaults to a generated tree of 2,000 files and about 800,000 lines.
# Environment: QUORIN (default build/quorin), GENERATOR (default
# build/bench/generate_tree), RUNS (default 5), JOBS (default: the core
# count), WORK (scratch folder, default a fresh one under TMPDIR), SKIP_MEMORY=1
# to leave out the memory part.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
quorin=${QUORIN:-$root/build/quorin}
generator=${GENERATOR:-$root/build/bench/generate_tree}
runs=${RUNS:-5}
jobs=${JOBS:-$(nproc)}

for tool in "$quorin" "$generator"; do
  if [ ! -x "$tool" ]; then
    echo "compare.sh: $tool not found; build first (scripts/build.sh build)" >&2
    exit 2
  fi
done
if [ ! -x /usr/bin/time ]; then
  "$root/scripts/install-deps.sh" >&2
fi

if [ -n "${WORK:-}" ]; then
  work=$WORK
  mkdir -p "$work"
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/quorin-compare.XXXXXX")
  trap 'rm -rf "$work"' EXIT
fi

if [ $# -gt 0 ]; then
  tree=$(cd "$1" && pwd)
else
  tree=$work/tree
  [ -d "$tree" ] || "$generator" "$tree" 2000 800000 1 >/dev/null
fi

sources() {
  find "$tree" -type f \( -iname '*.f' -o -iname '*.for' -o -iname '*.ftn' -o -iname '*.f77' \) "$@"
}
files=$(sources | wc -l)
lines=$(sources -exec cat {} + | wc -l)
bytes=$(sources -exec cat {} + | wc -c)
# Every command then reads from a warm page cache.
sources -exec cat {} + >/dev/null

# Microseconds taken by a command; its output is discarded, a failure stops
# the comparison.
elapsed() {
  local start end
  start=$(date +%s%N)
  if ! "$@" >/dev/null 2>"$work/stderr"; then
    echo "compare.sh: failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() {
  tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

copy_times=""
single_times=""
parallel_times=""
for ((run = 1; run <= runs; ++run)); do
  rm -rf "$work/copy" "$work/out"
  copy_times+=" $(elapsed cp -r "$tree" "$work/copy")"
  rm -rf "$work/copy" "$work/out"
  single_times+=" $(elapsed "$quorin" -q -r -j 1 -d "$work/out" "$tree")"
  rm -rf "$work/copy" "$work/out"
  parallel_times+=" $(elapsed "$quorin" -q -r -j "$jobs" -d "$work/out" "$tree")"
done
outputs=$(find "$work/out" -type f -name '*.f90' | wc -l)
rm -rf "$work/copy" "$work/out"
if [ "$outputs" -ne "$files" ]; then
  echo "compare.sh: quorin wrote $outputs outputs for $files sources" >&2
  exit 1
fi

copy=$(echo "$copy_times" | median)
single=$(echo "$single_times" | median)
parallel=$(echo "$parallel_times" | median)

echo "Tree: $tree"
echo "  $files files, $lines lines, $bytes bytes; $runs runs of each command, alternating; $(nproc) cores"
row() {
  awk -v name="$1" -v us="$2" -v floor="$copy" -v lines="$lines" 'BEGIN {
    printf "  %-24s %9.3f s %10.2f M lines/s %7.2f x cp -r\n", name, us / 1e6, lines / us, us / floor }'
}
row "cp -r" "$copy"
row "quorin -j 1 -d OUT" "$single"
row "quorin -j $jobs -d OUT" "$parallel"
echo "  (all times, microseconds: cp -r$copy_times; -j 1$single_times; -j $jobs$parallel_times)"

[ "${SKIP_MEMORY:-0}" = 1 ] && exit 0

# Peak resident memory (kilobytes) of one conversion of one file.
peak() {
  rm -rf "$work/memory-out"
  /usr/bin/time -v "$quorin" -q -j 1 -d "$work/memory-out" "$1" 2>"$work/time" >/dev/null || {
    cat "$work/time" >&2
    exit 1
  }
  awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time"
}

echo "Peak resident memory of quorin -j 1:"
for megabytes in 1 200; do
  input=$work/library-$megabytes.f
  [ -f "$input" ] || "$generator" --single "$input" "$megabytes" 1 >/dev/null
  size=$(wc -c <"$input")
  kilobytes=$(peak "$input")
  awk -v mb="$megabytes" -v size="$size" -v kb="$kilobytes" 'BEGIN {
    printf "  %3d MB input (%d bytes): %6.2f MB\n", mb, size, kb / 1024 }'
done
rm -rf "$work/memory-out" "$work"/library-*.f
