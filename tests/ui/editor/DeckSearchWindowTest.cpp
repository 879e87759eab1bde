// The deck search window driven as a player drives it: wanted cards picked with the title and
// number filters, added and removed; a search over the test deck folder whose results come in
// the model's folder order, the listing of the deck under the cursor, a search cancelled from
// its progress window; OK opening the chosen deck from the recent files menu after the
// save-changes question; the base folder chosen and kept.
#include "search/DeckSearchWindow.h"

#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "CardTextFilters.h"
#include "DeckExports.h"
#include "DeckFileCommands.h"
#include "DeckFolderScan.h"
#include "DeckList.h"
#include "DeckSearch.h"
#include "EditorFixture.h"
#include "ExchangeTexts.h"
#include "ExchangeTools.h"
#include "IniFile.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "TextUtil.h"
#include "UiTestSupport.h"
#include "search/CardPickModel.h"
#include "search/DeckSearchProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>

using namespace tallowmere;

namespace {

// The trailing slash lets tests build expected paths by plain concatenation, as in SearchFolder()
// + "fellowship.tmd".
std::string SearchFolder() {
    return test::TestDataPath("search") + "/";
}

// The fixture's INI: the languages and the base folder of the search.
std::string Ini(const char* language, const std::string& base = SearchFolder()) {
    // The INI uses CRLF line ends; chosenBaseFolderIsKept passes a base folder that does not
    // exist.
    return std::string("[GeneralOptions]\r\nGUILanguage=") + language +
           "\r\nCardLanguage=" + language + "\r\n[DeckSearch]\r\nBaseSearchDir=" + base + "\r\n";
}

// Runs `drive` on the first visible top-level T as soon as one shows (modal windows open inside
// the click that the test makes), until it goes out of scope. A zero interval looks at every
// pass of the event loop, also the ones a running search lets through.
template <typename T> class WhenShown {
public:
    // `ready`, when given, must also hold for the window.
    explicit WhenShown(std::function<void(T&)> drive, int interval = 10,
                       std::function<bool(T&)> ready = {}) {
        // The timer stops and `seen` is set before `drive` runs, because `drive` may click into
        // modal windows whose own event loops would fire the timer again and drive the same window
        // twice.
        QObject::connect(&poll_, &QTimer::timeout, [this, drive, ready] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<T*>(w);
                    window && window->isVisible() && (!ready || ready(*window))) {
                    poll_.stop();
                    seen = true;
                    drive(*window);
                    return;
                }
        });
        // With an interval of 0 the timer fires on every pass of the event loop, which is how a
        // window shown only while a search runs is caught.
        poll_.start(interval);
    }
    bool seen = false;

private:
    QTimer poll_;
};

using test::Find;

// The named grid's model must be a TCardPickModel; the cast result is dereferenced at once.
TCardPickModel& Model(QWidget& window, const char* grid) {
    return *qobject_cast<TCardPickModel*>(Find<QTableView>(window, grid)->model());
}

