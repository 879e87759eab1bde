// A draw-deck page built on its own over the sample catalogue and driven as a user drives it:
// typing in the quick filters, the culture and type buttons, clicks on the drawn quantity,
// minus, plus and delete buttons, the grids' keys, the sort menu and both language switches.
// What is checked is what the user sees (rows, cell texts, labels, focus) and the deck after.
#include "DrawDeckPage.h"

#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardInfoList.h"
#include "EditorFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <memory>

using namespace tallowmere;

// Lets a QVariant hold the const card pointer that CardShown carries, so that spied arguments can
// be read back with value<const TCardInfoItem*>().
Q_DECLARE_METATYPE(const tallowmere::TCardInfoItem*)

namespace {

// A page shown alone at the main window's size, its source list built once.
struct PageFixture {
    // Both languages are set to French before the page is built, so its first labels and card
    // texts are French, as the tests expect ("sur", "Garde Nain"). The wait for an active window
    // comes before any check of hasFocus, because focus checks only hold in the active window.
    // qFatal stops the whole run if activation never comes. RebuildSource fills the source grid
    // once the page is shown.
    explicit PageFixture(TDeckSide side = TDeckSide::FreePeoples) {
        SetInterfaceLanguage(kLanguageFrench);
        f.language.SetCardFrench(true);
        page = std::make_unique<TDrawDeckPage>(context, side);
        page->resize(800, 600);
        page->show();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page.get()))
            qFatal("the page never became the active window");
        page->RebuildSource();
    }
    // Puts the interface language back to French, so that a later fixture starts from the same
    // language even after a test switched it.
    ~PageFixture() { SetInterfaceLanguage(kLanguageFrench); }

    QAbstractItemView* Source() const { return page->SourceGrid(); }
    QAbstractItemView* Selected() const { return page->SelectedGrid(); }
    int SourceRows() const { return Source()->model()->rowCount(); }
    // Reads the card pointer kept under kCardRole in column 0 of the given source row. The row
    // index counts rows as currently filtered.
    TCardInfoItem* SourceCard(int row) const {
        return Source()->model()->index(row, 0).data(kCardRole).value<TCardInfoItem*>();
    }
    // A linear scan over the filtered rows. qFatal does not return, so a missing ID ends the run
    // and callers may use the row without checking it.
    int SourceRowOf(const std::string& id) const {
        for (int row = 0; row < SourceRows(); ++row)
            if (SourceCard(row)->ID == id)
                return row;
        qFatal("%s is not listed", id.c_str());
    }
    // The display-role text, the text the grid paints, for example "x 3" in a quantity cell.
    QString Cell(QAbstractItemView* view, int row, int column) const {
        return view->model()->index(row, column).data().toString();
    }
    QString CountText() const { return Child<QLabel>("LAFPSourceCount")->text(); }
    // The deck's Free Peoples lines as "ID x quantity" words.
    QString Lines() const {
        // Words come in the order of the deck's lines, with no space around the x. For example,
        // 1C7 at quantity 3 followed by 1R364 at 4 gives "1C7x3 1R364x4", unlike the grid cell's
        // "x 3".
        QStringList words;
        for (const auto& line : f.document.Deck().FreePeople.Lines())
            words << QString::fromStdString(line->Card->ID) + "x" + QString::number(line->Quantity);
        return words.join(' ');
    }
    // A negative fromLeft clicks the cell's centre. Otherwise the click lands fromLeft pixels
    // right of the cell's left edge, at mid-height, to hit one of several buttons drawn in one
    // cell. The click goes to the viewport because item views take their mouse events there.
    void ClickAt(QAbstractItemView* view, int row, int column, int fromLeft = -1) const {
        const QRect cell = view->visualRect(view->model()->index(row, column));
        const QPoint at =
            fromLeft < 0 ? cell.center() : QPoint(cell.left() + fromLeft, cell.center().y());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    // The selected grid's quantity cell: minus at its left, plus and delete at its right.
    void ClickMinus(int row) const { ClickAt(Selected(), row, kSelectedQuantity, 5); }
    // Measured from the cell's left edge, plus lands 30 pixels and delete 8 pixels short of
    // kSelectedQuantityColumnWidth. Delete is therefore the rightmost target, and both assume the
    // cell is that wide.
    void ClickPlus(int row) const {
        ClickAt(Selected(), row, kSelectedQuantity, kSelectedQuantityColumnWidth - 30);
    }
    void ClickDelete(int row) const {
        ClickAt(Selected(), row, kSelectedQuantity, kSelectedQuantityColumnWidth - 8);
    }
    // findChild searches by objectName through all descendants. A renamed or missing control ends
    // the run with its name, instead of a null pointer being used later.
    template <typename T> T* Child(const char* name) const {
        auto* child = page->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    // The number of commands on the document's undo stack, used to tell whether an action pushed a
    // step.
    int UndoCount() { return f.document.UndoStack()->count(); }

    // Declared before context and page: members are built in declaration order and context refers
    // to f's members. Members are destroyed in reverse order, so page goes first, before what it
    // refers to.
    test::EditorFixture f;
    // The catalogue as loaded: start-up replaces the one the fixture's context was given.
    TEditorContext context{f.config, *f.config.CardList, f.document, f.language, f.filters};
    std::unique_ptr<TDrawDeckPage> page;
};

// Rows the sample catalogue lists for each side with no filter applied.
constexpr int kFreePeoplesCards = 105;
constexpr int kShadowCards = 66;

} // namespace

