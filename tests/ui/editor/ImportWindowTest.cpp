// The import window driven as a player drives it: ticks, "all" and "none" clicked in the list,
// OK and the undo that takes the whole merge back; deck files and card lists chosen through the
// file dialog, a card list pasted from the clipboard with its unmatched lines listed; damaged
// files refused without touching the edited deck.
#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "DeckFileCommands.h"
#include "DeckList.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "ExchangeTexts.h"
#include "ExchangeTools.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "SiteAssignment.h"
#include "TextDecklist.h"
#include "UiTestSupport.h"
#include "import/ImportCommand.h"
#include "import/ImportDeckWindow.h"
#include "import/ImportLineDelegate.h"
#include "import/ImportLinesModel.h"
#include "import/ImportListView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>

using namespace tallowmere;

namespace {

// INI text handed to the test fixture, setting both the interface and card language to French;
// every French caption compared below ("Peuples Libres", "Ombre", "Annuler", the French messages)
// depends on it, and kEnglish is the same with EN.
constexpr const char* kFrench = "[GeneralOptions]\r\nGUILanguage=FR\r\nCardLanguage=FR\r\n";
constexpr const char* kEnglish = "[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=EN\r\n";

// Inside a row: the check box, the "all" and the "none" buttons of a header.
constexpr QPoint kBox(10, 9);
// Offsets from a row's top-left corner, in viewport coordinates, where the tests expect the
// header's "all" and "none" buttons; allAndNoneTickOnlyTheirGroup clicks at (43, 9) between them
// and expects nothing, so a change in the row's drawing must move these points too.
constexpr QPoint kAll(22, 9);
constexpr QPoint kNone(64, 9);

// Looks up an interface text by its entry in the fixture's current language and converts it to a
// QString, so expectations built with it follow whichever of kFrench or kEnglish the test loaded.
QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// Runs `drive` on the first visible top-level T as soon as one shows (a modal window opens inside
// the action that the test triggers), until it goes out of scope.
template <typename T> class WhenShown {
public:
    // The triggered action blocks in the modal window's own event loop; that loop still delivers
    // this timer, so polling every 10 ms is how test code gets to drive a window it cannot
    // otherwise reach. Only the first visible T found on a tick is driven.
    explicit WhenShown(std::function<void(T&)> drive) {
        QObject::connect(&poll_, &QTimer::timeout, [this, drive] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<T*>(w); window && window->isVisible()) {
                    // Stopped before `drive` runs: drive may click OK or open a message box with
                    // its own nested event loop, and a still-running timer would call drive a
                    // second time on the same window.
                    poll_.stop();
                    // Lets the test assert afterwards that the window appeared; the refusal tests
                    // check it stayed false, proving the import stopped before opening any window.
                    seen = true;
                    drive(*window);
                    return;
                }
        });
        poll_.start(10);
    }
    bool seen = false;

private:
    // Owned by value, so destroying the WhenShown destroys the timer and ends the polling; the
    // lambda captures `this`, which this ownership keeps valid for as long as the timer can fire.
    QTimer poll_;
};

// Finds the lines view by its object name; a null result is dereferenced by every caller below, so
// a renamed view makes the tests crash rather than fail.
TImportListView* List(QWidget& window) {
    return window.findChild<TImportListView*>("LBMain");
}

// Assumes the view's model is a TImportLinesModel; qobject_cast returns null otherwise and the
// dereference would crash.
TImportLinesModel& Lines(QWidget& window) {
    return *qobject_cast<TImportLinesModel*>(List(window)->model());
}

// visualRect is in viewport coordinates, so the click goes to the viewport at the row's top-left
// plus `at`; for a row whose rect starts at (0, 40), kAll lands at (22, 49).
void ClickRow(QWidget& window, int row, QPoint at) {
    TImportListView* view = List(window);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.topLeft() + at);
}

// Keys act on the current row, so the row is made current first; `key` is an int so callers can
// pass Qt::Key_* values directly.
void Press(QWidget& window, int row, int key) {
    TImportListView* view = List(window);
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, static_cast<Qt::Key>(key));
}

// Matches the row's display text exactly, spaces included, which is why the sites header is looked
// up as " Sites ". Returns the first match, or -1 when none.
int RowOf(const TImportLinesModel& lines, const QString& caption) {
    for (int row = 0; row < lines.rowCount(); ++row)
        if (lines.index(row).data().toString() == caption)
            return row;
    return -1;
}

// Compares card pointers, so `card` must come from the same catalogue as the window's lines;
// returns -1 when the card has no row.
int RowOfCard(const TImportLinesModel& lines, const TCardInfoItem* card) {
    for (int row = 0; row < lines.rowCount(); ++row)
        if (lines.Line(row).Card == card)
            return row;
    return -1;
}

// Rows in ascending order whose check state is Qt::Checked; header rows carry no check-state data,
// their invalid QVariant never equals Qt::Checked, so they are never listed. The ascending order
// lets results be compared directly with RowsOfKind.
std::vector<int> CheckedRows(const TImportLinesModel& lines) {
    std::vector<int> rows;
    for (int row = 0; row < lines.rowCount(); ++row)
        if (lines.index(row).data(Qt::CheckStateRole) == Qt::Checked)
            rows.push_back(row);
    return rows;
}

// All rows of one kind, ascending; compared to CheckedRows to prove a header's "all" ticks exactly
// its own group and nothing else.
std::vector<int> RowsOfKind(const TImportLinesModel& lines, TImportLineKind kind) {
    std::vector<int> rows;
    for (int row = 0; row < lines.rowCount(); ++row)
        if (lines.Line(row).LineKind == kind)
            rows.push_back(row);
    return rows;
}

// A missing button makes findChild return null and the click crash, so the names used must match
// the window's object names.
void ClickButton(QWidget& window, const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
}

// A deck with every part: the ring-bearer, the ring, two sites, both draw decks and a scratch
// pad, each different from the sample deck's.
TDeckList EveryPart(const test::EditorFixture& f) {
    // Each part is filled with cards the tests expect to differ from the sample deck: after a
    // merge they check, for example, that 1C7 goes from the sample's 4 copies to this deck's 2,
    // and that the unticked ring and site 2 keep the sample's cards. The resulting layout is the
    // fifteen rows everyPartOfTheDeckGetsItsGroup lists.
    TDeckList deck;
    deck.RingBearer = f.Card("8R112");
    deck.SetOneRing(f.Card("1R2"));
    deck.SetSite(1, f.Card("1U320"));
    deck.SetSite(2, f.Card("1U331"));
    TDeckList::SetQuantity(deck.FreePeople, f.Card("1C7"), 2);
    TDeckList::SetQuantity(deck.FreePeople, f.Card("1R364"), 1);
    TDeckList::SetQuantity(deck.Shadow, f.Card("1C178"), 3);
    deck.AddToScratchPad(f.Card("1R165"), true);
    deck.AddToScratchPad(f.Card("1R290"), true);
    return deck;
}

