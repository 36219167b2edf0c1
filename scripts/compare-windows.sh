#!/usr/bin/env bash
# Converts the same inputs with the Linux build's quorin and, under Wine, the
# Windows build's quorin.exe, and checks that outputs and logs are the same
# bytes: the examples, a file with CR LF line ends and a Ctrl-Z in a comment,
# file names in French and Japanese, a -r -d tree named with backslashes on
# Windows, and the filter from standard input to standard output.
# Usage: scripts/compare-windows.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(cd "$1" && pwd)/quorin
windows=$(cd "$2" && pwd)/quorin.exe
. scripts/wine-env.sh "$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/inputs/src/sub/deeper" "$work/inputs/src/other"
cp examples/*.f "$work/inputs/"
sed 's/$/\r/' examples/series_sum.f >"$work/inputs/crlf.f"
printf 'C     A CTRL-Z \032 IN A COMMENT\r\n' >>"$work/inputs/crlf.f"
cp examples/report_table.f "$work/inputs/données.f"
cp examples/matrix_update.f "$work/inputs/行列更新.f"
cp examples/series_sum.f "$work/inputs/src/a.f"
cp examples/report_table.f "$work/inputs/src/sub/b.f"
cp examples/matrix_update.f "$work/inputs/src/sub/deeper/c.f"
cp "$work/inputs/crlf.f" "$work/inputs/src/other/d.FOR"
cp -r "$work/inputs" "$work/linux"
cp -r "$work/inputs" "$work/windows"

files=(matrix_update.f report_table.f series_sum.f crlf.f données.f 行列更新.f)
# Each run's exit status is kept beside its outputs, so that it is compared too.
runs() {
  local quorin=$1 tree=$2 source=$3
  set +e
  $quorin -q -d out "${files[@]}"
  echo "files: $?" >statuses
  $quorin -q -r -d "$tree" "$source"
  echo "tree: $?" >>statuses
  $quorin -q --indent 2 - <crlf.f >filter.f90
  echo "filter: $?" >>statuses
  set -e
}
(cd "$work/linux" && runs "$linux" out/tree src/)
(cd "$work/windows" && runs "wine $windows" 'out\tree' 'src\')

if diff -r "$work/linux" "$work/windows" >"$work/differences"; then
  echo "compare-windows.sh: $(find "$work/windows/out" -type f | wc -l) outputs and logs and the filter's output are the same bytes from Linux and from Windows"
else
  cat "$work/differences"
  echo "compare-windows.sh: the Windows build's outputs differ from the Linux build's"
  exit 1
fi
