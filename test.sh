#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest; then
# the Windows build's tests under Wine; then the same tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short fuzz run when clang with libFuzzer is present.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The Windows build, cross-built with MinGW-w64, and its tests under Wine;
# then the same conversions by both builds, compared byte for byte.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null; then
  scripts/build-windows.sh build-windows
  (
    . scripts/wine-env.sh build-windows
    startWine
    trap stopWine EXIT
    # Under load Wine now and then fails to start a program ("Internal
    # error" from CreateProcess); a test that fails so gets one more run.
    ctest --test-dir build-windows --output-on-failure -j "$(nproc)" --repeat until-pass:2
    scripts/compare-windows.sh build build-windows
  )
else
  echo "test.sh: no MinGW-w64 (g++-mingw-w64-x86-64-posix) or Wine here; Windows build and tests skipped"
fi

# Probes whether the compiler in $1 builds (and, unless it is a fuzz target,
# runs) a program with the flags that follow.
links() {
  local compiler=$1
  shift
  local probe
  probe=$(mktemp -d)
  case " $* " in
    *fuzzer*) printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' ;;
    *) printf 'int main() { return 0; }\n' ;;
  esac >"$probe/probe.cpp"
  local ok=1
  "$compiler" "$@" "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 || ok=0
  case " $* " in
    *fuzzer*) ;;
    *) [ "$ok" -eq 1 ] && { "$probe/probe" || ok=0; } ;;
  esac
  rm -rf "$probe"
  [ "$ok" -eq 1 ]
}

if command -v clang++ >/dev/null && links clang++ -fsanitize=fuzzer,address,undefined; then
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORIN_FUZZ=ON -DQUORIN_GUI=OFF -DQUORIN_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$(nproc)" --target convert_fuzzer
  rm -rf build-fuzz/corpus build-fuzz/artifacts
  mkdir -p build-fuzz/corpus build-fuzz/artifacts
  # The test inputs join the seeds, with indent depth 3 and nest level 10.
  for f in tests/corpus/*.f tests/golden/*.f; do
    [ -f "$f" ] && { printf '\003\012'; cat "$f"; } >"build-fuzz/corpus/$(basename "$f")"
  done
  if build-fuzz/convert_fuzzer -max_total_time="${QUORIN_FUZZ_SECONDS:-60}" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -dict=fuzz/fortran.dict \
    -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus fuzz/seeds >build-fuzz/fuzz.log 2>&1; then
    echo "test.sh: fuzz run: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' build-fuzz/fuzz.log), nothing found"
  else
    tail -n 60 build-fuzz/fuzz.log
    echo "test.sh: the fuzz run found a fault; its input is in build-fuzz/artifacts/"
    exit 1
  fi
else
  echo "test.sh: no clang with libFuzzer here; fuzz run skipped"
fi

# The whole suite again, the window's tests included; the benchmarks are
# left out.
if links "${CXX:-c++}" -fsanitize=address,undefined; then
  scripts/build.sh build-sanitize -DQUORIN_SANITIZE=ON -DQUORIN_GUI=ON -DQUORIN_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
else
  echo "test.sh: no AddressSanitizer/UndefinedBehaviorSanitizer here; sanitizer build skipped"
fi