// Collects every Site-type card of the catalogue in catalogue order; callers take the first eight
// to ten and check the count first, since they index by position.
std::vector<TCardInfoItem*> UnnumberedSites(const test::EditorFixture& f) {
    std::vector<TCardInfoItem*> sites;
    for (int i = 0; i < f.Catalogue().Count(); ++i)
        if (f.Catalogue().Items(i)->CardType == TCardType::Site)
            sites.push_back(f.Catalogue().Items(i));
    return sites;
}

// Loads straight into the document, with no window involved, giving a known starting deck for the
// window-only tests.
void LoadSample(TDeckDocument& document, const test::EditorFixture& f) {
    document.Load(test::BinPath("decks/fellowship-sample.tmd"), f.Catalogue());
}

// The main window with the import plugged in, the sample deck loaded and left unmodified.
class Editor {
public:
    // The import actions are installed before showing, and the window must be exposed before the
    // sample deck is loaded through the file commands so that key and mouse events sent later
    // reach it.
    explicit Editor(test::EditorFixture& fixture) : f(fixture), window(fixture.config) {
        InstallImportAndSearch(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FileCommands().LoadAndShow(test::BinPath("decks/fellowship-sample.tmd"));
    }
    // The hook lambda set by Import captures `this`; clearing it here keeps a later test from
    // calling into a destroyed Editor.
    ~Editor() { SetFileDialogHook({}); }

    // The import dialog answers `path`; what it was asked is kept.
    void Import(const std::string& path) {
        // Stands in for the user's choice: records the request so tests can check its title and
        // filter, and answers `path`, captured by value so the lambda outlives the argument.
        SetFileDialogHook([this, path](const TFileDialogRequest& asked) {
            request = asked;
            return std::optional<QString>(FromNativePath(path));
        });
        // trigger runs synchronously and the modal import window opens inside it, so a WhenShown
        // must already exist before Import is called or the test would hang on the modal window.
        window.Actions().Get(TEditorAction::Import)->trigger();
    }

    test::EditorFixture& f;
    // Built from the fixture's configuration, so the fixture, kept by reference in `f`, must
    // outlive this Editor.
    TfmMain window;
    std::optional<TFileDialogRequest> request;
};

// Writes a screenshot only when the environment variable names a folder; otherwise nothing is
// written, and a failed save is ignored, so screenshots never decide a test's outcome.
void SaveShot(QWidget& window, const QString& name) {
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the case of
// the same name, which reads them with QFETCH.
class ImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyPartOfTheDeckGetsItsGroup();
    void anEmptyDeckHasNothingToImport();
    void allAndNoneTickOnlyTheirGroup_data();
    void allAndNoneTickOnlyTheirGroup();
    void aRowIsTickedByItsBoxOrSpace();
    void mergeIsOneUndoStep();
    void mixedSitesAreRefused_data();
    void mixedSitesAreRefused();
    void okWithNothingTickedMarksTheDeckModified();
    void cardListFromTheFileDialog();
    void utf8CardListFromTheFileDialog();
    void cardListPastedFromTheClipboard();
    void anEmptyClipboardIsSaidSo();
    void listedSitesTakeOnlyFreeSlots_data();
    void listedSitesTakeOnlyFreeSlots();
    void badFilesLeaveTheDeckAlone_data();
    void badFilesLeaveTheDeckAlone();
    void controlsAreNamedInBothLanguages_data();
    void controlsAreNamedInBothLanguages();
    void aListsRowsStartTickedAndSayWhatTheyChange();
    void aLineLeftOutIsCorrectedOrResolvedInPlace();
    void aCorrectionThatBringsTooManySitesIsRefused();
    void theListsCopiesAddToTheDecksInOneUndoStep();
    void aSharePagesDetailsAndSideboardAreRowsToo();
    void theImportMenuOpensFromTheKeyboard();
};

// A pasted list shows its rows ticked from the start, and switching between replace and add only
// changes what each row says it will do: "Dwarf Guard 4 -> 2" replaces the sample's 4 copies, "4
// -> 6" adds the list's 2 to them.
void ImportWindowTest::aListsRowsStartTickedAndSayWhatTheyChange() {
    test::EditorFixture f(kEnglish);
    LoadSample(f.document, f);
    TfmImportDeck window(f.context, std::string_view("Sites\nBree Gate\nFree Peoples\n"
                                                     "2 Dwarf Guard\n3 Gandalf, The Grey Wizard\n"
                                                     "Sting\n"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TImportLinesModel& lines = Lines(window);
    // Expected place and change text per card; a site's change is the same in both modes because a
    // slot holds a single card, while draw-deck counts differ (Gandalf 2 -> 3 replaced, 2 + 3 = 5
    // added).
    const struct {
        const char* id;
        const char* place;
        const char* change;
        const char* added; // with the list's copies added to the deck's
    } rows[] = {
        {"1U331", "Site 2: 1U331", "Site 2: Westfarthing -> Bree Gate",
         "Site 2: Westfarthing -> Bree Gate"},
        {"1C7", "1C7", "Dwarf Guard 4 -> 2", "Dwarf Guard 4 -> 6"},
        {"1R364", "1R364", "Gandalf, The Grey Wizard 2 -> 3", "Gandalf, The Grey Wizard 2 -> 5"},
    };
    // Both modes are checked on the same open window, so the change text must follow the radio
    // buttons without the list being read again.
    for (const bool add : {false, true}) {
        window.findChild<QRadioButton*>(add ? "RBAdd" : "RBReplace")->click();
        for (const auto& row : rows) {
            // QVERIFY2 reports the card ID when its row is missing, so the failing case is named.
            const int at = RowOfCard(lines, f.Card(row.id));
            QVERIFY2(at >= 0, row.id);
            QCOMPARE(lines.index(at).data(Qt::CheckStateRole), QVariant(Qt::Checked));
            QCOMPARE(ImportLinePlace(lines.Line(at)), QString(row.place));
            QCOMPARE(lines.Change(at), QString(add ? row.added : row.change));
            // A screen reader gets the same change text as the description of the row, checked in
            // both modes.
            QCOMPARE(lines.index(at).data(Qt::AccessibleDescriptionRole).toString(),
                     lines.Change(at));
        }
    }
    SaveShot(window, "import-changes-en.png");
}

// Of the four lines, two are unmatched: a misspelt title and an ambiguous one with an inline
// heading. The edit shows the first of them, and each fix removes it from the list and moves on to
// the next.
void ImportWindowTest::aLineLeftOutIsCorrectedOrResolvedInPlace() {
    test::EditorFixture f(kEnglish);
    LoadSample(f.document, f);
    TfmImportDeck window(f.context, std::string_view("Shadow\n3 Goblin Runer\nFree Peoples: 2 Sam\n"
                                                     "Sam, Samwise the Brave\n"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* unmatched = window.findChild<QListWidget*>("LBUnmatched");
    auto* edit = window.findChild<QLineEdit*>("EDLine");
    auto* candidates = window.findChild<QComboBox*>("CBCandidates");
    QCOMPARE(unmatched->count(), 2);
    QCOMPARE(edit->text(), QString("3 Goblin Runer"));
    // A typo offers the closest titles, closest first.
    QVERIFY(candidates->isEnabled());
    // Item 1 is the closest title to the typo; item 0 is not checked here.
    QCOMPARE(candidates->itemText(1), QString("Goblin Runner (1C178)"));

    // The line's text edited and read again, under its heading.
    edit->setText("3 Goblin Runner");
    // The edited text is read again under the heading it appeared under, so the match lands in the
    // Shadow group with the line's quantity of 3, and the unmatched list drops to one.
    ClickButton(window, "BBMatch");
    QCOMPARE(unmatched->count(), 1);
    const int runner = RowOfCard(Lines(window), f.Card("1C178"));
    QVERIFY(runner >= 0);
    QCOMPARE(Lines(window).Line(runner).LineKind, TImportLineKind::Shadow);
    QCOMPARE(Lines(window).Line(runner).Quantity, 3);

    // The ambiguous title: one of its cards picked, with the line's quantity.
    QCOMPARE(edit->text(), QString("Free Peoples: 2 Sam"));
    QVERIFY(candidates->isEnabled());
    // Five entries are offered for the ambiguous "Sam"; the test picks the one at index 3.
    QCOMPARE(candidates->count(), 5);
    QCOMPARE(candidates->itemText(3), QString("Sam, Son of Hamfast (1U311)"));
    SaveShot(window, "import-correction-en.png");
    // Emitting activated stands in for the user choosing an entry; the chosen card takes the
    // line's quantity of 2 and its row starts ticked like the list's other rows.
    emit candidates->activated(3);
    QCOMPARE(unmatched->count(), 0);
    const int sam = RowOfCard(Lines(window), f.Card("1U311"));
    QVERIFY(sam >= 0);
    QCOMPARE(Lines(window).Line(sam).Quantity, 2);
    QCOMPARE(Lines(window).Line(sam).Checked, true);
    // The heading the line began with still holds for the lines after it.
    const int brave = RowOfCard(Lines(window), f.Card("8R112"));
    QVERIFY(brave >= 0);
    QCOMPARE(Lines(window).Line(brave).LineKind, TImportLineKind::FreePeoples);
    // With no unmatched line left, the edit is disabled.
    QVERIFY(!edit->isEnabled());
}

// A corrected line that makes the list's sites outnumber the deck's free slots is refused as
// such a list is: otherwise OK would put the list's sites over the ones the user chose.
void ImportWindowTest::aCorrectionThatBringsTooManySitesIsRefused() {
    // Eight slots are held, leaving only slot 9 free: the list's one site fits, so SitesFit holds,
    // but correcting the unmatched line to a second site would need two free slots.
    test::EditorFixture f(kEnglish);
    const std::vector<TCardInfoItem*> sites = UnnumberedSites(f);
    QVERIFY(sites.size() >= 10);
    TSiteSlots chosen{};
    for (std::size_t i = 0; i < 8; ++i)
        chosen[i] = sites[i];
    f.document.SetSites(chosen, 1);
    // The list holds one site's ID and one line that matches nothing, which becomes the single
    // unmatched line.
    TfmImportDeck window(f.context, sites[8]->ID + "\nnot a card\n");
    QVERIFY(window.SitesFit());
    QCOMPARE(window.Unmatched().size(), std::size_t(1));

    test::MessageBoxWatcher boxes;
    // CorrectLine works on the window before it is shown; a refused correction leaves the line
    // unmatched and its text in the edit, ready for another try.
    window.CorrectLine(0, sites[9]->ID);
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes.Boxes()[0].text, Text(kTextTooFewFreeSiteSlots));
    QCOMPARE(window.Unmatched().size(), std::size_t(1));
    QCOMPARE(window.findChild<QLineEdit*>("EDLine")->text(), QString("not a card"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // OK then imports just the list's one site into the free slot 9, and slots 1 to 8 keep the
    // sites chosen above.
    ClickButton(window, "BBOk");
    QCOMPARE(f.document.Deck().GetSite(9), sites[8]);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(f.document.Deck().GetSite(n), sites[static_cast<std::size_t>(n - 1)]);
}

// In add mode the list's copies join the deck's: 1C7 goes from the sample's 4 to 4 + 2 = 6, and
// "Goblin Runner x3" (quantity written after the title) takes 1C178 from 4 to 7.
void ImportWindowTest::theListsCopiesAddToTheDecksInOneUndoStep() {
    test::EditorFixture f(kEnglish);
    LoadSample(f.document, f);
    // The whole deck is serialised before the import so that the undo can be checked byte for
    // byte, not just on the changed cards.
    const std::string before = f.document.Deck().SaveToBytes();
    const int steps = f.document.UndoStack()->count();
    TfmImportDeck window(f.context, std::string_view("2 Dwarf Guard\nGoblin Runner x3\n"));
    window.show();
    window.findChild<QRadioButton*>("RBAdd")->click();
    ClickButton(window, "BBOk");
    const TDeckList& deck = f.document.Deck();
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.IndexOfCard(f.Card("1C7"))).Quantity, 6);
    QCOMPARE(deck.Shadow.Items(deck.Shadow.IndexOfCard(f.Card("1C178"))).Quantity, 7);
    // One command on the document's stack, whatever had the focus: one undo takes it all back.
    QCOMPARE(f.document.UndoStack()->count(), steps + 1);
    f.document.UndoStack()->undo();
    QCOMPARE(f.document.Deck().SaveToBytes(), before);
}

// A share page's deck name, format, author and notes, and a sideboard, are no cards: each is a
// row to tick, and the lines are listed apart from the cards not found.
void ImportWindowTest::aSharePagesDetailsAndSideboardAreRowsToo() {
    // The notes set first must survive the import: imported notes are appended to them, not put in
    // their place.
    test::EditorFixture f(kEnglish);
    LoadSample(f.document, f);
    f.document.SetNotes({"My own note"});
    const std::string before = f.document.Deck().SaveToBytes();
    const int steps = f.document.UndoStack()->count();
    TfmImportDeck window(f.context, std::string_view("Deck name: Grey Company\n"
                                                     "Format: Fellowship Block\n"
                                                     "Author: Sample Player\n"
                                                     "Notes: Play it fast\n"
                                                     "2 Dwarf Guard\n"
                                                     "Sideboard:\n"
                                                     "1 Sting\n"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TImportLinesModel& lines = Lines(window);
    // All detail rows start ticked, like a list's card rows.
    const std::vector<int> details = RowsOfKind(lines, TImportLineKind::Detail);
    QStringList shown;
    for (const int row : details) {
        QCOMPARE(lines.index(row).data(Qt::CheckStateRole), QVariant(Qt::Checked));
        shown << lines.index(row).data().toString();
    }
    // The notes line takes in the lines after it, joined with " / ", so "Sideboard:" and "1 Sting"
    // become part of the notes rather than cards.
    QCOMPARE(shown, QStringList({"Deck title : Grey Company", "Deck format : Fellowship Block",
                                 "Deck author : Sample Player",
                                 "Notes : Play it fast / Sideboard: / 1 Sting"}));
    // The details group's header is the row just above its first detail row.
    QCOMPARE(lines.index(details.front() - 1).data().toString(), QString("Deck details"));
    // When every line is read, as a card or as a detail, there is no unmatched list; the lines
    // read as details go to the remarks list instead, five of them here.
    QVERIFY(window.findChild<QListWidget*>("LBUnmatched") == nullptr);
    auto* remarks = window.findChild<QListWidget*>("LBRemarks");
    QVERIFY(remarks);
    QCOMPARE(remarks->count(), 5);
    QCOMPARE(remarks->accessibleName(), QString("Lines read as no cards : 5"));
    QCOMPARE(remarks->item(0)->text(), QString("Line 1 : Deck name: Grey Company : read as the "
                                               "deck's title"));
    SaveShot(window, "import-details-en.png");

    // The format unticked stays as the deck had it; the rest is one undo step.
    const int format = details[1];
    // Unticking through the model's setData does what a click on the box does; the format must
    // then stay as the deck had it.
    lines.setData(lines.index(format), Qt::Unchecked, Qt::CheckStateRole);
    ClickButton(window, "BBOk");
    const TDeckList& deck = f.document.Deck();
    QCOMPARE(deck.DeckTitle, std::string("Grey Company"));
    QCOMPARE(deck.Author, std::string("Sample Player"));
    QVERIFY(deck.DeckFormat != "Fellowship Block");
    // The imported notes follow the note the deck already had.
    QCOMPARE(deck.Notes,
             (std::vector<std::string>{"My own note", "Play it fast", "Sideboard:", "1 Sting"}));
    // Replace mode is the default: the list's 2 copies of 1C7 take the place of the sample's 4.
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.IndexOfCard(f.Card("1C7"))).Quantity, 2);
    QCOMPARE(f.document.UndoStack()->count(), steps + 1);
    f.document.UndoStack()->undo();
    QCOMPARE(f.document.Deck().SaveToBytes(), before);
}

// A deck as source, in French: each group gets a header row, and card rows start unticked, unlike
// a pasted list's rows.
void ImportWindowTest::everyPartOfTheDeckGetsItsGroup() {
    test::EditorFixture f(kFrench);
    TfmImportDeck window(f.context, EveryPart(f), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TImportLinesModel& lines = Lines(window);

    using K = TImportLineKind;
    // Fifteen rows: a header before each of the six groups, then one row per card, in the group
    // order of the deck.
    const std::vector<K> kinds{K::Header, K::RingBearer, K::Header, K::OneRing,     K::Header,
                               K::Site,   K::Site,       K::Header, K::FreePeoples, K::FreePeoples,
                               K::Header, K::Shadow,     K::Header, K::ScratchPad,  K::ScratchPad};
    QCOMPARE(lines.rowCount(), static_cast<int>(kinds.size()));
    QStringList headers;
    std::vector<bool> buttons;
    for (int row = 0; row < lines.rowCount(); ++row) {
        QCOMPARE(lines.Line(row).LineKind, kinds[static_cast<std::size_t>(row)]);
        if (kinds[static_cast<std::size_t>(row)] == K::Header) {
            headers << lines.index(row).data().toString();
            buttons.push_back(lines.Line(row).HasButtons);
            QVERIFY(!lines.index(row).data(Qt::CheckStateRole).isValid());
        } else {
            QCOMPARE(lines.index(row).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
        }
    }
    // The sites caption keeps its surrounding spaces, and the scratch pad's caption is the same in
    // French as in English.
    QCOMPARE(headers, (QStringList{"Porteur de l'Anneau", "L'Anneau Unique", " Sites ",
                                   "Peuples Libres", "Ombre", "Scratch pad"}));
    // Only the headers of the four groups that can hold several cards carry the "all" and "none"
    // buttons; the ring-bearer and ring headers do not.
    QCOMPARE(buttons, (std::vector<bool>{false, false, true, true, true, true}));

    // Sites keep their slots; draw-deck lines their quantities; scratch pad lines count one.
    QCOMPARE(lines.Line(5).ImportSiteNumber, 1);
    QCOMPARE(lines.Line(6).ImportSiteNumber, 2);
    QCOMPARE(lines.Line(11).Quantity, 3);
    QCOMPARE(lines.Line(13).Quantity, 1);
    // A screen reader reads the quantity, culture, type line and title of a line, then what
    // the card's icons show and whether it is owned.
    const QString shadow = lines.index(11).data(Qt::AccessibleTextRole).toString();
    // The accessible text opens with the quantity ("3x, ") and holds the card's display title, its
    // format statuses in French and the owned count; QVERIFY2 prints the whole text when it does
    // not match.
    QVERIFY2(shadow.startsWith("3x, ") &&
                 shadow.contains(FromModel(DisplayTitle(*f.Card("1C178"), true, true)) +
                                 ", Format personnalisé : autorisée, Standard : autorisée, "
                                 "Étendu : autorisée, Ouvert : autorisée, 4 en collection"),
             qPrintable(shadow));
    QVERIFY(shadow.contains(FromModel(CultureName(f.Card("1C178")->Culture, true))));
    SaveShot(window, "import-fr.png");
}

// An empty deck gives a single message row without buttons; clicking where "all" would be ticks
// nothing, since that row has no check box.
void ImportWindowTest::anEmptyDeckHasNothingToImport() {
    test::EditorFixture f(kEnglish);
    TfmImportDeck window(f.context, TDeckList(), {});
    window.show();
    const TImportLinesModel& lines = Lines(window);
    QCOMPARE(lines.rowCount(), 1);
    QCOMPARE(lines.index(0).data().toString(),
             QString("There are no data to import from this deck."));
    QVERIFY(!lines.Line(0).HasButtons);
    ClickRow(window, 0, kAll);
    QVERIFY(CheckedRows(lines).empty());
}

// Each data row pairs a French header caption, spaces included, with the kind of the rows under
// it, passed as an int because QTest data columns need registered types.
void ImportWindowTest::allAndNoneTickOnlyTheirGroup_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("kind");
    QTest::newRow("sites") << " Sites " << static_cast<int>(TImportLineKind::Site);
    QTest::newRow("free peoples") << "Peuples Libres"
                                  << static_cast<int>(TImportLineKind::FreePeoples);
    QTest::newRow("shadow") << "Ombre" << static_cast<int>(TImportLineKind::Shadow);
    QTest::newRow("scratch pad") << "Scratch pad" << static_cast<int>(TImportLineKind::ScratchPad);
}

// For each group, "all" must tick exactly that group's rows and "none" untick them, with the same
// done from the keyboard on the header row.
void ImportWindowTest::allAndNoneTickOnlyTheirGroup() {
    QFETCH(QString, header);
    QFETCH(int, kind);
    test::EditorFixture f(kFrench);
    TfmImportDeck window(f.context, EveryPart(f), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TImportLinesModel& lines = Lines(window);
    const int row = RowOf(lines, header);
    QVERIFY(row >= 0);
    const std::vector<int> group = RowsOfKind(lines, static_cast<TImportLineKind>(kind));

    ClickRow(window, row, kAll);
    QCOMPARE(CheckedRows(lines), group);
    ClickRow(window, row, kNone);
    QVERIFY(CheckedRows(lines).empty());
    // Between the two buttons nothing happens.
    ClickRow(window, row, QPoint(43, 9));
    QVERIFY(CheckedRows(lines).empty());

    // From the keyboard: "+" and "-" on the header, Space for all and then for none.
    Press(window, row, Qt::Key_Plus);
    QCOMPARE(CheckedRows(lines), group);
    Press(window, row, Qt::Key_Minus);
    QVERIFY(CheckedRows(lines).empty());
    Press(window, row, Qt::Key_Space);
    QCOMPARE(CheckedRows(lines), group);
    Press(window, row, Qt::Key_Space);
    QVERIFY(CheckedRows(lines).empty());
}

// Row 0 is the ring-bearer header, with no buttons, and row 1 its only card row; only the card
// row's own box or keys tick it.
void ImportWindowTest::aRowIsTickedByItsBoxOrSpace() {
    test::EditorFixture f(kFrench);
    TfmImportDeck window(f.context, EveryPart(f), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TImportLinesModel& lines = Lines(window);
    // The ring-bearer's header has no buttons: only the line's own box ticks it.
    ClickRow(window, 0, kAll);
    QVERIFY(CheckedRows(lines).empty());
    // A click on the title at x = 200, outside the box, must not tick the row.
    ClickRow(window, 1, QPoint(200, 9)); // on the title, not the box
    QVERIFY(CheckedRows(lines).empty());
    ClickRow(window, 1, kBox);
    QCOMPARE(CheckedRows(lines), std::vector<int>{1});
    ClickRow(window, 1, kBox);
    QVERIFY(CheckedRows(lines).empty());
    // A screen reader reads each row as a check box and hears its tick change.
    QAccessibleInterface* row =
        QAccessible::queryAccessibleInterface(List(window))->tableInterface()->cellAt(1, 0);
    QVERIFY(row->state().checkable);
    QVERIFY(!row->state().checked);
    // The log records check-state change events from the moment it is created, so the Space press
    // gives one entry named after the row and the minus press brings the count to two.
    test::AccessibleEventLog log;
    Press(window, 1, Qt::Key_Space);
    QCOMPARE(CheckedRows(lines), std::vector<int>{1});
    QVERIFY(row->state().checked);
    QCOMPARE(log.CheckStateChanges(), QStringList(row->text(QAccessible::Name)));
    Press(window, 1, Qt::Key_Minus);
    QVERIFY(CheckedRows(lines).empty());
    QCOMPARE(log.CheckStateChanges().size(), 2);
}

// One merge from a deck, ticked by hand in part, must land as one undo step that restores the deck
// byte for byte and clears the modified flag.
void ImportWindowTest::mergeIsOneUndoStep() {
    test::EditorFixture f(kFrench);
    LoadSample(f.document, f);
    TDeckList source = EveryPart(f);
    // A Free Peoples card the sample deck does not hold, appended by the merge.
    TCardInfoItem* newcomer = nullptr;
    // Looks for the first Free Peoples sub-list card the sample's Free Peoples does not hold,
    // leaving out RingBearer-type cards; the merge must append it at the end of that list.
    for (TCardInfoItem* card : f.Catalogue().SubList(TCardSubList::FreePeoples))
        if (f.document.Deck().FreePeople.IndexOfCard(card) < 0 &&
            card->CardType != TCardType::RingBearer) {
            newcomer = card;
            break;
        }
    QVERIFY(newcomer);
    TDeckList::SetQuantity(source.FreePeople, newcomer, 3);
    const std::string before = f.document.Deck().SaveToBytes();
    const int steps = f.document.UndoStack()->count();

    TfmImportDeck window(f.context, source, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TImportLinesModel& lines = Lines(window);
    // Ticked: the ring-bearer, site 1U320 alone, every Free Peoples and Shadow row through their
    // headers, and only 1R165 of the scratch pad; the ring and the second site stay unticked and
    // must keep the sample's cards.
    ClickRow(window, RowOfCard(lines, f.Card("8R112")), kBox);
    ClickRow(window, RowOfCard(lines, f.Card("1U320")), kBox);
    ClickRow(window, RowOf(lines, "Peuples Libres"), kAll);
    ClickRow(window, RowOf(lines, "Ombre"), kAll);
    ClickRow(window, RowOfCard(lines, f.Card("1R165")), kBox);
    SaveShot(window, "import-ticked-fr.png");
    ClickButton(window, "BBOk");
    QCOMPARE(window.result(), int(QDialog::Accepted));

    const TDeckList& deck = f.document.Deck();
    QCOMPARE(deck.RingBearer, f.Card("8R112"));
    QCOMPARE(deck.OneRing(), f.Card("1R1")); // not ticked
    QCOMPARE(deck.GetSite(1), f.Card("1U320"));
    QCOMPARE(deck.GetSite(2), f.Card("1U326")); // not ticked
    // The imported quantity replaces the deck's (4 copies become 2), it is not added.
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.IndexOfCard(f.Card("1C7"))).Quantity, 2);
    // The newcomer, absent from the sample, ends up as the last Free Peoples entry with the
    // source's 3 copies.
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.Count() - 1).Card, newcomer);
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.Count() - 1).Quantity, 3);
    QCOMPARE(deck.Shadow.Items(deck.Shadow.IndexOfCard(f.Card("1C178"))).Quantity, 3);
    // Only the ticked scratch pad card is present afterwards: the unticked 1R290 was not imported.
    QCOMPARE(deck.ScratchPad.Count(), 1);
    QCOMPARE(deck.ScratchPad.Items(0).Card, f.Card("1R165"));
    QVERIFY(f.document.IsModified());

    QCOMPARE(f.document.UndoStack()->count(), steps + 1);
    f.document.UndoStack()->undo();
    QCOMPARE(f.document.Deck().SaveToBytes(), before);
    QVERIFY(!f.document.IsModified());
}

// With one unnumbered site the sample's numbered sites would stay beside it, so the import is
// refused; nine unnumbered sites fill all nine slots and replace every numbered site, so it goes
// through.
void ImportWindowTest::mixedSitesAreRefused_data() {
    QTest::addColumn<int>("unnumbered"); // unnumbered sites imported into slots 1..n
    QTest::addColumn<bool>("accepted");
    QTest::newRow("one among numbered sites") << 1 << false;
    QTest::newRow("nine over nine numbered sites") << 9 << true;
}

void ImportWindowTest::mixedSitesAreRefused() {
    QFETCH(int, unnumbered);
    QFETCH(bool, accepted);
    test::EditorFixture f(kEnglish);
    LoadSample(f.document, f);
    const std::string before = f.document.Deck().SaveToBytes();
    const std::vector<TCardInfoItem*> sites = UnnumberedSites(f);
    QVERIFY(sites.size() >= 9);
    TDeckList source;
    // The source's unnumbered sites fill slots 1 to n, n being the data row's count.
    for (int n = 1; n <= unnumbered; ++n)
        source.SetSite(n, sites[static_cast<std::size_t>(n - 1)]);

    TfmImportDeck window(f.context, source, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The sites group is ticked through its header, since rows from a deck start unticked.
    ClickRow(window, RowOf(Lines(window), " Sites "), kAll);
    // The watcher must exist before OK is clicked so that the warning shown from within the click
    // is recorded.
    test::MessageBoxWatcher boxes;
    ClickButton(window, "BBOk");
    if (accepted) {
        QVERIFY(boxes.Boxes().isEmpty());
        for (int n = 1; n <= kSiteSlotCount; ++n)
            QCOMPARE(f.document.Deck().GetSite(n), sites[static_cast<std::size_t>(n - 1)]);
        return;
    }
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes.Boxes()[0].text, QString("You cannot mix numbered and non-numbered sites."));
    // A refused OK keeps the window open and leaves the deck untouched, unmodified included, so
    // the user can change the ticks.
    QVERIFY(window.isVisible());
    QCOMPARE(f.document.Deck().SaveToBytes(), before);
    QVERIFY(!f.document.IsModified());
    // The user changes the ticks and tries again.
    ClickRow(window, RowOf(Lines(window), " Sites "), kNone);
    ClickButton(window, "BBOk");
    QVERIFY(!window.isVisible());
    QCOMPARE(boxes.Boxes().size(), 1);
}

// OK with nothing ticked leaves every byte of the deck as it was yet still marks the document
// modified.
void ImportWindowTest::okWithNothingTickedMarksTheDeckModified() {
    test::EditorFixture f(kFrench);
    LoadSample(f.document, f);
    const std::string before = f.document.Deck().SaveToBytes();
    TfmImportDeck window(f.context, EveryPart(f), {});
    window.show();
    ClickButton(window, "BBOk");
    QCOMPARE(f.document.Deck().SaveToBytes(), before);
    QVERIFY(f.document.IsModified());

    // Cancel changes nothing at all, whatever was ticked.
    LoadSample(f.document, f);
    TfmImportDeck cancelled(f.context, EveryPart(f), {});
    cancelled.show();
    ClickRow(cancelled, RowOf(Lines(cancelled), "Ombre"), kAll);
    ClickButton(cancelled, "BBCancel");
    QCOMPARE(f.document.Deck().SaveToBytes(), before);
    QVERIFY(!f.document.IsModified());
}

// The file is read once directly with the reader to know how many lines it leaves out (2), then
// imported through the file dialog hook; the window's unmatched list must show those same lines.
void ImportWindowTest::cardListFromTheFileDialog() {
    test::EditorFixture f(kFrench);
    Editor editor(f);
    const std::string path = test::TestDataPath("textlists/communaute.txt");
    const TTextDecklist expected = TTextDecklistReader(f.Catalogue()).ReadFile(path);
    QCOMPARE(expected.Unmatched.size(), std::size_t(2));

    QStringList unmatched;
    QString unmatchedLabel;
    // Runs inside the modal window: it reads the unmatched list and its label while the window is
    // open, ticks the Free Peoples and clicks OK, which ends the Import call below.
    WhenShown<TfmImportDeck> shown([&](TfmImportDeck& window) {
        auto* list = window.findChild<QListWidget*>("LBUnmatched");
        for (int i = 0; list && i < list->count(); ++i)
            unmatched << list->item(i)->text();
        unmatchedLabel = window.findChild<QLabel*>("LAUnmatched")->text();
        SaveShot(window, "import-list-fr.png");
        ClickRow(window, RowOf(Lines(window), "Peuples Libres"), kAll);
        ClickButton(window, "BBOk");
    });
    editor.Import(path);
    QVERIFY(shown.seen);

    QVERIFY(editor.request);
    // The file dialog is asked with the import title and the import filter, which lists deck files
    // first, text lists next and all files last.
    QCOMPARE(editor.request->Title, Text(307));
    QCOMPARE(editor.request->Filter, ImportFileFilter());
    QVERIFY(editor.request->Filter.startsWith("Fichiers Tallowmere (*.tmd);;"));
    QVERIFY(editor.request->Filter.contains("(*.txt);;"));
    QVERIFY(editor.request->Filter.endsWith("(*.*)"));
    // Every line left out is listed with its number and its reason.
    QCOMPARE(unmatchedLabel, QString("Lignes non reconnues : 2"));
    QCOMPARE(unmatched.size(), 2);
    // Only the start of the first entry is compared; QVERIFY2 prints the whole entry when it
    // fails.
    QVERIFY2(
        unmatched[0].startsWith(QString::fromUtf8("Ligne 2 : Porteur de l’Anneau : Frodon : ")),
        qPrintable(unmatched[0]));
    QCOMPARE(unmatched[1],
             QString("Ligne 7 : 1 Gandalf le Gris : Aucune carte ne porte ce titre ni cet ID."));

    const TDeckList& deck = editor.window.Document().Deck();
    // The Free Peoples quantities come from the file: 3 copies of 1C7 and 2 of 1C299.
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.IndexOfCard(f.Card("1C7"))).Quantity, 3);
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.IndexOfCard(f.Card("1C299"))).Quantity, 2);
    QCOMPARE(deck.Shadow.Items(deck.Shadow.IndexOfCard(f.Card("1C178"))).Quantity, 4); // unchanged
    // One undo takes back the whole import and returns the document to the unmodified state it had
    // just after loading.
    editor.window.Document().UndoStack()->undo();
    QVERIFY(!editor.window.Document().IsModified());
}

