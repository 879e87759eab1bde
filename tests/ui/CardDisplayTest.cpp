// The card display and card picture windows over the sample catalogue, driven as a user drives
// them: cards, sites and nothing shown, the erratum box, the copy menu's clipboard texts, both
// languages; then both windows installed in the editor, following its choices and keeping their
// settings in the INI. The picture window's own sizes are tried in PictureWindowTest.
#include "CardDisplay.h"

#include "AppLanguages.h"
#include "CardClipboard.h"
#include "CardDisplayFixture.h"
#include "CardDisplayTool.h"
#include "CardImageDisplay.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardLines.h"
#include "CardText.h"
#include "CardTextView.h"
#include "Codec.h"
#include "DrawDeckPage.h"
#include "EditorFixture.h"
#include "FacePicture.h"
#include "IniFile.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "ToolWindowSet.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <memory>

using namespace tallowmere;
using namespace tallowmere::test;

namespace {

// Each inline symbol picture sits in a document's text as this one character. The tests count
// pictures by counting it, and check that text read to a screen reader holds none of it.
const QChar kPicture(QChar::ObjectReplacementCharacter);

// Formats of the runs of a document: the text of each run with its weight, italic and size.
struct Run {
    QString text;
    bool bold;
    bool italic;
    // Truncated to int when collected, so a 10.5-point run counts as 10 in the heading check
    // below.
    int pointSize;
};

// Walks every block and, inside each, every fragment in document order, giving one Run per
// fragment. A fragment is a stretch of one character format, so a bold word between normal words
// gives three runs. A run counts as bold when its weight is at least QFont::Bold.
QList<Run> Runs(const QTextDocument& document) {
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            runs.append({fragment.text(), format.fontWeight() >= QFont::Bold, format.fontItalic(),
                         static_cast<int>(format.fontPointSize())});
        }
    }
    return runs;
}

// Joins lines as the clipboard is expected to hold them: every line, the last one included, ends
// with CRLF. For example, {"a", "b"} gives "a\r\nb\r\n", and no lines give an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

} // namespace

// A QtTest class whose private slots are the test cases. Each name_data slot fills the table that
// its namesake reads through QFETCH, and the namesake runs once per row.
class CardDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void cardFillsTheFace_data();
    void cardFillsTheFace();
    void faceValuesFollowTheCard_data();
    void faceValuesFollowTheCard();
    void markupBecomesStyledParagraphsWithSymbols_data();
    void markupBecomesStyledParagraphsWithSymbols();
    void errataFollowTheCheckBox();
    void missingFrenchTextsShowTheEnglishMarked_data();
    void missingFrenchTextsShowTheEnglishMarked();
    void sitesShowNumberAndCost_data();
    void sitesShowNumberAndCost();
    void sameCardIsNotDrawnAgainAndClearHidesTheFace();
    void copyMenuPutsTheCardOnTheClipboard_data();
    void copyMenuPutsTheCardOnTheClipboard();
    void copyMenuOpensFromTheKeyboard();
    void captionsFollowTheInterfaceLanguage();
    void installedInTheEditor();
    void installedSettingsComeBackFromTheIni();
    void opensWhollyOnItsScreen();
};

// Both rows show the same card with an English interface. That is why the quantity line reads
// "Available quantity" in each row, while the warning and erratum heads follow the card language
// picked by the first column.
void CardDisplayTest::cardFillsTheFace_data() {
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("gameTextStart");
    QTest::addColumn<QString>("errata");
    QTest::newRow("English") << false << QStringLiteral("• Gandalf\n  The Grey Wizard")
                             << QStringLiteral("Fellowship: Spot Gandalf")
                             << QStringLiteral("Available quantity : 2\nWarning\nThis card is "
                                               "restricted in Expanded tournaments.\nErratum\n");
    QTest::newRow("French") << true << QStringLiteral("• Gandalf\n  Le Magicien Gris")
                            << QStringLiteral("Compagnie : Repérez Gandalf")
                            << QStringLiteral("Available quantity : 2\nAttention\nCette carte est "
                                              "restreinte en tournoi Etendu.\nCorrection\n");
}