class DrawDeckPageTest : public QObject {
    Q_OBJECT
private slots:
    // Both pointer types are registered so QSignalSpy can record them. CardShown is read back as a
    // const pointer, ScratchPadRequested as a non-const one.
    void initTestCase() {
        qRegisterMetaType<const TCardInfoItem*>();
        qRegisterMetaType<TCardInfoItem*>();
    }
    void typedFiltersWaitForThePause();
    void buttonsNarrowAtOnce_data();
    void buttonsNarrowAtOnce();
    void filterLettingNothingThroughListsNothing();
    void quantityButtonSetsTheQuantityItDoesNotAdd();
    void minusStopsAtOnePlusHasNoLimitDeleteRemoves();
    void keysDoWhatTheButtonsDo();
    void onlyTheUsersRowChoiceShowsACard();
    void sortMenuSortsTheDeckListAsOneStep();
    void outsideEditsAndResetsRefillTheSelectedGrid();
    void cellsGiveTheirTextsToAssistiveTechnology();
    void rowsSayWhatTheirIconsShow_data();
    void rowsSayWhatTheirIconsShow();
    void bothLanguagesSwitchLive();
    void upperBandKeepsItsHeightAndLeavesRoomBelow();
};

// The typed title filter acts only after a pause, hence QTRY, which polls. The match-mode radio
// button re-filters at once, with no wait.
void DrawDeckPageTest::typedFiltersWaitForThePause() {
    PageFixture p;
    QCOMPARE(p.SourceRows(), kFreePeoplesCards);
    QCOMPARE(p.CountText(), QString("%1 sur %1 cartes").arg(kFreePeoplesCards));

    QTest::keyClicks(p.page->TitleFilter(), "gimli");
    QCOMPARE(p.SourceRows(), kFreePeoplesCards); // not before the pause
    // The count line follows the filtered row count, against the unchanged total of 105.
    QTRY_COMPARE(p.SourceRows(), 3);             // Gimli three times; not "Heaume de Gimli"
    QCOMPARE(p.CountText(), QString("3 sur %1 cartes").arg(kFreePeoplesCards));

    QTest::mouseClick(p.Child<QRadioButton>("RBFPFilterMiddle"), Qt::LeftButton);
    // With the middle match chosen, the rows go from 3 to 4 within the click, and StartOfWord then
    // reports false.
    QCOMPARE(p.SourceRows(), 4); // at once
    QVERIFY(!p.page->StartOfWord());

    // Typing a number empties the title filter: only the last edited filter counts.
    QTest::keyClicks(p.page->NumberFilter(), "12");
    QCOMPARE(p.page->TitleFilter()->text(), QString());
    // The number filter also waits for the pause, so QTRY is needed here.
    QTRY_COMPARE(p.SourceRows(), 1);
    QCOMPARE(p.SourceCard(0)->ID, std::string("2U12"));
    QTest::keyClicks(p.page->NumberFilter(), "x"); // no letters in the number filter
    QCOMPARE(p.page->NumberFilter()->text(), QString("12"));
}