void ImportWindowTest::utf8CardListFromTheFileDialog() {
    test::EditorFixture f(kEnglish);
    Editor editor(f);
    TDeckDocument& document = editor.window.Document();
    // All nine slots are emptied first, so the file's sites have free slots to go to.
    document.SetSites(TSiteSlots{}, 1);
    // Starts true so that, should the window never be driven, the check on it fails too.
    bool unmatchedListed = true;
    WhenShown<TfmImportDeck> shown([&](TfmImportDeck& window) {
        // No unmatched list means every line of the file was read, the accented site title
        // included.
        unmatchedListed = window.findChild<QListWidget*>("LBUnmatched") != nullptr;
        ClickRow(window, RowOf(Lines(window), " Sites "), kAll);
        ClickButton(window, "BBOk");
    });
    editor.Import(test::TestDataPath("textlists/fellowship.txt"));
    QVERIFY(shown.seen);
    QVERIFY(!unmatchedListed);
    // "Lothlórien Woods" read from UTF-8 bytes: the nine sites of the sample deck are back.
    TDeckList sample;
    // The sample deck is loaded separately to compare its nine sites with those the import put
    // back, slot by slot.
    sample.LoadFromFile(test::BinPath("decks/fellowship-sample.tmd"), f.Catalogue());
    for (int n = 1; n <= kSiteSlotCount; ++n)
        QCOMPARE(document.Deck().GetSite(n), sample.GetSite(n));
}