// 1R364: a unique companion with an erratum and a warning, owned twice.
void CardDisplayTest::cardFillsTheFace() {
    QFETCH(bool, french);
    QFETCH(QString, title);
    QFETCH(QString, gameTextStart);
    QFETCH(QString, errata);
    // The interface is English in both rows; only the card language changes with the row.
    DisplayFixture d(kLanguageEnglish, french);
    const TCardInfoItem* gandalf = d.f.Card("1R364");
    // Turned on before ShowCard, so the erratum box is filled and visible when the card is drawn.
    d.display->SetErratumShown(true);
    d.display->ShowCard(gandalf);

    QCOMPARE(d.display->CurrentCard(), gandalf);
    QVERIFY(d.Shows("PANormalCard"));
    QCOMPARE(d.Label("LACardTitle"), title);
    QCOMPARE(d.Label("LACardType"), FromModel(TypeLine(*gandalf, french)));
    // The cost is shown beside the Free Peoples twilight picture, and the Shadow twilight picture
    // stays hidden for this card.
    QCOMPARE(d.Label("LATwilight"), QStringLiteral("4"));
    QVERIFY(d.Shows("IMFPTwilight"));
    QVERIFY(!d.Shows("IMShadowTwilight"));
    QCOMPARE(d.Label("LAForce"), QStringLiteral("7"));
    QCOMPARE(d.Label("LAVitality"), QStringLiteral("4"));
    // Label gives an empty string for a hidden label, so this passes whether the minion-site
    // corner is hidden or blank.
    QCOMPARE(d.Label("LAMinionSite"), QString());
    QCOMPARE(d.Label("LACardID"), FromModel(gandalf->CollectorInfo));
    QVERIFY(d.Shows("IMCulture"));
    QVERIFY(d.GameText().startsWith(gameTextStart));
    // "the next [GAN] event cost [1] less": two pictures in the text.
    QCOMPARE(d.GameText().count(kPicture), 2);
    QVERIFY2(d.Errata().startsWith(errata), qPrintable(d.Errata()));
    Screenshot(*d.display, french ? "card-display-fr.png" : "card-display-en.png");

    // A screen reader reads the text as the user sees it, the symbols in words of the card's
    // language (the interface is English here).
    QAccessibleInterface* text =
        QAccessible::queryAccessibleInterface(d.Child<TCardTextView>("RVCardText"));
    QVERIFY(text && text->textInterface());
    // Reads the whole accessible text, from 0 to characterCount, the way a screen reader would
    // take it.
    const QString spoken = text->textInterface()->text(0, text->textInterface()->characterCount());
    QVERIFY2(spoken.startsWith(gameTextStart), qPrintable(spoken));
    QVERIFY2(spoken.contains(french ? QStringLiteral("culture Gandalf")
                                    : QStringLiteral("Gandalf culture")),
             qPrintable(spoken));
    QVERIFY2(
        spoken.contains(french ? QString::fromUtf8("crépuscule 1") : QStringLiteral("twilight 1")),
        qPrintable(spoken));
    QVERIFY(!spoken.contains(kPicture));
    // Besides its text, the view must carry an accessible name and report itself read-only.
    QVERIFY(!text->text(QAccessible::Name).isEmpty());
    QVERIFY(text->state().readOnly);
    QAccessibleInterface* errataText =
        QAccessible::queryAccessibleInterface(d.Child<TCardTextView>("RVErrata"));
    // A length of -1 reads to the end of the errata text.
    QVERIFY(errataText->textInterface()->text(0, -1).startsWith(errata));
}

