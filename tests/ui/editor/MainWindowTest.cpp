// The editor's main window driven as a player drives it: a whole deck built with clicks and keys,
// saved, reopened; the save-changes question; undo and redo back to a clean deck; both languages;
// settings across a restart; a deck named on the command line; what a screen reader reads.
#include "MainWindow.h"

#include "ActiveFilterLine.h"
#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardInfoList.h"
#include "DeckFileCommands.h"
#include "DrawDeckPage.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "EditorStatusBar.h"
#include "FileDialogs.h"
#include "GeneralPage.h"
#include "ModelText.h"
#include "SaveFailure.h"
#include "SiteListModel.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <memory>
#include <optional>

using namespace tallowmere;

namespace {

// Settings text with CRLF line endings that sets both the interface and the card language to
// English, so the captions compared by most tests are the English ones.
constexpr const char* kEnglish = "[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=EN\r\n";

// Answers the next question box with the given button, as soon as one shows (it may open only
// after queued work has run). The flag tells whether it was answered.
std::shared_ptr<bool> AnswerNextQuestion(QMessageBox::StandardButton answer) {
    // Polls on a timer instead of waiting once, because the box may open only later, inside a
    // modal loop that the caller's trigger or close starts; the timer ticks inside that loop.
    auto* poll =
        new QTimer(QCoreApplication::instance()); // freed with the application at the latest
    // Shared with the lambda so the caller can still read it after this function has returned and
    // the timer is gone; callers that ignore it rely on the effect of the answer instead.
    auto answered = std::make_shared<bool>(false);
    // Counts ticks without a match so polling stops if no suitable box ever shows.
    auto tries = std::make_shared<int>(0);
    // On each tick it scans the top-level widgets; a visible box that lacks the wanted button is
    // passed over, not answered with another button.
    QObject::connect(poll, &QTimer::timeout, [poll, answer, answered, tries] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->isVisible() && box->button(answer)) {
                // Stopped at once: a deferred delete waits for the event loop level it was posted
                // in.
                poll->stop();
                // The lambda is running inside the timer's own signal, so the timer is handed to
                // deleteLater rather than deleted here.
                poll->deleteLater();
                *answered = true;
                // The flag is set before the click, so it already reads true once the box's modal
                // loop returns to the caller.
                box->button(answer)->click();
                return;
            }
        // After 200 empty ticks at 10 ms, about two seconds of polling, it gives up and leaves the
        // flag false, which callers that keep it check with QVERIFY.
        if (++*tries > 200) {
            poll->stop();
            poll->deleteLater();
        }
    });
    // 10 ms between looks, so an answer comes within a few milliseconds of the box showing.
    poll->start(10);
    return answered;
}

using test::Find;

// A null offset clicks the cell's centre; any other offset is measured from the cell's top-left,
// which lets a test hit one end of a cell, such as the plus and minus parts of a quantity cell.
void ClickCell(QAbstractItemView* view, int row, int column, QPoint offset = {}) {
    const QModelIndex index = view->model()->index(row, column);
    // Scrolled first so visualRect describes a rectangle inside the viewport; for a row off screen
    // the click would land outside it.
    view->scrollTo(index);
    // A click acts only in a grid that has the focus, which a real press gives it (a message box
    // closed before may have left no window active under the offscreen platform).
    QApplication::setActiveWindow(view->window());
    view->setFocus();
    QRect rect = view->visualRect(index);
    const QPoint at = offset.isNull() ? rect.center() : rect.topLeft() + offset;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Linear search comparing the card pointer stored under kCardRole in column 0; returns -1 when the
// card is not listed, for example while a filter hides it.
int RowOfCard(QAbstractItemView* view, const TCardInfoItem* card) {
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->model()->index(row, 0).data(kCardRole).value<TCardInfoItem*>() == card)
            return row;
    return -1;
}

