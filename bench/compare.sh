#!/usr/bin/env bash
# Times `cp -r` of a source tree against `quorin -j 1` and `quorin -j N` on
# it, and `cat` of all its sources as one stream against the filter
# (`quorin -`) on that stream, in one run: the five commands alternate, each
# RUNS times, and the medians are printed with their ratios to the floors
# (`cp -r` for the tree, `cat` for the stream). Alternating with them,
# io_floor times the two parts of `quorin -j 1` apart: its reads and writes
# alone, with outputs converted before (the part that is no conversion), and
# those conversions in memory (the part that is no reading or writing). Then
# the peak resident memory of `quorin -j 1` and of the filter on the stream
# and on a 1 MB and a 200 MB input.
#
#   bench/compare.sh [DIR]
#
# DIR defaults to a generated tree of 2,000 files and about 800,000 lines.
# Environment: QUORIN (default build/quorin), GENERATOR (default
# build/bench/generate_tree), IO_FLOOR (default build/bench/io_floor; left
# out where missing), RUNS (default 5), JOBS (default: the core
# count), WORK (scratch folder, default a fresh one under TMPDIR), SKIP_MEMORY=1
# to leave out the memory part. ENGINE_BENCH (default build/bench/engine_bench)
# is run RUNS times after the timings; with BASELINE_BENCH, the engine_bench
# of another build (the commit before a change, built Release), the two
# alternate and their lines per second are compared, as medians and as the
# fastest runs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
quorin=${QUORIN:-$root/build/quorin}
generator=${GENERATOR:-$root/build/bench/generate_tree}
io_floor=${IO_FLOOR:-$root/build/bench/io_floor}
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
# The whole tree as one stream, for the filter.
stream=$work/stream.f
sources -exec cat {} + >"$stream"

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

# Microseconds taken by a command that reads the stream on standard input
# and writes standard output to a file, as a filter is used.
elapsed_stream() {
  local start end
  start=$(date +%s%N)
  if ! "$@" <"$stream" >"$work/stream.out" 2>"$work/stderr"; then
    echo "compare.sh: failed: $* <$stream" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  end=$(date +%s%N)
  rm -f "$work/stream.out"
  echo $(((end - start) / 1000))
}

median() {
  tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

copy_times=""
single_times=""
parallel_times=""
cat_times=""
filter_times=""
floor_times=""
converting_times=""
for ((run = 1; run <= runs; ++run)); do
  rm -rf "$work/copy" "$work/out"
  copy_times+=" $(elapsed cp -r "$tree" "$work/copy")"
  rm -rf "$work/copy" "$work/out"
  single_times+=" $(elapsed "$quorin" -q -r -j 1 -d "$work/out" "$tree")"
  rm -rf "$work/copy" "$work/out"
  parallel_times+=" $(elapsed "$quorin" -q -r -j "$jobs" -d "$work/out" "$tree")"
  if [ -x "$io_floor" ]; then
    rm -rf "$work/floor"
    # It prints the microseconds of its reads and writes alone, then those
    # of its conversions alone.
    read -r floor_us converting_us < <("$io_floor" "$tree" "$work/floor")
    floor_times+=" $floor_us"
    converting_times+=" $converting_us"
    rm -rf "$work/floor"
  fi
  cat_times+=" $(elapsed_stream cat)"
  filter_times+=" $(elapsed_stream "$quorin" -q -)"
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
cat_median=$(echo "$cat_times" | median)
filter=$(echo "$filter_times" | median)

echo "Tree: $tree"
echo "  $files files, $lines lines, $bytes bytes; $runs runs of each command, alternating; $(nproc) cores"
# A median's row: name, microseconds, the floor's microseconds and name.
row() {
  awk -v name="$1" -v us="$2" -v floor="$3" -v floorName="$4" -v lines="$lines" 'BEGIN {
    printf "  %-24s %9.3f s %10.2f M lines/s %7.2f x %s\n", name, us / 1e6, lines / us, us / floor, floorName }'
}
row "cp -r" "$copy" "$copy" "cp -r"
row "quorin -j 1 -d OUT" "$single" "$copy" "cp -r"
row "quorin -j $jobs -d OUT" "$parallel" "$copy" "cp -r"
echo "  (all times, microseconds: cp -r$copy_times; -j 1$single_times; -j $jobs$parallel_times)"
if [ -n "$floor_times" ]; then
  floor=$(echo "$floor_times" | median)
  converting=$(echo "$converting_times" | median)
  row "-j 1's reads and writes" "$floor" "$copy" "cp -r"
  row "-j 1's conversions" "$converting" "$copy" "cp -r"
  echo "  (io_floor: the reads and writes of -j 1 with no conversion, and its conversions in memory with"
  echo "   no reads or writes; all times, microseconds:$floor_times; conversions:$converting_times)"
  row "the two parts together" "$((floor + converting))" "$copy" "cp -r"
