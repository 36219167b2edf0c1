#!/usr/bin/env bash
# Cross-builds quorin.exe, the engine and their tests for 64-bit Windows into
# a build folder (default: build-windows/), with MinGW-w64; CTest runs the
# tests through Wine (see scripts/wine-env.sh). The window is not built: Debian
# has no Qt for MinGW. The release is quorin.exe (it needs no DLL beside it)
# and quorin.txt, the man page as text.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
shift || true

scripts/install-deps.sh
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null; then
  echo "build-windows.sh: MinGW-w64 (g++-mingw-w64-x86-64-posix) or Wine is not installed" >&2
  exit 1
fi

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
deps=$dir/deps
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# GoogleTest, cross-built once from Debian's sources.
if [ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$dir/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  cmake --build "$dir/googletest" -j "$jobs" >/dev/null
  cmake --install "$dir/googletest" >/dev/null
fi

# CLI11 is headers only, but its folder is /usr/include: searched as a whole
# it would bring glibc's headers into the MinGW build, so its headers and its
# package file get a folder of their own.
if [ ! -f "$deps/share/cmake/CLI11/CLI11Config.cmake" ]; then
  mkdir -p "$deps/include" "$deps/share/cmake"
  cp -r /usr/include/CLI "$deps/include/"
  cp -r /usr/share/cmake/CLI11 "$deps/share/cmake/"
fi

# Test discovery runs the test programs, so Wine is needed already here.
. scripts/wine-env.sh "$dir"
startWine
trap stopWine EXIT
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DQUORIN_GUI=OFF -DQUORIN_BENCH=OFF \
  -DGTest_DIR="$deps/lib/cmake/GTest" -DCLI11_DIR="$deps/share/cmake/CLI11" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"

# The release's second file: the man page as plain text, for a system that
# has no man.
if command -v groff >/dev/null; then
  groff -man -Tutf8 -P-cbou docs/quorin.1 >"$dir/quorin.txt"
fi