// A pasted list is read with its headings: a site line under the Free Peoples heading still lands
// in the sites group, listed first, and a line that matches nothing is reported with its line
// number counted from the top, heading included.
void ImportWindowTest::cardListPastedFromTheClipboard() {
    test::EditorFixture f(kEnglish);
    Editor editor(f);
    QApplication::clipboard()->setText(QString::fromUtf8("Free Peoples\n"
                                                         "2x Dwarf Guard\n"
                                                         "3x Hobbit Swords of Gondor\n"
                                                         "Lothlórien Woods\n"
                                                         "Shadow\n"
                                                         "1 Goblin Runner\n"));
    QStringList unmatched;
    std::vector<TImportLineKind> kinds;
    WhenShown<TfmImportDeck> shown([&](TfmImportDeck& window) {
        if (auto* list = window.findChild<QListWidget*>("LBUnmatched"))
            for (int i = 0; i < list->count(); ++i)
                unmatched << list->item(i)->text();
        const TImportLinesModel& lines = Lines(window);
        for (int row = 0; row < lines.rowCount(); ++row)
            kinds.push_back(lines.Line(row).LineKind);
        SaveShot(window, "import-clipboard-en.png");
        // Ticking "all" on the sites and Shadow headers changes nothing if their rows are already
        // ticked.
        ClickRow(window, RowOf(lines, " Sites "), kAll);
        ClickRow(window, RowOf(lines, "Shadow"), kAll);
        // A list's rows start ticked: the Free Peoples are kept out by hand.
        ClickRow(window, RowOf(lines, "Free Peoples"), kNone);
        ClickButton(window, "BBOk");
    });
    QAction* paste = editor.window.findChild<QAction*>("ACTImportClipboard");
    QVERIFY(paste);
    QCOMPARE(paste->text(), QString("Import a list from the clipboard"));
    // The paste action is one of the entries of the Import action's menu, besides being found by
    // its object name.
    QVERIFY(editor.window.Actions().Get(TEditorAction::Import)->menu()->actions().contains(paste));
    SaveShot(editor.window, "import-toolbar-en.png");
    paste->trigger();
    QVERIFY(shown.seen);

    QCOMPARE(unmatched,
             QStringList{"Line 3 : 3x Hobbit Swords of Gondor : No card has this title or ID."});
    using K = TImportLineKind;
    QCOMPARE(kinds,
             (std::vector<K>{K::Header, K::Site, K::Header, K::FreePeoples, K::Header, K::Shadow}));
    // The accented title came through the clipboard as UTF-8: the site went to its slot.
    const TDeckList& deck = editor.window.Document().Deck();
    // 1C178 comes to the list's 1 copy, while the unticked Free Peoples leave 1C7 at the sample's
    // 4 copies.
    QCOMPARE(deck.GetSite(6), f.Card("1U352"));
    QCOMPARE(deck.Shadow.Items(deck.Shadow.IndexOfCard(f.Card("1C178"))).Quantity, 1);
    QCOMPARE(deck.FreePeople.Items(deck.FreePeople.IndexOfCard(f.Card("1C7"))).Quantity, 4);
}

