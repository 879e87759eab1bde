// Importing the community's card data against the floor it cannot beat: reading the bytes of
// its files. 4,000 cards in 40 files make about 3 MB, the size of the whole card pool.
#include "CardDataImport.h"
#include "FileIO.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

using namespace tallowmere;

namespace {

// The cards are split evenly over these files, cards / kFiles to each, so 4,000 cards give 100 per
// file; a count that does not divide evenly loses its remainder.
constexpr int kFiles = 40;

// One card in the shape of the real files, with a long game text, lore and rule effects the
// import skips over.
std::string CardText(int set, int number) {
    // For set 3, card 17 the key is "3_17" and the ID "3C17", so every card in the 40 files has
    // its own key and image name.
    const std::string key = std::to_string(set) + "_" + std::to_string(number);
    const std::string id = std::to_string(set) + "C" + std::to_string(number);
    return "\t" + key +
           ": {\n"
           "\t\tcardInfo: {\n"
           "\t\t\timage: decipher/LOTR" +
           id +
           ".jpg\n"
           "\t\t\tcollInfo: " +
           id +
           "\n"
           "\t\t\trarity: C\n"
           "\t\t}\n"
           "\t\ttitle: Generated Companion " +
           key +
           "\n"
           "\t\tsubtitle: Of The Benchmark\n"
           "\t\tunique: true\n"
           "\t\tside: Free Peoples\n"
           "\t\tculture: Gondor\n"
           "\t\ttwilight: 3\n"
           "\t\ttype: Companion\n"
           "\t\trace: Man\n"
           "\t\tstrength: 7\n"
           "\t\tvitality: 3\n"
           "\t\tresistance: 6\n"
           "\t\tsignet: Aragorn\n"
           "\t\tkeywords: [\"Ranger\", \"Knight\"]\n"
           "\t\teffects: [\n"
           "\t\t\t{\n"
           "\t\t\t\ttype: activated\n"
           "\t\t\t\tphase: skirmish\n"
           "\t\t\t\tcost: { type: \"exert\", filter: \"self\" }\n"
           "\t\t\t\teffect: { type: \"modifyStrength\", filter: \"self\", amount: 2 }\n"
           "\t\t\t}\n"
           "\t\t]\n"
           "\t\tgametext: <b>Skirmish:</b> Exert this companion to make him strength +2 "
           "(and <i>damage +1</i> if you spot a [gondor] Man); play a possession for (1).\n"
           "\t\tlore: \"A long line of lore, as every card has one, about the men of the south "
           "and the watch they keep on the river.\"\n"
           "\t\tpromotext: \"\"\n"
           "\t}\n";
}

// Only the first call writes the files, into one folder under the system temp directory; later
// calls return the same paths whatever card count they pass.
const std::vector<std::string>& GeneratedFiles(int cards) {
    static std::vector<std::string> files;
    if (!files.empty()) {
        return files;
    }
    const auto folder = std::filesystem::temp_directory_path() / "tallowmere-card-data-bench";
    std::filesystem::create_directories(folder);
    for (int f = 0; f < kFiles; ++f) {
        // Each file is one braced object holding its cards, with a comment line first.
        std::string text = "{\n\t# generated cards\n";
        for (int n = 1; n <= cards / kFiles; ++n) {
            text += CardText(f + 1, n);
        }
        text += "}\n";
        const std::string path = (folder / ("set" + std::to_string(f + 1) + ".hjson")).string();
        WriteFileAtomically(path, text);
        files.push_back(path);
    }
    return files;
}

void ReadCardDataBytes(benchmark::State& state) {
    const auto& files = GeneratedFiles(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Reset on each pass so that after the loop it holds the bytes of one pass over all files,
        // not a running total.
        bytes = 0;
        for (const std::string& file : files) {
            const std::string text = ReadWholeFile(file);
            bytes += text.size();
            benchmark::DoNotOptimize(text.data());
        }
    }
    // Bytes of one pass times the passes gives the throughput the report shows.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void ImportCardData(benchmark::State& state) {
    const auto& files = GeneratedFiles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The import is timed whole on every pass, so the files are parsed afresh each iteration.
        const TCardImportResult result = ImportCardDataFiles(files);
        benchmark::DoNotOptimize(result.catalogueText.data());
        // A timed pass that returns fewer cards than were generated would measure the wrong work,
        // so the run is marked failed.
        if (result.cardCount != state.range(0)) {
            state.SkipWithError("cards missing from the import");
        }
    }
    // Counted as cards imported, e.g. 4,000 per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The argument is the card count given to GeneratedFiles, so both benchmarks read the same 40
// files.
BENCHMARK(ReadCardDataBytes)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportCardData)->Arg(4000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
