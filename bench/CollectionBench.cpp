// What 20 decks need, each alone and all together, against a 3,600-card collection, next to the
// floor of reading the 20 deck files' bytes. The need list reads the decks too, so it is
// measured whole: load the deck files, then count.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CollectionFile.h"
#include "CollectionNeeds.h"
#include "DeckArchiveGenerator.h"
#include "DeckList.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace tallowmere;

namespace {

constexpr int kDecks = 20;
constexpr int kCatalogueCards = 3600;

// Every card of the catalogue owned, some copies each, as a collection file gives them.
void OwnEveryCard(TCardInfoList& catalogue) {
    std::string bytes;
    for (int i = 0; i < catalogue.Count(); ++i)
        bytes += catalogue.Items(i)->ID + '\t' + std::to_string(i % 5) + "\r\n";
    TCollectionFile(bytes).ApplyTo(catalogue);
}

void ReadDeckBytes(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(kDecks, kCatalogueCards);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::ReadEveryDeckFile(archive));
    state.SetItemsProcessed(state.iterations() * kDecks);
}

void NeedListOfEveryDeck(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(kDecks, kCatalogueCards);
    OwnEveryCard(*archive.catalogue);
    const bool together = state.range(0) != 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TDeckList>> decks;
        std::vector<const TDeckList*> pointers;
        for (const std::string& file : archive.files) {
            decks.push_back(std::make_unique<TDeckList>());
            decks.back()->LoadFromFile(file, *archive.catalogue);
            pointers.push_back(decks.back().get());
        }
        if (together) {
            const TTogetherNeeds needs =
                TogetherNeeds(pointers, TNeedCounting::PerTitle, archive.catalogue.get());
            benchmark::DoNotOptimize(needs.Together.MissingTotal());
        } else {
            for (const TDeckList* deck : pointers)
                benchmark::DoNotOptimize(
                    DeckNeeds(*deck, TNeedCounting::PerPrinting).MissingTotal());
        }
    }
    state.SetItemsProcessed(state.iterations() * kDecks);
}

} // namespace

BENCHMARK(ReadDeckBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(NeedListOfEveryDeck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
