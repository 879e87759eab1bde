// The deck search over a tournament archive against the floor it cannot beat: reading the same
// files' bytes (goal: within 2x). And reading a long plain-text decklist from its file, with the
// title index built once beforehand, against reading the file's bytes: at 100,000 and 200,000
// lines the two must grow alike (linear), whatever the ratio between them.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "DeckArchiveGenerator.h"
#include "DeckFolderScan.h"
#include "DeckList.h"
#include "DeckSearch.h"
#include "FileIO.h"
#include "TextDecklist.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>

using namespace tallowmere;

namespace {

constexpr int kDecks = 10000;
constexpr int kListLines = 100000;

void ReadArchiveBytes(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::ReadEveryDeckFile(archive));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The search's own share beyond loading: the walk that finds the deck files.
void WalkArchive(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> paths;
        CollectDeckFiles(ScanDeckFolder(archive.folder), paths);
        benchmark::DoNotOptimize(paths.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Two cards of the first deck: its ring-bearer and its first Free Peoples card, as a player
// looking for decks like it would pick them.
std::vector<const TCardInfoItem*> WantedCards(const bench::DeckArchive& archive) {
    TDeckList deck;
    deck.LoadFromFile(archive.files.front(), *archive.catalogue);
    return {deck.RingBearer, deck.FreePeople.Items(0).Card};
}

void SearchArchive(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(static_cast<int>(state.range(0)));
    const auto wanted = WantedCards(archive);
    std::size_t found = 0;
    for (auto _ : state) {
        const TDeckSearchResult result = SearchDecks(archive.folder, wanted, *archive.catalogue);
        if (result.DecksRead != static_cast<int>(archive.files.size()) ||
            result.UnreadableDecks != 0 || result.Matches.empty()) {
            state.SkipWithError("the search did not read every deck or found nothing");
        }
        found = result.Matches.size();
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A list as long as `lines`: headings, card lines by title (both languages), by ID, with
// notes, and lines that name no card.
std::string GenerateTextList(const TCardInfoList& catalogue, int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const TCardInfoItem& card = *catalogue.Items(i % catalogue.Count());
        switch (i % 8) {
        case 0:
            text += i % 16 == 0 ? "Free Peoples (30)" : "Ombre :";
            break;
        case 1:
            text += "3x " + DisplayTitle(card, false, false);
            break;
        case 2:
            text += "2 " + DisplayTitle(card, true, false) + " (proxy)";
            break;
        case 3:
            text += card.ID;
            break;
        case 4:
            text += "No card has this title " + std::to_string(i);
            break;
        case 5:
            // Quantities behind the title, the printing's ID, forum markup, exported fields.
            switch (i / 8 % 4) {
            case 0:
                text += DisplayTitle(card, false, false) + " x4";
                break;
            case 1:
                text += "1 " + DisplayTitle(card, true, false) + " (" + card.ID + ")";
                break;
            case 2:
                text += "2x [card]" + card.ID + "[/card] " + DisplayTitle(card, false, true);
                break;
            default:
                text += "3x\t" + card.CollectorInfo + "\t" + DisplayTitle(card, true, true);
            }
            break;
        default:
            text += "1 x " + DisplayTitle(card, i % 2 == 0, false);
        }
        text += "\r\n";
    }
    return text;
}

// The list's file, written once a size.
const std::string& TextListFile(int lines) {
    static std::map<int, std::string> files;
    auto [it, added] = files.emplace(lines, std::string());
    if (added) {
        const auto& archive = bench::GeneratedDeckArchive(kDecks);
        it->second = (std::filesystem::temp_directory_path() /
                      ("tallowmere-bench-list-" + std::to_string(lines) + ".txt"))
                         .string();
        WriteFileAtomically(it->second, GenerateTextList(*archive.catalogue, lines));
    }
    return it->second;
}

void ReadTextListBytes(benchmark::State& state) {
    const std::string& path = TextListFile(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = ReadWholeFile(path);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadTextList(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(kDecks);
    const TTextDecklistReader reader(*archive.catalogue);
    const std::string& path = TextListFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TTextDecklist list = reader.ReadFile(path);
        benchmark::DoNotOptimize(list.Deck.FreePeople.Count());
        if (list.LineCount != state.range(0)) {
            state.SkipWithError("lines were lost");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BuildTitleIndex(benchmark::State& state) {
    const auto& archive = bench::GeneratedDeckArchive(kDecks);
    for (auto _ : state) {
        const TTextDecklistReader reader(*archive.catalogue);
        benchmark::DoNotOptimize(&reader);
    }
    state.counters["cards"] = archive.catalogue->Count();
}

} // namespace

BENCHMARK(ReadArchiveBytes)->Arg(kDecks)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkArchive)->Arg(kDecks)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchArchive)->Arg(kDecks)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTextListBytes)->Arg(kListLines)->Arg(2 * kListLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTextList)->Arg(kListLines)->Arg(2 * kListLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildTitleIndex)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