// A clipboard holding only spaces and line breaks counts as empty: a warning is shown and no
// import window opens.
void ImportWindowTest::anEmptyClipboardIsSaidSo() {
    test::EditorFixture f(kEnglish);
    Editor editor(f);
    QApplication::clipboard()->setText(" \n ");
    // Should the window open anyway, it is rejected at once so that the test fails instead of
    // hanging on it.
    WhenShown<TfmImportDeck> shown([](TfmImportDeck& window) { window.reject(); });
    test::MessageBoxWatcher boxes;
    // The shortcut of the window reaches the action.
    QTest::keyClick(&editor.window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // QTRY_COMPARE keeps processing events until the box has been recorded, as the shortcut's
    // action may run after keyClick returns.
    QTRY_COMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes.Boxes()[0].text, Text(kTextClipboardEmpty));
    QVERIFY(!shown.seen);
}

// A text list's unnumbered sites have no slot: they go to the deck's free slots, which the rows
// show, and never replace the sites the user chose; when the free slots are too few the import
// says so and changes nothing.
void ImportWindowTest::listedSitesTakeOnlyFreeSlots_data() {
    // held[i] is the slot given sites[i]; the two listed sites are sites[8] and sites[9], so they
    // never match a held one.
    QTest::addColumn<QList<int>>("held");     // the deck's slots holding unnumbered sites
    QTest::addColumn<QList<int>>("expected"); // where the two listed sites go; empty: refused
    // With slots 2, 5 and 9 held, the two listed sites take the lowest free slots, 1 and 3; with
    // eight slots held only slot 9 is free, too few for two sites, so the import is refused before
    // any window opens.
    QTest::newRow("slots 2, 5 and 9 held") << QList<int>{2, 5, 9} << QList<int>{1, 3};
    QTest::newRow("one free slot") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{};
}

