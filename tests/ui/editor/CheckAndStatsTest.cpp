// The deck check window and the statistics window plugged into the main window by their install
// function: the check grid's colours, labels and pictures' levels, the details of a clicked cell,
// the options rerunning the checks and landing in the configuration, the chosen cell kept in the
// INI; the statistics and the cost curve after every kind of edit and its undo, another deck, both
// interface languages, and what a screen reader reads in both windows.
#include "AppLanguages.h"
#include "CheckAndStatsTools.h"
#include "CostCurveChart.h"
#include "DeckCheckWindow.h"
#include "DeckFileCommands.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "StatisticsWindow.h"
#include "TextUtil.h"
#include "ToolWindowSet.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace tallowmere;

namespace {

// Background colours the check grid's cells are compared with: green goes with Ok (level 0), blue
// with Warning and red with Error (level 2), as the tests below check.
const QColor kGreen(187, 255, 187);
const QColor kBlue(187, 187, 255);
const QColor kRed(255, 187, 187);

// INI text with CRLF line endings; each Editor starts from it unless given another, and the
// stored-cell test appends a [CheckGridSelection] section to it.
const std::string kEnglish = "[GeneralOptions]\r\nGUILanguage=EN\r\n";

// The main window with both tool windows installed, shown as the program shows it (in English
// unless the INI says otherwise).
struct Editor {
    // f is declared before window, so it is built first and its config exists when the main window
    // takes it; swapping the two fields would hand the window an unbuilt config. The tool windows
    // are installed before the show so the first paint already has them, and a window that is
    // never exposed only warns.
    explicit Editor(const std::string& ini = kEnglish) : f(ini), window(f.config) {
        InstallDeckCheckAndStatistics(window);
        window.resize(800, 600);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not exposed");
    }

    // Loads the sample deck through the same file commands the menu uses, so the statistics and
    // check windows react as they would in use.
    void OpenSampleDeck() {
        window.FileCommands().LoadAndShow(test::SamplePath("decks/fellowship-sample.tmd"));
    }

    // The check action returns while its window is still open, so the window is looked up
    // afterwards among the top-level widgets; requiring it visible skips any closed one still
    // waiting to be freed, and finding none aborts the run.
    TfmDeckCheck* OpenCheck() {
        window.Actions().Get(TEditorAction::Check)->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TfmDeckCheck*>(w); dialog && dialog->isVisible())
                return dialog;
        qFatal("the check command opened no deck check window");
    }

    // The cast is unchecked: it assumes the tool window set registers a TfmStatistics under this
    // key.
    TfmStatistics* Statistics() {
        return static_cast<TfmStatistics*>(window.ToolWindows().Window(TToolWindow::Statistics));
    }
    // A label looked up by object name; a wrong name aborts with its name instead of comparing an
    // empty text.
    QString Shown(const char* label) {
        auto* found = Statistics()->findChild<QLabel*>(QString::fromLatin1(label));
        if (!found)
            qFatal("no label %s", label);
        return found->text();
    }

    test::EditorFixture f;
    TfmMain window;
};

QModelIndex Cell(TfmDeckCheck* dialog, int row, int column) {
    return dialog->Grid()->model()->index(row, column);
}

// Clicks the centre of the cell's rectangle on the viewport, so the selection goes through the
// view's own mouse handling; the cell has to be on screen for the click to land.
void ClickCell(TfmDeckCheck* dialog, int row, int column) {
    QTableView* grid = dialog->Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(Cell(dialog, row, column)).center());
}

// section(…, 0, 0) gives the text before the first newline, or the whole text when there is none.
QString FirstDetailLine(TfmDeckCheck* dialog) {
    return dialog->Details()->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

} // namespace

class CheckAndStatsTest : public QObject {
    Q_OBJECT
private slots:
    void checkGridShowsEachCellsLevelAndTheDetailsOfTheClickedCell();
    void anOptionRerunsTheChecksAndGoesToTheConfiguration();
    void aStoredCellOffTheGridSelectsTheFirstCell();
    void statisticsFollowEveryKindOfEditAndItsUndo();
    void statisticsFollowAnotherDeckAndBothLanguages();
    void costAxisPlacesEveryCostAndKeepsItsNumbersApart();
};

