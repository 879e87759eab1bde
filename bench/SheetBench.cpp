// Drawing the decklist sheet of a 60-card deck into a PDF against writing the same deck's text
// listing, the cheapest thing the program makes of a deck. The goal is one sheet in under 50 ms.
#include "CardInfoList.h"
#include "CatalogueGenerator.h"
#include "DeckExports.h"
#include "DeckList.h"
#include "DecklistSheet.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace tallowmere;

namespace {

// 30 Free Peoples and 30 Shadow cards on 12 lines each, with a full adventure deck.
struct SixtyCardDeck {
    SixtyCardDeck() {
        catalogue.LoadCatalogue(bench::GeneratedCatalogueFile(4000));
        for (int i = 0; i < 12; ++i) {
            const int quantity = i < 6 ? 3 : 2;
            deck.FreePeople.Add({catalogue.FreePeoplesCards(i), quantity});
            deck.Shadow.Add({catalogue.ShadowCards(i), quantity});
        }
        for (int n = 1; n <= kSiteSlotCount && n <= catalogue.SiteCardCount(); ++n)
            deck.SetSite(n, catalogue.SiteCards(n - 1));
        deck.EventName = "Spring League";
        deck.PlayerName = "Bench Player";
        deck.DeckTitle = "Sixty cards";
    }
    TCardInfoList catalogue;
    TDeckList deck;
};

const SixtyCardDeck& Deck() {
    static const SixtyCardDeck deck;
    return deck;
}

void WriteTextListing(benchmark::State& state) {
    const TDeckList& deck = Deck().deck;
    std::vector<std::string> lines;
    for (auto _ : state) {
        lines.clear();
        WriteText(deck, lines, "\t", true, TExportOptions{});
        benchmark::DoNotOptimize(lines.data());
    }
}

void LayOutSheet(benchmark::State& state) {
    const TDeckList& deck = Deck().deck;
    for (auto _ : state) {
        const TDecklistSheet sheet(deck, TSheetOptions{}, TSheetFontNames{}, "/nonexistent/");
        benchmark::DoNotOptimize(sheet.PageCount());
    }
}

void RenderSheetPdf(benchmark::State& state) {
    const TDeckList& deck = Deck().deck;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const TDecklistSheet sheet(deck, TSheetOptions{}, TSheetFontNames{}, "/nonexistent/");
        bytes = static_cast<std::size_t>(SheetPdf(sheet).size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(WriteTextListing)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayOutSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderSheetPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