// The click goes to the centre of the row's last column; with `twice` a double click follows the
// single click, so the row is already current when the double click lands.
void ClickRow(QAbstractItemView* view, int row, bool twice = false) {
    const QRect rect =
        view->visualRect(view->model()->index(row, view->model()->columnCount() - 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// The card's row in the source grid clicked; the grid is filtered by its number first, as a
// player who knows the number does.
void PickCard(QWidget& window, const TCardInfoItem* card) {
    // The box is cleared first so that the new number is not appended to an earlier one; Return
    // applies the filter.
    auto* number = Find<QLineEdit>(window, "EDFilterNumber");
    number->clear();
    QTest::keyClicks(number, QString::number(card->Number));
    QTest::keyClick(number, Qt::Key_Return);
    // RowOf gives a negative row when the card is not in the filtered grid, which fails the check
    // below.
    const int row = Model(window, "SGSource").RowOf(card);
    QVERIFY(row >= 0);
    auto* grid = Find<QTableView>(window, "SGSource");
    // The row is scrolled into view first, since a row outside the viewport has no point inside it
    // to click.
    grid->scrollTo(grid->model()->index(row, 0));
    ClickRow(grid, row);
}

// Each card is picked in the source grid and then added with the add button, in the order given.
void AddCards(QWidget& window, const std::vector<TCardInfoItem*>& cards) {
    for (const TCardInfoItem* card : cards) {
        PickCard(window, card);
        QTest::mouseClick(Find<QToolButton>(window, "SBCardAdd"), Qt::LeftButton);
    }
}

// Collects the text of column 0 of every result row, in row order, which is what the player sees.
QStringList Results(QWidget& window) {
    QStringList shown;
    QAbstractItemModel* model = Find<QListView>(window, "SGResults")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data().toString();
    return shown;
}

// Builds the expected listing apart from the window: the deck is loaded from the file, written by
// WriteText with tab separators, and its lines are joined with "\n".
QString Listing(const std::string& path, const TCardInfoList& catalogue, bool french) {
    TDeckList deck;
    deck.LoadFromFile(path, catalogue);
    TExportOptions options;
    options.ShortDateFormat = "dd/MM/yyyy"; // the French locale the tests run in
    std::vector<std::string> lines;
    WriteText(deck, lines, "\t", french, options);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return FromModel(text);
}

void SaveShot(QWidget& window, const QString& name) {
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

// Answers the next question box with `answer`.
class AnswerQuestion {
public:
    // Clicks the button for `answer` on the first visible message box; a box without that button
    // is left open. Asked tells whether any box was seen.
    explicit AnswerQuestion(QMessageBox::StandardButton answer)
        : watch_([answer](QMessageBox& box) {
              if (QAbstractButton* button = box.button(answer))
                  button->click();
          }) {}
    bool Asked() const { return watch_.seen; }

private:
    WhenShown<QMessageBox> watch_;
};

} // namespace

class DeckSearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typingInOneFilterEmptiesTheOther();
    void wantedCardsAreAddedOnceAndRemoved();
    void searchListsMatchingDecksInFolderOrder_data();
    void searchListsMatchingDecksInFolderOrder();
    void listingFollowsTheResultUnderTheCursor_data();
    void listingFollowsTheResultUnderTheCursor();
    void searchIsCancelledFromItsProgressWindow();
    void aDeckGoneSinceTheSearchIsAnError();
    void okOpensTheChosenDeckAfterTheSaveQuestion();
    void undoInTheWindowNeverReachesTheDeckBehindIt();
    void chosenBaseFolderIsKept();
    void controlsAreNamedAndReachableInBothLanguages_data();
    void controlsAreNamedAndReachableInBothLanguages();
};

// The default locale is set once for every test in the class; Listing's fixed date format depends
// on it.
void DeckSearchWindowTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// With no filter every card is listed; "a1x3" typed in the number box keeps only the digits, so
// the number filter is 13, and typing in either box empties the other.
void DeckSearchWindowTest::typingInOneFilterEmptiesTheOther() {
    test::EditorFixture f(Ini("FR"));
    TfmDeckSearch window(f.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TCardPickModel& source = Model(window, "SGSource");
    auto* title = Find<QLineEdit>(window, "EDFilterText");
    auto* number = Find<QLineEdit>(window, "EDFilterNumber");
    QCOMPARE(source.rowCount(), f.Catalogue().Count()); // no filter: every card
    QVERIFY(title->hasFocus());
    QVERIFY(Find<QRadioButton>(window, "RBFilterMiddle")->isChecked());

    // Runs the given filter over the whole catalogue in its order, which is the list the grid must
    // show.
    const auto expected = [&](const TCustomCardFilter& filter) {
        std::vector<TCardInfoItem*> cards;
        for (int i = 0; i < f.Catalogue().Count(); ++i)
            if (filter.Accepts(*f.Catalogue().Items(i)))
                cards.push_back(f.Catalogue().Items(i));
        return cards;
    };
    QTest::keyClicks(number, "a1x3"); // only digits go in
    QCOMPARE(number->text(), QString("13"));
    QTRY_COMPARE(source.Cards(), expected(TCardFilterNumber(13)));

    // The list waits for the pause after the last key; the number box is emptied at once.
    QTest::keyClicks(title, "ard");
    QCOMPARE(number->text(), QString());
    // Just after the keys the grid still shows the number 13 result, because the title filter
    // waits for a pause; QTRY then waits until the title result appears.
    QCOMPARE(source.Cards(), expected(TCardFilterNumber(13)));
    QTRY_COMPARE(source.Cards(), expected(TCardFilterTitleMiddle("ard", true)));
    // A radio button refreshes at once.
    QTest::mouseClick(Find<QRadioButton>(window, "RBFilterStart"), Qt::LeftButton);
    // Start and middle matches of "ard" differ in this catalogue, so the second check proves that
    // the radio button took effect.
    QCOMPARE(source.Cards(), expected(TCardFilterTitleStart("ard", true)));
    QVERIFY(source.Cards() != expected(TCardFilterTitleMiddle("ard", true)));

    QTest::keyClicks(number, "7");
    QCOMPARE(title->text(), QString());
    QTRY_COMPARE(source.Cards(), expected(TCardFilterNumber(7)));
}

// Search is disabled while no card is wanted; cards are added by the button, by a double click and
// by Enter, and removed by the remove button, a double click in the wanted grid and Delete.
void DeckSearchWindowTest::wantedCardsAreAddedOnceAndRemoved() {
    test::EditorFixture f(Ini("FR"));
    TfmDeckSearch window(f.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* search = Find<QPushButton>(window, "SBSearch");
    auto* dest = Find<QTableView>(window, "SGDest");
    QVERIFY(!search->isEnabled());

    AddCards(window, {f.Card("1C7")});
    // A double click and Enter in the source grid add too.
    PickCard(window, f.Card("1R290"));
    auto* source = Find<QTableView>(window, "SGSource");
    ClickRow(source, source->currentIndex().row(), true);
    PickCard(window, f.Card("1C178"));
    QTest::keyClick(source, Qt::Key_Return);
    using Cards = std::vector<TCardInfoItem*>;
    QCOMPARE(window.WantedCards(), (Cards{f.Card("1C7"), f.Card("1R290"), f.Card("1C178")}));
    QVERIFY(search->isEnabled());

    // A card already wanted is not added again: its row is selected instead.
    AddCards(window, {f.Card("1C7")});
    QCOMPARE(window.WantedCards().size(), std::size_t(3));
    QCOMPARE(dest->currentIndex().row(), 0);

    // The duplicate add made row 0 (1C7) current, so the remove button takes that card away.
    QTest::mouseClick(Find<QToolButton>(window, "SBCardRemove"), Qt::LeftButton);
    QCOMPARE(window.WantedCards(), (Cards{f.Card("1R290"), f.Card("1C178")}));
    // A double click on row 1 of the wanted grid removes 1C178, leaving only 1R290.
    ClickRow(dest, 1, true);
    QCOMPARE(window.WantedCards(), (Cards{f.Card("1R290")}));
    ClickRow(dest, 0);
    QTest::keyClick(dest, Qt::Key_Delete);
    QVERIFY(window.WantedCards().empty());
    QVERIFY(!search->isEnabled());
}

// Each row gives the wanted IDs and the results as shown, relative to the base folder. Since
// fellowship.tmd holds 1R290 and moria.TMD holds 1R165 but neither holds both, a result must hold
// every wanted card.
void DeckSearchWindowTest::searchListsMatchingDecksInFolderOrder_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("found");
    // Sub-folders come first; the extension's letter case does not matter.
    QTest::newRow("in two folders")
        << QStringList{"1C7"} << QStringList{"Round 2/scratch-pad.tmd", "fellowship.tmd"};
    // The scratch pad is not searched.
    QTest::newRow("a ring-bearer") << QStringList{"1R290"} << QStringList{"fellowship.tmd"};
    QTest::newRow("two cards, one deck holds both")
        << QStringList{"1R364", "1R165"} << QStringList{"Round 2/moria.TMD"};
    QTest::newRow("nothing found") << QStringList{"1R290", "1R165"} << QStringList{};
}

void DeckSearchWindowTest::searchListsMatchingDecksInFolderOrder() {
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, found);
    test::EditorFixture f(Ini("FR"));
    TfmDeckSearch window(f.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::vector<TCardInfoItem*> cards;
    for (const QString& id : wanted)
        cards.push_back(f.Card(id.toStdString()));
    AddCards(window, cards);
    QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);

    QCOMPARE(Results(window), found);
    // The very order the model gives, with its full paths.
    const TDeckSearchResult model =
        SearchDecks(SearchFolder(), std::vector<const TCardInfoItem*>(cards.begin(), cards.end()),
                    f.Catalogue());
    std::vector<std::string> paths;
    for (const TDeckSearchMatch& match : model.Matches)
        paths.push_back(match.Path);
    QCOMPARE(window.FoundDecks(), paths);
    // OK is enabled only when something was found, and the first result is made current at once
    // (row -1 when there is none).
    QCOMPARE(Find<QPushButton>(window, "BBOk")->isEnabled(), !found.isEmpty());
    QCOMPARE(Find<QListView>(window, "SGResults")->currentIndex().row(), found.isEmpty() ? -1 : 0);
    // The damaged deck of the folder was skipped, and the window says so.
    QCOMPARE(Find<QLabel>(window, "LAStatus")->text(), QString("Decks illisibles ignorés : 1"));
    if (found.isEmpty())
        QCOMPARE(Find<QPlainTextEdit>(window, "MOResult")->toPlainText(), QString());
}

void DeckSearchWindowTest::listingFollowsTheResultUnderTheCursor_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << "FR";
    QTest::newRow("English") << "EN";
}

// Right after the search the listing shows the first result; Down shows the second, and a click on
// row 0 shows the first again, each listing in the chosen card language.
void DeckSearchWindowTest::listingFollowsTheResultUnderTheCursor() {
    QFETCH(QString, language);
    test::EditorFixture f(Ini(qPrintable(language)));
    TfmDeckSearch window(f.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AddCards(window, {f.Card("1C7")});
    QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
    QCOMPARE(window.FoundDecks().size(), std::size_t(2));
    auto* listing = Find<QPlainTextEdit>(window, "MOResult");
    const bool french = language == "FR";
    QCOMPARE(listing->toPlainText(), Listing(window.FoundDecks()[0], f.Catalogue(), french));
    SaveShot(window, QStringLiteral("search-%1.png").arg(language));

    auto* results = Find<QListView>(window, "SGResults");
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Down);
    QCOMPARE(listing->toPlainText(), Listing(window.FoundDecks()[1], f.Catalogue(), french));
    ClickRow(results, 0);
    QCOMPARE(listing->toPlainText(), Listing(window.FoundDecks()[0], f.Catalogue(), french));
}

// Interval 0 and the ready check press Cancel while the search is still reading, once the progress
// window names its first folder; the click on Search returns only after the search ends, so
// `progress.seen` is checked right after it.
void DeckSearchWindowTest::searchIsCancelledFromItsProgressWindow() {
    test::EditorFixture f(Ini("FR"));
    TfmDeckSearch window(f.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AddCards(window, {f.Card("1C7")});
    QString caption;
    QString folder;
    // Cancel is pressed once the window shows the first folder being read.
    WhenShown<TfmSearchProgress> progress(
        [&](TfmSearchProgress& shown) {
            caption = shown.windowTitle();
            folder = Find<QLabel>(shown, "LAFolder")->toolTip();
            SaveShot(shown, "search-progress.png");
            QTest::mouseClick(Find<QPushButton>(shown, "BBCancel"), Qt::LeftButton);
        },
        0,
        [](TfmSearchProgress& shown) {
            return !Find<QLabel>(shown, "LAFolder")->toolTip().isEmpty();
        });
    QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
    QVERIFY(progress.seen);
    QCOMPARE(caption, QString("Recherche de decks dans :"));
    // "Round 2/" is the first folder read, as sub-folders come first in the folder order.
    QCOMPARE(folder, FromNativePath(SearchFolder() + "Round 2/"));

    std::vector<std::string> all;
    CollectDeckFiles(ScanDeckFolder(SearchFolder()), all);
    // The status is the cancelled text filled with 0 and the number of deck files the folder scan
    // collects.
    QCOMPARE(Find<QLabel>(window, "LAStatus")->text(),
             FromModel(FormatInts(GUIText(kTextSearchCancelled),
                                  {0, static_cast<long long>(all.size())})));
    QVERIFY(Results(window).isEmpty());
    QVERIFY(!Find<QPushButton>(window, "BBOk")->isEnabled());
    QVERIFY(Find<QPushButton>(window, "SBSearch")->isEnabled());
    // No progress window is left visible once the search is cancelled.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TfmSearchProgress*>(w) || !w->isVisible());

    // The next search runs to its end.
    QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
    QCOMPARE(Results(window).size(), 2);
}

void DeckSearchWindowTest::aDeckGoneSinceTheSearchIsAnError() {
    // The test folder is copied to a temporary one so that a found deck can be deleted without
    // touching the shared test data.
    test::TempDir folder;
    std::filesystem::copy(test::TestDataPath("search"), folder.Path(),
                          std::filesystem::copy_options::recursive);
    test::EditorFixture f(Ini("FR", folder.Path().string() + "/"));
    TfmDeckSearch window(f.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AddCards(window, {f.Card("1C7")});
    QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
    QCOMPARE(window.FoundDecks().size(), std::size_t(2));
    std::filesystem::remove(window.FoundDecks()[1]);

    test::MessageBoxWatcher boxes;
    // Choosing the deleted result makes the window read it again: a critical box says the file was
    // not found, and the listing is emptied.
    ClickRow(Find<QListView>(window, "SGResults"), 1);
    QTRY_COMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes.Boxes()[0].text.startsWith("Fichier introuvable : "),
             qPrintable(boxes.Boxes()[0].text));
    QCOMPARE(Find<QPlainTextEdit>(window, "MOResult")->toPlainText(), QString());
}

// The window is modal: the deck behind it is out of sight, so its fields undo their own typing
// and Ctrl+Z never takes back a deck edit the user cannot see.
void DeckSearchWindowTest::undoInTheWindowNeverReachesTheDeckBehindIt() {
    // The search window opens modally from the main window, so the test drives it from inside
    // WhenShown; Ctrl+Z in its title box must take back the typed text only, leaving the box
    // empty, while the ring bearer set before stays in the deck and can still be undone.
    test::EditorFixture f(Ini("EN"));
    TfmMain main(f.config);
    InstallImportAndSearch(main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.Document().SetRingBearer(f.Card("8R112"));
    QString undone = QStringLiteral("not run");
    WhenShown<TfmDeckSearch> search([&undone](TfmDeckSearch& window) {
        auto* title = Find<QLineEdit>(window, "EDFilterText");
        QApplication::setActiveWindow(&window);
        title->setFocus();
        QTest::keyClicks(title, "Gimli");
        QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
        undone = title->text();
        QTest::mouseClick(Find<QPushButton>(window, "BBCancel"), Qt::LeftButton);
    });
    // In these tests the first action of the recent files menu opens the deck search.
    main.FileCommands().RecentFilesMenu()->actions().value(0)->trigger();
    QVERIFY(search.seen);
    QCOMPARE(undone, QString());
    QCOMPARE(main.Document().Deck().RingBearer, f.Card("8R112"));
    QVERIFY(main.Document().UndoStack()->canUndo());
}

// A ring bearer set without saving makes the document modified, so opening a deck asks whether to
// save first. Three runs: Cancel in the search window asks nothing, Cancel to the question keeps
// the deck, and No opens the chosen deck clean and puts it first in the recent files.
void DeckSearchWindowTest::okOpensTheChosenDeckAfterTheSaveQuestion() {
    test::EditorFixture f(Ini("EN"));
    TfmMain main(f.config);
    InstallImportAndSearch(main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(main.FileCommands().RunDeckSearch);
    main.Document().SetRingBearer(f.Card("8R112")); // unsaved work: the question comes
    QAction* searchEntry = main.FileCommands().RecentFilesMenu()->actions().value(0);
    QVERIFY(searchEntry);

    // Cancel in the search window: no question, nothing opened.
    {
        WhenShown<TfmDeckSearch> cancel([](TfmDeckSearch& window) {
            QTest::mouseClick(Find<QPushButton>(window, "BBCancel"), Qt::LeftButton);
        });
        // The box watcher is live too, so the check below would catch a question asked after the
        // search window was cancelled.
        AnswerQuestion question(QMessageBox::No);
        searchEntry->trigger();
        QVERIFY(cancel.seen);
        QVERIFY(!question.Asked());
        QCOMPARE(main.Document().Deck().RingBearer, f.Card("8R112"));
    }

    // For 1C7 the results are "Round 2/scratch-pad.tmd" then "fellowship.tmd", so row 1 is the
    // fellowship deck.
    const auto chooseFellowship = [&f](TfmDeckSearch& window) {
        AddCards(window, {f.Card("1C7")});
        QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
        ClickRow(Find<QListView>(window, "SGResults"), 1);
        QTest::mouseClick(Find<QPushButton>(window, "BBOk"), Qt::LeftButton);
    };
    // A double click on a result is OK too.
    const auto doubleClickFellowship = [&f](TfmDeckSearch& window) {
        AddCards(window, {f.Card("1C7")});
        QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
        ClickRow(Find<QListView>(window, "SGResults"), 1, true);
    };
    // Cancel to the question keeps the edited deck.
    {
        WhenShown<TfmDeckSearch> search(chooseFellowship);
        AnswerQuestion question(QMessageBox::Cancel);
        searchEntry->trigger();
        QVERIFY(search.seen);
        QVERIFY(question.Asked());
        QCOMPARE(main.Document().Deck().RingBearer, f.Card("8R112"));
    }
    // No: the chosen deck is opened.
    WhenShown<TfmDeckSearch> search(doubleClickFellowship);
    AnswerQuestion question(QMessageBox::No);
    searchEntry->trigger();
    QVERIFY(search.seen);
    QVERIFY(question.Asked());
    // The opened file's name is the base folder joined with the result's name.
    QCOMPARE(main.Document().FileName(), SearchFolder() + "fellowship.tmd");
    QCOMPARE(main.Document().Deck().DeckTitle, std::string("Fellowship"));
    QVERIFY(!main.Document().IsModified());
    QCOMPARE(main.FileCommands().RecentFiles().Files().front(), SearchFolder() + "fellowship.tmd");
}

// The base folder comes from the INI and is read-only in the window; a folder that does not exist
// gives no results and leaves OK disabled. A folder chosen in the file dialog gets a trailing
// slash, is written to the INI and is used by the next search and the next window.
void DeckSearchWindowTest::chosenBaseFolderIsKept() {
    test::EditorFixture f(Ini("FR", "/no/such/folder/"));
    const std::string round2 = test::TestDataPath("search/Round 2");
    {
        TfmDeckSearch window(f.context);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* base = Find<QLineEdit>(window, "EDBaseDir");
        QCOMPARE(base->text(), QString("/no/such/folder/"));
        QVERIFY(base->isReadOnly());
        // A folder that does not exist gives nothing.
        AddCards(window, {f.Card("1R364")});
        QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
        QVERIFY(Results(window).isEmpty());
        QVERIFY(!Find<QPushButton>(window, "BBOk")->isEnabled());

        // WhenShown drives the file dialog opened modally inside the click on the choose button:
        // it goes to "Round 2" and accepts.
        WhenShown<QFileDialog> chooser([&round2](QFileDialog& dialog) {
            dialog.setDirectory(FromNativePath(round2));
            static_cast<QDialog&>(dialog).accept();
        });
        QTest::mouseClick(Find<QToolButton>(window, "SBChooseDir"), Qt::LeftButton);
        QVERIFY(chooser.seen);
        QCOMPARE(base->text(), FromNativePath(round2 + "/"));
        QCOMPARE(IniFile::Load(f.IniPath()).ReadString("DeckSearch", "BaseSearchDir", ""),
                 round2 + "/");
        QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
        // Only moria.TMD lies in "Round 2", so the search now looks there.
        QCOMPARE(Results(window), QStringList{"moria.TMD"});
    }
    // The next window starts there.
    TfmDeckSearch window(f.context);
    window.show();
    QCOMPARE(Find<QLineEdit>(window, "EDBaseDir")->text(), FromNativePath(round2 + "/"));
}

void DeckSearchWindowTest::controlsAreNamedAndReachableInBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("French") << "FR"
                            << "Recherche de decks";
    QTest::newRow("English") << "EN"
                             << "Deck search";
}

// Every control has an accessible name in both languages; the cells are read by a screen reader;
// and Tab, starting from the base folder box, reaches every control after a search has enabled the
// results and OK.
void DeckSearchWindowTest::controlsAreNamedAndReachableInBothLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, caption);
    test::EditorFixture f(Ini(qPrintable(language)));
    TfmDeckSearch window(f.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), caption);
    const char* controls[] = {"EDBaseDir",     "SBChooseDir",    "EDFilterText", "EDFilterNumber",
                              "RBFilterStart", "RBFilterMiddle", "SGSource",     "SBCardAdd",
                              "SBCardRemove",  "SGDest",         "SBSearch",     "SGResults",
                              "MOResult",      "BBOk",           "BBCancel"};
    for (const char* name : controls)
        QVERIFY2(!Find<QWidget>(window, name)->accessibleName().isEmpty(), name);
    QCOMPARE(Find<QWidget>(window, "SBCardAdd")->accessibleName(),
             FromModel(GUIText(kTextAddWantedCard)));

    // A screen reader reads each cell: the culture's name, the number, the title.
    const bool french = language == "FR";
    const TCardPickModel& source = Model(window, "SGSource");
    const TCardInfoItem* card = f.Card("1C7");
    const int row = source.RowOf(card);
    QCOMPARE(source.index(row, kPickCulture).data(Qt::AccessibleTextRole).toString(),
             FromModel(CultureName(card->Culture, french)));
    QCOMPARE(source.index(row, kPickNumber).data().toString(), FromModel(card->CollectorInfo));
    QCOMPARE(source.index(row, kPickTitle).data().toString(),
             FromModel(DisplayTitle(*card, french, true)));
    const int ring = source.RowOf(f.Card("1R1"));
    // A card without a culture, here the One Ring, has an empty culture cell.
    QCOMPARE(source.index(ring, kPickCulture).data().toString(), QString()); // no icon, no name

    // Tab reaches every enabled control.
    AddCards(window, {f.Card("1C7")});
    QTest::mouseClick(Find<QPushButton>(window, "SBSearch"), Qt::LeftButton);
    Find<QWidget>(window, "EDBaseDir")->setFocus();
    QSet<QString> reached;
    // Twenty Tab presses are more than the fifteen controls, so focus goes round the window; the
    // set ignores controls reached twice.
    for (int i = 0; i < 20; ++i) {
        QWidget* focus = window.focusWidget();
        QVERIFY(focus);
        reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char* name : controls)
        if (std::string_view(name) != "RBFilterStart") // a radio group takes one Tab stop
            QVERIFY2(reached.contains(name), name);
    SaveShot(window, QStringLiteral("search-names-%1.png").arg(language));
}

QTEST_MAIN(DeckSearchWindowTest)
#include "DeckSearchWindowTest.moc"
