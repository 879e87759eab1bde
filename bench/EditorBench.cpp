// GUI benchmark: the editor's start-up and a keystroke in a title filter, each against the model
// work it cannot avoid: loading the catalogue alone, and the bare filter pass over the sub-list.
// Runs under the offscreen platform; the resident memory after start-up is reported as a counter.
#include <benchmark/benchmark.h>

#include "CardInfoList.h"
#include "CatalogueGenerator.h"
#include "Configuration.h"
#include "DrawDeckPage.h"
#include "FileIO.h"
#include "FilterComposition.h"
#include "MainWindow.h"
#include "QtTranslations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

using namespace tallowmere;

namespace {

class QuietStartup : public IStartupUi {
public:
    void ShowError(const std::string&) override {}
    void RequestQuit() override {}
};

// A program folder holding a generated catalogue of `cards` cards.
std::string ProgramFolder(int cards) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tallowmere-editor-bench-" + std::to_string(cards));
    fs::create_directories(dir);
    fs::copy_file(bench::GeneratedCatalogueFile(cards), dir / "CardList.dat", fs::copy_options::overwrite_existing);
    return dir.string() + "/";
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void LoadCatalogueAlone(benchmark::State& state) {
    const std::string folder = ProgramFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TCardInfoList catalogue;
        catalogue.LoadCatalogue(folder + "CardList.dat", nullptr);
        benchmark::DoNotOptimize(catalogue.Count());
    }
}

void StartEditor(benchmark::State& state) {
    const std::string folder = ProgramFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TdmConfiguration config;
        QuietStartup ui;
        config.DataModuleCreate(folder, TScreenSize{}, ui);
        const qint64 loaded = clock.nsecsElapsed();
        TfmMain window(config);
        const qint64 built = clock.nsecsElapsed();
        window.show(); // the first show resets the deck and fills every list
        QApplication::processEvents();
        const qint64 shown = clock.nsecsElapsed();
        state.counters["load_ms"] = static_cast<double>(loaded) / 1e6;
        state.counters["build_ms"] = static_cast<double>(built - loaded) / 1e6;
        state.counters["show_ms"] = static_cast<double>(shown - built) / 1e6;
        state.counters["rss_MB"] = ResidentMegabytes();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

// The window and its configuration live across the iterations of the keystroke benchmarks.
struct EditorAt {
    explicit EditorAt(int cards) {
        QuietStartup ui;
        config.DataModuleCreate(ProgramFolder(cards), TScreenSize{}, ui);
        window = std::make_unique<TfmMain>(config);
        window->show();
        window->ShowPage(TEditorPage::FreePeoples);
        QApplication::processEvents();
    }
    TdmConfiguration config;
    std::unique_ptr<TfmMain> window;
};

EditorAt& Editor(int cards) {
    static std::map<int, std::unique_ptr<EditorAt>> editors;
    auto& editor = editors[cards];
    if (!editor)
        editor = std::make_unique<EditorAt>(cards);
    return *editor;
}

const char kLetters[] = {'a', 'e', 'o', 'r'};

void BareFilterPass(benchmark::State& state) {
    EditorAt& editor = Editor(static_cast<int>(state.range(0)));
    TFilterState filters;
    int i = 0;
    for (auto _ : state) {
        filters.FreePeoples.Quick.TitleText = std::string(1, kLetters[i++ % 4]);
        filters.FreePeoples.Quick.StartOfWord = false;
        const TCardFilterList list = ComposeFreePeoplesFilter(filters, false);
        int accepted = 0;
        for (TCardInfoItem* card : editor.config.CardList->SubList(TCardSubList::FreePeoples))
            accepted += list.Accepts(*card) ? 1 : 0;
        benchmark::DoNotOptimize(accepted);
    }
}

void KeystrokeInTitleFilter(benchmark::State& state) {
    EditorAt& editor = Editor(static_cast<int>(state.range(0)));
    TDrawDeckPage& page = editor.window->DrawDeckPage(TDeckSide::FreePeoples);
    page.SetStartOfWord(false);
    int i = 0;
    for (auto _ : state) {
        // A letter typed over the filter's text, what the timer then runs, and painting the rows
        // the grid shows.
        QLineEdit* filter = page.TitleFilter();
        filter->selectAll();
        const QChar letter = QLatin1Char(kLetters[i++ % 4]);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (letter.unicode() - 'a'), Qt::NoModifier, letter);
        QApplication::sendEvent(filter, &key);
        page.RebuildSource();
        page.SourceGrid()->viewport()->repaint();
    }
}

} // namespace

BENCHMARK(LoadCatalogueAlone)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(StartEditor)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFilterPass)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeInTitleFilter)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