// Each row holds a card ID, the four expected labels, the picture controls expected visible (in
// any order), and the face panel's colour as "#rrggbb". An empty expected label means hidden or
// blank, as Label returns.
void CardDisplayTest::faceValuesFollowTheCard_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("strength");
    QTest::addColumn<QString>("vitality");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("panel");
    // Cost "-": no cost at all; the One Ring's strength bonus alone is shown.
    QTest::newRow("One Ring") << "1R1"
                              << ""
                              << "+1"
                              << ""
                              << "" << QStringList{"IMForce"} << "#cd4424";
    // Side SPECIAL with an empty cost: no cost picture.
    QTest::newRow("One Ring of block 2") << "4R1"
                                         << ""
                                         << "+2"
                                         << ""
                                         << "" << QStringList{"IMForce"} << "#cd4424";
    QTest::newRow("Gollum, Shadow side")
        << "5R24"
        << "2"
        << "5"
        << "4"
        << "3"
        << QStringList{"IMShadowTwilight", "IMForce", "IMVitality", "IMMinionSite", "IMCulture"}
        << "#404143";
    QTest::newRow("Gollum, Free Peoples side")
        << "5R20"
        << "0"
        << "3"
        << "4"
        << "" << QStringList{"IMFPTwilight", "IMForce", "IMVitality", "IMSignetFrodo", "IMCulture"}
        << "#af8d88";
    QTest::newRow("resistance bonus")
        << "13U136"
        << "1"
        << ""
        << ""
        << "+2" << QStringList{"IMFPTwilight", "IMResistanceSignet", "IMCulture"} << "#454430";
    QTest::newRow("ring-bearer") << "1R290"
                                 << "0"
                                 << "3"
                                 << "4"
                                 << "10"
                                 << QStringList{"IMFPTwilight", "IMForce", "IMVitality",
                                                "IMRingSignet", "IMCulture"}
                                 << "#454430";
}

void CardDisplayTest::faceValuesFollowTheCard() {
    QFETCH(QString, id);
    QFETCH(QString, cost);
    QFETCH(QString, strength);
    QFETCH(QString, vitality);
    QFETCH(QString, corner);
    QFETCH(QStringList, pictures);
    QFETCH(QString, panel);
    DisplayFixture d;
    d.display->ShowCard(d.f.Card(id.toStdString()));
    QCOMPARE(d.Label("LATwilight"), cost);
    QCOMPARE(d.Label("LAForce"), strength);
    QCOMPARE(d.Label("LAVitality"), vitality);
    QCOMPARE(d.Label("LAMinionSite"), corner);
    // Collects which of a fixed set of face pictures are visible. Both lists are sorted before
    // comparing, so order does not matter, but a picture shown without being listed fails the row
    // just as a listed one that is missing does.
    QStringList shown;
    for (const char* name :
         {"IMFPTwilight", "IMShadowTwilight", "IMSiteNumber", "IMSiteTwilight", "IMForce",
          "IMVitality", "IMSignetAragorn", "IMSignetFrodo", "IMSignetGandalf", "IMSignetTheoden",
          "IMMinionSite", "IMRingSignet", "IMResistanceSignet", "IMCulture"}) {
        if (d.Shows(name)) {
            shown << QString::fromLatin1(name);
        }
    }
    std::sort(pictures.begin(), pictures.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, pictures);
    // QColor::name gives the colour as lowercase "#rrggbb", the form the rows use.
    QCOMPARE(d.Child<TColourPanel>("PANormalCard")->Colour().name(), panel);
}

// Each row holds the markup, the expected paragraphs joined by "|", and one letter per formatting
// run in document order. For example, "BN" means a bold run followed by a normal one.
void CardDisplayTest::markupBecomesStyledParagraphsWithSymbols_data() {
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<QString>("text"); // paragraphs separated by "|"
    QTest::addColumn<QString>(
        "styles"); // each run: N normal, B bold, H heading, I italic, P picture
    QTest::newRow("bold run") << QByteArray("Exert Gandalf[BOLD] to heal")
                              << "Exert Gandalf to heal"
                              << "BN";
    // [head] makes a heading paragraph, [br] ends it, and [QUOTE] and [COMMA] become the
    // characters seen in the expected text.
    QTest::newRow("heading and break")
        << QByteArray("Erratum[head][br]Read [QUOTE]it[QUOTE][COMMA] now.")
        << "Erratum|Read \"it\"; now."
        << "HN";
    QTest::newRow("italic, case ignored") << QByteArray("Lore[italic] here") << "Lore here"
                                          << "IN";
    QTest::newRow("symbols in the line")
        << QByteArray("Spot [GAN] to add [12].") << "Spot \xEF\xBF\xBC to add \xEF\xBF\xBC."
        << "NPNPN";
    // A symbol right after a break still ends the previous line.
    QTest::newRow("symbol after a break")
        << QByteArray("Cost[BR][1] less") << "Cost\xEF\xBF\xBC| less"
        << "NPN";
    QTest::newRow("two breaks make one paragraph") << QByteArray("A[BR][BR]B") << "A|B"
                                                   << "NN";
    // An unknown tag stays as written, CR and LF are dropped, and a bracket never closed is kept
    // as plain text.
    QTest::newRow("unknown tag and control bytes")
        << QByteArray("[Tengwar] ring\r\n[BOLD") << "[Tengwar] ring[BOLD"
        << "N";
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
}