// Each row gives a side, the object names of a culture button and a type button, and the rows
// expected with no filter, with the culture only, and with both.
void DrawDeckPageTest::buttonsNarrowAtOnce_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("culture");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("ofCulture");
    QTest::addColumn<int>("ofBoth");
    QTest::newRow("free peoples") << int(TDeckSide::FreePeoples) << "SBFPFilterCultDwarven"
                                  << "SBFPFilterTypeEvent" << kFreePeoplesCards << 13 << 4;
    QTest::newRow("shadow") << int(TDeckSide::Shadow) << "SBShadowFilterCultMoria"
                            << "SBShadowFilterTypeMinion" << kShadowCards << 10 << 8;
}

// Buttons re-filter without waiting, so plain QCOMPARE is used throughout. For the free peoples
// row the counts go 105, 13 after the culture, 4 after the type, back to 13 after "all types",
// then 105 after "all cultures". The last checks show that "all cultures" unchecks the culture
// button and leaves no culture buttons in either side's shared filter state.
void DrawDeckPageTest::buttonsNarrowAtOnce() {
    QFETCH(int, side);
    QFETCH(QString, culture);
    QFETCH(QString, type);
    QFETCH(int, total);
    QFETCH(int, ofCulture);
    QFETCH(int, ofBoth);
    PageFixture p(static_cast<TDeckSide>(side));
    const bool fp = side == int(TDeckSide::FreePeoples);
    QCOMPARE(p.SourceRows(), total);

    auto* cultureButton = p.Child<QToolButton>(culture.toLatin1().constData());
    QTest::mouseClick(cultureButton, Qt::LeftButton);
    QCOMPARE(p.SourceRows(), ofCulture);
    QTest::mouseClick(p.Child<QToolButton>(type.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(p.SourceRows(), ofBoth);
    QTest::mouseClick(p.Child<QToolButton>(fp ? "SBFPFilterAllTypes" : "SBShadowFilterAllTypes"),
                      Qt::LeftButton);
    QCOMPARE(p.SourceRows(), ofCulture);
    QTest::mouseClick(
        p.Child<QToolButton>(fp ? "SBFPFilterAllCultures" : "SBShadowFilterAllCultures"),
        Qt::LeftButton);
    QCOMPARE(p.SourceRows(), total);
    QVERIFY(!cultureButton->isChecked());
    QVERIFY(p.f.filters.FreePeoples.Quick.CultureButtons.Empty());
    QVERIFY(p.f.filters.Shadow.Quick.CultureButtons.Empty());
}

// With the filter at zero rows, a click in the empty viewport and a digit key must neither add a
// line nor push an undo step.
void DrawDeckPageTest::filterLettingNothingThroughListsNothing() {
    PageFixture p;
    QTest::keyClicks(p.page->TitleFilter(), "zzz");
    // The count line still reports the full total, 105, when nothing passes.
    QTRY_COMPARE(p.SourceRows(), 0);
    QCOMPARE(p.CountText(), QString("0 sur %1 cartes").arg(kFreePeoplesCards));
    p.Source()->setFocus();
    QTest::mouseClick(p.Source()->viewport(), Qt::LeftButton, {}, QPoint(300, 5));
    QTest::keyClick(p.Source(), Qt::Key_3);
    QCOMPARE(p.Lines(), QString());
    QCOMPARE(p.UndoCount(), 0);
}

void DrawDeckPageTest::quantityButtonSetsTheQuantityItDoesNotAdd() {
    PageFixture p;
    QTest::keyClicks(p.page->TitleFilter(), "garde");
    QTRY_VERIFY(p.SourceRows() < kFreePeoplesCards);
    // Looked up only after QTRY has seen the filter applied, since row indexes change with the
    // filtered list.
    const int row = p.SourceRowOf("1C7");

    // The source grid has four adjacent quantity columns starting at kSourceQuantity1, so +2 is
    // the third, which sets the quantity to 3.
    p.ClickAt(p.Source(), row, kSourceQuantity1 + 2); // "x 3"
    QCOMPARE(p.Lines(), QString("1C7x3"));
    QCOMPARE(p.Selected()->model()->rowCount(), 1);
    QCOMPARE(p.Cell(p.Selected(), 0, kSelectedQuantity), QString("x 3"));
    QCOMPARE(p.Selected()->currentIndex().row(), 0);
    // Back to the filter that holds text, ready for the next search.
    QVERIFY(p.page->TitleFilter()->hasFocus());
    QCOMPARE(p.page->TitleFilter()->selectedText(), QString("garde"));

    // Clicking "x 1" on a card already at 3 replaces the quantity with 1 and does not add to it.
    // Each click is its own undo step, so undoing twice goes from 1 back to 3, then to no line.
    p.ClickAt(p.Source(), row, kSourceQuantity1); // "x 1" replaces
    QCOMPARE(p.Lines(), QString("1C7x1"));
    QCOMPARE(p.Cell(p.Selected(), 0, kSelectedQuantity), QString("x 1"));

    p.f.document.UndoStack()->undo();
    QCOMPARE(p.Lines(), QString("1C7x3"));
    QCOMPARE(p.Cell(p.Selected(), 0, kSelectedQuantity), QString("x 3"));
    p.f.document.UndoStack()->undo();
    QCOMPARE(p.Lines(), QString());
    QCOMPARE(p.Selected()->model()->rowCount(), 0);
}

void DrawDeckPageTest::minusStopsAtOnePlusHasNoLimitDeleteRemoves() {
    PageFixture p;
    // The deck starts as 1C7 x2 at row 0 and 1R364 x4 at row 1, each set as its own undo step, and
    // the count is read after both.
    p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card("1C7"), 2);
    p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card("1R364"), 4);
    const int before = p.UndoCount();

    p.ClickMinus(0);
    QCOMPARE(p.Lines(), QString("1C7x1 1R364x4"));
    // The second minus at quantity 1 is refused: the line stays, and only the first minus is on
    // the stack.
    p.ClickMinus(0);
    QCOMPARE(p.Lines(), QString("1C7x1 1R364x4"));
    QCOMPARE(p.UndoCount(), before + 1); // the refused minus is no step
    // Plus goes from 4 to 5 and makes the clicked row current.
    p.ClickPlus(1);
    QCOMPARE(p.Lines(), QString("1C7x1 1R364x5"));
    QCOMPARE(p.Cell(p.Selected(), 1, kSelectedQuantity), QString("x 5"));
    QCOMPARE(p.Selected()->currentIndex().row(), 1);
    p.ClickDelete(0);
    QCOMPARE(p.Lines(), QString("1R364x5"));
    QCOMPARE(p.Selected()->model()->rowCount(), 1);

    // Undoing the delete puts 1C7 back at row 0, before 1R364, not at the end.
    p.f.document.UndoStack()->undo();
    QCOMPARE(p.Lines(), QString("1C7x1 1R364x5"));
    QCOMPARE(p.Cell(p.Selected(), 0, kSourceTitle), QString("Garde Nain"));
    // These two undos reverse the plus (5 back to 4) and the first minus (1 back to 2).
    p.f.document.UndoStack()->undo();
    p.f.document.UndoStack()->undo();
    QCOMPARE(p.Lines(), QString("1C7x2 1R364x4"));
    QCOMPARE(p.Cell(p.Selected(), 0, kSelectedQuantity), QString("x 2"));
}

