// Throughput of the in-memory entry on generated library text, for the
// default options, without blank separation, and in interface-only mode.
#include <benchmark/benchmark.h>

#include <string>

#include "library_text.h"
#include "quorin/quorin.h"

namespace {

// About 3 MB: large enough to leave the caches, small enough to repeat.
const std::string& libraryText() {
  static const std::string text = quorin::bench::generateLibraryText(20261220, 100000);
  return text;
}

void convert(benchmark::State& state, quorin::ConversionOptions options) {
  const std::string& text = libraryText();
  const double lines = static_cast<double>(quorin::bench::countLines(text));
  for (auto _ : state) {
    quorin::TextConversion result = quorin::convertText(text, options);
    benchmark::DoNotOptimize(result.output.data());
    benchmark::ClobberMemory();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["lines/s"] = benchmark::Counter(lines * iterations, benchmark::Counter::kIsRate);
  state.counters["bytes/s"] =
      benchmark::Counter(static_cast<double>(text.size()) * iterations, benchmark::Counter::kIsRate,
                         benchmark::Counter::kIs1000);
}

void DefaultOptions(benchmark::State& state) { convert(state, {}); }

void NoBlankSeparation(benchmark::State& state) {
  quorin::ConversionOptions options;
  options.blankSeparation = false;
  convert(state, options);
}

void InterfaceOnly(benchmark::State& state) {
  quorin::ConversionOptions options;
  options.interfaceOnly = true;
  convert(state, options);
}

}  // namespace

BENCHMARK(DefaultOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(NoBlankSeparation)->Unit(benchmark::kMillisecond);
BENCHMARK(InterfaceOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