void CardDisplayTest::markupBecomesStyledParagraphsWithSymbols() {
    QFETCH(QByteArray, markup);
    QFETCH(QString, text);
    QFETCH(QString, styles);
    TCardTextView view(nullptr);
    // The raw bytes are passed with their explicit size, so the empty row gives an empty view.
    view.RenderMarkup(std::string_view(markup.constData(), markup.size()), 0, false);
    QStringList paragraphs;
    // One entry per text block, that is per paragraph.
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        paragraphs << block.text();
    }
    QCOMPARE(paragraphs.join('|'), text);
    QString seen;
    for (const Run& run : Runs(*view.document())) {
        // The order of the checks matters. A picture is tested first, then a 10-point bold run
        // reads H before plain bold is tried, so a heading never reads B. Otherwise bold wins over
        // italic.
        if (run.text == kPicture) {
            seen += 'P';
        } else if (run.pointSize == 10 && run.bold) {
            seen += 'H';
        } else {
            seen += run.bold ? 'B' : run.italic ? 'I' : 'N';
        }
    }
    QCOMPARE(seen, styles);
}

// Each row holds the interface language, the card-language flag, the card's own French game text
// (empty for none), and the expected title and game text with newlines shown as "|".
void CardDisplayTest::missingFrenchTextsShowTheEnglishMarked_data() {
    QTest::addColumn<int>("interfaceLanguage");
    QTest::addColumn<bool>("french");
    QTest::addColumn<QByteArray>("frenchText");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("gameText");
    // With French cards but no French text, the English text follows a marker line written in the
    // interface language: "English text" here and "texte anglais" in the next row.
    QTest::newRow("English interface, French cards")
        << kLanguageEnglish << true << QByteArray() << "Aragorn\nHeir of the Realms"
        << "English text|Ranger.";
    QTest::newRow("French interface, French cards")
        << kLanguageFrench << true << QByteArray() << "Aragorn\nHeir of the Realms"
        << "texte anglais|Ranger.";
    // With English cards the English text is shown alone, whatever the interface.
    QTest::newRow("English cards")
        << kLanguageFrench << false << QByteArray() << "Aragorn\nHeir of the Realms"
        << "Ranger.";
    // A card with its own French title, subtitle and text shows those instead.
    QTest::newRow("a French text of its own")
        << kLanguageEnglish << true << QByteArray("Rôdeur.") << "Aragorn\nHéritier"
        << "Rôdeur.";
}

void CardDisplayTest::missingFrenchTextsShowTheEnglishMarked() {
    QFETCH(int, interfaceLanguage);
    QFETCH(bool, french);
    QFETCH(QByteArray, frenchText);
    QFETCH(QString, title);
    QFETCH(QString, gameText);
    DisplayFixture d(interfaceLanguage, french);
    // translated decides whether the French title fields and the French text field are filled.
    // Without them, the title falls back to the English one.
    const bool translated = !frenchText.isEmpty();
    // Built from a card line in memory rather than taken from the sample catalogue, so its French
    // fields are exactly those given here.
    TCardInfoItem card;
    card.ParseLine(test::CardLine({{0, "V1R52"},
                                   {6, "Aragorn"},
                                   {7, "Heir of the Realms"},
                                   {8, translated ? "Aragorn" : ""},
                                   {9, translated ? W("Héritier") : ""},
                                   {17, "FP"},
                                   {18, "COMPANION"},
                                   {20, "1"},
                                   {21, "Gondor"},
                                   {33, "Ranger."},
                                   {35, W(frenchText.toStdString())}}));
    d.display->ShowCard(&card);
    QCOMPARE(d.Label("LACardTitle"), title);
    // Newlines become "|" to match the row's notation.
    QCOMPARE(d.GameText().replace(QLatin1Char('\n'), QLatin1Char('|')), gameText);
}