// Return applies the title filter without the pause. It moves focus to the source grid, makes row
// 0 current and announces that card through CardShown.
void DrawDeckPageTest::keysDoWhatTheButtonsDo() {
    PageFixture p;
    QSignalSpy shown(p.page.get(), &TDrawDeckPage::CardShown);
    QTest::keyClicks(p.page->TitleFilter(), "gimli");
    QTest::keyClick(p.page->TitleFilter(), Qt::Key_Return); // no waiting for the pause
    QCOMPARE(p.SourceRows(), 3);
    QVERIFY(p.Source()->hasFocus());
    QCOMPARE(p.Source()->currentIndex().row(), 0);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>(), p.SourceCard(0));
    const QString first = QString::fromStdString(p.SourceCard(0)->ID);

    // Digit keys in the source grid set the quantity of the current row's card, as the quantity
    // columns do.
    QTest::keyClick(p.Source(), Qt::Key_2);
    QCOMPARE(p.Lines(), first + "x2");
    QVERIFY(p.Source()->hasFocus()); // keys keep the focus in the grid
    QTest::keyClick(p.Source(), Qt::Key_4);
    QCOMPARE(p.Lines(), first + "x4");

    // In the selected grid, + and - step the quantity and Delete removes the line.
    p.Selected()->setFocus();
    QTest::keyClick(p.Selected(), Qt::Key_Plus);
    QCOMPARE(p.Lines(), first + "x5");
    QTest::keyClick(p.Selected(), Qt::Key_Minus);
    QTest::keyClick(p.Selected(), Qt::Key_Minus);
    QCOMPARE(p.Lines(), first + "x3");
    QTest::keyClick(p.Selected(), Qt::Key_Delete);
    QCOMPARE(p.Lines(), QString());

    // Six steps were pushed: set 2, set 4, plus to 5, minus to 4, minus to 3, delete. Undoing them
    // in turn gives x3, x4, x5, x4, x2, then no line.
    for (const char* expected : {"x3", "x4", "x5", "x4", "x2"}) {
        p.f.document.UndoStack()->undo();
        QCOMPARE(p.Lines(), first + expected);
    }
    p.f.document.UndoStack()->undo();
    QCOMPARE(p.Lines(), QString());

    // Enter in the number filter too.
    p.page->NumberFilter()->setFocus();
    QTest::keyClicks(p.page->NumberFilter(), "7");
    QTest::keyClick(p.page->NumberFilter(), Qt::Key_Enter);
    QVERIFY(p.Source()->hasFocus());
    QCOMPARE(p.SourceCard(0)->Number, 7);
}