void ImportWindowTest::listedSitesTakeOnlyFreeSlots() {
    QFETCH(QList<int>, held);
    QFETCH(QList<int>, expected);
    test::EditorFixture f(kEnglish);
    Editor editor(f);
    const std::vector<TCardInfoItem*> sites = UnnumberedSites(f);
    QVERIFY(sites.size() >= 10);
    TDeckDocument& document = editor.window.Document();
    TSiteSlots chosen{};
    for (int i = 0; i < held.size(); ++i)
        chosen[static_cast<std::size_t>(held[i] - 1)] = sites[static_cast<std::size_t>(i)];
    document.SetSites(chosen, 1);
    const std::string before = document.Deck().SaveToBytes();
    TCardInfoItem* first = sites[8];
    TCardInfoItem* second = sites[9];
    QApplication::clipboard()->setText(
        QString::fromStdString(first->ID + "\n" + second->ID + "\n"));

    QStringList shownSites;
    WhenShown<TfmImportDeck> shown([&](TfmImportDeck& window) {
        const TImportLinesModel& lines = Lines(window);
        for (const TCardInfoItem* site : {first, second})
            shownSites << lines.index(RowOfCard(lines, site)).data().toString().section(',', 0, 0);
        ClickRow(window, RowOf(lines, " Sites "), kAll);
        ClickButton(window, "BBOk");
    });
    test::MessageBoxWatcher boxes;
    editor.window.findChild<QAction*>("ACTImportClipboard")->trigger();
    // An empty expectation means refusal: no window, a single warning about free slots, and the
    // deck byte for byte as before.
    if (expected.isEmpty()) {
        QVERIFY(!shown.seen);
        QCOMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.Boxes()[0].text, Text(kTextTooFewFreeSiteSlots));
        QCOMPARE(document.Deck().SaveToBytes(), before);
        return;
    }
    QVERIFY(shown.seen);
    QCOMPARE(shownSites, (QStringList{QString("Slot %1").arg(expected[0]),
                                      QString("Slot %1").arg(expected[1])}));
    QCOMPARE(document.Deck().GetSite(expected[0]), first);
    QCOMPARE(document.Deck().GetSite(expected[1]), second);
    // The sites the user chose stay in their slots after the import.
    for (int i = 0; i < held.size(); ++i)
        QCOMPARE(document.Deck().GetSite(held[i]), sites[static_cast<std::size_t>(i)]);
}