void CardDisplayTest::errataFollowTheCheckBox() {
    DisplayFixture d;
    d.display->ShowCard(d.f.Card("1R89"));
    auto* box = d.Child<QCheckBox>("CBShowErratum");
    QVERIFY(!box->isChecked());
    // The display grows from 231 to 407 when the erratum box opens, and the last check shows it
    // returns to 231 when the box closes.
    QCOMPARE(d.display->height(), 231);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(d.display->ErratumShown());
    QCOMPARE(d.display->height(), 407);
    QVERIFY(d.Shows("RVErrata"));
    QVERIFY(d.Errata().startsWith("Available quantity : 3\nClarification\nBoth exertions"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(d.display->height(), 231);
    // Hidden errata are no Tab stop and do not tell a screen reader they are showing.
    QVERIFY(!d.Shows("RVErrata"));
    // Once hidden, the errata view reports itself invisible through accessibility.
    QVERIFY(QAccessible::queryAccessibleInterface(d.Child<QWidget>("RVErrata"))->state().invisible);
    // With the box unchecked, showing another card keeps the errata hidden.
    d.display->ShowCard(d.f.Card("1R364"));
    QVERIFY(!d.Shows("RVErrata"));
    // A card without erratum or warning shows the quantity line alone.
    box->setChecked(true);
    d.display->ShowCard(d.f.Card("1U316"));
    QCOMPARE(d.Errata(), QStringLiteral("Available quantity : 0"));
}

// Each row holds a site ID, its expected site number label, its twilight cost and the panel
// colour. The last row's site has a blank number label, although its number picture stays visible.
void CardDisplayTest::sitesShowNumberAndCost_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("panel");
    QTest::newRow("block 1") << "1U319"
                             << "1"
                             << "0"
                             << "#b9ab8b";
    QTest::newRow("block 2, site 5") << "5U117"
                                     << "5T"
                                     << "5"
                                     << "#b9ab8b";
    QTest::newRow("block 2, site 6") << "5U118"
                                     << "6T"
                                     << "6"
                                     << "#a7a8a2";
    QTest::newRow("block 3, site 3") << "7U336"
                                     << "3K"
                                     << "2"
                                     << "#a7a8a2";
    QTest::newRow("block 4: no number") << "11U235"
                                        << ""
                                        << "9"
                                        << "#b9ab8b";
}

void CardDisplayTest::sitesShowNumberAndCost() {
    QFETCH(QString, id);
    QFETCH(QString, number);
    QFETCH(QString, cost);
    QFETCH(QString, panel);
    DisplayFixture d;
    // A card is drawn first, so any character field that ShowSite left behind would still be
    // visible and fail the checks below.
    d.display->ShowCard(d.f.Card("1R364"));
    const TCardInfoItem* site = d.f.Card(id.toStdString());
    d.display->ShowSite(site);
    QVERIFY(d.Shows("IMSiteNumber"));
    QVERIFY(d.Shows("IMSiteTwilight"));
    QCOMPARE(d.Label("LASiteNumber"), number);
    QCOMPARE(d.Label("LASiteTwilight"), cost);
    // For a site, its title goes into the type label and the title label stays blank.
    QCOMPARE(d.Label("LACardType"), FromModel(site->TitleVO));
    QCOMPARE(d.Label("LACardTitle"), QString());
    // What the card before left is gone.
    for (const char* name : {"IMFPTwilight", "IMCulture", "IMForce", "IMVitality"}) {
        QVERIFY2(!d.Shows(name), name);
    }
    QCOMPARE(d.Label("LAForce"), QString());
    QCOMPARE(d.Child<TColourPanel>("PANormalCard")->Colour().name(), panel);
    QVERIFY(!d.GameText().isEmpty());
    if (id == "5U117") {
        Screenshot(*d.display, "card-display-site.png");
    }
}

void CardDisplayTest::sameCardIsNotDrawnAgainAndClearHidesTheFace() {
    DisplayFixture d;
    const TCardInfoItem* gandalf = d.f.Card("1R364");
    d.display->ShowCard(gandalf);
    // The spy is attached after the first draw, so it counts only what the second ShowCard of the
    // same card changes in the text document.
    QSignalSpy redrawn(d.Child<TCardTextView>("RVCardText")->document(),
                       &QTextDocument::contentsChanged);
    d.display->ShowCard(gandalf);
    QCOMPARE(redrawn.count(), 0);

    // Clearing drops the current card and hides both the face and the errata.
    d.display->ClearCard();
    QCOMPARE(d.display->CurrentCard(), nullptr);
    QVERIFY(!d.Shows("PANormalCard"));
    QVERIFY(!d.Shows("RVErrata"));
    // After a clear the same card shows again.
    d.display->ShowCard(gandalf);
    QVERIFY(d.Shows("PANormalCard"));
    // ShowCard with nullptr hides the face just as ClearCard does.
    d.display->ShowCard(nullptr);
    QVERIFY(!d.Shows("PANormalCard"));

    // Cards chosen while the window is hidden are drawn when it shows.
    d.display->hide();
    d.display->ShowCard(d.f.Card("1R89"));
    d.display->show();
    QCOMPARE(d.Label("LACardTitle"), QStringLiteral("• Aragorn\n  Ranger of the North"));
}

// One row per copy-menu item and card language, ten rows in all. The copy kind is stored as an int
// and cast back to TCardCopy in the test.
void CardDisplayTest::copyMenuPutsTheCardOnTheClipboard_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("kind");
    for (bool french : {false, true}) {
        const char* language = french ? "French" : "English";
        const auto row = [&](const char* item, TCardCopy kind) {
            QTest::addRow("%s, %s", item, language) << item << french << static_cast<int>(kind);
        };
        row("MIPlainIDTitle", TCardCopy::PlainIDTitle);
        row("MIPlainSpoiler", TCardCopy::PlainSpoiler);
        row("MIBBCodeCard", TCardCopy::BBCodeCard);
        row("MIBBCodeICard", TCardCopy::BBCodeICard);
        row("MIBBCodeSpoiler", TCardCopy::BBCodeSpoiler);
    }
}