// CardShown follows rows the user picks by key or click, in either grid. Rows made current by the
// program emit nothing.
void DrawDeckPageTest::onlyTheUsersRowChoiceShowsACard() {
    PageFixture p;
    QSignalSpy shown(p.page.get(), &TDrawDeckPage::CardShown);
    QSignalSpy cleared(p.page.get(), &TDrawDeckPage::CardCleared);

    // Rows the program makes current do not touch the display.
    p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card("1C7"), 1);
    p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card("1R364"), 1);
    p.page->RebuildSource();
    QCOMPARE(shown.count(), 0);

    p.Source()->setFocus();
    // Down from row 0 makes row 1 current and shows that row's card.
    QTest::keyClick(p.Source(), Qt::Key_Down);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>(), p.SourceCard(1));
    // Clicking the title of the selected grid's first line shows 1C7, the first card set.
    p.ClickAt(p.Selected(), 0, kSourceTitle);
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>(), p.f.Card("1C7"));

    // A refresh clears the display, then shows the current card again.
    p.page->RefreshSource();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(shown.count(), 3);
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>(), p.SourceCard(1));

    // The scratch pad icons ask for the card; they edit nothing here.
    QSignalSpy scratch(p.page.get(), &TDrawDeckPage::ScratchPadRequested);
    // Each grid has its own scratch pad column. A click there emits ScratchPadRequested with that
    // row's card: source row 1, then selected row 1, which is 1R364 since lines keep the order in
    // which they were set.
    p.ClickAt(p.Source(), 1, kSourceScratchPad);
    p.ClickAt(p.Selected(), 1, kSelectedScratchPad);
    QCOMPARE(scratch.count(), 2);
    QCOMPARE(scratch.at(0).at(0).value<TCardInfoItem*>(), p.SourceCard(1));
    QCOMPARE(scratch.at(1).at(0).value<TCardInfoItem*>(), p.f.Card("1R364"));
}

void DrawDeckPageTest::sortMenuSortsTheDeckListAsOneStep() {
    PageFixture p;
    // Lines are set in the order 1R364, 1C7, 1R13, so the deck starts unsorted.
    for (const char* id : {"1R364", "1C7", "1R13"})
        p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card(id), 1);
    const int before = p.UndoCount();
    // Makes 1R13 current before sorting. After the sort the current row is 0, not the row where
    // 1R13 went.
    p.Selected()->setCurrentIndex(p.Selected()->model()->index(2, 0));

    p.Child<QAction>("MIFPSortNumber")->trigger();
    QCOMPARE(p.Lines(), QString("1C7x1 1R13x1 1R364x1"));
    // The selected grid is read with the source grid's column constants for number, culture and
    // title, and the test expects the matching texts there.
    QCOMPARE(p.Cell(p.Selected(), 0, kSourceNumber), QString("1C7"));
    QCOMPARE(p.Selected()->currentIndex().row(), 0);
    // The whole reorder is one undo step; undoing it gives back the order in which the lines were
    // set.
    QCOMPARE(p.UndoCount(), before + 1);
    p.f.document.UndoStack()->undo();
    QCOMPARE(p.Lines(), QString("1R364x1 1C7x1 1R13x1"));
}