// One file is a damaged deck, the other is the card data copied under a deck file name, so it
// opens but holds no deck.
void ImportWindowTest::badFilesLeaveTheDeckAlone_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("damaged deck") << "broken.tmd";
    QTest::newRow("no deck at all") << "catalogue.tmd";
}

void ImportWindowTest::badFilesLeaveTheDeckAlone() {
    QFETCH(QString, file);
    test::EditorFixture f(kFrench);
    // The file is copied into the fixture's program folder under the data row's name, and that
    // path is what the file dialog hook answers.
    const std::string path = f.ProgramDir() + file.toStdString();
    std::filesystem::copy_file(file == "broken.tmd"
                                   ? test::TestDataPath("search/Round 2/broken.tmd")
                                   : test::BinPath("CardList.dat"),
                               path);
    Editor editor(f);
    TDeckDocument& document = editor.window.Document();
    // Gives the document an unsaved change and an undo step, so the test can show that a refused
    // file leaves both as they were.
    document.SetRingBearer(f.Card("8R112")); // unsaved work the import must not lose
    const std::string before = document.Deck().SaveToBytes();
    const int steps = document.UndoStack()->count();

    WhenShown<TfmImportDeck> shown([](TfmImportDeck& window) { window.reject(); });
    test::MessageBoxWatcher boxes;
    editor.Import(path);
    QTRY_COMPARE(boxes.Boxes().size(), 1);
    // A refused file gives a critical box whose text starts with the import error text and adds
    // something after it; no import window opens, and the undo stack keeps its count.
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    const QString prefix = Text(308);
    QVERIFY2(boxes.Boxes()[0].text.startsWith(prefix) &&
                 boxes.Boxes()[0].text.size() > prefix.size(),
             qPrintable(boxes.Boxes()[0].text));
    QVERIFY(!shown.seen);
    QCOMPARE(document.Deck().SaveToBytes(), before);
    QCOMPARE(document.UndoStack()->count(), steps);
}