// Drives one editor window the way a user does, through named widgets, keys and clicks, keeping
// the fixture for card lookups.
class EditorDriver {
public:
    // f is declared before window, so the fixture reference is bound before the window is built
    // from the fixture's configuration.
    explicit EditorDriver(test::EditorFixture& fixture) : f(fixture), window(fixture.config) {
        window.resize(800, 600);
        window.show();
        // Test key and mouse events need a mapped window, so every driver waits for exposure
        // before any input.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Selecting all first makes the typed text replace the old value; the closing Tab moves focus
    // out, so QLineEdit emits editingFinished before the next step.
    void Type(const char* name, const QString& text) {
        auto* edit = Find<QLineEdit>(window, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Entries are matched by the "(id)" prefix of their text: Home goes to the first entry, then
    // Down steps one entry at a time until it matches.
    void Choose(const char* name, const std::string& id) {
        auto* combo = Find<QComboBox>(window, name);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        // Bounded by the entry count, so an id that is not listed leaves the last entry chosen
        // instead of looping forever.
        for (int i = 0; i < combo->count() &&
                        !combo->currentText().startsWith("(" + QString::fromStdString(id) + ")");
             ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    // The block button is clicked first so LBSites lists that block's sites; the site's row is
    // then clicked and double-clicked.
    void AssignSite(const char* blockButton, const std::string& id) {
        QTest::mouseClick(Find<QAbstractButton>(window, blockButton), Qt::LeftButton);
        auto* list = Find<QListView>(window, "LBSites");
        auto* model = static_cast<TSiteListModel*>(list->model());
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->Site(row) == f.Card(id)) {
                const QRect rect = list->visualRect(model->index(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                return;
            }
        // Reached only when no row holds the fixture's card for that id.
        QFAIL(("site not listed: " + id).c_str());
    }

    // Finds the card through the page's title filter and clicks its "x N" button.
    void AddCard(TDeckSide side, const std::string& id, int quantity) {
        // The page is looked up before it is shown; both are keyed by the same side.
        TDrawDeckPage& page = window.DrawDeckPage(side);
        // The page is brought to the front so its grids are on screen and the clicks below reach
        // them.
        window.ShowPage(side == TDeckSide::FreePeoples ? TEditorPage::FreePeoples
                                                       : TEditorPage::Shadow);
        TCardInfoItem* card = f.Card(id);
        QLineEdit* filter = page.TitleFilter();
        filter->selectAll();
        // Only the first six characters of the English title are typed, enough to narrow the list;
        // a title such as "Gimli, Son of Glóin" gives "Gimli,".
        QTest::keyClicks(filter, QString::fromStdString(card->TitleVO).left(6));
        // Polled, so a filter applied after a delay still has time to list the card before its row
        // is looked up.
        QTRY_VERIFY(RowOfCard(page.SourceGrid(), card) >= 0);
        // The "x N" buttons sit in consecutive columns after the third: quantity 1 clicks column 4
        // and quantity 4 clicks column 7.
        ClickCell(page.SourceGrid(), RowOfCard(page.SourceGrid(), card), 3 + quantity);
    }

    // The file dialog hook returns the path without showing a dialog; it is cleared right after so
    // a later dialog is not silently answered with this path. Returns the bytes found on disk
    // afterwards.
    std::string Save(const std::string& path) {
        SetFileDialogHook([path](const TFileDialogRequest&) {
            return std::optional<QString>(QString::fromStdString(path));
        });
        window.Actions().Get(TEditorAction::SaveAs)->trigger();
        SetFileDialogHook({});
        return test::ReadBytes(path);
    }

    // Kept by reference: the fixture owns the card data and settings shared by every driver made
    // from it.
    test::EditorFixture& f;
    TfmMain window;
};

} // namespace

// Each slot builds its own fixture and window, so no test depends on state left by another.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsAsANewCleanDeckWithTheDefaults();
    void aWholeDeckBuiltByHandSavesAndReopensByteForByte();
    void undoAndRedoWalkEveryEditBackToClean();
    void saveChangesQuestionGuardsNewOpenAndClose();
    void interfaceAndCardLanguagesSwitchLive();
    void menusAndSortOrderSurviveARestart();
    void deckNamedAtStartOpensAndBadOnesSaySo();
    void keyboardReachesPagesFiltersAndGrids();
    void aDroppedDeckOpensAfterTheQuestion();
    void aDroppedDeckIsCopiedNeverMoved();
    void aConfigurationThatCannotBeWrittenDoesNotStopTheClose();
    void screenReaderReadsControlsAndCells();
    void undoAndRedoReachTheDeckWhereverTheFocusIs();
    void filterLineNamesWhatNarrowsTheListAndClearsIt();
    void cardGridKeysSendToTheScratchPadAndCopy();
    void choicePairsActAsRadioButtonsAndPagesAsTabs();
    void onlyThePageInFrontShowsItsCellsAndEveryColumnIsNamed();
};

// A French interface plus a default event name, read from the settings, must show in a fresh,
// unmodified window on the General page.
void MainWindowTest::startsAsANewCleanDeckWithTheDefaults() {
    test::EditorFixture f(
        "[GeneralOptions]\r\nGUILanguage=FR\r\n[DefaultValues]\r\nEvent=Spring League\r\n");
    EditorDriver d(f);
    QCOMPARE(d.window.windowTitle(),
             QString("Tallowmere %1 - by Vellacort").arg(TALLOWMERE_TEST_VERSION));
    QCOMPARE(Find<QLineEdit>(d.window, "EDEvent")->text(), QString("Spring League"));
    // An empty modified text is what a clean deck shows; it becomes "Modified" after the first
    // edit.
    QCOMPARE(d.window.StatusBar().ModifiedText(), QString());
    QCOMPARE(d.window.StatusBar().FileText(), QString("Nouveau fichier"));
    QVERIFY(!d.window.Document().IsModified());
    QCOMPARE(d.window.CurrentPage(), TEditorPage::General);
}

void MainWindowTest::aWholeDeckBuiltByHandSavesAndReopensByteForByte() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    // Records every message box shown while it lives, so the site-mixing warning below can be
    // counted and read.
    test::MessageBoxWatcher boxes;
    d.Type("EDEvent", "Spring League");
    d.Type("EDPlayerName", "Sample Player");
    d.Type("EDDeckTitle", "Fellowship sample");
    // The date is set on the control directly rather than typed, after giving it the focus.
    auto* date = Find<QDateEdit>(d.window, "DTPDate");
    date->setFocus();
    date->setDate(QDate(2005, 3, 12));
    d.Choose("CBRingBearer", "1R290");
    d.Choose("CBOneRing", "1R1");
    // Eight sites go into the same block one after another, then a ninth from another set just
    // after.
    for (const char* id : {"1U319", "1U326", "1U337", "1U344", "1U349", "1U352", "1U360", "1U362"})
        d.AssignSite("SBSFFOTR", id);
    d.AssignSite("SBSFFOTR", "3U118");
    // An unnumbered site next to numbered ones is refused with the mixing warning.
    d.AssignSite("SBSFWOTR", "11U234");
    // Polled because the warning may only show after queued work has run.
    QTRY_COMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().front().text,
             QString("You cannot mix numbered and non-numbered sites."));

    // Twelve entries, matching the count of 12 checked below.
    const std::pair<const char*, int> fp[] = {
        {"1R364", 2}, {"1R89", 2}, {"1R50", 2},  {"1R13", 2}, {"1U311", 1}, {"1C303", 2},
        {"1C306", 2}, {"1C7", 4},  {"1C299", 4}, {"1C9", 3},  {"1C116", 3}, {"1C21", 3}};
    for (const auto& [id, quantity] : fp)
        d.AddCard(TDeckSide::FreePeoples, id, quantity);
    // Ten entries, but the loop adds only cards whose Side is Shadow, and the count checked below
    // is 9.
    const std::pair<const char*, int> shadow[] = {
        {"1C178", 4}, {"1C179", 4}, {"1C180", 4}, {"1R165", 2}, {"1C186", 4},
        {"1C151", 4}, {"1U153", 2}, {"1C266", 3}, {"1C271", 3}, {"1C9", 1}};
    for (const auto& [id, quantity] : shadow)
        if (f.Card(id)->Side == TCardSide::Shadow)
            d.AddCard(TDeckSide::Shadow, id, quantity);
    // In the selected grid: plus twice and minus once on the last line, then a line added and
    // deleted.
    QCOMPARE(d.window.Document().Deck().FreePeople.Count(), 12);
    // Nine Shadow lines are in the deck before the quantity clicks below.
    QCOMPARE(d.window.Document().Deck().Shadow.Count(), 9);
    QAbstractItemView* selected = d.window.DrawDeckPage(TDeckSide::Shadow).SelectedGrid();
    const int last = selected->model()->rowCount() - 1;
    // The quantity cell of the last selected line; the trailing comments below tell which offset
    // hits plus and which hits minus.
    const QRect cell = selected->visualRect(selected->model()->index(last, 4));
    ClickCell(selected, last, 4, QPoint(cell.width() - 27, cell.height() / 2)); // plus
    ClickCell(selected, last, 4, QPoint(cell.width() - 27, cell.height() / 2)); // plus
    ClickCell(selected, last, 4, QPoint(5, cell.height() / 2));                 // minus
    d.AddCard(TDeckSide::Shadow, "1C180", 1); // replaces 4 by 1...
    d.AddCard(TDeckSide::Shadow, "1C180", 4); // ...and back
    // After the replace-and-back the last line holds 4 again, whatever the plus and minus clicks
    // left.
    QCOMPARE(d.window.Document().Deck().Shadow.Items(last).Quantity, 4);
    // Called on the document directly, so this step needs no widget.
    d.window.Document().StepQuantity(TDeckSide::Shadow, last, -1);
    QVERIFY(d.window.Document().IsModified());
    QCOMPARE(d.window.StatusBar().ModifiedText(), QString("Modified"));

    // Written in the fixture's program folder, so a real file exists to compare and reopen.
    const std::string path = f.ProgramDir() + "built.tmd";
    const std::string bytes = d.Save(path);
    // Compared as Latin-1 text so a mismatch prints both contents readably.
    QCOMPARE(QString::fromLatin1(bytes),
             QString::fromLatin1(test::ReadBytes(test::TestDataPath("editor/built-deck.tmd"))));
    QVERIFY(!d.window.Document().IsModified());
    QCOMPARE(d.window.StatusBar().FileText(), QString::fromStdString(path));
    // Saving puts the path at the head of the recent-file list.
    QCOMPARE(d.window.FileCommands().RecentFiles().Files().front(), path);

    // Reopened in a fresh window, saved again: the same bytes.
    EditorDriver again(f);
    // Open asks the same hook, so the second window reads exactly the file just written.
    SetFileDialogHook([path](const TFileDialogRequest&) {
        return std::optional<QString>(QString::fromStdString(path));
    });
    again.window.Actions().Get(TEditorAction::Open)->trigger();
    SetFileDialogHook({});
    QCOMPARE(again.window.Document().Deck().FreePeople.Count(), 12);
    // Saving the reopened deck under another name must give the same bytes, so loading and saving
    // lose nothing.
    QCOMPARE(again.Save(f.ProgramDir() + "again.tmd"), bytes);
}

// Five edits of five kinds (player name, ring bearer, site, draw card, scratch pad) must take
// exactly five undo steps back to a clean deck.
void MainWindowTest::undoAndRedoWalkEveryEditBackToClean() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    d.Type("EDPlayerName", "Frodo");
    d.Choose("CBRingBearer", "1R290");
    d.AssignSite("SBSFFOTR", "1U319");
    d.AddCard(TDeckSide::FreePeoples, "1C7", 3);
    d.window.Document().AddToScratchPad(f.Card("1C9"), true);
    // Serialised now so the fully redone deck can be compared byte for byte at the end.
    const std::string built = d.window.Document().Deck().SaveToBytes();
    QAction* undo = d.window.Actions().Undo();
    QAction* redo = d.window.Actions().Redo();
    QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
    QVERIFY(redo->shortcuts().contains(QKeySequence("Ctrl+Y")));
    int steps = 0;
    // Undo is triggered until its action disables, counting the steps, so each edit must be one
    // step: a merged or split edit changes the count of 5.
    while (undo->isEnabled()) {
        undo->trigger();
        ++steps;
    }
    QCOMPARE(steps, 5);
    QVERIFY(!d.window.Document().IsModified());
    QCOMPARE(Find<QLineEdit>(d.window, "EDPlayerName")->text(), QString());
    QCOMPARE(d.window.StatusBar().ModifiedText(), QString());
    while (redo->isEnabled())
        redo->trigger();
    // Redoing everything must give back the exact bytes taken before undoing.
    QCOMPARE(d.window.Document().Deck().SaveToBytes(), built);
    QCOMPARE(Find<QLineEdit>(d.window, "EDPlayerName")->text(), QString("Frodo"));
}

void MainWindowTest::saveChangesQuestionGuardsNewOpenAndClose() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    QAction* newDeck = d.window.Actions().Get(TEditorAction::New);
    d.Type("EDEvent", "Kept");
    // Cancel on the question must leave the typed event and the modified state as they were.
    AnswerNextQuestion(QMessageBox::Cancel);
    newDeck->trigger();
    QCOMPARE(d.window.Document().Deck().EventName, std::string("Kept"));
    QVERIFY(d.window.Document().IsModified());