// SetQuantityFromOutside edits the deck and makes the touched line current. It shows that line's
// card but leaves focus where it was, here in the title filter.
void DrawDeckPageTest::outsideEditsAndResetsRefillTheSelectedGrid() {
    PageFixture p;
    QSignalSpy shown(p.page.get(), &TDrawDeckPage::CardShown);
    p.page->TitleFilter()->setFocus();
    p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card("1C7"), 1);
    p.page->SetQuantityFromOutside(p.f.Card("1R364"), 3);
    p.page->SetQuantityFromOutside(p.f.Card("1C7"), 2);
    QCOMPARE(p.Lines(), QString("1C7x2 1R364x3"));
    QCOMPARE(p.Selected()->currentIndex().row(), 0); // the line just touched
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>(), p.f.Card("1C7"));
    QVERIFY(p.page->TitleFilter()->hasFocus());

    // The other side's edits leave this grid alone; a reset empties it.
    p.f.document.SetQuantity(TDeckSide::Shadow, p.f.Card("1C178"), 4);
    QCOMPARE(p.Selected()->model()->rowCount(), 2);
    p.f.document.ResetToDefaults(p.f.config);
    QCOMPARE(p.Selected()->model()->rowCount(), 0);
}

void DrawDeckPageTest::cellsGiveTheirTextsToAssistiveTechnology() {
    PageFixture p;
    p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card("1C7"), 3);
    const int row = p.SourceRowOf("1C7");

    // The grid's accessible interface must expose a table, so screen readers can reach each cell
    // through cellAt.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(p.Source());
    QVERIFY(grid && grid->tableInterface());
    QCOMPARE(grid->text(QAccessible::Name),
             QString("Cliquez sur la quantité à ajouter ou à modifier :"));
    // One text per source column for the 1C7 row, in column order. The title cell joins the title,
    // each format's status and the count in the collection.
    const QStringList sourceTexts = {
        "Nain",
        "Compagnon Nain - Nain",
        "1C7",
        "Garde Nain, Format personnalisé : autorisée, Standard : autorisée, Étendu : autorisée, "
        "Ouvert : autorisée, 4 en collection",
        "x 1",
        "x 2",
        "x 3",
        "x 4",
        "Scratch pad",
        "Possédées : 4"};
    for (int column = 0; column < kSourceColumnCount; ++column) {
        QAccessibleInterface* cell = grid->tableInterface()->cellAt(row, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), sourceTexts[column]);
    }

    QAccessibleInterface* selected = QAccessible::queryAccessibleInterface(p.Selected());
    QCOMPARE(selected->text(QAccessible::Name), QString("Cartes sélectionnées :"));
    // The selected grid's quantity cell speaks the same "x 3" it shows, and its culture cell is
    // read at the source grid's culture index.
    QCOMPARE(selected->tableInterface()->cellAt(0, kSelectedQuantity)->text(QAccessible::Name),
             QString("x 3"));
    QCOMPARE(selected->tableInterface()->cellAt(0, kSourceCulture)->text(QAccessible::Name),
             QString("Nain"));

    // Every filter control is named.
    for (QWidget* control : p.page->findChildren<QWidget*>()) {
        // Only controls that are visible and can take focus are checked. On failure the control's
        // objectName is printed, to tell which one lacks a name.
        if (control->isVisible() && control->focusPolicy() != Qt::NoFocus) {
            QAccessibleInterface* named = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(!named->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
    }
}

// Each row gives a card ID, its status words as spoken after the title, its collection words, and
// its erratum text or an empty string.
void DrawDeckPageTest::rowsSayWhatTheirIconsShow_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("owned");
    QTest::addColumn<QString>("erratum");
    QTest::newRow("erratum, restricted in Expanded")
        << "1R364"
        << "Erratum ou éclaircissement, Format personnalisé : autorisée, Standard : autorisée, "
           "Étendu : restreinte, Ouvert : autorisée"
        << "2 en collection"
        << "Correction : Lire 'Compagnie' comme 'Compagnie ou ralliement'.";
    QTest::newRow("rotating out of Standard")
        << "1R313"
        << "Format personnalisé : autorisée, Standard : bientôt retirée, Étendu : autorisée, "
           "Ouvert : autorisée"
        << "1 en collection" << QString();
    QTest::newRow("restricted in Open, not owned")
        << "1R101"
        << "Format personnalisé : autorisée, Standard : autorisée, Étendu : autorisée, "
           "Ouvert : restreinte"
        << "pas en collection" << QString();
}

