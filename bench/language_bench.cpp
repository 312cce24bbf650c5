// What the game does with its languages as it starts, on the shipped data: every pack
// loaded and checked whole (the files it names looked for), against English's catalogue
// alone, the baseline the game read before there were packs.
#include <benchmark/benchmark.h>

#include "ShippedData.hpp"
#include "model/Language.hpp"
#include "play/LanguagePack.hpp"

namespace zorva {
namespace {

void BM_EnglishCatalogueOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Language::Load(bench::kShippedData, "en"));
}
BENCHMARK(BM_EnglishCatalogueOnly)->Unit(benchmark::kMillisecond);

void BM_EveryLanguageLoadedAndChecked(benchmark::State& state) {
    size_t offered = 0;
    for (auto _ : state)
        offered = LoadLanguages(bench::kShippedData, true, [](const std::string&) {}).size();
    state.counters["languages"] = static_cast<double>(offered);
}
BENCHMARK(BM_EveryLanguageLoadedAndChecked)->Unit(benchmark::kMillisecond);

// The text alone, as the browser checks it before its clips and pictures have come.
void BM_EveryLanguageLoadedTextOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LoadLanguages(bench::kShippedData, false, [](const std::string&) {}));
}
BENCHMARK(BM_EveryLanguageLoadedTextOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorva
