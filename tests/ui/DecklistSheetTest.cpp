// The decklist sheet: the items laid out on each page for decks of one and of several pages, in
// both card languages, with and without IDs, their fonts and the header picture; the PDF read
// back with pdftotext; and the preview the main window's Print action opens, driven as a user
// drives it (zoom, pages, Save as PDF).
#include "DecklistSheet.h"

#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "DeckFileCommands.h"
#include "DeckList.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "Errors.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "PrintTool.h"
#include "SheetFonts.h"
#include "SheetPreview.h"
#include "SheetTexts.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <map>
#include <optional>

using namespace tallowmere;
using test::ReadBytes;
using test::WriteBytes;

namespace {

// A deck of the sample catalogue with `fp` Free Peoples and `shadow` Shadow lines, a full
// adventure deck and its general information.
TDeckList SampleDeck(const TCardInfoList& catalogue, int fp, int shadow) {
    // The general information fields get fixed values that later tests read back from the sheet.
    TDeckList deck;
    deck.EventName = "Coupe d'hiver";
    deck.PlayerName = "Fr\xE9"
                      "d\xE9ric";
    deck.DeckTitle = "Communaut\xE9";
    deck.EventDate = std::chrono::year{2024} / 3 / 2;
    deck.RingBearer = catalogue.FindByID("1R290");
    deck.SetOneRing(catalogue.FindByID("1R1"));
    // Nine site IDs, one per slot. The loop reads sites[n - 1], so kSiteSlotCount must not exceed
    // these nine entries.
    const char* sites[] = {"1U319", "1U326", "1U337", "1U344", "1U349",
                           "1U352", "3U118", "1U360", "1U362"};
    for (int n = 1; n <= kSiteSlotCount; ++n)
        deck.SetSite(n, catalogue.FindByID(sites[n - 1]));
    // Line i gets quantity 1 + i % 4 on the Free Peoples side (1, 2, 3, 4, 1, …) and 1 + i % 3 on
    // the Shadow side. As a result, the totals differ from the line counts.
    for (int i = 0; i < fp; ++i)
        deck.FreePeople.Add({catalogue.FreePeoplesCards(i), 1 + i % 4});
    for (int i = 0; i < shadow; ++i)
        deck.Shadow.Add({catalogue.ShadowCards(i), 1 + i % 3});
    return deck;
}

// Items of a page by name: in the header and footer (row -1) or in one print row.
const TSheetItem* Item(const TSheetPage& page, const QString& name, int row = -1) {
    // Returns the first item matching both name and row, or nullptr. Names repeat across rows, so
    // the row keeps, for example, one RPLAFPNumber apart from another.
    for (const TSheetItem& item : page.Items) {
        if (item.Name == name && item.Row == row)
            return &item;
    }
    return nullptr;
}

QString Text(const TSheetPage& page, const QString& name, int row = -1) {
    const TSheetItem* item = Item(page, name, row);
    return item ? item->Text : QStringLiteral("<none>");
}

// Counts items of that name over all pages and all rows; for example, one RPLAFPNumber per Free
// Peoples line.
int CountNamed(const TDecklistSheet& sheet, const QString& name) {
    int count = 0;
    for (int p = 0; p < sheet.PageCount(); ++p) {
        for (const TSheetItem& item : sheet.Page(p).Items)
            count += item.Name == name ? 1 : 0;
    }
    return count;
}

// Millimetres on the paper to PDF points.
double Points(double mm) {
    // For example, 25.4 mm gives 72 points, and 1 mm is about 2.83 points.
    return mm * 72.0 / 25.4;
}

// The words pdftotext finds in a PDF, with their page (1-based) and box in points.
struct PdfWord {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};

// Runs pdftotext -bbox with its output on stdout; that output is HTML with a page element per page
// and a word element with its box for each word. The result is nullopt only when pdftotext cannot
// be found, which lets callers skip.
std::optional<std::vector<PdfWord>> PdfWords(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Waits up to 30 seconds, then parses whatever output has been produced.
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<PdfWord> words;
    int page = 0;
    // Matches either a page opening, which advances the page counter, or a word element. For a
    // word, groups 1 to 4 hold xMin, yMin, xMax and yMax, and group 5 holds its text. The
    // expression is static, so it is compiled once.
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            // page starts at 0 and rises at each page tag, so the words of the first page get page
            // 1.
            ++page;
            continue;
        }
        QString text = m.captured(5);
        // Only &amp; and &apos; are turned back into characters.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        words.push_back({page, text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// Exact matches only, from every page.
std::vector<PdfWord> WordsNamed(const std::vector<PdfWord>& words, const QString& text) {
    std::vector<PdfWord> found;
    for (const auto& w : words) {
        if (w.text == text)
            found.push_back(w);
    }
    return found;
}

// With TALLOWMERE_SCREENSHOTS set, the window is saved there as a PNG for a person to look at.
void Screenshot(QWidget* window, const QString& name) {
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

void WriteHeaderPicture(const std::string& path, QColor color) {
    // A 318×240 picture filled with one colour and saved as JPEG. A failing QVERIFY here returns
    // from this helper only; the failure is recorded and the calling test goes on.
    QImage picture(318, 240, QImage::Format_RGB32);
    picture.fill(color);
    QVERIFY(picture.save(FromNativePath(path), "JPG"));
}

// The program folder with the sample catalogue, and a main window over it with printing.
struct WindowFixture {
    // f is declared before window, so it is built first and its config exists when the window is
    // constructed from it. Swapping the two members would hand the window an unbuilt config.
    WindowFixture() : window(f.config) {
        // Printing is installed before the window is shown, so the Print action is wired when the
        // tests trigger it.
        InstallPrinting(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Clears the hook, so a dialog answer set by one test does not reach later ones.
    ~WindowFixture() { SetFileDialogHook({}); }

    // Saves the deck in the program folder and opens it in the window.
    void Open(TDeckList deck, const std::string& name = "deck.tmd") {
        // Saved in the program folder under the given name. previewSavesThePdf relies on this name
        // to expect the PDF beside the deck.
        const std::string path = f.ProgramDir() + name;
        deck.SaveToFile(path);
        window.FileCommands().LoadAndShow(path);
    }

    TfmPrintPreview* Print() {
        window.Actions().Get(TEditorAction::Print)->trigger();
        // Takes the preview as a child of the main window, which may be nullptr if the action
        // opened none. It waits until the preview is exposed, so clicks and screenshots reach a
        // drawn window.
        auto* preview = window.findChild<TfmPrintPreview*>();
        if (preview && !QTest::qWaitForWindowExposed(preview))
            qWarning("the preview was not shown");
        return preview;
    }

    test::EditorFixture f;
    TfmMain window;
};

} // namespace

class DecklistSheetTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before each test, so every test starts with a French interface, including those
    // after a test that switched to English.
    void init() { SetInterfaceLanguage(kLanguageFrench); }

    void anEmptyDeckPrintsOnePage();
    void rowsRunOnAcrossPages_data();
    void rowsRunOnAcrossPages();
    void idsMoveTheTitlesRight();
    void fixedLabelsAndTitlesFollowTheCardLanguage();
    void fontsOfTheThreeGroupsAndTheirFallback();
    void textsFitTheirBoxesWithAWideFont();
    void captionsOfARowPrintAtOneSize();
    void datesNameTheMonthInTheCardLanguage();
    void headerPictureByLanguageOrNone();
    void pdfHoldsTheTextsAtTheirPlaces();
    void pdfIsWrittenAtomically();
    void printActionOpensThePreview();
    void previewSavesThePdf();
    void previewPrintsThroughThePrintDialog();
    void previewNamesItsZoomListAndPageForAScreenReader();
};

// With no cards, one page is made: blank header values with zero quantities, site numbers "1." and
// up, the heads in row 0, 36 empty card rows of three items each, and the totals with the bottom
// line in row 37, with no next-page mark.
void DecklistSheetTest::anEmptyDeckPrintsOnePage() {
    test::EditorFixture f;
    TDeckList deck;
    const TDecklistSheet sheet(deck, TSheetOptions{}, TSheetFontNames{}, f.ProgramDir());
    QCOMPARE(sheet.PageCount(), 1);
    const TSheetPage& page = sheet.Page(0);
    QCOMPARE(Text(page, "RPLARingBearer"), QString());
    QCOMPARE(Text(page, "RPLARingBearerQTY"), QStringLiteral("0"));
    QCOMPARE(Text(page, "RPLAOneRingQTY"), QStringLiteral("0"));
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        QCOMPARE(Text(page, QStringLiteral("RPLASite%1").arg(n)), QString());
        QCOMPARE(Text(page, QStringLiteral("RPLASite%1QTY").arg(n)), QStringLiteral("0"));
        QCOMPARE(Text(page, QStringLiteral("RPLASite%1Number").arg(n)),
                 QStringLiteral("%1.").arg(n));
    }
    QVERIFY(Item(page, "RPLAFPDrawDeck", 0));
    QVERIFY(Item(page, "RPLITop", 0));
    // 36 empty rows: their borders only.
    for (int row = 1; row <= 36; ++row) {
        int items = 0;
        for (const TSheetItem& item : page.Items)
            items += item.Row == row ? 1 : 0;
        QCOMPARE(items, 3);
    }
    QCOMPARE(Text(page, "RPLAFPTotal", 37), QStringLiteral("TOTAL"));
    QCOMPARE(Text(page, "RPLAFPQuantity", 37), QStringLiteral("0"));
    QCOMPARE(Text(page, "RPLASQuantity", 37), QStringLiteral("0"));
    QVERIFY(Item(page, "RPLIBottom", 37));
    QVERIFY(!Item(page, "RPLANextPage", 37));
    QCOMPARE(Text(page, "RPPageNumber"), QStringLiteral("1"));
    QCOMPARE(Text(page, "RPPageCount"), QStringLiteral("1"));
}

// Each row holds the Free Peoples lines, the Shadow lines and the expected page count. The longer
// side decides: 35 and 35 fit on one page, 40 Shadow lines spill onto a second, and 36 lines
// already need two pages.
void DecklistSheetTest::rowsRunOnAcrossPages_data() {
    QTest::addColumn<int>("fp");
    QTest::addColumn<int>("shadow");
    QTest::addColumn<int>("pages");
    QTest::newRow("35 and 35 lines fill one page") << 35 << 35 << 1;
    QTest::newRow("35 and 40 lines") << 35 << 40 << 2;
    QTest::newRow("exactly 36 lines") << 36 << 12 << 2;
    QTest::newRow("40 and 46 lines") << 40 << 46 << 2;
}

void DecklistSheetTest::rowsRunOnAcrossPages() {
    QFETCH(int, fp);
    QFETCH(int, shadow);
    QFETCH(int, pages);
    test::EditorFixture f;
    const TDeckList deck = SampleDeck(f.Catalogue(), fp, shadow);
    const TDecklistSheet sheet(deck, TSheetOptions{}, TSheetFontNames{}, f.ProgramDir());
    QCOMPARE(sheet.PageCount(), pages);
    QCOMPARE(CountNamed(sheet, "RPLAFPNumber"), fp);
    QCOMPARE(CountNamed(sheet, "RPLASNumber"), shadow);
    for (int p = 0; p < pages; ++p) {
        const TSheetPage& page = sheet.Page(p);
        // Rows are numbered across the whole sheet: page p runs from p * kSheetRowsPerPage to end.
        // Each page's first row holds the draw-deck heads, and its last row holds the next-page
        // mark, or the totals on the last page only.
        const int first = p * kSheetRowsPerPage;
        const int end = first + kSheetRowsPerPage - 1;
        const bool last = p == pages - 1;
        QVERIFY(Item(page, "RPLASDrawDeck", first));
        QCOMPARE(Item(page, "RPLANextPage", end) != nullptr, !last);
        QCOMPARE(Item(page, "RPLAFPTotal", end) != nullptr, last);
        QCOMPARE(Text(page, "RPPageNumber"), QString::number(p + 1));
        QCOMPARE(Text(page, "RPPageCount"), QString::number(pages));
        // The header is on every page.
        QCOMPARE(Text(page, "RPLAEvent"), QStringLiteral("Coupe d'hiver"));
        // Row numbers run on: the first card row of page p is number 36 p + 1.
        const int number = p * 36 + 1;
        // For example, with 40 and 46 lines, page 1 starts at number 37, which both sides reach,
        // so both have a number in row first + 1. With 35 and 40 lines, only the Shadow side has
        // one there.
        QCOMPARE(Item(page, "RPLAFPNumber", first + 1) != nullptr, number <= fp);
        QCOMPARE(Item(page, "RPLASNumber", first + 1) != nullptr, number <= shadow);
        if (number <= shadow)
            QCOMPARE(Text(page, "RPLASNumber", first + 1), QStringLiteral("%1.").arg(number));
        if (last) {
            // The totals sum the lines' quantities rather than counting the lines.
            QCOMPARE(Text(page, "RPLAFPQuantity", end),
                     QString::number(deck.FreePeople.TotalQuantity()));
            QCOMPARE(Text(page, "RPLASQuantity", end),
                     QString::number(deck.Shadow.TotalQuantity()));
        }
    }
}

void DecklistSheetTest::idsMoveTheTitlesRight() {
    test::EditorFixture f;
    const TDeckList deck = SampleDeck(f.Catalogue(), 3, 3);
    for (const bool withId : {false, true}) {
        TSheetOptions options;
        options.PrintWithID = withId;
        const TDecklistSheet sheet(deck, options, TSheetFontNames{}, f.ProgramDir());
        const TSheetPage& page = sheet.Page(0);
        // With IDs, each title box starts 12 mm further right and is 12 mm narrower (73.819 to
        // 61.819), so its right edge stays put. The ID items exist only in this case.
        const double shift = withId ? 12.0 : 0.0;
        const double width = withId ? 61.819 : 73.819;
        const struct {
            const char* title;
            int row;
            double left;
        } titles[] = {{"RPLARingBearer", -1, 6.615},
                      {"RPLAOneRing", -1, 6.615},
                      {"RPLASite4", -1, 95.515},
                      {"RPLAFPTitle", 1, 7.938},
                      {"RPLASTitle", 1, 95.515}};
        for (const auto& t : titles) {
            const TSheetItem* title = Item(page, t.title, t.row);
            QVERIFY2(title, t.title);
            // The left edge is the margin plus the title's own offset plus the shift; for example,
            // the ring-bearer's title with IDs starts at kSheetMargin + 18.615.
            QCOMPARE(title->Box.left(), kSheetMargin + t.left + shift);
            QCOMPARE(title->Box.width(), width);
        }
        // Three Free Peoples lines give three ID items, and the fourth site slot gives one.
        QCOMPARE(CountNamed(sheet, "RPLAFPTitleID"), withId ? 3 : 0);
        QCOMPARE(CountNamed(sheet, "RPLASite4ID"), withId ? 1 : 0);
        if (withId) {
            QCOMPARE(Text(page, "RPLARingBearerID"), QStringLiteral("1R290"));
            // Row 2 is the second Shadow line, which SampleDeck filled with ShadowCards(1).
            QCOMPARE(Item(page, "RPLASTitleID", 2)->Box.left(), kSheetMargin + 96.044);
            QCOMPARE(Text(page, "RPLASTitleID", 2),
                     FromModel(f.Catalogue().ShadowCards(1)->CollectorInfo));
        }
    }
}

// Each entry gives a fixed caption's name and row with its expected text in French and in English;
// all are checked in both card languages.
void DecklistSheetTest::fixedLabelsAndTitlesFollowTheCardLanguage() {
    test::EditorFixture f;
    const TDeckList deck = SampleDeck(f.Catalogue(), 1, 1);
    const struct {
        const char* name;
        int row;
        const char* french;
        const char* english;
    } labels[] = {
        {"RPLAFixedEvent", -1, "Tournoi", "Event"},
        {"RPLAFixedDate", -1, "Date", "Date"},
        {"RPLAFixedPlayer", -1, "Nom du joueur", "Player Name"},
        {"RPLAFixedDeck", -1, "Titre du paquet", "Deck Title"},
        {"RPLAFixedQtyRing", -1, "Nb", "Qty"},
        {"RPLAFixedQtySite", -1, "Nb", "Qty"},
        {"RPLAFixedTitleRing", -1, "Titre, Sous-titre", "Title, Subtitle"},
        {"RPLAFixedTitleSite", -1, "Titre, Sous-titre", "Title, Subtitle"},
        {"RPLAFixedSubTitleRB", -1, "Porteur de l'Anneau", "Ring-bearer"},
        {"RPLAFixedSubTitleSite", -1, "Paquet d'aventure", "Adventure Deck"},
        {"RPLAFPDrawDeck", 0, "Pioche (Peuples Libres)", "Draw Deck (Free Peoples)"},
        {"RPLASDrawDeck", 0, "Pioche (Ombre)", "Draw Deck (Shadow)"},
        {"RPLAPub1", -1, "Imprimé avec Tallowmere", "Printed using Tallowmere"},
        {"RPLAFPTotal", 37, "TOTAL", "TOTAL"},
        {"RPLAPage", -1, "Page", "Page"},
    };
    for (const bool french : {true, false}) {
        TSheetOptions options;
        options.French = french;
        // A fixed format, so the date check does not depend on the user's locale.
        options.DateFormat = QStringLiteral("yyyy-MM-dd");
        const TDecklistSheet sheet(deck, options, TSheetFontNames{}, f.ProgramDir());
        const TSheetPage& page = sheet.Page(0);
        for (const auto& l : labels)
            QCOMPARE(Text(page, l.name, l.row), QString::fromUtf8(french ? l.french : l.english));
        QCOMPARE(Text(page, "RPLAPub2"), SheetHomePage(french));
        // Proves that the home page item really changes with the language, so the comparison above
        // does not hold by chance.
        QVERIFY(SheetHomePage(true) != SheetHomePage(false));
        // Card titles in the card language, unique ones with the bullet; general information as
        // the deck holds it, the date in the short date format.
        QCOMPARE(Text(page, "RPLARingBearer"),
                 FromModel(DisplayTitle(*deck.RingBearer, french, true)));
        // A unique card's title begins with the bullet.
        QVERIFY(Text(page, "RPLARingBearer").startsWith(QStringLiteral("• ")));
        QCOMPARE(Text(page, "RPLASite1"), FromModel(DisplayTitle(*deck.GetSite(1), french, true)));
        QCOMPARE(Text(page, "RPLAFPTitle", 1),
                 FromModel(DisplayTitle(*deck.FreePeople.Items(0).Card, french, true)));
        QCOMPARE(Text(page, "RPLAPlayerName"), QStringLiteral("Frédéric"));
        QCOMPARE(Text(page, "RPLADeckTitle"), QStringLiteral("Communauté"));
        QCOMPARE(Text(page, "RPLADate"), QStringLiteral("2024-03-02"));
    }
}

// A font wider than the designed one: labels shrink into their boxes, values shrink to a
// readable size and only then lose their end.
void DecklistSheetTest::textsFitTheirBoxesWithAWideFont() {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        QSKIP("DejaVu Sans (fonts-dejavu-core) is not installed");
    test::EditorFixture f;
    TDeckList deck = SampleDeck(f.Catalogue(), 3, 3);
    // Sixty W's are wide enough to overflow the player name box in any font.
    deck.PlayerName = std::string(60, 'W');
    TSheetFontNames fonts;
    fonts.FixedTitle = "DejaVu Sans";
    fonts.CardTitle = "DejaVu Sans";
    fonts.MiscTitle = "DejaVu Sans";
    // A tiny image is used only as a paint device for font metrics. Its dots per metre are set so
    // it reports 300 dpi (300 / 0.0254, about 11811 dots per metre).
    QImage device(8, 8, QImage::Format_RGB32);
    const double dpi = 300.0;
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    for (const bool french : {true, false}) {
        TSheetOptions options;
        options.French = french;
        const TDecklistSheet sheet(deck, options, fonts, f.ProgramDir());
        int shrunkLabels = 0;
        for (const TSheetItem& item : sheet.Page(0).Items) {
            // Only single-line, non-empty text items are fitted; word-wrapped text and non-text
            // items are skipped.
            if (item.Kind != TSheetItemKind::Text || item.WordWrap || item.Text.isEmpty())
                continue;
            // Box width in millimetres to device pixels at 300 dpi; for example, a 25.4 mm box is
            // 300 pixels.
            const double width = item.Box.width() * dpi / 25.4;
            const TFittedText fitted = FitSheetText(sheet, item, width, &device);
            const double painted =
                QFontMetricsF(fitted.Font, &device).horizontalAdvance(fitted.Text);
            // Half a pixel is allowed for rounding in the metrics.
            QVERIFY2(painted <= width + 0.5, qPrintable(item.Name + ": " + fitted.Text));
            // Labels (not FitToBox) keep their whole text and may only shrink. Values shrink no
            // lower than kSmallestDataPoints, or their own size if that is smaller, and are then
            // cut.
            if (!item.FitToBox) {
                QCOMPARE(fitted.Text, item.Text);
                shrunkLabels += fitted.Font.pointSizeF() < item.Points ? 1 : 0;
            } else {
                QVERIFY2(fitted.Font.pointSizeF() >= std::min(item.Points, kSmallestDataPoints),
                         qPrintable(item.Name));
            }
            if (item.Name == QLatin1String("RPLAPlayerName")) {
                // The long player name reaches that floor and ends with an ellipsis.
                QCOMPARE(fitted.Font.pointSizeF(), kSmallestDataPoints);
                QVERIFY(fitted.Text.endsWith(QChar(0x2026)));
            }
        }
        // Proves that the wide font did make at least one label shrink, so the fitting path above
        // was taken.
        QVERIFY(shrunkLabels > 0); // the wide font did overflow some labels
    }
}

// Captions side by side print at one size, each whole in its box: "Porteur de l'Anneau" as
// large as "Paquet d'aventure", the two draw decks' heads alike whatever the font.
void DecklistSheetTest::captionsOfARowPrintAtOneSize() {
    test::EditorFixture f;
    const TDeckList deck = SampleDeck(f.Catalogue(), 3, 3);
    QImage device(8, 8, QImage::Format_RGB32);
    const double dpi = 300.0;
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    // The empty family means the sheet's default fonts. DejaVu Sans is added only when installed,
    // so elsewhere the test runs with the defaults alone.
    QStringList families{QString()};
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        families << QStringLiteral("DejaVu Sans");
    for (const QString& family : families) {
        TSheetFontNames fonts;
        if (!family.isEmpty())
            fonts.FixedTitle = family.toStdString();
        for (const bool french : {true, false}) {
            TSheetOptions options;
            options.French = french;
            const TDecklistSheet sheet(deck, options, fonts, f.ProgramDir());
            std::map<QString, const TSheetItem*> byName;
            // The map keeps the last item of each name. In rowOf, operator[] inserts nullptr for
            // an unknown name, which then reads as row 0.
            for (const TSheetItem& item : sheet.Page(0).Items)
                byName[item.Name] = &item;
            const auto rowOf = [&](const char* name) {
                const TSheetItem* item = byName[QString::fromLatin1(name)];
                return item ? item->CaptionRow : 0;
            };
            const QString context = family + (french ? " fr" : " en");
            // Captions of one role share a row.
            QVERIFY(rowOf("RPLAFixedSubTitleRB") != 0);
            QCOMPARE(rowOf("RPLAFixedSubTitleRB"), rowOf("RPLAFixedSubTitleSite"));
            QVERIFY(rowOf("RPLAFPDrawDeck") != 0);
            QCOMPARE(rowOf("RPLAFPDrawDeck"), rowOf("RPLASDrawDeck"));
            // Each caption is checked at the size its row shares on page 0 and must fit its box at
            // that size. The ring-bearer caption and the Shadow head must also keep at least 80 %
            // of their own size; for example, a 10-point caption may not go below 8 points.
            for (const TSheetItem& item : sheet.Page(0).Items) {
                if (item.CaptionRow == 0)
                    continue;
                const double points = CaptionRowPoints(sheet, 0, item.CaptionRow, &device);
                QFont font(sheet.Family(item.Font));
                font.setPointSizeF(points);
                font.setBold(item.Bold);
                font.setItalic(item.Italic);
                QVERIFY2(QFontMetricsF(font, &device).horizontalAdvance(item.Text) <=
                             item.Box.width() * dpi / 25.4 + 0.5,
                         qPrintable(context + ": " + item.Name));
                // Neither the ring-bearer's caption nor a draw deck's head is squeezed to a few
                // points beside its neighbours.
                if (item.Name == QLatin1String("RPLAFixedSubTitleRB") ||
                    item.Name == QLatin1String("RPLASDrawDeck"))
                    QVERIFY2(points >= 0.8 * item.Points, qPrintable(context + ": " + item.Name));
            }
        }
    }
}

void DecklistSheetTest::datesNameTheMonthInTheCardLanguage() {
    test::EditorFixture f;
    const TDeckList deck = SampleDeck(f.Catalogue(), 1, 1);
    for (const bool french : {true, false}) {
        TSheetOptions options;
        options.French = french;
        // Full day and month names. The expected words follow the card language, while init keeps
        // the interface French in both rounds.
        options.DateFormat = QStringLiteral("dddd d MMMM yyyy");
        const TDecklistSheet sheet(deck, options, TSheetFontNames{}, f.ProgramDir());
        QCOMPARE(Text(sheet.Page(0), "RPLADate"), french ? QStringLiteral("samedi 2 mars 2024")
                                                         : QStringLiteral("Saturday 2 March 2024"));
    }
}

void DecklistSheetTest::fontsOfTheThreeGroupsAndTheirFallback() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"Liberation Sans", "Liberation Serif"}) {
        if (!installed.contains(QLatin1String(family)))
            QSKIP("the Liberation fonts (fonts-liberation2) are not installed");
    }
    test::EditorFixture f;
    TSheetFontNames fonts;
    fonts.FixedTitle = "liberation serif"; // installed, named in another letter case
    fonts.CardTitle = "Arial";             // its metric-compatible face
    fonts.MiscTitle = "No Such Font";      // the platform's sans-serif face
    const TDecklistSheet sheet(SampleDeck(f.Catalogue(), 1, 1), TSheetOptions{}, fonts,
                               f.ProgramDir());
    // The lookup ignores letter case and returns the installed family under its own spelling.
    QCOMPARE(sheet.Family(TSheetFont::FixedTitle), QStringLiteral("Liberation Serif"));
    QCOMPARE(sheet.Family(TSheetFont::CardTitle), QStringLiteral("Liberation Sans"));
    // The Designed and Publicity groups are not named in fonts, yet they resolve to these families
    // on a system with the Liberation fonts.
    QCOMPARE(sheet.Family(TSheetFont::Designed), QStringLiteral("Liberation Serif"));
    QCOMPARE(sheet.Family(TSheetFont::Publicity), QStringLiteral("Liberation Sans"));
    // An unknown name resolves to some installed family; which one depends on the platform.
    QVERIFY(installed.contains(sheet.Family(TSheetFont::MiscTitle)));
    QCOMPARE(ResolveSheetFontFamily(QStringLiteral("Times New Roman")),
             QStringLiteral("Liberation Serif"));

    const TSheetPage& page = sheet.Page(0);
    const struct {
        const char* name;
        int row;
        TSheetFont font;
        bool bold;
        bool italic;
        double points;
    } looks[] = {
        {"RPLAFixedEvent", -1, TSheetFont::FixedTitle, true, false, 11},
        {"RPLAFixedTitleSite", -1, TSheetFont::FixedTitle, true, false, 12},
        {"RPLAFixedSubTitleRB", -1, TSheetFont::FixedTitle, true, true, 10},
        {"RPLAFPDrawDeck", 0, TSheetFont::FixedTitle, true, true, 10},
        {"RPLASTotal", 37, TSheetFont::FixedTitle, true, false, 10},
        {"RPLASite1", -1, TSheetFont::CardTitle, false, false, 8},
        {"RPLAOneRing", -1, TSheetFont::CardTitle, false, false, 8},
        {"RPLAFPTitle", 1, TSheetFont::CardTitle, false, false, 8},
        {"RPLAEvent", -1, TSheetFont::MiscTitle, false, false, 10},
        {"RPLADate", -1, TSheetFont::MiscTitle, false, false, 10},
        {"RPLASite1QTY", -1, TSheetFont::Designed, true, false, 8},
        {"RPLAFPNumber", 1, TSheetFont::Designed, false, false, 8},
        {"RPPageNumber", -1, TSheetFont::Designed, false, false, 8},
        {"RPLAPub2", -1, TSheetFont::Publicity, false, false, 8},
    };
    // For each listed item, checks its font group, weight, slant and size in points.
    for (const auto& l : looks) {
        const TSheetItem* item = Item(page, l.name, l.row);
        QVERIFY2(item, l.name);
        QVERIFY2(item->Font == l.font, l.name);
        QCOMPARE(item->Bold, l.bold);
        QCOMPARE(item->Italic, l.italic);
        QCOMPARE(item->Points, l.points);
    }
}