// Rows are the formats (row 7 is the custom format) and columns the blocks, so the grid is 8 by 5.
void CheckAndStatsTest::checkGridShowsEachCellsLevelAndTheDetailsOfTheClickedCell() {
    Editor e;
    e.OpenSampleDeck();
    TfmDeckCheck* dialog = e.OpenCheck();
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Deck checking result"));
    QAbstractItemModel* grid = dialog->Grid()->model();
    QCOMPARE(grid->rowCount(), 8);
    QCOMPARE(grid->columnCount(), 5);
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Fellowship Of The Ring"));
    QCOMPARE(grid->headerData(7, Qt::Vertical).toString(), QStringLiteral("Custom format"));

    // The sample deck is a legal Fellowship block deck: that column is Ok up to Standard, the
    // other blocks fail, the custom format (no file: every card allows 4) passes everywhere.
    struct Expected {
        int row, column;
        const char* label;
        int level;
        QColor colour;
    };
    // Each entry is row, column, shown label, value of kCheckLevelRole and background; for example
    // row 4 of column 0 must read Error at level 2 on red.
    const Expected cells[] = {
        {0, 0, "Ok", 0, kGreen},  {3, 0, "Ok", 0, kGreen},  {4, 0, "Error", 2, kRed},
        {0, 1, "Error", 2, kRed}, {6, 4, "Error", 2, kRed}, {7, 3, "Ok", 0, kGreen},
    };
    for (const Expected& c : cells) {
        const QModelIndex index = Cell(dialog, c.row, c.column);
        QCOMPARE(index.data().toString(), QString::fromLatin1(c.label));
        QCOMPARE(index.data(kCheckLevelRole).toInt(), c.level);
        QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), c.colour);
    }
    // The accessible text joins the row header, the column header and the label, so a screen
    // reader hears the whole position.
    QCOMPARE(Cell(dialog, 0, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Block / Fellowship Of The Ring : Ok"));

    // The stored cell (1, 1 by default) is selected and its details shown at once.
    QCOMPARE(dialog->Grid()->currentIndex(), Cell(dialog, 0, 0));
    QCOMPARE(dialog->Details()->toPlainText(), QStringLiteral("Nothing to say about this deck."));
    QCOMPARE(dialog->Details()->accessibleName(), QStringLiteral("Block / Fellowship Of The Ring"));

    // Clicking the same cell twice must leave the details unchanged, so the text is replaced, not
    // appended to.
    ClickCell(dialog, 0, 1);
    QCOMPARE(FirstDetailLine(dialog), QStringLiteral("There are errors:"));
    const QString towers = dialog->Details()->toPlainText();
    QVERIFY(towers.contains(QStringLiteral("  -- Sites:")));
    ClickCell(dialog, 0, 1); // the same cell again: the same text
    QCOMPARE(dialog->Details()->toPlainText(), towers);
    // The details follow keyboard moves as well as clicks; Down then Right from (0, 0) lands on
    // (1, 1), stored below as Row=2, Col=2.
    QTest::keyClick(dialog->Grid(), Qt::Key_Left);
    QCOMPARE(dialog->Details()->toPlainText(), QStringLiteral("Nothing to say about this deck."));
    QTest::keyClick(dialog->Grid(), Qt::Key_Down);
    QTest::keyClick(dialog->Grid(), Qt::Key_Right);
    QCOMPARE(dialog->Grid()->currentIndex(), Cell(dialog, 1, 1));

    // OK closes and frees the window; the chosen cell is written to the INI.
    QPointer<TfmDeckCheck> alive(dialog);
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("BBOk"), Qt::LeftButton);
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(e.f.config.Row, 2);
    QCOMPARE(e.f.config.Col, 2);
    const std::string ini = test::ReadBytes(e.f.IniPath());
    // The key lines must come directly under the section header, with CRLF endings, for this
    // search to match.
    QVERIFY(ini.find("[CheckGridSelection]\r\nRow=2\r\nCol=2") != std::string::npos);
}