// What the title cell's pictures and the quantity cells' colours show is read and shown in
// words: in the row a screen reader reads, in the same row once in the deck, and in tooltips.
void DrawDeckPageTest::rowsSayWhatTheirIconsShow() {
    // Each card is set to 1 first, so it also appears as row 0 of the selected grid, where the
    // same spoken text is checked.
    QFETCH(QString, id);
    QFETCH(QString, flags);
    QFETCH(QString, owned);
    QFETCH(QString, erratum);
    PageFixture p;
    TCardInfoItem* card = p.f.Card(id.toStdString());
    p.f.document.SetQuantity(TDeckSide::FreePeoples, card, 1);
    const int row = p.SourceRowOf(id.toStdString());
    const QString title = p.Cell(p.Source(), row, kSourceTitle);
    // For example, for 1R313 this is the title, then "Format personnalisé : autorisée, Standard :
    // bientôt retirée, Étendu : autorisée, Ouvert : autorisée", then "1 en collection", joined by
    // ", ".
    const QString spoken = title + ", " + flags + ", " + owned;

    QAccessibleTableInterface* source =
        QAccessible::queryAccessibleInterface(p.Source())->tableInterface();
    QCOMPARE(source->cellAt(row, kSourceTitle)->text(QAccessible::Name), spoken);
    QAccessibleTableInterface* selected =
        QAccessible::queryAccessibleInterface(p.Selected())->tableInterface();
    QCOMPARE(selected->cellAt(0, kSourceTitle)->text(QAccessible::Name), spoken);

    const QModelIndex titleCell = p.Source()->model()->index(row, kSourceTitle);
    // An erratum follows the flags in the tooltip, which is then rich text so that it wraps.
    QString tip = titleCell.data(Qt::ToolTipRole).toString();
    // The rich tooltip is turned back into plain text before comparing. Any line separator
    // characters the conversion leaves are made '\n', so they match the plain form built below.
    if (!erratum.isEmpty()) {
        QVERIFY2(Qt::mightBeRichText(tip), qPrintable(tip));
        tip = QTextDocumentFragment::fromHtml(tip).toPlainText().replace(QChar::LineSeparator,
                                                                         QLatin1Char('\n'));
    }
    // The tooltip puts one status per line, then the collection words, then any erratum. For 1R101
    // that is four status lines followed by "pas en collection". For 1R364, "Erratum ou
    // éclaircissement" is its own first line.
    QCOMPARE(tip, QString(flags).replace(", ", "\n") + "\n" + owned +
                      (erratum.isEmpty() ? QString() : "\n" + erratum));
    // The source's second quantity cell, and the deck line's quantity cell, carry only the
    // collection words in their tooltips.
    QCOMPARE(p.Source()->model()->index(row, kSourceQuantity1 + 1).data(Qt::ToolTipRole).toString(),
             owned);
    QCOMPARE(p.Selected()->model()->index(0, kSelectedQuantity).data(Qt::ToolTipRole).toString(),
             owned);

    // The hidden header still names each column for the reader, as the deck grid's does.
    const QStringList columns = {"Culture",     "Type de carte", "Numéro", "Titre, sous-titre",
                                 "x 1",         "x 2",           "x 3",    "x 4",
                                 "Scratch pad", "Possédées"};
    // columnDescription reads the header's names even though the header is not shown.
    for (int column = 0; column < kSourceColumnCount; ++column)
        QCOMPARE(source->columnDescription(column), columns[column]);
}

