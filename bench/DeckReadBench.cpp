// Reading a tournament archive of deck files against the floor it cannot beat: reading the
// same files' bytes. Deck search and the report tool read whole archives this way. The goal is
// a full load within 2x of that baseline.
#include "CardInfoList.h"
#include "DeckArchiveGenerator.h"
#include "DeckList.h"
#include "FileIO.h"

#include <benchmark/benchmark.h>

using namespace tallowmere;

namespace {

void ReadDeckBytes(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& file : archive.files) {
            const std::string content = ReadWholeFile(file);
            bytes += content.size();
            benchmark::DoNotOptimize(content.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(bytes);
}

void LoadDeckFiles(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(static_cast<int>(state.range(0)));
    TDeckList deck;
    for (auto _ : state) {
        for (const std::string& file : archive.files) {
            deck.LoadFromFile(file, *archive.catalogue);
            benchmark::DoNotOptimize(deck.FreePeople.Count());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(ReadDeckBytes)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDeckFiles)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
