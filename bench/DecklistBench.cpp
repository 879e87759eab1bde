// Reading pasted decklists against the floor it cannot beat: taking the same bytes and splitting
// them into lines. Two shapes of input: a list of a million lines, and one line of 10 MB of
// unclosed forum tags (which once took quadratic time). The goal is each within 5x of its
// baseline.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "DeckArchiveGenerator.h"
#include "TextDecklist.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <string_view>

using namespace tallowmere;

namespace {

const TCardInfoList& Catalogue() {
    return *bench::GeneratedDeckArchive(1).catalogue;
}

const TTextDecklistReader& Reader() {
    static const TTextDecklistReader reader(Catalogue());
    return reader;
}

// A million lines: cards by title with quantities in the shapes players write, and headings.
const std::string& LongList() {
    static const std::string text = [] {
        const TCardInfoList& catalogue = Catalogue();
        std::string list;
        constexpr int kLines = 1'000'000;
        for (int i = 0; i < kLines; ++i) {
            if (i % 100 == 0) {
                list += i % 200 == 0 ? "Free Peoples:\r\n" : "Shadow:\r\n";
                continue;
            }
            const TCardInfoItem& card = *catalogue.Items(i % catalogue.Count());
            list += (i % 3 == 0 ? "- 2x " : i % 3 == 1 ? "" : "* ") + card.TitleVO;
            list += i % 3 == 1 ? " x3\r\n" : "\r\n";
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
    for (auto _ : state) {
        benchmark::DoNotOptimize(Reader().Read(text).CardLineCount);
    }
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
