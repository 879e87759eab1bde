// GUI benchmark: showing a card in the card display against building its plain spoiler, over the
// Free Peoples cards of a generated catalogue of 5,000 cards, each iteration a different card
// (holding an arrow key in a grid). The goal: a card shown within twice the plain spoiler's time,
// and a hidden display costing nothing. The parts show what dominates: the face's labels, filling
// the two documents, and laying them out at the views' widths.
#include "CardDisplay.h"
#include "CardFace.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "CardTextView.h"
#include "CatalogueGenerator.h"
#include "MarkupDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tallowmere;

namespace {

constexpr int kCatalogueCards = 5000;
// The game text area of the card face.
const QSize kGameTextSize(240, 140);

const std::vector<TCardInfoItem*>& Cards() {
    static std::unique_ptr<TCardInfoList> catalogue;
    if (!catalogue) {
        catalogue = std::make_unique<TCardInfoList>();
        catalogue->LoadCatalogue(bench::GeneratedCatalogueFile(kCatalogueCards));
    }
    return catalogue->SubList(TCardSubList::FreePeoples);
}

// The first cards shown load fonts and build pictures once per process: not what a key press
// costs.
void WarmUp(TfmCardDisplay& display) {
    for (std::size_t i = 0; i < 20; ++i) {
        display.ShowCard(Cards()[Cards().size() - 1 - i]);
    }
    display.ClearCard();
}

// The next card of the list, round and round: never the card shown already.
class TCardCycle {
public:
    const TCardInfoItem* Next() {
        const auto& cards = Cards();
        const TCardInfoItem* card = cards[next_];
        next_ = (next_ + 1) % cards.size();
        return card;
    }

private:
    std::size_t next_ = 0;
};

void PlainSpoiler(benchmark::State& state) {
    TCardCycle cycle;
    std::vector<std::string> lines;
    for (auto _ : state) {
        lines.clear();
        WriteSpoiler(*cycle.Next(), lines, false);
        benchmark::DoNotOptimize(lines.data());
    }
}

// The whole display as the user has it: face, game text and errata built and laid out.
void ShowCardVisible(benchmark::State& state) {
    TfmCardDisplay display;
    display.SetCardFrench(false);
    display.SetErratumShown(true);
    display.show();
    WarmUp(display);
    auto* gameText = display.findChild<TCardTextView*>("RVCardText");
    auto* errata = display.findChild<TCardTextView*>("RVErrata");
    TCardCycle cycle;
    for (auto _ : state) {
        display.ShowCard(cycle.Next());
        // Laid out at the views' widths, as the next paint needs them.
        benchmark::DoNotOptimize(gameText->document()->documentLayout()->documentSize());
        benchmark::DoNotOptimize(errata->document()->documentLayout()->documentSize());
    }
}

// The same, painted too: what one key press costs on screen.
void ShowCardAndPaint(benchmark::State& state) {
    TfmCardDisplay display;
    display.SetCardFrench(false);
    display.SetErratumShown(true);
    display.show();
    WarmUp(display);
    TCardCycle cycle;
    QPixmap canvas(display.size());
    for (auto _ : state) {
        display.ShowCard(cycle.Next());
        display.render(&canvas);
    }
}

// A hidden display only remembers the card.
void ShowCardHidden(benchmark::State& state) {
    TfmCardDisplay display;
    TCardCycle cycle;
    for (auto _ : state) {
        display.ShowCard(cycle.Next());
    }
}

// The parts: the face's labels and pictures with its game text ...
void FaceWithGameText(benchmark::State& state) {
    TCardFace face(nullptr);
    face.show();
    TCardCycle cycle;
    for (auto _ : state) {
        face.ShowCard(*cycle.Next(), false);
    }
}

// ... the game text alone in its view, filled and laid out ...
void GameTextView(benchmark::State& state) {
    TCardTextView view(nullptr);
    view.resize(kGameTextSize);
    view.show();
    TCardCycle cycle;
    for (auto _ : state) {
        view.RenderMarkup(cycle.Next()->GameTextVO, 0, false);
    }
}

// ... filled into a document that nothing lays out ...
void FillGameTextOnly(benchmark::State& state) {
    QTextDocument document;
    TCardCycle cycle;
    for (auto _ : state) {
        FillMarkupDocument(document, cycle.Next()->GameTextVO);
        benchmark::DoNotOptimize(document.characterCount());
    }
}

// ... and the floor: Qt laying out the same text as plain text, no styles, no pictures.
void PlainTextLayoutFloor(benchmark::State& state) {
    QTextDocument document;
    document.setDefaultFont(MarkupBaseFont());
    document.setTextWidth(kGameTextSize.width());
    TCardCycle cycle;
    for (auto _ : state) {
        document.setPlainText(QString::fromLatin1(cycle.Next()->GameTextVO));
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}

BENCHMARK(PlainSpoiler)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowCardVisible)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowCardAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowCardHidden)->Unit(benchmark::kMicrosecond);
BENCHMARK(FaceWithGameText)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameTextView)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillGameTextOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainTextLayoutFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