// The header picture is read from a file beside the program, chosen by card language.
void DecklistSheetTest::headerPictureByLanguageOrNone() {
    test::EditorFixture f;
    const TDeckList deck = SampleDeck(f.Catalogue(), 2, 2);
    TSheetOptions french;
    TSheetOptions english;
    english.French = false;

    // No picture beside the program: the sheet prints without it.
    const TDecklistSheet bare(deck, french, TSheetFontNames{}, f.ProgramDir());
    // With no file, the picture is null and the PDF holds no image object.
    QVERIFY(bare.HeaderPicture().isNull());
    const QByteArray barePdf = SheetPdf(bare);
    QVERIFY(barePdf.startsWith("%PDF"));
    QVERIFY(!barePdf.contains("/Subtype /Image"));

    // The French sheet reads headervf.jpg and the English one headervo.jpg. The two colours show
    // which file each sheet loaded.
    WriteHeaderPicture(f.ProgramDir() + "headervf.jpg", Qt::red);
    WriteHeaderPicture(f.ProgramDir() + "headervo.jpg", Qt::blue);
    const TDecklistSheet fr(deck, french, TSheetFontNames{}, f.ProgramDir());
    const TDecklistSheet en(deck, english, TSheetFontNames{}, f.ProgramDir());
    // A channel above 200 rather than an exact value, since JPEG changes colours slightly.
    QVERIFY(fr.HeaderPicture().pixelColor(10, 10).red() > 200);
    QVERIFY(en.HeaderPicture().pixelColor(10, 10).blue() > 200);
    QVERIFY(SheetPdf(fr).contains("/Subtype /Image"));

    // A file that is no picture counts as none.
    WriteBytes(f.ProgramDir() + "headervf.jpg", "not a picture");
    QVERIFY(
        TDecklistSheet(deck, french, TSheetFontNames{}, f.ProgramDir()).HeaderPicture().isNull());
}

