// Reading pasted decklists against the floor it cannot beat: taking the same bytes and splitting
// them into lines. Two shapes of input: a list of a million lines, and one line of 10 MB of
// unclosed forum tags (which once took quadratic time). The goal is each within 5x of its
// baseline.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "DeckArchiveGenerator.h"
#include "TextDecklist.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace tallowmere;

namespace {

// Large enough that a million lines of draw-deck cards stay within the copies a card may have.
const TCardInfoList& Catalogue() {
    return *bench::GeneratedDeckArchive(1, 20000).catalogue;
}

const TTextDecklistReader& Reader() {
    static const TTextDecklistReader reader(Catalogue());
    return reader;
}

// A million lines: draw-deck cards by ID and title, one copy each in the shapes players and the
// exports write, and headings. Every card comes back about fifty times, within the copies a line
// may add up to: the list is read, not refused.
const std::string& LongList() {
    static const std::string text = [] {
        const TCardInfoList& catalogue = Catalogue();
        std::vector<const TCardInfoItem*> cards;
        for (int i = 0; i < catalogue.Count(); ++i) {
            const TCardInfoItem* card = catalogue.Items(i);
            if ((card->Side == TCardSide::FP || card->Side == TCardSide::Shadow) &&
                card->CardType != TCardType::RingBearer) {
                cards.push_back(card);
            }
        }
        std::string list;
        constexpr int kLines = 1'000'000;
        for (int i = 0; i < kLines; ++i) {
            if (i % 100 == 0) {
                list += i % 200 == 0 ? "Free Peoples:\r\n" : "Shadow:\r\n";
                continue;
            }
            const TCardInfoItem& card = *cards[static_cast<std::size_t>(i) % cards.size()];
            const std::string title = DisplayTitle(card, false, false);
            switch (i % 3) {
            case 0:
                list += "- 1x " + card.ID + " " + title;
                break;
            case 1:
                list += title + " (" + card.ID + ") x1";
                break;
            default:
                list += "* [" + card.ID + "] " + title;
                break;
            }
            list += "\r\n";
        }
        return list;
    }();
    return text;
}

// One line of 10 MB: "[card]" tags that never close, then a title.
const std::string& LongLine() {
    static const std::string text = [] {
        std::string line;
        constexpr std::size_t kSize = 10u << 20;
        while (line.size() < kSize) {
            line += "[card]1C7 [b]";
        }
        return line + " Dwarf Guard\r\n";
    }();
    return text;
}

// The baseline: a copy of the bytes, split into lines.
void SplitBytes(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const std::string bytes = text;
        benchmark::DoNotOptimize(SplitDecklistLines(bytes).size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}

void ReadList(benchmark::State& state, const std::string& text) {
    std::size_t reported = 0;
    for (auto _ : state) {
        const TTextDecklist list = Reader().Read(text);
        reported = list.Unmatched.size();
        benchmark::DoNotOptimize(list.CardLineCount);
    }
    state.counters["reported"] = static_cast<double>(reported);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}

void SplitMillionLines(benchmark::State& state) {
    SplitBytes(state, LongList());
}
void ReadMillionLines(benchmark::State& state) {
    ReadList(state, LongList());
}
void SplitTenMegabyteLine(benchmark::State& state) {
    SplitBytes(state, LongLine());
}
void ReadTenMegabyteLine(benchmark::State& state) {
    ReadList(state, LongLine());
}

} // namespace

BENCHMARK(SplitMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(SplitTenMegabyteLine)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTenMegabyteLine)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