    // Yes on a deck never saved runs Save as; cancelling it cancels the New.
    int dialogs = 0;
    // Counts every file dialog and answers each with an empty optional, as if it were cancelled.
    SetFileDialogHook([&dialogs](const TFileDialogRequest&) {
        ++dialogs;
        return std::optional<QString>();
    });
    // Yes on a never-saved deck opens Save as once; its cancel must also stop the New.
    AnswerNextQuestion(QMessageBox::Yes);
    newDeck->trigger();
    QCOMPARE(dialogs, 1);
    QCOMPARE(d.window.Document().Deck().EventName, std::string("Kept"));

    // A recent file asks too; No opens it without saving.
    const std::string other = f.ProgramDir() + "other.tmd";
    // Copied into the program folder so opening it does not touch the shared sample.
    test::WriteBytes(other, test::ReadBytes(test::BinPath("decks/fellowship-sample.tmd")));
    // The flag is kept to prove the question was really asked before the file opened.
    const auto answered = AnswerNextQuestion(QMessageBox::No);
    d.window.FileCommands().OpenFile(other);
    QVERIFY(*answered);
    QCOMPARE(d.window.Document().Deck().PlayerName, std::string("Sample Player"));
    QVERIFY(!d.window.Document().IsModified());
    SetFileDialogHook({});