void DecklistSheetTest::pdfHoldsTheTextsAtTheirPlaces() {
    test::EditorFixture f;
    const TDeckList deck = SampleDeck(f.Catalogue(), 35, 40);
    const TDecklistSheet sheet(deck, TSheetOptions{}, TSheetFontNames{}, f.ProgramDir());
    const std::string pdf = f.ProgramDir() + "sheet.pdf";
    SaveSheetPdf(sheet, pdf);
    const auto words = PdfWords(FromNativePath(pdf));
    if (!words)
        QSKIP("pdftotext (poppler-utils) is not installed");

    int pages = 0;
    for (const auto& w : *words)
        pages = std::max(pages, w.page);
    QCOMPARE(pages, 2);
    const double tolerance = Points(1.0);

    // A fixed label of the header at its place on both pages.
    const auto event = WordsNamed(*words, "Tournoi");
    QCOMPARE(event.size(), std::size_t{2});
    for (const auto& w : event) {
        // Each word must lie within 1 mm of its expected place.
        QVERIFY(std::abs(w.xMin - Points(kSheetMargin + 79.375)) < tolerance);
        QVERIFY(std::abs(w.yMin - Points(kSheetMargin + 5.027)) < tolerance);
    }
    // Page 1 ends with the page end mark, page 2 with the totals.
    const auto next = WordsNamed(*words, ".../...");
    QCOMPARE(next.size(), std::size_t{1});
    QCOMPARE(next[0].page, 1);
    QVERIFY(std::abs(next[0].xMin - Points(kSheetMargin + 170.127)) < tolerance);
    // Row r's top lies 86 + r × 4.5 mm past the margin; for row 37 that is 252.5 mm.
    QVERIFY(std::abs(next[0].yMin - Points(kSheetMargin + 86 + 37 * 4.5)) < tolerance);
    const auto totals = WordsNamed(*words, "TOTAL");
    QCOMPARE(totals.size(), std::size_t{2});
    for (const auto& w : totals)
        QCOMPARE(w.page, 2);
    // Row 37 is the first card row of page 2, on the Shadow side only, its number set right.
    const auto number = WordsNamed(*words, "37.");
    QCOMPARE(number.size(), std::size_t{1});
    QCOMPARE(number[0].page, 2);
    // The number is set right: its right edge is at 90.752 + 4.233 mm. Its top is one row plus 0.5
    // mm below the 86 mm line.
    QVERIFY(std::abs(number[0].xMax - Points(kSheetMargin + 90.752 + 4.233)) < tolerance);
    QVERIFY(std::abs(number[0].yMin - Points(kSheetMargin + 86 + 4.5 + 0.5)) < tolerance);
    // Page 1 holds the 35 Free Peoples lines and the first 36 Shadow lines.
    QCOMPARE(WordsNamed(*words, "35.").size(), std::size_t{2});
    QCOMPARE(WordsNamed(*words, "36.").size(), std::size_t{1});
    // The page numbers of the footer.
    int pageCountWords = 0;
    for (const auto& w : *words) {
        // The footer's page count is told apart from other "2" words by its x position; it is
        // expected once per page.
        if (w.text == "2" && std::abs(w.xMin - Points(kSheetMargin + 17.463)) < tolerance)
            ++pageCountWords;
    }
    QCOMPARE(pageCountWords, 2);
}

