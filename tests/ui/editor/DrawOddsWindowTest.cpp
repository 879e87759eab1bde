// The Draw window in the editor as the program assembles it: opened by its toggle and its key,
// named for a screen reader; the odds of the open deck following edits and their undo (and
// remembering what it computed), the starting fellowship ticked from the keyboard, groups typed
// and picked, at least two copies and another number of cards seen, seeded hands and both
// interface languages.
#include "DrawOddsWindow.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "DeckFileCommands.h"
#include "DrawOdds.h"
#include "DrawOddsModels.h"
#include "DrawOddsTool.h"
#include "EditorFixture.h"
#include "MainWindow.h"
#include "SampleHand.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace tallowmere;

namespace {

// The INI chooses the English interface, so the labels, headers and percent texts compared below
// are the English ones.
const std::string kEnglish = "[GeneralOptions]\r\nGUILanguage=EN\r\n";

// Each test builds its own Editor: the fixture, then the main window on that fixture's
// configuration with the Draw window installed, and finally the sample deck.
struct Editor {
    // f is declared before window, so the configuration already exists when the window is built
    // from it.
    Editor() : f(kEnglish), window(f.config) {
        InstallDrawOdds(window);
        window.resize(900, 600);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not exposed");
        // Every test below expects this sample deck's draw deck to hold 60 cards.
        window.FileCommands().LoadAndShow(test::SamplePath("decks/fellowship-sample.tmd"));
    }

    QToolButton* Toggle() { return window.findChild<QToolButton*>("SBShowDraw"); }
    TfmDrawOdds* Draw() { return window.findChild<TfmDrawOdds*>("fmDrawOdds"); }
    template <typename T> T* Child(const char* name) {
        // Child searches only inside the Draw window and stops the whole run with qFatal when
        // nothing matches, so a renamed control can never be dereferenced as null.
        T* found = Draw()->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    TfmDrawOdds* Open() {
        // A single click, so Open is meant for a hidden window; on a shown one it would hide it.
        Toggle()->click();
        return Draw();
    }
    // The first title line of a companion, and its card.
    int CompanionRow(int skip = 0) {
        const TOddsTableModel* odds = Draw()->OddsModel();
        for (int row = 0; row < odds->rowCount(); ++row)
            if (odds->Row(row).Card->CardType == TCardType::Companion && skip-- == 0)
                return row;
        // qFatal aborts the run, so running out of companions never falls off the end of the
        // function without a value.
        qFatal("no companion");
    }
    // What a screen reader reads in a cell of a table.
    QString Read(const char* table, int row, int column) {
        QAccessibleInterface* view =
            QAccessible::queryAccessibleInterface(Child<QTableView>(table));
        QAccessibleInterface* cell = view->tableInterface()->cellAt(row, column);
        // A missing cell reads as an empty string, so a comparison fails instead of dereferencing
        // null.
        return cell ? cell->text(QAccessible::Name) : QString();
    }

    test::EditorFixture f;
    TfmMain window;
};

// With TALLOWMERE_SCREENSHOTS set, the window's pages are saved there to be looked at.
void Screenshot(QWidget* window, const char* name) {
    // When the variable is empty or unset, nothing is saved.
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(QString::fromLocal8Bit(folder) + "/" + QString::fromLatin1(name));
}

// Shown last in a test: the two columns per number seen reset the table.
void ShowPages(Editor& e, const char* language, bool atLeastTwo) {
    // Typing the group and pressing Return adds it, so the first page is captured with a group row
    // in it.
    QTest::keyClicks(e.Child<QLineEdit>("EDGroup"), QStringLiteral("side:shadow cost:<=1"));
    QTest::keyClick(e.Child<QLineEdit>("EDGroup"), Qt::Key_Return);
    // A single click turns the option on from its off state and doubles the columns shown in the
    // screenshot.
    if (atLeastTwo)
        e.Child<QCheckBox>("CBAtLeastTwo")->click();
    Screenshot(e.Draw(), qPrintable(QStringLiteral("draw-odds-%1.png").arg(language)));
    // Switches to the hand page, deals with seed 1234, draws a ninth card, captures the page, and
    // returns to the odds page.
    e.Child<QTabWidget>("PCDraw")->setCurrentIndex(1);
    e.Draw()->Deal(1234);
    e.Child<QPushButton>("BBDrawOne")->click();
    Screenshot(e.Draw(), qPrintable(QStringLiteral("draw-hand-%1.png").arg(language)));
    e.Child<QTabWidget>("PCDraw")->setCurrentIndex(0);
}

QString Percent(double chance) {
    // Uses '.' as the decimal sign with a plain percent sign, as the English interface does. The
    // French test builds its own text.
    return QString::fromStdString(PercentText(chance, '.')) + QStringLiteral("%");
}

} // namespace

class DrawOddsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensByToggleAndKeyAndIsNamed();
    void oddsFollowEditsAndUndoComputingOnlyWhatChanged();
    void fellowshipTickedFromTheKeyboardLeavesTheDrawDeck();
    void groupsTypedAndPicked();
    void atLeastTwoAndAnotherNumberSeen();
    void seededHandsDealAndDraw();
    void frenchInterfaceUsesItsDecimalSign();
};