// With only the event name blank, the deck stays legal and the first cell drops to a warning
// instead of an error.
void CheckAndStatsTest::anOptionRerunsTheChecksAndGoesToTheConfiguration() {
    Editor e;
    e.OpenSampleDeck();
    e.window.Document().SetGeneralField(TGeneralField::EventName, "");
    TfmDeckCheck* dialog = e.OpenCheck();
    // Only the event name is missing: a warning where the deck is legal.
    QCOMPARE(Cell(dialog, 0, 0).data().toString(), QStringLiteral("Warning"));
    QCOMPARE(Cell(dialog, 0, 0).data(Qt::BackgroundRole).value<QColor>(), kBlue);
    QVERIFY(dialog->Details()->toPlainText().startsWith(QStringLiteral("There are warnings:")));

    auto* ignore = dialog->findChild<QCheckBox*>("CBIgnoreWarnings");
    QCOMPARE(ignore->accessibleName(), QStringLiteral("Ignore warnings"));
    QVERIFY(!ignore->isChecked());
    // Clicked near the left edge, where the check box's indicator is, halfway down.
    QTest::mouseClick(ignore, Qt::LeftButton, {}, QPoint(6, ignore->height() / 2));
    QVERIFY(ignore->isChecked());
    QCOMPARE(Cell(dialog, 0, 0).data().toString(), QStringLiteral("Ok"));
    QCOMPARE(dialog->Details()->toPlainText(), QStringLiteral("Nothing to say about this deck."));
    // The option is already in the configuration while the window is still open, before any OK.
    QVERIFY(e.f.config.IgnoreWarnings);
    QVERIFY(!e.f.config.SiteInternalOnly);

    // Only the sites' coherency: every block's sites are judged alone, so the other blocks'
    // cells no longer fail on the Fellowship cards.
    auto* sites = dialog->findChild<QCheckBox*>("CBSiteInternalOnly");
    QTest::mouseClick(sites, Qt::LeftButton, {}, QPoint(6, sites->height() / 2));
    QVERIFY(e.f.config.SiteInternalOnly);
    // The rerun checks carry the new option, not only the check box.
    QVERIFY(dialog->Checks().Cell(1, 1).SitesInternalOnly());
    // Closed with reject, yet the next opening still finds both options on, so they are not kept
    // only on OK.
    dialog->reject();

    // The next opening starts from the stored options.
    TfmDeckCheck* again = e.OpenCheck();
    QVERIFY(again->findChild<QCheckBox*>("CBIgnoreWarnings")->isChecked());
    QVERIFY(again->findChild<QCheckBox*>("CBSiteInternalOnly")->isChecked());
    QVERIFY(!again->findChild<QCheckBox*>("CBCheckAvailibility")->isChecked());
    QCOMPARE(Cell(again, 0, 0).data().toString(), QStringLiteral("Ok"));
    again->reject();
}

// Each stored coordinate outside the grid falls back to the first one on its own: Row=9 gives row
// 0 but Col=3 keeps column 2; Row=0, Col=6 gives (0, 0); Row=8, Col=5 is in range and selects the
// last cell (7, 4).
void CheckAndStatsTest::aStoredCellOffTheGridSelectsTheFirstCell() {
    struct Stored {
        const char* ini;
        int row, column;
    };
    const Stored cases[] = {
        {"Row=9\r\nCol=3\r\n", 0, 2},
        {"Row=0\r\nCol=6\r\n", 0, 0},
        {"Row=8\r\nCol=5\r\n", 7, 4},
    };
    for (const Stored& c : cases) {
        // No deck is opened here: the grid and its selection exist for an empty deck too.
        Editor e(kEnglish + "[CheckGridSelection]\r\n" + c.ini);
        TfmDeckCheck* dialog = e.OpenCheck();
        QCOMPARE(dialog->Grid()->currentIndex(), Cell(dialog, c.row, c.column));
        dialog->reject();
    }
}

