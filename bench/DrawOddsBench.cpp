// The Draw window's odds table for a 60-card draw deck of 40 different cards (20 played twice,
// 20 once), five numbers of cards seen, at least one copy and at least one and two copies: from
// nothing (every chance computed) and again after an edit that changed nothing it shows (every
// chance remembered). Baseline: one table of binomial coefficients up to 60, the least any exact
// method computes. Goal: the whole table well inside one 16 ms frame.
#include "CardInfo.h"
#include "DeckList.h"
#include "DrawOdds.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tallowmere;

namespace {

struct OddsDeck {
    std::vector<std::unique_ptr<TCardInfoItem>> cards;
    TDeckList deck;

    OddsDeck() {
        for (int i = 0; i < 40; ++i) {
            auto card = std::make_unique<TCardInfoItem>();
            card->ID = "1C" + std::to_string(i);
            card->Side = i % 2 ? TCardSide::Shadow : TCardSide::FP;
            card->CardType = i % 2 ? TCardType::Minion : TCardType::Possession;
            card->TitleGroup = i;
            TDeckList::SetQuantity(i % 2 ? deck.Shadow : deck.FreePeople, card.get(),
                                   i < 20 ? 2 : 1);
            cards.push_back(std::move(card));
        }
    }
};

const std::vector<int> kSeen(kDefaultSeen.begin(), kDefaultSeen.end());

void BinomialTable(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> table(61 * 61, 0.0);
        for (int n = 0; n <= 60; ++n) {
            table[static_cast<std::size_t>(n * 61)] = 1.0;
            for (int k = 1; k <= n; ++k)
                table[static_cast<std::size_t>(n * 61 + k)] =
                    table[static_cast<std::size_t>((n - 1) * 61 + k - 1)] +
                    table[static_cast<std::size_t>((n - 1) * 61 + k)];
        }
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BinomialTable);

// The table from nothing, as when the window first opens: the draw deck built, every chance
// computed. Argument: 1 with the at-least-two columns.
void OddsTableFromNothing(benchmark::State& state) {
    OddsDeck d;
    const bool two = state.range(0) != 0;
    for (auto _ : state) {
        TOddsCalculator calculator;
        const TDrawPile pile = BuildDrawPile(d.deck);
        const auto rows = ComputeOddsRows(pile, kSeen, two, calculator);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = 40;
}
BENCHMARK(OddsTableFromNothing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The table again with the window's memory, as after an undo.
void OddsTableRemembered(benchmark::State& state) {
    OddsDeck d;
    TOddsCalculator calculator;
    ComputeOddsRows(BuildDrawPile(d.deck), kSeen, true, calculator);
    for (auto _ : state) {
        const TDrawPile pile = BuildDrawPile(d.deck);
        const auto rows = ComputeOddsRows(pile, kSeen, true, calculator);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(OddsTableRemembered)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
