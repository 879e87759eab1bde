// The statistics window recounts a side after every edit of the deck: the figures of the side
// and its cost curve, then (with the GUI built) the window's labels and chart, and the repaint
// the user waits for. Decks of 30 lines (a tournament deck, 15 lines a side) and 400 lines (a
// hand-made collection deck) drawn from a catalogue of 5,000 generated cards.
#include "CardInfoList.h"
#include "CatalogueGenerator.h"
#include "CostCurve.h"
#include "DeckList.h"
#include "DeckStatistics.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#ifdef TALLOWMERE_BENCH_WINDOW
#include "EditorLanguage.h"
#include "StatisticsWindow.h"

#include <QApplication>
#endif

using namespace tallowmere;

namespace {

struct Fixture {
    std::unique_ptr<TCardInfoList> catalogue;
    TDeckList deck;
};

Fixture& FixtureOf(int lines) {
    static std::map<int, std::unique_ptr<Fixture>> made;
    auto& slot = made[lines];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<Fixture>();
    Fixture& f = *slot;
    f.catalogue = std::make_unique<TCardInfoList>();
    f.catalogue->LoadCatalogue(bench::GeneratedCatalogueFile(5000));
    const TCardInfoList& c = *f.catalogue;
    const int perSide = lines / 2;
    for (int i = 0; i < perSide; ++i) {
        TDeckList::SetQuantity(f.deck.FreePeople,
                               c.FreePeoplesCards(i * c.FreePeoplesCardCount() / perSide),
                               1 + i % 4);
        TDeckList::SetQuantity(f.deck.Shadow, c.ShadowCards(i * c.ShadowCardCount() / perSide),
                               1 + i % 4);
    }
    return f;
}

// What one edit of a side costs the model: that side's figures and curve, joined to the other's.
void SideFiguresAndCurve(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    const std::vector<int> shadow = CopiesByCost(f.deck.Shadow);
    for (auto _ : state) {
        const TFreePeoplesFigures figures = CountFreePeoples(f.deck);
        const TCostCurve curve = JoinCostCurves(CopiesByCost(f.deck.FreePeople), shadow);
        benchmark::DoNotOptimize(figures.Total);
        benchmark::DoNotOptimize(curve.FreePeoples.data());
    }
}

// A new deck: both sides and the whole curve.
void WholeDeckFiguresAndCurve(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TDeckStatistics figures = ComputeDeckStatistics(f.deck);
        const TCostCurve curve = ComputeCostCurve(f.deck);
        benchmark::DoNotOptimize(figures.DrawDeckTotal);
        benchmark::DoNotOptimize(curve.Shadow.data());
    }
}

#ifdef TALLOWMERE_BENCH_WINDOW
struct WindowFixture {
    TEditorLanguage language;
    TfmStatistics window{language};
    WindowFixture() {
        window.show();
        QApplication::processEvents();
    }
};

WindowFixture& Window() {
    static WindowFixture fixture;
    return fixture;
}

// The window's part of an edit: recount the side, set the labels and the chart.
void WindowUpdate(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    TfmStatistics& window = Window().window;
    for (auto _ : state) {
        window.UpdateFreePeoples(f.deck);
    }
}

// The same and the repaint of the whole window that follows it.
void WindowUpdateAndRepaint(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    TfmStatistics& window = Window().window;
    for (auto _ : state) {
        window.UpdateFreePeoples(f.deck);
        window.repaint();
    }
}
#endif

} // namespace

BENCHMARK(SideFiguresAndCurve)->Arg(30)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeDeckFiguresAndCurve)->Arg(30)->Arg(400)->Unit(benchmark::kMicrosecond);
#ifdef TALLOWMERE_BENCH_WINDOW
BENCHMARK(WindowUpdate)->Arg(30)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowUpdateAndRepaint)->Arg(30)->Arg(400)->Unit(benchmark::kMicrosecond);
#endif

int main(int argc, char** argv) {
#ifdef TALLOWMERE_BENCH_WINDOW
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