fi
echo "Stream: the $files files as one, $bytes bytes, on standard input; standard output to a file"
row "cat <IN >OUT" "$cat_median" "$cat_median" "cat"
row "quorin - <IN >OUT" "$filter" "$cat_median" "cat"
echo "  (all times, microseconds: cat$cat_times; quorin -$filter_times)"

# The engine benchmark: median lines per second of each case, and against
# the baseline's in the same run when one is given.
engine_bench=${ENGINE_BENCH:-$root/build/bench/engine_bench}
baseline_bench=${BASELINE_BENCH:-}
if [ -x "$engine_bench" ]; then
  bench_lines() {
    "$1" --benchmark_repetitions=1 --benchmark_format=csv 2>/dev/null |
      awk -F, -v tag="$2" 'NR > 1 { gsub(/"/, "", $1); print tag, $1, $NF }'
  }
  for ((run = 1; run <= runs; ++run)); do
    [ -n "$baseline_bench" ] && bench_lines "$baseline_bench" baseline
    bench_lines "$engine_bench" current
  done >"$work/bench"
  # Other work on a shared machine only ever slows a run down, so the
  # fastest of the runs is given too: the steadier of the two figures.
  fastest() {
    sort -g | tail -1
  }
  of() {
    awk -v t="$1" -v c="$2" '$1 == t && $2 == c { print $3 }' "$work/bench"
  }
  echo "Engine benchmark (convertText, lines per second), medians of $runs alternating runs, and [fastest]:"
  for case in $(awk '{ print $2 }' "$work/bench" | sort -u); do
    current=$(of current "$case" | median)
    current_best=$(of current "$case" | fastest)
    if [ -n "$baseline_bench" ]; then
      baseline=$(of baseline "$case" | median)
      baseline_best=$(of baseline "$case" | fastest)
      awk -v c="$case" -v a="$current" -v b="$baseline" -v fa="$current_best" -v fb="$baseline_best" 'BEGIN {
        printf "  %-20s %7.2f M lines/s, baseline %7.2f M lines/s: %5.2f x  [%.2f, %.2f: %.2f x]\n",
          c, a / 1e6, b / 1e6, a / b, fa / 1e6, fb / 1e6, fa / fb }'
    else
      awk -v c="$case" -v a="$current" -v fa="$current_best" 'BEGIN {
        printf "  %-20s %7.2f M lines/s [%.2f]\n", c, a / 1e6, fa / 1e6 }'
    fi
  done
fi

[ "${SKIP_MEMORY:-0}" = 1 ] && exit 0

# Peak resident memory (kilobytes) of one conversion of one file: with
# -j 1 into a folder, or through the filter into a file.
peak() {
  rm -rf "$work/memory-out" "$work/memory.f90"
  if [ "$1" = filter ]; then
    /usr/bin/time -v -o "$work/time" "$quorin" -q - <"$2" >"$work/memory.f90"
  else
    /usr/bin/time -v -o "$work/time" "$quorin" -q -j 1 -d "$work/memory-out" "$2" >/dev/null
  fi || {
    cat "$work/time" >&2
    exit 1
  }
  awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time"
}

echo "Peak resident memory, quorin -j 1 -d OUT FILE and quorin - <FILE >OUT:"
memory_row() {
  local name=$1 input=$2 size
  size=$(wc -c <"$input")
  awk -v name="$name" -v size="$size" -v file="$(peak file "$input")" -v filter="$(peak filter "$input")" 'BEGIN {
    printf "  %-16s %11d bytes: %7.2f MB, filter %7.2f MB\n", name, size, file / 1024, filter / 1024 }'
}
memory_row "the stream" "$stream"
for megabytes in 1 200; do
  input=$work/library-$megabytes.f
  [ -f "$input" ] || "$generator" --single "$input" "$megabytes" 1 >/dev/null
  memory_row "$megabytes MB input" "$input"
done
rm -rf "$work/memory-out" "$work/memory.f90" "$work"/library-*.f "$stream"
