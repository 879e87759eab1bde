// Loading a catalogue against the floor it cannot beat: reading the file, inflating the stream
// and splitting the lines. The goal is a full load within 3x of that baseline.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include "CardDatabase.h"
#include "CardInfoList.h"
#include "CatalogueGenerator.h"
#include "FileIO.h"
#include "TextUtil.h"

using namespace tallowmere;

namespace {

void BareInflateAndSplit(benchmark::State& state) {
    const std::string path = bench::GeneratedCatalogueFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string bytes = ReadWholeFile(path);
        // Skip the container header by hand: only the raw stream work is measured here.
        const auto label = static_cast<std::size_t>(static_cast<unsigned char>(bytes[5])) |
                           static_cast<std::size_t>(static_cast<unsigned char>(bytes[6])) << 8;
        const std::size_t at = 9 + label;
        std::uint32_t size = 0;
        for (int i = 3; i >= 0; --i) {
            size = (size << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        }
        std::string text(size, '\0');
        uLongf outSize = size;
        uncompress(reinterpret_cast<Bytef*>(text.data()), &outSize,
                   reinterpret_cast<const Bytef*>(bytes.data() + at + 4),
                   static_cast<uLong>(bytes.size() - at - 4));
        auto lines = SplitLines(text);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FullLoadCatalogue(benchmark::State& state) {
    const std::string path = bench::GeneratedCatalogueFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TCardInfoList list;
        list.LoadCatalogue(path);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BareInflateAndSplit)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(FullLoadCatalogue)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