void DrawOddsWindowTest::opensByToggleAndKeyAndIsNamed() {
    Editor e;
    QVERIFY(e.Toggle());
    // The Draw window already exists after InstallDrawOdds, but it stays hidden until it is
    // opened.
    QVERIFY(!e.Draw()->isVisible());
    QCOMPARE(e.Toggle()->accessibleName(), QStringLiteral("Draw"));
    // Ctrl+D on the main window opens it just as the toggle does, and the toggle shows as checked.
    QTest::keyClick(&e.window, Qt::Key_D, Qt::ControlModifier);
    TfmDrawOdds* draw = e.Draw();
    QVERIFY(draw->isVisible());
    QVERIFY(e.Toggle()->isChecked());
    QCOMPARE(draw->windowTitle(), QStringLiteral("Draw"));
    QVERIFY(!draw->accessibleDescription().isEmpty());
    for (const char* name : {"SGOdds", "SGGroups", "SGHand"})
        QVERIFY(!e.Child<QTableView>(name)->accessibleName().isEmpty());
    for (const char* name : {"EDGroup", "EDSeed"})
        QVERIFY(!e.Child<QLineEdit>(name)->accessibleName().isEmpty());
    QCOMPARE(e.Child<QSpinBox>("SEOtherSeen")->accessibleName(),
             QStringLiteral("Other number of cards seen:"));
    // Closing the window itself unchecks the toggle, so the two stay in step.
    draw->close();
    QVERIFY(!e.Toggle()->isChecked());
    e.Toggle()->click();
    QVERIFY(draw->isVisible());
    // A second Ctrl+D hides the window again.
    QTest::keyClick(&e.window, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!draw->isVisible());
}

void DrawOddsWindowTest::oddsFollowEditsAndUndoComputingOnlyWhatChanged() {
    Editor e;
    TfmDrawOdds* draw = e.Open();
    QCOMPARE(draw->Pile().Size, 60);
    QCOMPARE(e.Child<QLabel>("LADrawPile")->text(), QStringLiteral("Draw deck: 60 cards"));
    const TOddsTableModel* odds = draw->OddsModel();
    // There are three leading columns, then one column per number of cards seen: 8 cards in column
    // 3 up to 20 cards in column 7.
    QCOMPARE(odds->columnCount(), 3 + 5);
    QCOMPARE(odds->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("8 cards"));
    QCOMPARE(odds->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("20 cards"));
    const int row = e.CompanionRow();
    const int copies = odds->Row(row).Copies;
    // The expected text is ChanceAtLeast(deck size, copies, cards seen, at least). Here that is at
    // least one of the companion's copies among 8 cards from 60.
    QCOMPARE(e.Read("SGOdds", row, 3), Percent(ChanceAtLeast(60, copies, 8, 1)));
    QCOMPARE(e.Read("SGOdds", row, 7), Percent(ChanceAtLeast(60, copies, 20, 1)));
    const QString before = e.Read("SGOdds", row, 3);

    // Copies added: the deck grows by 3 and every chance follows; its undo brings back the
    // figures without computing them again.
    e.window.Document().SetQuantity(TDeckSide::Shadow, e.f.Card("1R165"), 5);
    // Five copies of 1R165 take the pile from 60 to 63. The companion's copies are unchanged, so
    // only the deck size in ChanceAtLeast moves.
    QCOMPARE(draw->Pile().Size, 63);
    QCOMPARE(e.Read("SGOdds", row, 3), Percent(ChanceAtLeast(63, copies, 8, 1)));
    // This snapshots the counter of chances computed so far. After the undo it must not grow,
    // which shows the restored figures were remembered rather than recomputed.
    const long long computed = draw->ComputedChances();
    e.window.Document().UndoStack()->undo();
    QCOMPARE(draw->Pile().Size, 60);
    QCOMPARE(e.Read("SGOdds", row, 3), before);
    QCOMPARE(draw->ComputedChances(), computed);

    // Hidden, the window only notes the change; shown again, it catches up.
    draw->close();
    // The first free-peoples line gains a copy while the window is hidden. The unchanged counter
    // shows that nothing was computed.
    e.window.Document().StepQuantity(TDeckSide::FreePeoples, 0, 1);
    QCOMPARE(draw->ComputedChances(), computed);
    e.Toggle()->click();
    // Showing the window again picks up the pending change: 61 cards, with new chances computed.
    QCOMPARE(draw->Pile().Size, 61);
    QVERIFY(draw->ComputedChances() > computed);
}