// Saving replaces the old file with a PDF. A save into a missing folder throws TmError, writes no
// file and leaves no .tmp file in the fixture's folder.
void DecklistSheetTest::pdfIsWrittenAtomically() {
    test::EditorFixture f;
    const TDecklistSheet sheet(SampleDeck(f.Catalogue(), 1, 1), TSheetOptions{}, TSheetFontNames{},
                               f.ProgramDir());
    const std::string pdf = f.ProgramDir() + "sheet.pdf";
    WriteBytes(pdf, "old");
    SaveSheetPdf(sheet, pdf);
    QVERIFY(ReadBytes(pdf).rfind("%PDF", 0) == 0);

    const std::string missing = f.ProgramDir() + "no/such/folder/sheet.pdf";
    QVERIFY_THROWS_EXCEPTION(TmError, SaveSheetPdf(sheet, missing));
    QVERIFY(!std::filesystem::exists(missing));
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.Path()))
        QVERIFY2(entry.path().extension() != ".tmp", entry.path().c_str());
}

void DecklistSheetTest::printActionOpensThePreview() {
    WindowFixture w;
    w.Open(SampleDeck(w.f.Catalogue(), 12, 40));
    // English cards with a French interface, so labels and window captions should differ in
    // language.
    w.window.Language().SetCardFrench(false);
    TfmPrintPreview* preview = w.Print();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(preview->isModal());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Aperçu avant impression"));
    // The card language picks the sheet's labels; the interface stays French.
    QCOMPARE(Text(preview->Sheet().Page(0), "RPLAFixedEvent"), QStringLiteral("Event"));
    // The event date in the user's short date format, with the whole year.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QCOMPARE(Text(preview->Sheet().Page(0), "RPLADate"),
             QLocale().toString(QDate(2024, 3, 2), format));
    QCOMPARE(preview->findChild<QToolButton*>("SBFirst")->toolTip(),
             QStringLiteral("Aller à la première page"));
    QCOMPARE(preview->PageCount(), 2);
    // Lets the preview paint before the screenshot.
    QTest::qWait(20);
    Screenshot(preview, QStringLiteral("print-preview-fr.png"));

    auto* status = preview->findChild<QStatusBar*>("SBMain");
    QCOMPARE(status->currentMessage(), QStringLiteral("Page 1 sur 2"));
    // Ctrl+End goes to the last page, and the status bar follows.
    QTest::keyClick(preview, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(preview->CurrentPage(), 2);
    QCOMPARE(status->currentMessage(), QStringLiteral("Page 2 sur 2"));
    QTest::mouseClick(preview->findChild<QToolButton*>("SBPrior"), Qt::LeftButton);
    QCOMPARE(preview->CurrentPage(), 1);
    // Prior on the first page stays on page 1.
    QTest::mouseClick(preview->findChild<QToolButton*>("SBPrior"), Qt::LeftButton);
    QCOMPARE(preview->CurrentPage(), 1);
    // Ctrl+PageDown goes to the next page.
    QTest::keyClick(preview, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(preview->CurrentPage(), 2);

    // Opened at 100 %; the zoom buttons and the list follow each other.
    auto* zoom100 = preview->findChild<QToolButton*>("SBZoom100Percent");
    auto* zoomWidth = preview->findChild<QToolButton*>("SBZoomWidth");
    auto* list = preview->findChild<QComboBox*>("CBZoomValue");
    QVERIFY(zoom100->isChecked());
    QCOMPARE(list->currentText(), QStringLiteral("100 %"));
    QTest::mouseClick(zoomWidth, Qt::LeftButton);
    QVERIFY(zoomWidth->isChecked());
    QVERIFY(!zoom100->isChecked());
    // Zooming to width matches no list value, so the list shows no selection.
    QCOMPARE(list->currentIndex(), -1);
    // The activated signal is emitted directly, as a user's choice would emit it. Choosing 50 %
    // unchecks both buttons, and choosing 100 % checks the 100 % button again.
    list->activated(list->findText(QStringLiteral("50 %")));
    QVERIFY(!zoomWidth->isChecked() && !zoom100->isChecked());
    list->activated(list->findText(QStringLiteral("100 %")));
    QVERIFY(zoom100->isChecked());
    // A screen reader reads the zoom shown as the list's text; every Tab stop has a name.
    QAccessibleTextInterface* zoomText =
        QAccessible::queryAccessibleInterface(list)->textInterface();
    QVERIFY(zoomText);
    QCOMPARE(zoomText->text(0, zoomText->characterCount()), QStringLiteral("100 %"));
    // Every visible child that takes Tab focus must have an accessible name; a failure reports the
    // class name.
    for (QWidget* control : preview->findChildren<QWidget*>())
        if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
            QVERIFY2(
                !QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                control->metaObject()->className());

    QTest::mouseClick(preview->findChild<QToolButton*>("SBClose"), Qt::LeftButton);
    // Waits until the closed preview is gone from the main window's children.
    QTRY_VERIFY(!w.window.findChild<TfmPrintPreview*>());

    // In English the preview speaks English.
    SetInterfaceLanguage(kLanguageEnglish);
    preview = w.Print();
    QCOMPARE(preview->windowTitle(), QStringLiteral("Print preview"));
    QCOMPARE(preview->findChild<QToolButton*>("SBSavePdf")->text(), QStringLiteral("Save as PDF"));
    QCOMPARE(preview->findChild<QStatusBar*>("SBMain")->currentMessage(),
             QStringLiteral("Page 1 of 2"));
    QTest::qWait(20);
    Screenshot(preview, QStringLiteral("print-preview-en.png"));
    preview->close();
}

void DecklistSheetTest::previewSavesThePdf() {
    WindowFixture w;
    w.Open(SampleDeck(w.f.Catalogue(), 5, 5), "winter.tmd");
    TfmPrintPreview* preview = w.Print();
    QVERIFY(preview);
    auto* save = preview->findChild<QToolButton*>("SBSavePdf");

    // The dialog proposes the PDF beside the deck; the file lands where the user says.
    std::optional<TFileDialogRequest> asked;
    const QString target = FromNativePath(w.f.ProgramDir() + "sheets.pdf");
    // The hook stands in for the file dialog: it records the request and answers with target.
    SetFileDialogHook([&](const TFileDialogRequest& request) -> std::optional<QString> {
        asked = request;
        return target;
    });
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(asked && asked->Save);
    // The proposed file is the deck's name with .pdf, in the deck's folder.
    QCOMPARE(asked->InitialPath, FromNativePath(w.f.ProgramDir() + "winter.pdf"));
    QCOMPARE(asked->Title, QStringLiteral("Enregistrer en PDF"));
    QVERIFY(asked->Filter.contains(QStringLiteral("*.pdf")));
    const std::string bytes = ReadBytes(ToNativePath(target));
    QVERIFY(bytes.rfind("%PDF", 0) == 0);
    // Five lines per side fit on one page.
    QVERIFY(bytes.find("/Count 1") != std::string::npos);

    // Cancelled: nothing written.
    std::filesystem::remove(ToNativePath(target));
    // Answering with an empty optional counts as cancelling.
    SetFileDialogHook([](const TFileDialogRequest&) { return std::optional<QString>(); });
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(!std::filesystem::exists(ToNativePath(target)));

    // A folder that does not exist: the error is shown and no file appears.
    const QString bad = FromNativePath(w.f.ProgramDir() + "missing/sheet.pdf");
    // A folder that does not exist must give one critical message box and no file.
    SetFileDialogHook([&](const TFileDialogRequest&) { return std::optional<QString>(bad); });
    test::MessageBoxWatcher boxes;
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    QVERIFY(!std::filesystem::exists(ToNativePath(bad)));
    preview->close();
}

void DecklistSheetTest::previewPrintsThroughThePrintDialog() {
    WindowFixture w;
    w.Open(SampleDeck(w.f.Catalogue(), 40, 5));
    TfmPrintPreview* preview = w.Print();
    QVERIFY(preview);
    // The printer prints to a PDF file: the dialog, answered OK, keeps that choice.
    const QString target = FromNativePath(w.f.ProgramDir() + "printed.pdf");
    // The printer writes a PDF file, so the printed result can be read back.
    preview->Printer().setOutputFormat(QPrinter::PdfFormat);
    preview->Printer().setOutputFileName(target);
    bool answered = false;
    // The print dialog runs modally inside the click. This timer fires in its event loop after 50
    // ms and accepts it, and answered shows that a dialog was up.
    QTimer::singleShot(50, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answered = true;
            dialog->accept();
        }
    });
    QTest::mouseClick(preview->findChild<QToolButton*>("SBPrint"), Qt::LeftButton);
    QVERIFY(answered);
    const std::string bytes = ReadBytes(ToNativePath(target));
    QVERIFY(bytes.rfind("%PDF", 0) == 0);
    // Forty Free Peoples lines need two pages.
    QVERIFY(bytes.find("/Count 2") != std::string::npos);
    // Printed from the paper's corner, as the PDF of the sheet is.
    if (const auto words = PdfWords(target)) {
        const auto event = WordsNamed(*words, "Tournoi");
        QVERIFY(!event.empty());
        QVERIFY(std::abs(event[0].xMin - Points(kSheetMargin + 79.375)) < Points(1.0));
        QVERIFY(std::abs(event[0].yMin - Points(kSheetMargin + 5.027)) < Points(1.0));
    }
    // Printing over, the window closes again with its Close button.
    QVERIFY(preview->findChild<QToolButton*>("SBClose")->isVisible());
    QVERIFY(!preview->findChild<QToolButton*>("SBCancel")->isVisible());
    preview->close();
}