// Each step is one edit and is expected to be one undo entry, since the undo loop below undoes one
// entry per step.
void CheckAndStatsTest::statisticsFollowEveryKindOfEditAndItsUndo() {
    Editor e;
    TDeckDocument& document = e.window.Document();
    auto card = [&e](const char* id) { return e.f.Card(id); };
    // What the window shows after each step; the curve as Free Peoples and Shadow copies per cost.
    struct Shown {
        const char* companionTitles;
        const char* companions;
        const char* events;
        const char* freePeoplesTotal;
        const char* minions;
        const char* drawDeckTotal;
        const char* premium;
        std::vector<int> freePeoplesCurve;
        std::vector<int> shadowCurve;
    };
    struct Step {
        const char* what;
        std::function<void()> edit;
        Shown shown;
    };
    // The cost-X event adds 3 to events but leaves both curves alone; the cost-10 minion stretches
    // both curves to 11 entries, and the draw deck total is Free Peoples plus minions (6 + 1 = 7).
    const std::vector<Step> steps = {
        {"add Gandalf x2",
         [&] { document.SetQuantity(TDeckSide::FreePeoples, card("1R364"), 2); },
         {"(1)", "2", "0", "2", "0", "2", "0", {0, 0, 0, 0, 2}, {0, 0, 0, 0, 0}}},
        {"add his promo reprint",
         [&] { document.SetQuantity(TDeckSide::FreePeoples, card("0P9"), 1); },
         {"(1)", "3", "0", "3", "0", "3", "1", {0, 0, 0, 0, 3}, {0, 0, 0, 0, 0}}},
        {"add an event of cost X",
         [&] { document.SetQuantity(TDeckSide::FreePeoples, card("1U84"), 3); },
         {"(1)", "3", "3", "6", "0", "6", "1", {0, 0, 0, 0, 3}, {0, 0, 0, 0, 0}}},
        {"add a Shadow minion of cost 10",
         [&] { document.SetQuantity(TDeckSide::Shadow, card("1R165"), 1); },
         {"(1)",
          "3",
          "3",
          "6",
          "1",
          "7",
          "1",
          {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
        {"plus on Gandalf",
         [&] { document.StepQuantity(TDeckSide::FreePeoples, 0, 1); },
         {"(1)",
          "4",
          "3",
          "7",
          "1",
          "8",
          "1",
          {0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
        {"remove the reprint",
         [&] { document.RemoveLine(TDeckSide::FreePeoples, 1); },
         {"(1)",
          "3",
          "3",
          "6",
          "1",
          "7",
          "0",
          {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
        {"a ring-bearer",
         [&] { document.SetRingBearer(card("1R290")); },
         {"(2)",
          "3",
          "3",
          "6",
          "1",
          "7",
          "0",
          {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
    };
    // A failing QVERIFY2 returns only from this lambda, so the loop calling it goes on; the
    // failure is still recorded for the test.
    auto expect = [&e](const Shown& s, const char* when) {
        const std::pair<const char*, const char*> labels[] = {
            {"LAFPSTCompanionU", s.companionTitles},
            {"LAFPSTCompanion", s.companions},
            {"LAFPSTEvent", s.events},
            {"LAFPSTTotal", s.freePeoplesTotal},
            {"LASSTMinion", s.minions},
            {"LADDSTTotal", s.drawDeckTotal},
            {"LAFPSTPremium", s.premium},
        };
        for (const auto& [label, text] : labels)
            QVERIFY2(
                e.Shown(label) == QString::fromLatin1(text),
                qPrintable(QStringLiteral("%1: %2 shows %3").arg(when, label, e.Shown(label))));
        const TCostCurve& curve = e.Statistics()->Chart()->Curve();
        QVERIFY2(curve.FreePeoples == s.freePeoplesCurve && curve.Shadow == s.shadowCurve, when);
    };

    // Every figure of a new deck is zero and both curves are empty.
    expect({"(0)", "0", "0", "0", "0", "0", "0", {}, {}}, "a new deck");
    QVERIFY(e.Statistics()->Chart()->Curve().Empty());
    for (const Step& step : steps) {
        step.edit();
        expect(step.shown, step.what);
    }
    // i runs from the last step down to 1: undoing step i must bring back what step i - 1 showed;
    // with seven steps, undoing the ring-bearer gives the state after removing the reprint. The
    // first step itself is never undone.
    for (std::size_t i = steps.size(); i-- > 1;) {
        document.UndoStack()->undo();
        expect(steps[i - 1].shown, qPrintable(QStringLiteral("undo of ") + steps[i].what));
    }
}

// An empty INI leaves the language unset, and the statistics window is not shown until its toggle
// is pressed.
void CheckAndStatsTest::statisticsFollowAnotherDeckAndBothLanguages() {
    Editor e("");
    // The toggle shows the window; its own figures are the sample deck's once it is opened.
    QToolButton* toggle = e.window.ToolWindows().Toggle(TToolWindow::Statistics);
    QVERIFY(toggle->isEnabled());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(e.Statistics()->isVisible());
    // A screen reader meets a window, not a piece of one.
    QCOMPARE(QAccessible::queryAccessibleInterface(e.Statistics())->role(), QAccessible::Window);
    // A screen reader's press (or toggle) does what a click does: the window follows the mark.
    QAccessibleInterface* pressable = QAccessible::queryAccessibleInterface(toggle);
    // The toggle must offer the press action and report itself checkable and checked before the
    // presses below.
    QVERIFY(pressable->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QVERIFY(pressable->state().checkable && pressable->state().checked);
    pressable->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!toggle->isChecked());
    QVERIFY(!e.Statistics()->isVisible());
    // Press and toggle both flip the button and the window with it: press hides, toggle shows
    // again.
    pressable->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(toggle->isChecked());
    QVERIFY(e.Statistics()->isVisible());
    e.OpenSampleDeck();
    // Totals of the sample deck: 30 Free Peoples plus 30 Shadow give a draw deck of 60.
    QCOMPARE(e.Shown("LAFPSTTotal"), QStringLiteral("30"));
    QCOMPARE(e.Shown("LASSTTotal"), QStringLiteral("30"));
    QCOMPARE(e.Shown("LADDSTTotal"), QStringLiteral("60"));
    QCOMPARE(e.Shown("LAFPSTCompanionU"), QStringLiteral("(9)")); // eight companions and Frodo
    TCostCurveChart* chart = e.Statistics()->Chart();
    QCOMPARE(chart->Curve().HighestCost(), 10);

    struct Language {
        int language;
        const char* button;
        QString title, companions, group, curve, firstBar;
    };
    // Each entry names the button that switches to that language and the texts expected after the
    // switch.
    const Language languages[] = {
        {kLanguageEnglish, "SBGUIVO", "Statistics", "Companions :", "Free Peoples", "Cost curve",
         "Cost 0: 9 Free Peoples, 4 Shadow"},
        {kLanguageFrench, "SBGUIVF", "Statistiques", "Compagnons :", "Peuples Libres",
         QString::fromUtf8("Courbe des coûts"),
         QString::fromUtf8("Coût 0 : 9 Peuples Libres, 4 Ombre")},
    };
    for (const Language& l : languages) {
        QTest::mouseClick(e.window.findChild<QAbstractButton*>(l.button), Qt::LeftButton);
        QCOMPARE(InterfaceLanguage(), l.language);
        TfmStatistics* window = e.Statistics();
        QCOMPARE(window->windowTitle(), l.title);
        QCOMPARE(e.Shown("LAFPStatCompanion"), l.companions);
        QCOMPARE(window->findChild<QGroupBox*>("GBFPStats")->title(), l.group);
        // chart was taken before the switches; the same object must update its accessible name and
        // description in place.
        QCOMPARE(chart->accessibleName(), l.curve);
        QVERIFY(chart->accessibleDescription().startsWith(l.firstBar + QStringLiteral("; ")));
        // A value read alone says what it counts.
        auto* companions = window->findChild<QLabel*>("LAFPSTCompanion");
        const bool french = l.language == kLanguageFrench;
        // The accessible name is the caption, a space, then the copies text with 17, the companion
        // copies this label shows for the sample deck.
        QCOMPARE(companions->accessibleName(),
                 l.companions + QLatin1Char(' ') +
                     FromModel(FormatInts(LanguageText(kTextCopiesCount, french), {17})));
    }
}

// everyNumber says whether each cost on the axis must get its own number; with 65 costs (0 to 64)
// the numbers do not all fit.
void CheckAndStatsTest::costAxisPlacesEveryCostAndKeepsItsNumbersApart() {
    const struct {
        const char* name;
        std::vector<int> freePeoples, shadow;
        bool everyNumber; // every cost has its number under the axis
    } cases[] = {
        {"costs 0 to 3", {2, 4, 1}, {1, 0, 3, 2}, true},
        {"a cost of 100",
         {3, 1},
         [] {
             // Only one Shadow card, at cost 100, with every lower Shadow cost empty.
             std::vector<int> shadow(101, 0);
             shadow[100] = 1;
             return shadow;
         }(),
         true},
        {"a cost of 64", std::vector<int>(65, 1), {1}, false},
        {"costs 0 to 8 and 250",
         {2, 4, 1, 3, 5, 2, 0, 1, 1},
         [] {
             std::vector<int> shadow(251, 0);
             shadow[2] = 3;
             shadow[120] = 1;
             shadow[250] = 2;
             return shadow;
         }(),
         false},
    };
    for (const auto& c : cases) {
        TCostCurveChart chart;
        chart.SetCurve(JoinCostCurves(c.freePeoples, c.shadow));
        const int highest = chart.Curve().HighestCost();
        // At the width the chart asks for, and at the one the statistics window usually gives.
        for (int width : {chart.sizeHint().width(), 164}) {
            chart.resize(width, chart.sizeHint().height());
            const QString at = QStringLiteral("%1, %2 pixels").arg(c.name).arg(width);
            // right holds where the previous slot ended: slots must be at least one pixel wide,
            // run left to right without overlapping, and CostAt on a slot's corner must give its
            // cost back.
            int right = 0;
            for (int cost : chart.AxisCosts()) {
                const QRect slot = chart.CostSlot(cost);
                QVERIFY2(slot.width() >= 1 && slot.left() >= right, qPrintable(at));
                QVERIFY2(chart.CostAt(slot.topLeft()) == cost, qPrintable(at));
                right = slot.left() + slot.width();
            }
            QVERIFY2(right <= width, qPrintable(at));
            // Only at the requested width must the highest cost's slot be at least two pixels
            // wide.
            if (width == chart.sizeHint().width())
                QVERIFY2(chart.CostSlot(highest).width() >= 2, qPrintable(at));

            const auto labels = chart.CostLabels();
            QVERIFY2(!labels.empty() && labels.front().Cost == 0, qPrintable(at));
            const QFontMetrics metrics = chart.fontMetrics();
            // Each number's box must fit its digits, stay inside the chart and start after the
            // previous box ends.
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const QRect box = labels[i].Box;
                QVERIFY2(box.width() >= metrics.horizontalAdvance(QString::number(labels[i].Cost)),
                         qPrintable(at));
                QVERIFY2(box.left() >= 0 && box.right() < width, qPrintable(at));
                if (i > 0)
                    QVERIFY2(box.left() > labels[i - 1].Box.right(), qPrintable(at));
            }
            // The highest cost is always numbered.
            QVERIFY2(labels.back().Cost == highest, qPrintable(at));
            if (c.everyNumber)
                QCOMPARE(static_cast<int>(labels.size()),
                         static_cast<int>(chart.AxisCosts().size()));
        }
    }

    // Far costs follow a break: only those with cards, so the common ones keep their room.
    TCostCurveChart chart;
    // Costs 0 to 8 from the Free Peoples side, and Shadow cards at 2 and 250.
    chart.SetCurve(JoinCostCurves({2, 4, 1, 3, 5, 2, 0, 1, 1}, [] {
        std::vector<int> shadow(251, 0);
        shadow[2] = 3;
        shadow[250] = 2;
        return shadow;
    }()));
    // Costs up to 8 stay on the axis even without cards (6 has none), while 9 to 249 are dropped
    // and 250 comes after the break.
    QCOMPARE(chart.AxisCosts(), std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 250}));
    chart.resize(164, chart.sizeHint().height());
    QVERIFY(chart.CostSlot(0).width() >= 8);
    // A cost left off the axis has an empty slot.
    QVERIFY(chart.CostSlot(100).isEmpty());
    // The gap of more than 4 pixels between cost 8's slot and cost 250's is the break.
    QVERIFY(chart.CostSlot(250).left() > chart.CostSlot(8).right() + 4); // the break
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty())
        chart.grab().save(QString::fromLocal8Bit(folder) + "/cost-curve-far-costs.png");
    // The reader hears the costs that have cards, then the range.
    SetInterfaceLanguage(kLanguageEnglish);
    // The chart is not in a window here, so it is told to take the new language itself.
    chart.ApplyLanguage();
    const QStringList parts = chart.accessibleDescription().split(QStringLiteral("; "));
    QCOMPARE(parts.size(), 10); // costs 0-5, 7, 8, 250 and the range (cost 6 has no card)
    // At cost 2 the Free Peoples vector holds 1 and the Shadow one 3.
    QCOMPARE(parts[2], QStringLiteral("Cost 2: 1 Free Peoples, 3 Shadow"));
    QCOMPARE(parts[8], QStringLiteral("Cost 250: 0 Free Peoples, 2 Shadow"));
    QCOMPARE(parts[9], QStringLiteral("costs 0 to 250"));
}

// QTEST_MAIN builds the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(CheckAndStatsTest)
#include "CheckAndStatsTest.moc"
