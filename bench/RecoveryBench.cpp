// The recovery copy of a sixty-card deck. What the interface thread pays at each turn of the
// writer (building the copy's bytes and handing them to the background thread) must stay far
// below a keystroke's budget, against the floor of the deck writer alone; the background
// thread's atomic write with its flush to disk is measured for reference. Goal: the interface
// thread's part under 2 ms.
#include "CardInfoList.h"
#include "DeckArchiveGenerator.h"
#include "DeckDocument.h"
#include "DeckList.h"
#include "FileIO.h"
#include "RecoveryCopy.h"
#include "RecoveryStore.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

using namespace tallowmere;

namespace {

// The archive's fifth deck: sixty draw-deck cards, the adventure deck, notes and a scratch pad.
const std::string& SixtyCardDeckFile() {
    return bench::GeneratedDeckArchive(5).files.at(4);
}

const TCardInfoList& Catalogue() {
    return *bench::GeneratedDeckArchive(5).catalogue;
}

std::string BenchFolder() {
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("tm-recovery-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    return folder;
}

void ReportDeck(benchmark::State& state, const TDeckList& deck) {
    state.counters["cards"] = deck.FreePeople.TotalQuantity() + deck.Shadow.TotalQuantity();
}

void DeckBytes(benchmark::State& state) {
    TDeckList deck;
    deck.LoadFromFile(SixtyCardDeckFile(), Catalogue());
    for (auto _ : state)
        benchmark::DoNotOptimize(deck.SaveToBytes());
    ReportDeck(state, deck);
}

void CopyBytes(benchmark::State& state) {
    TDeckList deck;
    deck.LoadFromFile(SixtyCardDeckFile(), Catalogue());
    const TRecoveryInfo info{SixtyCardDeckFile(), QDateTime::currentDateTimeUtc(), ::getpid()};
    for (auto _ : state)
        benchmark::DoNotOptimize(RecoveryCopyBytes(deck, info));
    ReportDeck(state, deck);
}

// One turn of the writer on the interface thread; the file work is waited for outside the timing.
void WriterTurn(benchmark::State& state) {
    QWidget window;
    TDeckDocument document;
    document.Load(SixtyCardDeckFile(), Catalogue());
    document.MarkModified();
    TRecoveryCopy writer(document, BenchFolder(), &window);
    for (auto _ : state) {
        writer.WriteNow();
        state.PauseTiming();
        writer.WaitForFiles();
        state.ResumeTiming();
    }
    writer.CloseCleanly();
    ReportDeck(state, document.Deck());
}

// The background thread's part: the atomic write, flushed to disk.
void AtomicWrite(benchmark::State& state) {
    TDeckList deck;
    deck.LoadFromFile(SixtyCardDeckFile(), Catalogue());
    const std::string bytes =
        RecoveryCopyBytes(deck, {SixtyCardDeckFile(), QDateTime::currentDateTimeUtc(), ::getpid()});
    const std::string path = BenchFolder() + "write.tmd";
    for (auto _ : state)
        WriteFileAtomically(path, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(DeckBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriterTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(AtomicWrite)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
