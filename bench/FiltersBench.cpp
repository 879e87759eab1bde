// Refreshing a source list and sorting the catalogue, on generated catalogues of 5,000 and
// 50,000 cards. The goal: a Free Peoples refresh over 5,000 cards well under one frame (16 ms).
// The baseline is a bare pass over the same sub-list reading one field of every card, the
// floor no filter list can beat.
#include "CardInfoList.h"
#include "CatalogueGenerator.h"
#include "FilterComposition.h"
#include "SortOrders.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace tallowmere;

namespace {

// One loaded catalogue per size for the whole run, sorted by title like at start-up.
TCardInfoList& Catalogue(int cards) {
    static std::map<int, std::unique_ptr<TCardInfoList>> catalogues;
    auto& slot = catalogues[cards];
    if (!slot) {
        slot = std::make_unique<TCardInfoList>();
        slot->LoadCatalogue(bench::GeneratedCatalogueFile(cards));
        SortCatalogue(*slot, TSourceListOrder::Title, false);
    }
    return *slot;
}

void BarePassOverSubList(benchmark::State& state) {
    const auto& cards =
        Catalogue(static_cast<int>(state.range(0))).SubList(TCardSubList::FreePeoples);
    for (auto _ : state) {
        std::vector<TCardInfoItem*> rows;
        rows.reserve(cards.size());
        for (TCardInfoItem* card : cards) {
            if (card->Number != 0) {
                rows.push_back(card);
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(cards.size()));
}

// Typing in the title edit: the list is composed and run once per refresh.
void RefreshWithTitleFilter(benchmark::State& state) {
    const auto& cards =
        Catalogue(static_cast<int>(state.range(0))).SubList(TCardSubList::FreePeoples);
    TFilterState filters;
    filters.FreePeoples.Quick.TitleText = "guard";
    filters.FreePeoples.Quick.StartOfWord = state.range(1) != 0;
    for (auto _ : state) {
        const TCardFilterList list = ComposeFreePeoplesFilter(filters, false);
        auto rows = ApplyFilterList(list, cards);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(cards.size()));
}

// A busy state: block and format menus, a culture button and the title, plus a game text
// search, the most expensive filter, over what the others let through.
void RefreshWithManyFilters(benchmark::State& state) {
    const auto& cards =
        Catalogue(static_cast<int>(state.range(0))).SubList(TCardSubList::FreePeoples);
    TFilterState filters;
    filters.Menus.Blocks.Include(TBlockMenuItem::FOTR);
    filters.Menus.Blocks.Include(TBlockMenuItem::TTT);
    filters.Menus.Format = TFormatMenuItem::Standard;
    filters.FreePeoples.Quick.TitleText = "r";
    filters.FreePeoples.Quick.StartOfWord = false;
    filters.FreePeoples.Quick.CultureButtons.Include(TCulture::Elven);
    filters.FreePeoples.Quick.CultureButtons.Include(TCulture::Gondor);
    filters.FreePeoples.Advanced.GameText = "exert";
    for (auto _ : state) {
        const TCardFilterList list = ComposeFreePeoplesFilter(filters, false);
        auto rows = ApplyFilterList(list, cards);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(cards.size()));
}

// The game text search alone over the whole sub-list: the worst case of one refresh.
void RefreshWithGameTextOnly(benchmark::State& state) {
    const auto& cards =
        Catalogue(static_cast<int>(state.range(0))).SubList(TCardSubList::FreePeoples);
    TFilterState filters;
    filters.FreePeoples.Advanced.GameText = "ring-bearer";
    for (auto _ : state) {
        const TCardFilterList list = ComposeFreePeoplesFilter(filters, false);
        auto rows = ApplyFilterList(list, cards);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(cards.size()));
}

// Sorting the five sub-lists by one order, from the title order each time.
void SortCatalogueBy(benchmark::State& state) {
    TCardInfoList& catalogue = Catalogue(static_cast<int>(state.range(0)));
    const auto order = static_cast<TSourceListOrder>(state.range(1));
    state.SetLabel(std::string(SourceListOrderName(order)));
    for (auto _ : state) {
        state.PauseTiming();
        SortCatalogue(catalogue, TSourceListOrder::Title, false);
        state.ResumeTiming();
        SortCatalogue(catalogue, order, false);
    }
    state.SetItemsProcessed(state.iterations() * catalogue.Count());
}

void SortArguments(benchmark::internal::Benchmark* b) {
    for (int cards : {5000, 50000}) {
        for (int order = 0; order < kSourceListOrderCount; ++order) {
            b->Args({cards, order});
        }
    }
}

} // namespace

BENCHMARK(BarePassOverSubList)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshWithTitleFilter)
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshWithManyFilters)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshWithGameTextOnly)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortCatalogueBy)->Apply(SortArguments)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