void CardDisplayTest::copyMenuPutsTheCardOnTheClipboard() {
    QFETCH(QString, item);
    QFETCH(bool, french);
    QFETCH(int, kind);
    DisplayFixture d(kLanguageEnglish, french);
    const TCardInfoItem& gandalf = *d.f.Card("1R364");
    d.display->ShowCard(&gandalf);
    // Emptied first, so text left by an earlier row cannot satisfy the comparison at the end.
    QGuiApplication::clipboard()->clear();

    auto* button = d.Child<QToolButton>("SBExportSpoiler");
    QTest::mouseClick(button, Qt::LeftButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("PMExport"));
    // The menu opens at the button's left edge, one pixel below its bottom.
    QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height() + 1)));
    // The two headings are captions, not commands.
    QVERIFY(!menu->findChild<QAction*>("MIPlainSeparator")->isEnabled());
    QVERIFY(!menu->findChild<QAction*>("MIBBCodeSeparator")->isEnabled());
    if (item == "MIPlainIDTitle" && !french) {
        Screenshot(*menu, "card-display-menu.png");
    }
    QAction* action = menu->findChild<QAction*>(item);
    QVERIFY(action);
    // Clicks the centre of the item's rectangle inside the menu, as a user would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());

    // The expected lines are built with the same text functions the copy kinds stand for, in the
    // row's card language, then joined with CRLF by Lines.
    std::vector<std::string> lines;
    switch (static_cast<TCardCopy>(kind)) {
    case TCardCopy::PlainIDTitle:
        lines = {gandalf.ID + " " + DisplayTitle(gandalf, french, true)};
        break;
    case TCardCopy::PlainSpoiler:
        // The plain spoiler starts with the culture's name line, and WriteSpoiler appends the rest
        // after it.
        lines = {CultureName(gandalf.Culture, french)};
        WriteSpoiler(gandalf, lines, french);
        break;
    case TCardCopy::BBCodeCard:
        lines = {"[card]1R364[/card] " + DisplayTitle(gandalf, french, true)};
        break;
    case TCardCopy::BBCodeICard:
        lines = {"[icard]1R364[/icard]"};
        break;
    case TCardCopy::BBCodeSpoiler:
        WriteBBCodeSpoiler(gandalf, lines, french);
        break;
    }
    // ToModel turns the clipboard's text back into a model string, so it compares with the
    // expected lines byte for byte.
    QCOMPARE(ToModel(QGuiApplication::clipboard()->text()), Lines(lines));
}