    // Close: Cancel keeps the window open and writes nothing.
    d.Type("EDEvent", "Again");
    QVERIFY(d.window.Document().IsModified());
    // Empty when no settings file exists yet, so the comparison below also covers a file that must
    // not appear.
    const std::string iniBefore =
        QFile::exists(QString::fromStdString(f.IniPath())) ? test::ReadBytes(f.IniPath()) : "";
    const auto cancelled = AnswerNextQuestion(QMessageBox::Cancel);
    // QWidget::close returns false when the close event is ignored, which is what Cancel must
    // cause.
    const bool closed = d.window.close();
    QVERIFY(*cancelled);
    QVERIFY(!closed);
    QVERIFY(d.window.isVisible());
    QCOMPARE(QFile::exists(QString::fromStdString(f.IniPath())) ? test::ReadBytes(f.IniPath()) : "",
             iniBefore);
    // No discards the changes, so this close must succeed.
    AnswerNextQuestion(QMessageBox::No);
    QVERIFY(d.window.close());
}

void MainWindowTest::interfaceAndCardLanguagesSwitchLive() {
    test::EditorFixture f("[GeneralOptions]\r\nGUILanguage=FR\r\nCardLanguage=FR\r\n");
    EditorDriver d(f);
    d.Choose("CBRingBearer", "1R290");
    // Saved so the card-language switch below can be shown to leave the modified state as it was.
    const bool modified = d.window.Document().IsModified();
    auto* newButton = Find<QToolButton>(d.window, "SBNew");
    QCOMPARE(newButton->text(), QString("Nouveau"));
    QCOMPARE(Find<QLabel>(d.window, "LACardTitle")->text(), QString("Cartes :"));
    // Switching the interface relabels captions, tooltips and the status bar at once, without a
    // restart.
    QTest::mouseClick(Find<QToolButton>(d.window, "SBGUIVO"), Qt::LeftButton);
    QCOMPARE(newButton->text(), QString("New"));
    QCOMPARE(newButton->toolTip(), QString("New deck"));
    QCOMPARE(Find<QLabel>(d.window, "LACardTitle")->text(), QString("Cards :"));
    QCOMPARE(d.window.StatusBar().FileText(), QString("New file"));
    QCOMPARE(Find<QLabel>(d.window, "Label26")->text(), QString("Interface :")); // fixed text

    auto* chooser = Find<QComboBox>(d.window, "CBRingBearer");
    const QString french = chooser->currentText();
    // Switching the card language retitles the entries of an open drop-down list while its choice
    // stays.
    QTest::mouseClick(Find<QToolButton>(d.window, "SBTitleVO"), Qt::LeftButton);
    QVERIFY(chooser->currentText() != french);
    QVERIFY(chooser->currentText().contains("Frodo"));
    QCOMPARE(d.window.Document().IsModified(), modified);
    // The new card language is in the settings file right after the click.
    QVERIFY(test::ReadBytes(f.IniPath()).find("CardLanguage=EN") != std::string::npos);
}

void MainWindowTest::menusAndSortOrderSurviveARestart() {
    test::EditorFixture f(kEnglish);
    {
        // The inner scope closes and destroys the first window before the second one reads the
        // same settings.
        EditorDriver d(f);
        d.window.findChild<QAction*>("MISetStandard")->trigger();
        d.window.findChild<QAction*>("MISetFOTR")->trigger();
        d.window.findChild<QAction*>("MIExStandardXList")->trigger();
        d.window.findChild<QAction*>("MIExPromos")->trigger();
        d.window.findChild<QAction*>("MISortNumber")->trigger();
        // The sort order is in the file at once, not only at close.
        QVERIFY(test::ReadBytes(f.IniPath()).find("SourceListOrder=Number") != std::string::npos);
        d.window.move(40, 50);
        QVERIFY(d.window.close());
    }
    // A second window from the same fixture plays the part of a restart.
    EditorDriver d(f);
    QVERIFY(d.window.findChild<QAction*>("MISetStandard")->isChecked());
    QVERIFY(!d.window.findChild<QAction*>("MISetAll")->isChecked());
    QVERIFY(d.window.findChild<QAction*>("MISetFOTR")->isChecked());
    QVERIFY(!d.window.findChild<QAction*>("MIExStandardXList")->isChecked()); // never kept
    QVERIFY(d.window.findChild<QAction*>("MIExPromos")->isChecked());
    QVERIFY(d.window.findChild<QAction*>("MISortNumber")->isChecked());
    // The shared configuration also holds the sort order that was chosen.
    QCOMPARE(f.config.SourceListOrder, TSourceListOrder::Number);
}