void ImportWindowTest::controlsAreNamedInBothLanguages_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("French") << kFrench << "Annuler";
    QTest::newRow("English") << kEnglish << "Cancel";
}

// An unmatched line is built by hand so that the window has its unmatched list, whose accessible
// name is checked along with those of the lines list and both buttons.
void ImportWindowTest::controlsAreNamedInBothLanguages() {
    QFETCH(QString, ini);
    QFETCH(QString, cancel);
    test::EditorFixture f(ini.toStdString());
    TDecklistUnmatchedLine line;
    line.LineNumber = 4;
    line.Text = "3 Nothing";
    TfmImportDeck window(f.context, EveryPart(f), {line});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), Text(309));
    QCOMPARE(window.findChild<QPushButton*>("BBCancel")->text(), cancel);
    for (const char* name : {"LBMain", "LBUnmatched", "BBOk", "BBCancel"}) {
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY2(control && !control->accessibleName().isEmpty(), name);
    }
    QCOMPARE(window.findChild<QWidget*>("LBMain")->accessibleName(), Text(311));
    // A header with buttons tells how the keyboard reaches them.
    const TImportLinesModel& lines = Lines(window);
    // The header found by this caption has buttons, and its accessible description tells how the
    // keyboard reaches them.
    QCOMPARE(lines.index(RowOf(lines, Text(20))).data(Qt::AccessibleDescriptionRole).toString(),
             Text(kTextImportGroupKeys));
    // Tab goes from the list to OK and Cancel.
    QVERIFY(List(window)->hasFocus());
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(window.findChild<QWidget*>("LBUnmatched")->hasFocus());
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(window.findChild<QWidget*>("BBOk")->hasFocus());
    // The data tag ("French" or "English") goes into the screenshot's name, so the two rows do not
    // overwrite each other.
    SaveShot(window, QStringLiteral("import-unmatched-%1.png").arg(QTest::currentDataTag()));
}

// The button's menu (file or clipboard) opens with the keys that open menus, and the toolbar's
// buttons tell a screen reader their keys.
void ImportWindowTest::theImportMenuOpensFromTheKeyboard() {
    test::EditorFixture f(kEnglish);
    Editor editor(f);
    auto* button = editor.window.findChild<QToolButton*>("SBImport");
    QVERIFY(button);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Down, Qt::AltModifier},
                {Qt::Key_F4, Qt::NoModifier},
                {Qt::Key_Menu, Qt::NoModifier},
                {Qt::Key_F10, Qt::ShiftModifier}};
    // The zero-delay timer is queued before the key is sent; the menu opened by the key runs its
    // own event loop, in which the timer fires, records the open popup's name and closes it so
    // keyClick can return. If no menu opens, `opened` stays empty and the comparison fails.
    for (const auto& k : keys) {
        QString opened;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = menu->objectName();
                menu->close();
            }
        });
        // The button takes the focus first, so the key goes to the button itself.
        button->setFocus();
        QTest::keyClick(button, k.key, k.modifiers);
        QCOMPARE(opened, QStringLiteral("PMImport"));
    }
    // Each toolbar button's accessible description must equal its shortcut written as the platform
    // shows it, for both Save and Print.
    for (const auto& [name, shortcut] :
         {std::pair{"SBSave", "Ctrl+S"}, std::pair{"SBPrint", "Ctrl+P"}}) {
        auto* shown = editor.window.findChild<QToolButton*>(name);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description),
                 QKeySequence(QString::fromLatin1(shortcut)).toString(QKeySequence::NativeText));
    }
}

// QTEST_MAIN builds the application and runs every private slot in turn; the moc include is needed
// because the test class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