void CardDisplayTest::copyMenuOpensFromTheKeyboard() {
    DisplayFixture d;
    d.display->ShowCard(d.f.Card("1R364"));
    // Making the display the active window lets key clicks reach the errata view once it has
    // focus.
    QApplication::setActiveWindow(d.display.get());
    d.display->SetErratumShown(true);
    auto* errata = d.Child<QWidget>("RVErrata");
    errata->setFocus();
    // Both the Menu key and Shift+F10 must open the export menu from the focused errata view. The
    // menu is closed after each key, so the next key opens a fresh popup.
    for (QKeyCombination key :
         {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::SHIFT | Qt::Key_F10)}) {
        QTest::keyClick(errata, key.key(), key.keyboardModifiers());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("PMExport"));
        menu->close();
    }
}

// With a French interface, window titles, the check box, menu items and the errata quantity line
// are French. After the switch and an ApplyLanguage on each window, they read English.
void CardDisplayTest::captionsFollowTheInterfaceLanguage() {
    DisplayFixture d(kLanguageFrench);
    d.display->ShowCard(d.f.Card("1R89"));
    d.display->SetErratumShown(true);
    QCOMPARE(d.display->windowTitle(), QStringLiteral("Carte courante"));
    QCOMPARE(d.picture->windowTitle(), QStringLiteral("Image de la carte"));
    QCOMPARE(d.Child<QCheckBox>("CBShowErratum")->text(),
             QStringLiteral("Afficher Erratum/Clarification/Information"));
    QCOMPARE(d.display->findChild<QAction*>("MIBBCodeSpoiler")->text(),
             QStringLiteral("Spoiler complet"));
    QVERIFY(d.Errata().startsWith(QStringLiteral("Quantité disponible : 3\n")));
    Screenshot(*d.display, "card-display-fr-interface.png");

    SetInterfaceLanguage(kLanguageEnglish);
    d.display->ApplyLanguage();
    d.picture->ApplyLanguage();
    QCOMPARE(d.display->windowTitle(), QStringLiteral("Current card"));
    QCOMPARE(d.picture->windowTitle(), QStringLiteral("Card image display"));
    QCOMPARE(d.Child<QCheckBox>("CBShowErratum")->accessibleName(),
             QStringLiteral("Show Erratum/Clarification/Information"));
    QCOMPARE(d.display->findChild<QAction*>("MIBBCodeSpoiler")->text(),
             QStringLiteral("Full BBCode spoiler"));
    QVERIFY(d.Errata().startsWith(QStringLiteral("Available quantity : 3\n")));
    // Every control says what it is.
    for (const char* name :
         {"SBShowImage", "SBExportSpoiler", "CBShowErratum", "RVErrata", "RVCardText"}) {
        QVERIFY2(!d.Child<QWidget>(name)->accessibleName().isEmpty(), name);
    }
}