// OpenDeckFile is the entry used for a deck named on the command line.
void MainWindowTest::deckNamedAtStartOpensAndBadOnesSaySo() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    test::MessageBoxWatcher boxes;
    const std::string sample = test::BinPath("decks/fellowship-sample.tmd");
    d.window.OpenDeckFile(sample);
    QCOMPARE(d.window.Document().Deck().DeckTitle, std::string("Fellowship sample"));
    QVERIFY(!d.window.Document().IsModified());
    QCOMPARE(d.window.StatusBar().FileText(), QString::fromStdString(sample));

    const std::string damaged = f.ProgramDir() + "damaged.tmd";
    // A file with no valid deck content; its load must fail with the first message checked below.
    test::WriteBytes(damaged, "not a deck");
    d.window.OpenDeckFile(damaged);
    const std::string missing = f.ProgramDir() + "moved away.tmd";
    d.window.OpenDeckFile(missing);
    // One error box for the damaged file and one for the missing file, polled since they may show
    // after queued work.
    QTRY_COMPARE(boxes.Boxes().size(), 2);
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes()[0].text, QString("Loading error : Invalid event date !"));
    QCOMPARE(boxes.Boxes()[1].text,
             QString("Loading error : File not found : ") + QString::fromStdString(missing));
    // After the failed loads the sample's title is gone and the deck counts as unmodified.
    QVERIFY(d.window.Document().Deck().DeckTitle.empty());
    QVERIFY(!d.window.Document().IsModified());
    // A path that failed to load still goes to the head of the recent-file list.
    QCOMPARE(d.window.FileCommands().RecentFiles().Files().front(), missing);
}

