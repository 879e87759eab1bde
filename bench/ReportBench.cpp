// The deck report over a tournament archive against the floor it cannot beat: reading the same
// files' bytes. The report walks the folder tree, loads every deck and lists it; writing the
// file is left out, as its cost is the disk's. The goal is a report within 3x of the baseline.
#include "DeckArchiveGenerator.h"
#include "DeckFolderScan.h"
#include "DeckReport.h"

#include <benchmark/benchmark.h>

using namespace tallowmere;

namespace {

constexpr int kDecks = 1000;

void ReadArchiveBytes(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::ReadEveryDeckFile(archive));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReportOverArchive(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> paths;
        CollectDeckFiles(ScanDeckFolder(archive.folder), paths);
        const auto lines = BuildDeckReport(paths, *archive.catalogue, false, TExportOptions());
        const std::string bytes = DeckReportBytes(lines);
        benchmark::DoNotOptimize(bytes.data());
        if (paths.size() != archive.files.size()) {
            state.SkipWithError("the walk did not find every deck");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(ReadArchiveBytes)->Arg(kDecks)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportOverArchive)->Arg(kDecks)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