// The interface switch renames headers, buttons, accessible names, the count line, menu actions
// and the culture cells at once. Card titles and types stay in French until the card-language
// switch is turned off.
void DrawDeckPageTest::bothLanguagesSwitchLive() {
    PageFixture p;
    p.f.document.SetQuantity(TDeckSide::FreePeoples, p.f.Card("1C7"), 1);
    // Header texts are read from the header's model, which is where the view takes the texts it
    // paints.
    QHeaderView* header = qobject_cast<QTableView*>(p.Selected())->horizontalHeader();
    auto headerText = [&](int column) {
        return header->model()->headerData(column, Qt::Horizontal).toString();
    };
    QCOMPARE(headerText(kSelectedQuantity), QString("Quantité"));
    QCOMPARE(p.Child<QToolButton>("SBFPFilterTypeCondition")->text(), QString("Situa."));
    QCOMPARE(p.page->TitleFilter()->accessibleName(), QString("Titre de carte :"));

    p.f.language.SetInterface(kLanguageEnglish);
    QCOMPARE(headerText(kSelectedQuantity), QString("Quantity"));
    QCOMPARE(headerText(kSourceType), QString("Card type"));
    QCOMPARE(p.CountText(), QString("%1 of %1 cards").arg(kFreePeoplesCards));
    QCOMPARE(p.Child<QToolButton>("SBFPFilterTypeCondition")->text(), QString("Condi."));
    QCOMPARE(p.Child<QToolButton>("SBFPFilterCultDwarven")->accessibleName(), QString("Dwarven"));
    QCOMPARE(p.page->TitleFilter()->accessibleName(), QString("Card title :"));
    // The culture cell follows the interface language, unlike the title cell checked below.
    QCOMPARE(p.Cell(p.Selected(), 0, kSourceCulture), QString("Dwarven"));
    QCOMPARE(p.Child<QAction>("MIFPSortCultTypeNumber")->text(), QString("Culture, type, number"));

    // The card texts follow the other switch; the page repaints them at once.
    QCOMPARE(p.Cell(p.Selected(), 0, kSourceTitle), QString("Garde Nain"));
    p.f.language.SetCardFrench(false);
    QCOMPARE(p.Cell(p.Selected(), 0, kSourceTitle), QString("Dwarf Guard"));
    QCOMPARE(p.Cell(p.Source(), p.SourceRowOf("1C7"), kSourceType),
             QString("Dwarven Companion - Dwarf"));
}

// The upper band starts at 220 pixels and takes any height set through SetTopBandHeight. Layout
// after a resize settles through the event loop, hence QTRY.
void DrawDeckPageTest::upperBandKeepsItsHeightAndLeavesRoomBelow() {
    PageFixture p;
    auto* upper = p.Child<QWidget>("PAFPTop");
    auto* lower = p.Child<QWidget>("PAFPSelectedList");
    QCOMPARE(upper->height(), 220);
    QCOMPARE(p.page->TopBandHeight(), 220);
    p.page->SetTopBandHeight(300);
    QCOMPARE(upper->height(), 300);
    p.page->resize(800, 700); // the selected cards take what the window gains
    // The lower area gets the 100 pixels gained: 700 - 300 - 4 = 396.
    QTRY_COMPARE(lower->height(), 700 - 300 - 4);
    QCOMPARE(p.page->TopBandHeight(), 300);
    // At 280 pixels the lower area keeps 30, and the upper band shrinks below 300. TopBandHeight
    // then reports the upper band's actual height, not the 300 asked for.
    p.page->resize(800, 280); // the upper band gives way so that 30 pixels remain below
    QTRY_COMPARE(lower->height(), 30);
    QCOMPARE(p.page->TopBandHeight(), upper->height());
    QVERIFY(upper->height() < 300);

    // Asked for before the page is shown (the window restoring its settings).
    PageFixture hidden;
    // A height set while the page is hidden is reported back at once and applied when the page is
    // shown.
    hidden.page->hide();
    hidden.page->SetTopBandHeight(190);
    QCOMPARE(hidden.page->TopBandHeight(), 190);
    hidden.page->show();
    QCOMPARE(hidden.Child<QWidget>("PAFPTop")->height(), 190);
}

QTEST_MAIN(DrawDeckPageTest)
#include "DrawDeckPageTest.moc"