void MainWindowTest::keyboardReachesPagesFiltersAndGrids() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    // Ctrl+2 shows the Free Peoples page and puts the focus in its title filter.
    QTest::keyClick(&d.window, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(d.window.CurrentPage(), TEditorPage::FreePeoples);
    TDrawDeckPage& page = d.window.DrawDeckPage(TDeckSide::FreePeoples);
    QCOMPARE(QApplication::focusWidget(), page.TitleFilter());
    QTest::keyClick(&d.window, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(d.window.CurrentPage(), TEditorPage::Shadow);
    QTest::keyClick(&d.window, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClicks(page.TitleFilter(), "Gandalf");
    // Sent to whatever has the focus, so Ctrl+F must work from there and select the filter's whole
    // text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(page.TitleFilter()->selectedText(), QString("Gandalf"));
    QTest::keyClick(page.TitleFilter(), Qt::Key_Return);
    // Polled because the focus may move to the source grid only after queued work.
    QTRY_COMPARE(QApplication::focusWidget(), page.SourceGrid());
    // A digit key in the source grid adds that many copies of the current row: here one line with
    // quantity 2.
    QTest::keyClick(page.SourceGrid(), Qt::Key_2);
    QCOMPARE(d.window.Document().Deck().FreePeople.Count(), 1);
    QCOMPARE(d.window.Document().Deck().FreePeople.Items(0).Quantity, 2);
    // Ctrl+1 goes back to the General page and focuses its first field.
    QTest::keyClick(&d.window, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("EDEvent"));
}

void MainWindowTest::screenReaderReadsControlsAndCells() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    // Every control a user can reach carries a name.
    QStringList unnamed;
    // Hidden and unfocusable widgets are skipped, as are the inner editors of date and drop-down
    // controls.
    for (QWidget* w : d.window.findChildren<QWidget*>()) {
        // The editor inside a date or a drop-down list is named by its owner.
        if (!w->isVisibleTo(&d.window) || w->focusPolicy() == Qt::NoFocus ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
            qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // Item views, scroll bars and splitter handles are exempt; every other focusable widget
        // must report a non-empty accessible name.
        if (a && a->text(QAccessible::Name).isEmpty() && !qobject_cast<QAbstractItemView*>(w) &&
            !w->inherits("QScrollBar") && !w->inherits("QSplitterHandle"))
            unnamed << w->objectName() + "/" + w->metaObject()->className();
    }
    // On failure the message lists each unnamed widget as objectName/className.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(Find<QLabel>(d.window, "STBMainFileName"));
    // The status bar's file label is read with the same text it shows.
    QCOMPARE(status->text(QAccessible::Name), QString("New file"));

    d.AddCard(TDeckSide::FreePeoples, "1R364", 2);
    QAbstractItemView* grid = d.window.DrawDeckPage(TDeckSide::FreePeoples).SelectedGrid();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QStringList texts;
    // Reads the names of the first five cells of the first selected line: column 0 the title,
    // column 3 a text that contains it, column 4 the quantity as "x 2".
    for (int column = 0; column < 5; ++column)
        texts << cells->cellAt(0, column)->text(QAccessible::Name);
    QCOMPARE(texts.at(0), QString("Gandalf"));
    QVERIFY2(texts.at(3).contains("Gandalf"), qPrintable(texts.join("|")));
    QCOMPARE(texts.at(4), QString("x 2"));
}

// The language pairs and the page bar are exclusive choices: read as radio buttons and page
// tabs with their checked state, one Tab stop each (the checked one), the arrows move the choice.
void MainWindowTest::choicePairsActAsRadioButtonsAndPagesAsTabs() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    // Each group is a pair of buttons and the accessible role both must report.
    const struct {
        const char* first;
        const char* second;
        QAccessible::Role role;
    } groups[] = {{"SBTitleVF", "SBTitleVO", QAccessible::RadioButton},
                  {"SBGUIVF", "SBGUIVO", QAccessible::RadioButton},
                  {"SBGeneralPage", "SBFreePeoplePage", QAccessible::PageTab}};
    for (const auto& group : groups) {
        for (const char* name : {group.first, group.second}) {
            auto* button = Find<QToolButton>(d.window, name);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(a->role(), group.role);
            QVERIFY2(a->state().checkable, name);
            QCOMPARE(bool(a->state().checked), button->isChecked());
            // Only the checked button of a group takes Tab focus, which gives one Tab stop per
            // group.
            QCOMPARE(bool(button->focusPolicy() & Qt::TabFocus), button->isChecked());
        }
    }

    auto* english = Find<QToolButton>(d.window, "SBGUIVO");
    auto* french = Find<QToolButton>(d.window, "SBGUIVF");
    QVERIFY(english->isChecked());
    english->setFocus();
    // Right arrow moves both the choice and the focus to the other button of the pair and switches
    // the language at once.
    QTest::keyClick(english, Qt::Key_Right);
    QVERIFY(french->isChecked());
    QVERIFY(french->hasFocus());
    QCOMPARE(InterfaceLanguage(), kLanguageFrench);
    QVERIFY(QAccessible::queryAccessibleInterface(french)->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(english)->state().checked);
    // The button that lost the choice also gives up its Tab stop.
    QVERIFY(!(english->focusPolicy() & Qt::TabFocus));
    QTest::keyClick(french, Qt::Key_Left);
    QCOMPARE(InterfaceLanguage(), kLanguageEnglish);
}

// A screen reader is told that the cells of the pages behind the one in front are not on show.
void MainWindowTest::onlyThePageInFrontShowsItsCellsAndEveryColumnIsNamed() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    // A view counts as showing when its first cell exists and is not marked invisible.
    const auto showing = [](QAbstractItemView* view) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
        return cell && !cell->state().invisible;
    };
    QAbstractItemView* sites = Find<QListView>(d.window, "LBSites");
    QAbstractItemView* fp = d.window.DrawDeckPage(TDeckSide::FreePeoples).SourceGrid();
    QAbstractItemView* shadow = d.window.DrawDeckPage(TDeckSide::Shadow).SourceGrid();
    // Exactly one page is in front per case; the General page shows the site list and neither card
    // grid.
    const struct {
        TEditorPage page;
        bool sites, fp, shadow;
    } cases[] = {{TEditorPage::FreePeoples, false, true, false},
                 {TEditorPage::Shadow, false, false, true},
                 {TEditorPage::General, true, false, false}};
    for (const auto& c : cases) {
        d.window.ShowPage(c.page);
        QCOMPARE(showing(sites), c.sites);
        QCOMPARE(showing(fp), c.fp);
        QCOMPARE(showing(shadow), c.shadow);
    }

    // Every column of every grid has a name, those without a caption on screen too: a reader
    // takes the header's accessible text, else its caption.
    for (QTableView* grid : d.window.findChildren<QTableView*>()) {
        const QAbstractItemModel* model = grid->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            // The accessible header text wins; the visible caption is used only when it is empty.
            QString name =
                model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
            if (name.isEmpty())
                name = model->headerData(column, Qt::Horizontal).toString();
            // On failure the message names the grid and the column number.
            QVERIFY2(!name.isEmpty(), qPrintable(grid->objectName() + QString::number(column)));
        }
    }
}

void MainWindowTest::aDroppedDeckOpensAfterTheQuestion() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    d.Type("EDEvent", "Unsaved");
    QMimeData data;
    const QString sample = QString::fromStdString(test::BinPath("decks/fellowship-sample.tmd"));
    data.setUrls({QUrl::fromLocalFile(sample)});
    // A drag holding one local deck file is accepted on entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&d.window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Answered with No so the unsaved event is discarded and the dropped deck opens.
    AnswerNextQuestion(QMessageBox::No);
    QApplication::sendEvent(&d.window, &drop);
    // Polled because the open may run after the drop event has returned.
    QTRY_COMPARE(d.window.Document().Deck().DeckTitle, std::string("Fellowship sample"));

    // Anything but one deck file is refused.
    data.setUrls({QUrl::fromLocalFile(sample), QUrl::fromLocalFile(sample)});
    // Two files in one drag are refused on entry.
    QDragEnterEvent two(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&d.window, &two);
    QVERIFY(!two.isAccepted());
}