void DrawOddsWindowTest::fellowshipTickedFromTheKeyboardLeavesTheDrawDeck() {
    Editor e;
    TfmDrawOdds* draw = e.Open();
    auto* view = e.Child<QTableView>("SGOdds");
    // Ticking uses the keyboard only: focus the table, make the Fellowship cell of the row
    // current, then press Space.
    auto tick = [&](int row) {
        view->setFocus();
        view->setCurrentIndex(draw->OddsModel()->index(row, TOddsTableModel::Fellowship));
        QTest::keyClick(view, Qt::Key_Space);
    };
    // Companions only are offered.
    auto checkable = [&](int row) {
        return draw->OddsModel()->flags(draw->OddsModel()->index(row, 0)) & Qt::ItemIsUserCheckable;
    };
    QVERIFY(checkable(e.CompanionRow()));
    for (int row = 0; row < draw->OddsModel()->rowCount(); ++row)
        if (draw->OddsModel()->Row(row).Card->CardType != TCardType::Companion)
            QVERIFY(!checkable(row));
    // Walks the companions in order until two of cost 2 or less are found. The conditional assigns
    // the first to cheap and the next to second. CompanionRow aborts if the deck has fewer than
    // two.
    int cheap = -1;
    int second = -1;
    for (int skip = 0; second < 0; ++skip) {
        const int row = e.CompanionRow(skip);
        if (draw->OddsModel()->Row(row).Card->CostValue <= 2)
            (cheap < 0 ? cheap : second) = row;
    }
    tick(cheap);
    // The ticked companion's copy leaves the draw deck, taking it from 60 to 59.
    QCOMPARE(draw->Pile().Size, 59);
    QCOMPARE(draw->OddsModel()->index(cheap, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The row's copy count follows what is left of that card in the pile.
    QCOMPARE(draw->OddsModel()->Row(cheap).Copies,
             draw->Pile().CopiesOf(draw->OddsModel()->Row(cheap).Card));
    // Adding a companion of cost 4 would pass 4 twilight: refused, saying why.
    int costly = -1;
    // Finds the first companion of cost 3 or more. CompanionRow is called twice with the same skip
    // and returns the same row both times.
    for (int skip = 0; costly < 0; ++skip)
        if (draw->OddsModel()->Row(e.CompanionRow(skip)).Card->CostValue >= 3)
            costly = e.CompanionRow(skip);
    tick(costly);
    // The pile stays at 59, so the costly companion was not added.
    QCOMPARE(draw->Pile().Size, 59);
    QVERIFY(e.Child<QLabel>("LAFellowship")->text().contains(QStringLiteral("at most 4")));
    // Ticking the cheap companion a second time unticks it, and its copy returns to the pile.
    tick(cheap);
    QCOMPARE(draw->Pile().Size, 60);
    // Another deck starts with no fellowship.
    tick(cheap);
    // The companion was ticked just before reloading, so a pile of 60 rather than 59 shows that
    // the reload cleared the fellowship.
    e.window.FileCommands().LoadAndShow(test::SamplePath("decks/fellowship-sample.tmd"));
    QCOMPARE(draw->Pile().Size, 60);
}

void DrawOddsWindowTest::groupsTypedAndPicked() {
    Editor e;
    TfmDrawOdds* draw = e.Open();
    auto* edit = e.Child<QLineEdit>("EDGroup");
    // At least 2 is set before the group is entered, and the new group row shows 2.
    e.Child<QSpinBox>("SEGroupAtLeast")->setValue(2);
    QTest::keyClicks(edit, QStringLiteral("side:shadow cost:<=1"));
    QTest::keyClick(edit, Qt::Key_Return);
    const TGroupOddsModel* groups = draw->GroupsModel();
    QCOMPARE(groups->rowCount(), 1);
    // The expected count comes from parsing the same text against the current pile.
    const int copies = TCardGroup::Parse("side:shadow cost:<=1").CopiesIn(draw->Pile());
    QCOMPARE(e.Read("SGGroups", 0, 0), QStringLiteral("side:shadow cost:<=1"));
    QCOMPARE(e.Read("SGGroups", 0, 1), QStringLiteral("2"));
    QCOMPARE(e.Read("SGGroups", 0, 2), QString::number(copies));
    // The group columns are its text, its at-least value, its copies, and then the chance for 8
    // cards seen.
    QCOMPARE(e.Read("SGGroups", 0, 3), Percent(ChanceAtLeast(60, copies, 8, 2)));
    // An accepted group clears the edit for the next one.
    QVERIFY(edit->text().isEmpty());

    QTest::keyClicks(edit, QStringLiteral("colour:red"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The unknown term adds no row; the count is still 1.
    QCOMPARE(groups->rowCount(), 1);
    QVERIFY(e.Child<QLabel>("LAGroupError")->isVisible());
    QCOMPARE(e.Child<QLabel>("LAGroupError")->text(),
             QStringLiteral("Unknown group term: colour:red"));
    QCOMPARE(edit->text(), QStringLiteral("colour:red")); // kept to be mended

    // Two lines picked in the table make a group of their cards.
    auto* view = e.Child<QTableView>("SGOdds");
    view->selectRow(0);
    // selectRow selects row 0, and Select with Rows adds row 1 without clearing it, giving two
    // picked lines.
    view->selectionModel()->select(draw->OddsModel()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    e.Child<QPushButton>("BBGroupSelected")->click();
    QCOMPARE(groups->rowCount(), 2);
    // The expected count adds row 1's copies only when its Printing is unset.
    const int picked = draw->OddsModel()->Row(0).Copies +
                       (draw->OddsModel()->Row(1).Printing ? 0 : draw->OddsModel()->Row(1).Copies);
    QCOMPARE(e.Read("SGGroups", 1, 2), QString::number(picked));
    QVERIFY(e.Read("SGGroups", 1, 0).startsWith(QStringLiteral("card:")));

    // Groups follow the deck.
    e.window.Document().SetQuantity(TDeckSide::Shadow, e.f.Card("1R165"), 5);
    // The deck now holds 63 cards, so the group's copies are recounted from the grown pile.
    const int grown = TCardGroup::Parse("side:shadow cost:<=1").CopiesIn(draw->Pile());
    QCOMPARE(e.Read("SGGroups", 0, 3), Percent(ChanceAtLeast(63, grown, 8, 2)));
    // Making the first group current and removing it leaves only the group built from the picked
    // lines.
    e.Child<QTableView>("SGGroups")->setCurrentIndex(groups->index(0, 0));
    e.Child<QPushButton>("BBRemoveGroup")->click();
    QCOMPARE(groups->rowCount(), 1);
}

void DrawOddsWindowTest::atLeastTwoAndAnotherNumberSeen() {
    Editor e;
    TfmDrawOdds* draw = e.Open();
    const int row = e.CompanionRow();
    const int copies = draw->OddsModel()->Row(row).Copies;
    e.Child<QCheckBox>("CBAtLeastTwo")->click();
    // At least two adds a second set of the five numbers seen: columns 3 to 7 are for at least
    // one, and columns 8 to 12 for at least two.
    QCOMPARE(draw->OddsModel()->columnCount(), 3 + 10);
    QCOMPARE(draw->OddsModel()->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("8 cards, 2+"));
    QCOMPARE(e.Read("SGOdds", row, 8), Percent(ChanceAtLeast(60, copies, 8, 2)));
    auto* other = e.Child<QSpinBox>("SEOtherSeen");
    other->setFocus();
    other->selectAll();
    // Typing 30 adds a sixth number seen to each half: 3 + 12 columns. The 30 column is the last
    // at-least-one column (8), and its at-least-two twin is 8 + 6 = 14.
    QTest::keyClicks(other, QStringLiteral("30"));
    QCOMPARE(draw->OddsModel()->columnCount(), 3 + 12);
    QCOMPARE(draw->OddsModel()->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("30 cards"));
    QCOMPARE(e.Read("SGOdds", row, 8), Percent(ChanceAtLeast(60, copies, 30, 1)));
    QCOMPARE(e.Read("SGOdds", row, 14), Percent(ChanceAtLeast(60, copies, 30, 2)));
}

void DrawOddsWindowTest::seededHandsDealAndDraw() {
    Editor e;
    TfmDrawOdds* draw = e.Open();
    auto* seed = e.Child<QLineEdit>("EDSeed");
    QTest::keyClicks(seed, QStringLiteral("1234"));
    QTest::keyClick(seed, Qt::Key_Return);
    // Shuffling the same pile with the same seed reproduces the window's order, and the first 8
    // cards form the hand.
    const auto order = ShuffledPile(draw->Pile(), 1234);
    QCOMPARE(draw->HandModel()->rowCount(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(draw->HandModel()->Cards()[static_cast<std::size_t>(i)],
                 order[static_cast<std::size_t>(i)]);
    // The side counts are taken over the first 8 cards of that order only.
    const THandSides sides = CountSides(order, 8);
    QCOMPARE(e.Child<QLabel>("LAHandSides")->text(),
             QStringLiteral("Hand: %1 Free Peoples, %2 Shadow")
                 .arg(sides.FreePeoples)
                 .arg(sides.Shadow));
    // Column 0 numbers the hand from 1, and column 2 gives the card's side in words.
    QCOMPARE(e.Read("SGHand", 0, 0), QStringLiteral("1"));
    QCOMPARE(e.Read("SGHand", 0, 2), order[0]->Side == TCardSide::FP
                                         ? QStringLiteral("Free Peoples")
                                         : QStringLiteral("Shadow"));
    e.Child<QPushButton>("BBDrawOne")->click();
    QCOMPARE(draw->HandModel()->rowCount(), 9);
    // Drawing one more card adds the ninth card of the same shuffled order.
    QCOMPARE(draw->HandModel()->Cards()[8], order[8]);

    e.Child<QPushButton>("BBNewHand")->click();
    QCOMPARE(draw->HandModel()->rowCount(), 8);
    // A new hand picks its own seed, writes it into the seed edit, and deals from that seed's
    // shuffle.
    QCOMPARE(seed->text(), QString::number(draw->Seed()));
    QCOMPARE(draw->HandModel()->Cards()[0], ShuffledPile(draw->Pile(), draw->Seed())[0]);
}

void DrawOddsWindowTest::frenchInterfaceUsesItsDecimalSign() {
    Editor e;
    TfmDrawOdds* draw = e.Open();
    // Switching the interface to French while the window is open retranslates its title and
    // headers at once.
    e.window.findChild<QToolButton*>("SBGUIVF")->click();
    QCOMPARE(draw->windowTitle(), QStringLiteral("Tirage"));
    QCOMPARE(draw->OddsModel()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("8 cartes"));
    const int row = e.CompanionRow();
    const double chance = ChanceAtLeast(60, draw->OddsModel()->Row(row).Copies, 8, 1);
    // The French interface uses a comma and a no-break space before the percent sign.
    QCOMPARE(e.Read("SGOdds", row, 3),
             QString::fromStdString(PercentText(chance, ',')) + QStringLiteral("\u00a0%"));
    QCOMPARE(e.Child<QPushButton>("BBNewHand")->text(), QStringLiteral("Nouvelle main"));
    ShowPages(e, "fr", false);
    // Back in English, the same chance reads with '.' and a plain percent sign.
    e.window.findChild<QToolButton*>("SBGUIVO")->click();
    QCOMPARE(e.Read("SGOdds", row, 3), Percent(chance));
    ShowPages(e, "en", true);
}

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(DrawOddsWindowTest)
#include "DrawOddsWindowTest.moc"