// The display installed as one of the editor's tool windows: its toggle shows and hides it, the
// draw-deck grid's choices feed it, the editor's language settings reach it, and its state is
// saved to the INI.
void CardDisplayTest::installedInTheEditor() {
    EditorFixture f;
    f.config.LibraryPath = PictureLibrary();
    TfmMain window(f.config);
    InstallCardDisplay(window);
    window.show();
    QToolButton* toggle = window.ToolWindows().Toggle(TToolWindow::CardDisplay);
    auto* display =
        qobject_cast<TfmCardDisplay*>(window.ToolWindows().Window(TToolWindow::CardDisplay));
    QVERIFY(toggle->isEnabled() && display);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(display->isVisible());

    // A card chosen in a draw-deck grid, in the editor's card language.
    window.Language().SetCardFrench(false);
    // CardShown is emitted by hand, as if the grid had chosen the card. The title follows the
    // editor's card language at each emit, so the same card reads first in English, then in
    // French.
    emit window.DrawDeckPage(TDeckSide::FreePeoples).CardShown(f.Card("1R290"));
    QCOMPARE(display->CurrentCard(), f.Card("1R290"));
    QCOMPARE(display->findChild<QLabel*>("LACardTitle")->text(),
             QStringLiteral("• Frodo\n  Son of Drogo"));
    window.Language().SetCardFrench(true);
    emit window.DrawDeckPage(TDeckSide::FreePeoples).CardShown(f.Card("1R290"));
    QCOMPARE(display->findChild<QLabel*>("LACardTitle")->text(),
             QStringLiteral("• Frodon\n  Fils de Drogo"));
    // The interface change goes through the editor's language object, and the display's title
    // follows without ApplyLanguage being called here.
    window.Language().SetInterface(kLanguageEnglish);
    QCOMPARE(display->windowTitle(), QStringLiteral("Current card"));

    display->SetErratumShown(true);
    QTest::mouseClick(display->findChild<QToolButton*>("SBShowImage"), Qt::LeftButton);
    TfmCardImageDisplay* picture = display->ImageWindow();
    QVERIFY(picture->isVisible() && picture->HasPicture());
    // The picture window is moved to a known place, so the saved Left and Top can be checked
    // against 321 and 123.
    picture->move(321, 123);
    Screenshot(*display, "card-display-installed.png");
    // SaveAll writes each tool window's settings. Flags are stored as "T", and the empty default
    // makes a missing key fail the check.
    window.ToolWindows().SaveAll();
    const IniFile ini = IniFile::Load(f.IniPath());
    QCOMPARE(ini.ReadString("CardDisplayForm", "Visible", ""), std::string("T"));
    QCOMPARE(ini.ReadString("CardDisplayForm", "ErratumVisible", ""), std::string("T"));
    QCOMPARE(ini.ReadString("CardDisplayForm", "CardImageDisplayVisible", ""), std::string("T"));
    QCOMPARE(ini.ReadInteger("CardImageDisplayForm", "Left", 0), 321);
    QCOMPARE(ini.ReadInteger("CardImageDisplayForm", "Top", 0), 123);
    // Closing the display hides its picture window with it.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!display->isVisible());
    QVERIFY(!picture->isVisible());
}

void CardDisplayTest::installedSettingsComeBackFromTheIni() {
    // The INI holds the display visible at a position, with its erratum box and picture window
    // shown and the picture window's position; each must come back once the display is installed.
    EditorFixture f(
        "[CardDisplayForm]\r\nVisible=T\r\nLeft=40\r\nTop=50\r\nErratumVisible=T\r\n"
        "CardImageDisplayVisible=T\r\n[CardImageDisplayForm]\r\nLeft=300\r\nTop=60\r\n");
    TfmMain window(f.config);
    InstallCardDisplay(window);
    window.show();
    auto* display =
        qobject_cast<TfmCardDisplay*>(window.ToolWindows().Window(TToolWindow::CardDisplay));
    QVERIFY(display->isVisible());
    QVERIFY(window.ToolWindows().Toggle(TToolWindow::CardDisplay)->isChecked());
    QVERIFY(display->ErratumShown());
    // 407 is the same height the display takes with its erratum box open in
    // errataFollowTheCheckBox.
    QCOMPARE(display->height(), 407);
    QVERIFY(display->ImageShown());
    TfmCardImageDisplay* picture = display->ImageWindow();
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->pos(), QPoint(300, 60));
    // Nothing chosen yet: the picture window is the empty strip.
    QVERIFY(!picture->HasPicture());
}

void CardDisplayTest::opensWhollyOnItsScreen() {
    // Kept near the screen's far corner (a larger screen, or another language's wider window).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Left and Top are set 60 and 80 pixels inside the available area's far corner, so the window,
    // shown there at its own size, would run past the screen's edge unless it is moved on opening.
    EditorFixture f("[CardDisplayForm]\r\nVisible=F\r\nLeft=" + std::to_string(area.right() - 60) +
                    "\r\nTop=" + std::to_string(area.bottom() - 80) + "\r\n");
    TfmMain window(f.config);
    InstallCardDisplay(window);
    window.show();
    QWidget* display = window.ToolWindows().Window(TToolWindow::CardDisplay);
    QTest::mouseClick(window.ToolWindows().Toggle(TToolWindow::CardDisplay), Qt::LeftButton);
    QVERIFY(display->isVisible());
    // QTRY_VERIFY2 waits for the window to settle. On failure, the message gives its position and
    // size.
    QTRY_VERIFY2(area.contains(display->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(display->x())
                                                                     .arg(display->y())
                                                                     .arg(display->width())
                                                                     .arg(display->height())));
}

// Creates the application object and runs every private slot of the class, each with its data
// rows.
QTEST_MAIN(CardDisplayTest)
#include "CardDisplayTest.moc"
