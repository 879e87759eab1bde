// The deck check window reruns its 40 checks on every option click. Measured beside the floor
// of that work: 40 bare passes over the same deck's lines. A 60-card deck is drawn from
// catalogues of 5,000 and 50,000 generated cards, spread over the whole catalogue so the
// checks meet every block and many findings.
#include "CardInfoList.h"
#include "CatalogueGenerator.h"
#include "CustomFormat.h"
#include "DeckCheck.h"
#include "DeckCheckText.h"
#include "DeckList.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace tallowmere;

namespace {

struct Fixture {
    std::unique_ptr<TCardInfoList> catalogue;
    TDeckList deck;
    TCustomFormatState format;
};

// One catalogue and deck per size for the whole process.
Fixture& FixtureOf(int cards) {
    static std::map<int, std::unique_ptr<Fixture>> made;
    auto& slot = made[cards];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<Fixture>();
    Fixture& f = *slot;
    f.catalogue = std::make_unique<TCardInfoList>();
    f.catalogue->LoadCatalogue(bench::GeneratedCatalogueFile(cards));
    const TCardInfoList& c = *f.catalogue;
    f.deck.EventName = "Bench";
    f.deck.PlayerName = "Bench";
    f.deck.DeckTitle = "Bench";
    // The generator makes no ring-bearer or One Ring cards; the checks do not look at types.
    f.deck.RingBearer = c.FreePeoplesCards(0);
    f.deck.SetOneRing(c.FreePeoplesCards(1));
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        f.deck.SetSite(n, c.SiteCards((n - 1) * c.SiteCardCount() / kSiteSlotCount));
    }
    constexpr int kLines = 15; // two copies each: 30 per side
    for (int i = 0; i < kLines; ++i) {
        TDeckList::SetQuantity(f.deck.FreePeople,
                               c.FreePeoplesCards(2 + i * (c.FreePeoplesCardCount() - 2) / kLines),
                               2);
        TDeckList::SetQuantity(f.deck.Shadow, c.ShadowCards(i * c.ShadowCardCount() / kLines), 2);
    }
    return f;
}

void BareFortyPassesOverTheDeck(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        long long sum = 0;
        for (int check = 0; check < kCheckCount; ++check) {
            for (const TDeckCardList* list : {&f.deck.FreePeople, &f.deck.Shadow}) {
                for (const auto& line : list->Lines()) {
                    sum += line->Quantity + line->Card->TitleGroup;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void FortyChecks(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    TCheckList checks(f.format);
    for (auto _ : state) {
        checks.CheckAll(f.deck, false, false, true);
        benchmark::DoNotOptimize(checks.Items(0).ResultLevel());
    }
}

// What tmtool deck check does: the 40 checks and the details text of every cell.
void FortyChecksWithDetails(benchmark::State& state) {
    Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
    TCheckList checks(f.format);
    for (auto _ : state) {
        checks.CheckAll(f.deck, false, false, true);
        std::size_t lines = 0;
        for (int i = 0; i < checks.Count(); ++i) {
            lines += DeckCheckDetails(checks.Items(i), false).size();
        }
        benchmark::DoNotOptimize(lines);
    }
}

} // namespace

BENCHMARK(BareFortyPassesOverTheDeck)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FortyChecks)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FortyChecksWithDetails)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