// The zoom list is named by its label, without the keyboard letter's mark; the page is a
// picture named by the page in view, in the interface language.
void DecklistSheetTest::previewNamesItsZoomListAndPageForAScreenReader() {
    WindowFixture w;
    w.Open(SampleDeck(w.f.Catalogue(), 12, 40));
    // The preview is opened anew in each interface language.
    for (const bool french : {true, false}) {
        SetInterfaceLanguage(french ? kLanguageFrench : kLanguageEnglish);
        TfmPrintPreview* preview = w.Print();
        QVERIFY(preview);
        auto* list = preview->findChild<QComboBox*>("CBZoomValue");
        auto* label = preview->findChild<QLabel*>("LAZoomValue");
        QVERIFY(list && label);
        QCOMPARE(label->buddy(), list);
        // The label's text comes from the language table, while the list's accessible name is
        // expected to read "Zoom :" in both rounds.
        QCOMPARE(label->text(), FromModel(LanguageText(kTextZoomLabel, french)));
        QAccessibleInterface* zoom = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(zoom->text(QAccessible::Name), QStringLiteral("Zoom :"));

        QAccessibleInterface* page = nullptr;
        // The last child with the Graphic role is taken as the page view.
        for (QWidget* child : preview->findChildren<QWidget*>()) {
            QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(child);
            if (candidate && candidate->role() == QAccessible::Graphic)
                page = candidate;
        }
        QVERIFY(page);
        const QString pageText = french ? QStringLiteral("Page %1 sur 2") : "Page %1 of 2";
        QCOMPARE(page->text(QAccessible::Name), pageText.arg(1));
        // The page view's name follows the page in view.
        preview->GoToPage(2);
        QCOMPARE(page->text(QAccessible::Name), pageText.arg(2));
        // A reader walking down from the window meets it.
        QAccessibleInterface* parent = page->parent();
        QVERIFY(parent && parent->indexOfChild(page) >= 0);
        preview->close();
        // Waits for the old preview to go, so the next round's Print does not find it instead of
        // the new one.
        QTRY_VERIFY(!w.window.findChild<TfmPrintPreview*>());
    }
}

// Creates the application object and runs every private slot, with init before each.
QTEST_MAIN(DecklistSheetTest)
#include "DecklistSheetTest.moc"