// A dropped deck is read, never taken: the source hears copy (or link), never move, which a
// file manager would honour by deleting the file; a source that offers only a move is refused.
void MainWindowTest::aDroppedDeckIsCopiedNeverMoved() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(
        QString::fromStdString(test::BinPath("decks/fellowship-sample.tmd")))});
    // Each case lists what the source offers, the move it proposes, and the action the window must
    // answer with.
    const struct {
        Qt::DropActions possible;
        Qt::DropAction proposed;
        Qt::DropAction told; // IgnoreAction: refused
    } cases[] = {
        {Qt::CopyAction | Qt::MoveAction, Qt::MoveAction, Qt::CopyAction},
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::MoveAction, Qt::CopyAction},
        {Qt::MoveAction | Qt::LinkAction, Qt::MoveAction, Qt::LinkAction},
        {Qt::MoveAction, Qt::MoveAction, Qt::IgnoreAction},
    };
    // Enter, move and drop are all sent for each case; the window must accept or refuse all three
    // alike and name the same action each time.
    for (const auto& c : cases) {
        QDragEnterEvent enter(QPoint(10, 10), c.possible, &data, Qt::LeftButton, {});
        enter.setDropAction(c.proposed);
        QApplication::sendEvent(&d.window, &enter);
        QDragMoveEvent move(QPoint(12, 12), c.possible, &data, Qt::LeftButton, Qt::ShiftModifier);
        move.setDropAction(c.proposed);
        QApplication::sendEvent(&d.window, &move);
        QDropEvent drop(QPointF(12, 12), c.possible, &data, Qt::LeftButton, {});
        drop.setDropAction(c.proposed);
        QApplication::sendEvent(&d.window, &drop);
        // IgnoreAction in the table marks a refused case, where only the refusal is checked.
        const bool accepted = c.told != Qt::IgnoreAction;
        QCOMPARE(enter.isAccepted(), accepted);
        QCOMPARE(move.isAccepted(), accepted);
        QCOMPARE(drop.isAccepted(), accepted);
        if (accepted) {
            QCOMPARE(enter.dropAction(), c.told);
            QCOMPARE(move.dropAction(), c.told);
            QCOMPARE(drop.dropAction(), c.told);
        }
    }
    // The accepted drops must also open the sample.
    QTRY_COMPARE(d.window.Document().Deck().DeckTitle, std::string("Fellowship sample"));
}

void MainWindowTest::aConfigurationThatCannotBeWrittenDoesNotStopTheClose() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    // A folder where the file should be: every write of the settings fails.
    QFile::remove(QString::fromStdString(f.IniPath()));
    QVERIFY(QDir().mkpath(QString::fromStdString(f.IniPath())));
    {
        // The failed write is said in the general error box, in the language just chosen.
        test::MessageBoxWatcher boxes;
        QTest::mouseClick(Find<QToolButton>(d.window, "SBGUIVF"), Qt::LeftButton); // writes at once
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
        QVERIFY(
            boxes.Boxes()[0].text.startsWith(FromModel(LanguageText(kTextSettingsNotSaved, true))));
    }
    // The interface language changes even though its settings write failed.
    QCOMPARE(Find<QToolButton>(d.window, "SBNew")->text(), QString("Nouveau"));
    d.Type("EDEvent", "Kept in the file");
    const std::string path = f.ProgramDir() + "kept.tmd";
    // Saving the deck is separate from the settings file and still writes it.
    d.Save(path);
    AnswerNextQuestion(QMessageBox::No);
    QVERIFY(d.window.close());
    // The deck file holds the typed event after the close, though no settings could be written.
    QVERIFY(test::ReadBytes(path).find("EventName=Kept in the file") != std::string::npos);
}

// QTEST_MAIN makes the application and runs the slots; the moc include gives the Q_OBJECT class
// declared in this file its meta-object code.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

void MainWindowTest::undoAndRedoReachTheDeckWhereverTheFocusIs() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    auto* undo = Find<QToolButton>(d.window, "SBUndo");
    auto* redo = Find<QToolButton>(d.window, "SBRedo");
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->toolTip(), QString("Undo"));
    // Keys go to whichever widget has the focus, as a real key press would.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // A reference to the live list, so the counts below follow each undo and redo.
    const TDeckCardList& drawDeck = d.window.Document().Deck().FreePeople;

    // The click on "x 2" leaves the focus in the title filter: the keys still reach the deck.
    d.AddCard(TDeckSide::FreePeoples, "1R13", 2);
    // After the "x 2" click the focus has stayed in the title filter.
    TDrawDeckPage& page = d.window.DrawDeckPage(TDeckSide::FreePeoples);
    QCOMPARE(QApplication::focusWidget(), page.TitleFilter());
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    // The tooltip names the step that Undo would take back.
    QCOMPARE(undo->toolTip(), QString("Undo: Gimli x 2"));
    QCOMPARE(undo->accessibleDescription(), undo->toolTip());
    // Ctrl+Z in the filter undoes the deck's step, not the filter's typing: the filter still reads
    // "Gimli" below.
    press(Qt::Key_Z);
    QCOMPARE(drawDeck.Count(), 0);
    QCOMPARE(d.window.StatusBar().ModifiedText(), QString());
    QCOMPARE(page.TitleFilter()->text(), QString("Gimli"));
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QCOMPARE(redo->toolTip(), QString("Redo: Gimli x 2"));
    // Ctrl+Shift+Z redoes as well as Ctrl+Y does.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(drawDeck.Count(), 1);
    QVERIFY(d.window.Document().IsModified());
    // Undo then Ctrl+Y redo brings the line back, so the count is 1 again.
    press(Qt::Key_Z);
    press(Qt::Key_Y);
    QCOMPARE(drawDeck.Count(), 1);

    // In a field of the deck its own typing goes back first, then the deck's steps.
    QTest::keyClick(&d.window, Qt::Key_1, Qt::ControlModifier);
    auto* event = Find<QLineEdit>(d.window, "EDEvent");
    QCOMPARE(QApplication::focusWidget(), event);
    const QString before = event->text();
    QTest::keyClicks(event, "Worlds");
    // The typing in the field is one step of its own, named after the field.
    QCOMPARE(undo->toolTip(), QString("Undo: Event"));
    // The first Ctrl+Z takes back only the field's typing; the card line stays.
    press(Qt::Key_Z);
    QCOMPARE(event->text(), before);
    QCOMPARE(drawDeck.Count(), 1);
    // The second one reaches the deck's card step and leaves the deck clean.
    press(Qt::Key_Z);
    QCOMPARE(drawDeck.Count(), 0);
    QVERIFY(!d.window.Document().IsModified());
    QVERIFY(!undo->isEnabled());

    // The captions follow the interface language.
    Find<QToolButton>(d.window, "SBGUIVF")->click();
    // Both caption and tooltip are translated, the tooltip keeping the name of the step.
    QCOMPARE(undo->text(), QString("Annuler"));
    QCOMPARE(redo->toolTip(), QString("Rétablir : Gimli x 2"));
}

void MainWindowTest::filterLineNamesWhatNarrowsTheListAndClearsIt() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    d.window.ShowPage(TEditorPage::FreePeoples);
    TDrawDeckPage& page = d.window.DrawDeckPage(TDeckSide::FreePeoples);
    TActiveFilterLine* line = page.FilterLine();
    // The unfiltered row count; with 300 cards the label reads "300 of 300 cards".
    const int everyCard = page.SourceGrid()->model()->rowCount();
    const QString unfiltered = QString("%1 of %1 cards").arg(everyCard);
    QCOMPARE(page.SourceCountLabel()->text(), unfiltered);
    QVERIFY(line->isHidden());
    // A part's clear button is found by its accessible name, which repeats the part's text.
    auto partButton = [&](const QString& text) -> QToolButton* {
        for (auto* button : line->findChildren<QToolButton*>("SBClearFilterPart"))
            if (button->accessibleName() == "Remove this filter: " + text)
                return button;
        return nullptr;
    };

    struct Case {
        std::vector<const char*> items;
        bool advanced;
        QString text;
    };
    // Parts are joined with a middle dot; the advanced criteria are shown as one part giving their
    // count, here 2 for Cost and GameText.
    const Case cases[] = {
        {{"MISetStandard"}, false, "Standard tournament"},
        {{"MISetFOTR", "MIExNotLegal"},
         false,
         "Fellowship Of The Ring block \u00B7 Forbidden for tournament excluded"},
        {{"MISetTTT"}, true, "The Two Towers block \u00B7 2 advanced filters"},
    };
    for (const Case& c : cases) {
        for (const char* item : c.items)
            Find<QAction>(d.window, item)->trigger();
        if (c.advanced) {
            // Set on the filter context directly and then applied with a refresh.
            TAdvancedCriteria& criteria = d.window.Context().Filters.FreePeoples.Advanced;
            criteria.Cost = {TFilterComparison::AtMost, 1};
            criteria.GameText = "the";
            d.window.RefreshDrawDeckSources();
        }
        QCOMPARE(line->Text(), c.text);
        QVERIFY(line->isVisible());
        QCOMPARE(line->accessibleDescription(), c.text);
        QCOMPARE(
            page.SourceCountLabel()->text(),
            QString("%1 of %2 cards").arg(page.SourceGrid()->model()->rowCount()).arg(everyCard));
        QVERIFY(page.SourceGrid()->model()->rowCount() < everyCard);
        // One part cleared with its button, the rest with "Clear all".
        const QString first = c.text.section(QString(" \u00B7 "), 0, 0);
        QToolButton* part = partButton(first);
        QVERIFY(part);
        part->click();
        QCOMPARE(line->Text(), c.text.section(QString(" \u00B7 "), 1));
        // Clear all removes the parts still left, hides the line and restores the full count.
        Find<QToolButton>(*line, "SBClearAllFilters")->click();
        QVERIFY(line->isHidden());
        QCOMPARE(page.SourceCountLabel()->text(), unfiltered);
        // After clearing, the set choice is back on "all".
        QVERIFY(Find<QAction>(d.window, "MISetAll")->isChecked());
    }
    // Clear all also emptied the advanced criteria set in the third case.
    QCOMPARE(d.window.Context().Filters.FreePeoples.Advanced.GameText, std::string());
    // Clearing filters is no edit of the deck.
    QCOMPARE(d.window.Document().UndoStack()->count(), 0);
    QVERIFY(!d.window.Document().IsModified());
}

void MainWindowTest::cardGridKeysSendToTheScratchPadAndCopy() {
    test::EditorFixture f(kEnglish);
    EditorDriver d(f);
    TDrawDeckPage& page = d.window.DrawDeckPage(TDeckSide::FreePeoples);
    const TDeckCardList& pad = d.window.Document().Deck().ScratchPad;
    // Focuses the grid and makes the card's row current, so the keys below act on that card.
    auto focusRow = [&](QAbstractItemView* grid, const std::string& id) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(RowOfCard(grid, f.Card(id)), 0));
    };
    d.AddCard(TDeckSide::FreePeoples, "1C7", 2);
    d.AddCard(TDeckSide::FreePeoples, "1R13", 1);

    struct Case {
        QAbstractItemView* grid;
        const char* id;
        QString copied;
    };
    // The copied line differs by grid: the source grid's line carries a bullet mark and the full
    // title, the selected grid's the id and title; both end with CRLF.
    const Case cases[] = {
        {page.SourceGrid(), "1R13", QString("1R13 \u2022 Gimli, Son of Gl\u00F3in\r\n")},
        {page.SelectedGrid(), "1C7", QString("1C7 Dwarf Guard\r\n")},
    };
    for (const Case& c : cases) {
        focusRow(c.grid, c.id);
        // The clipboard is emptied first so stale text cannot pass the comparison.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(c.grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), c.copied);
        const int before = pad.Count();
        // Insert adds the current card to the scratch pad and makes the pad one line longer.
        QTest::keyClick(c.grid, Qt::Key_Insert);
        QCOMPARE(pad.Count(), before + 1);
        QVERIFY(pad.IndexOfCard(f.Card(c.id)) >= 0);
    }
    // Both went in as steps of their own.
    QTest::keyClick(page.SelectedGrid(), Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z leaves one line, so each Insert was a step of its own.
    QCOMPARE(pad.Count(), 1);
}
