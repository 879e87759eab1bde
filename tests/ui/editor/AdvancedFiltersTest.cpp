// The advanced filters window in the assembled editor, driven as a user drives it: lists chosen
// with the keyboard, values typed, boxes and tree marks clicked, the reset button, the main
// window's page buttons and language buttons. What is checked is what the user sees: which
// set shows, and which cards the main window's Free Peoples, Shadow and site lists hold.
#include "ActiveFilterLine.h"
#include "AdvancedFiltersPage.h"
#include "AdvancedFiltersTree.h"
#include "AdvancedFiltersWindow.h"
#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardInfoList.h"
#include "CardTextFilters.h"
#include "DrawDeckPage.h"
#include "EditorFixture.h"
#include "FilterAndNotesTools.h"
#include "MainWindow.h"
#include "SiteListModel.h"
#include "ToolWindowSet.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace tallowmere;

namespace {

using TCards = std::vector<const TCardInfoItem*>;
using TPredicate = std::function<bool(const TCardInfoItem&)>;

// Drives the editor's advanced filters window through real mouse, key and accessibility actions,
// then checks the card lists the main window shows. ProgramFixture builds the main window in
// French and opens the filters window from its tool-window toggle. Its helpers bring a control's
// tab to the front before choosing, typing, ticking or marking it. A table of criteria pairs each
// series of control steps with a predicate over card data. A single data-driven test then compares
// a list after the steps with the same list filtered by that predicate, order included. The code
// lookups feed both the steps and the predicates, so an unknown code ends the program instead of
// producing a quiet mismatch.
int KeywordValue(const char* code) {
    for (int v = 1; v < kKeywordCount; ++v)
        if (KeywordCode(static_cast<TKeyword>(v)) == code)
            return v;
    qFatal("no keyword %s", code);
}
// Finds the phase whose code equals `code` by trying each value from 1 to kPhaseCount - 1. Value 0
// is never tried, and a code with no match ends the program through qFatal.
int PhaseValue(const char* code) {
    for (int v = 1; v < kPhaseCount; ++v)
        if (PhaseCode(static_cast<TPhase>(v)) == code)
            return v;
    qFatal("no phase %s", code);
}
// Same search over card sub-types: values start at 1, and an unmatched code ends the program.
int SubTypeValue(const char* code) {
    for (int v = 1; v < kCardSubTypeCount; ++v)
        if (CardSubTypeCode(static_cast<TCardSubType>(v)) == code)
            return v;
    qFatal("no sub-type %s", code);
}

// The editor as the program assembles it, shown, with the filters window open.
struct ProgramFixture {
    // The language is set before the window is built, so every caption starts in French. The
    // filters window is looked up before its toggle button is clicked. Each wait ends the program
    // if its window never becomes exposed.
    ProgramFixture() {
        SetInterfaceLanguage(kLanguageFrench);
        window = std::make_unique<TfmMain>(f.config);
        InstallFiltersNotesAndScratchPad(*window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window never showed");
        filters = qobject_cast<TfmFilters*>(window->ToolWindows().Window(TToolWindow::Filters));
        if (!filters)
            qFatal("no advanced filters window");
        window->ToolWindows().Toggle(TToolWindow::Filters)->click();
        if (!QTest::qWaitForWindowExposed(filters))
            qFatal("the filters window never showed");
    }
    // The main window is destroyed before the language is set back to French, so a test that
    // switched to English leaves the next fixture the same starting language. `f` is declared
    // before `window`, so it outlives the window.
    ~ProgramFixture() {
        window.reset();
        SetInterfaceLanguage(kLanguageFrench);
    }

    // Any page other than Free Peoples or Shadow maps to the general page button, which is where
    // the site criteria show.
    void ShowPage(TFilterPage page) {
        const char* button = page == TFilterPage::FreePeoples ? "SBFreePeoplePage"
                             : page == TFilterPage::Shadow    ? "SBShadowPage"
                                                              : "SBGeneralPage";
        QTest::mouseClick(Main<QToolButton>(button), Qt::LeftButton);
    }

    // The cards the main window lists for a set, in their order.
    TCards Listed(TFilterPage page) const {
        TCards cards;
        // Sites are read from the site list's own model, row by row. The other two sets are read
        // from column 0 of the draw deck page's source grid, whose kCardRole holds the card
        // pointer.
        if (page == TFilterPage::Sites) {
            auto* view = Main<QAbstractItemView>("LBSites");
            auto* model = dynamic_cast<TSiteListModel*>(view->model());
            for (int row = 0; row < model->rowCount(); ++row)
                cards.push_back(model->Site(row));
            return cards;
        }
        const TDeckSide side =
            page == TFilterPage::FreePeoples ? TDeckSide::FreePeoples : TDeckSide::Shadow;
        QAbstractItemModel* model = window->DrawDeckPage(side).SourceGrid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cards.push_back(model->index(row, 0).data(kCardRole).value<TCardInfoItem*>());
        return cards;
    }

    // Both lookups search the whole child tree of their window by object name and end the program
    // on a miss, so a renamed control fails loudly instead of yielding null.
    template <typename T> T* Main(const char* name) const {
        auto* child = window->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s in the main window", name);
        return child;
    }
    template <typename T> T* Control(const QString& name) const {
        auto* child = filters->findChild<T*>(name);
        if (!child)
            qFatal("no control %s in the filters window", qPrintable(name));
        return child;
    }

    // Brings the tab holding `control` to the front by clicking it.
    void Reveal(QWidget* control) const {
        // Walks up from the control. A QTabWidget keeps its pages inside an inner stacked widget,
        // so the tab widget is the grandparent, and indexOf confirms that `w` is one of its pages.
        // Only the innermost enclosing tab is clicked, and nothing happens when no tab encloses
        // the control.
        for (QWidget* w = control; w && w != filters; w = w->parentWidget()) {
            auto* tabs = qobject_cast<QTabWidget*>(
                w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            if (tabs && tabs->indexOf(w) >= 0) {
                QTabBar* bar = tabs->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(w)).center());
                return;
            }
        }
    }

    // Picks an item by its code with the arrow keys, as a user goes down a closed list.
    void Choose(const QString& name, int code) const {
        auto* combo = Control<QComboBox>(name);
        Reveal(combo);
        combo->setFocus();
        // Home moves to the first item, then Down is pressed until the item data equals `code`, at
        // most count() times. With code 3 in a list whose data runs 0, 1, 2, 3, that is three
        // presses. A code that no item carries ends on the last item, and the comparison fails.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < combo->count() && combo->currentData().toInt() != code; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentData().toInt(), code);
    }
    void Type(QSpinBox* spin, const QString& text) const {
        Reveal(spin);
        spin->setFocus();
        // Ctrl+A selects the current text so the typed characters replace it. The spin box still
        // validates each keystroke separately, which the range test relies on.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
    }
    void ClickMark(TAbilitiesTree* tree, const QModelIndex& index) const {
        Reveal(tree);
        // Scrolling first puts the node inside the viewport; the click then lands on the centre of
        // the state picture rather than on the caption.
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->StatePictureRect(index).center());
    }
    // A step of a criterion: chooses, types, ticks or marks according to the control's kind.
    void Apply(const QString& name, int value) const {
        // The control is looked up without a fatal check, so a missing one falls through every
        // cast to the final qFatal. For a check box, `value` is ignored and the box toggles. For
        // the tree, `value` is the top-level row of the group whose mark is clicked.
        QObject* control = filters->findChild<QObject*>(name);
        if (qobject_cast<QComboBox*>(control)) {
            Choose(name, value);
        } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            Type(spin, QString::number(value));
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            Reveal(box);
            QTest::mouseClick(box, Qt::LeftButton);
        } else if (auto* tree = qobject_cast<TAbilitiesTree*>(control)) {
            ClickMark(tree, tree->model()->index(value, 0));
        } else {
            qFatal("no control %s", qPrintable(name));
        }
    }

    test::EditorFixture f;
    std::unique_ptr<TfmMain> window;
    TfmFilters* filters = nullptr;
};

// Keeps the accepted cards in their original order, so comparing Ids of a shown list with Ids of a
// filtered copy also checks the order the main window keeps.
TCards Filtered(const TCards& cards, const TPredicate& accepts) {
    TCards kept;
    for (const TCardInfoItem* card : cards)
        if (accepts(*card))
            kept.push_back(card);
    return kept;
}

// Turns cards into their IDs as strings, so a failed QCOMPARE prints readable lists.
QStringList Ids(const TCards& cards) {
    QStringList ids;
    for (const TCardInfoItem* card : cards)
        ids << QString::fromStdString(card->ID);
    return ids;
}

// One user action: the object name of a filters-window control and the number Apply passes for it.
struct TStep {
    const char* Control;
    int Value;
};

// Holds the data row name, the set whose list should narrow, the actions in order, and the
// predicate the resulting list must match card for card.
struct TCriterion {
    const char* Name;
    TFilterPage Page;
    std::vector<TStep> Steps;
    TPredicate Accepts;
};

// True when the card holds any ability in the inclusive range from..to. HasAbility(c, 94, 94)
// tests one ability alone.
bool HasAbility(const TCardInfoItem& card, int from, int to) {
    for (int v = from; v <= to; ++v)
        if (card.Abilities.Contains(static_cast<TAbility>(v)))
            return true;
    return false;
}

constexpr int kWoundGroup = 8; // the tree's ninth group: abilities 94 to 96

// Built once, on first call, as a function-local static, so the data function and every test row
// index the same vector. The lambdas look codes up each time they run.
const std::vector<TCriterion>& Criteria() {
    using enum TFilterPage;
    // Two adjacent literals, so the "1" is not read as more hex digits of the escape before it.
    static const std::string kMinusOne = "\x96"
                                         "1";
    // Steps run in the listed order. The strength row types its value before choosing the
    // comparison, and the list must still narrow once the comparison arrives. The cost and
    // vitality rows choose the comparison first.
    static const std::vector<TCriterion> criteria = {
        {"FP rarity",
         FreePeoples,
         {{"CBFPRarity", 3}},
         [](const TCardInfoItem& c) { return c.Rarity == TRarity::Rare; }},
        {"FP uniqueness",
         FreePeoples,
         {{"CBFPUnicity", 1}},
         [](const TCardInfoItem& c) { return c.Unicity == TUnicity::Unique; }},
        {"FP sub-type None: no sub-type column",
         FreePeoples,
         {{"CBFPSubtype", 1}},
         [](const TCardInfoItem& c) { return c.SubTypes.Contains(TCardSubType::NoSubType); }},
        {"FP keyword inverted",
         FreePeoples,
         {{"CBFPFilterKeywords", KeywordValue("Ranger")}, {"CBFPInvertKeywords", 1}},
         [](const TCardInfoItem& c) {
             // The predicate negates the keyword test, matching the invert box ticked after the
             // keyword was chosen.
             return !c.Keywords.Contains(static_cast<TKeyword>(KeywordValue("Ranger")));
         }},
        {"FP signet None",
         FreePeoples,
         {{"CBFPSignet", 1}},
         [](const TCardInfoItem& c) { return c.Signet == TSignet::None; }},
        {"FP signet Aragorn",
         FreePeoples,
         {{"CBFPSignet", 2}},
         [](const TCardInfoItem& c) { return c.Signet == TSignet::Aragorn; }},
        {"FP phase",
         FreePeoples,
         {{"CBFPFilterPhases", PhaseValue("SKI")}},
         [](const TCardInfoItem& c) {
             return c.Phases.Contains(static_cast<TPhase>(PhaseValue("SKI")));
         }},
        // Cards whose cost is no number count as cost -1.
        {"FP cost at most",
         FreePeoples,
         {{"CBFPCost", 3}, {"SEFPCost", 2}},
         [](const TCardInfoItem& c) { return c.CostValue <= 2; }},
        {"FP strength at least, value first",
         FreePeoples,
         {{"SEFPForce", 6}, {"CBFPForce", 2}},
         [](const TCardInfoItem& c) { return c.StrengthValue >= 6; }},
        {"FP vitality equal",
         FreePeoples,
         {{"CBFPLife", 1}, {"SEFPLife", 3}},
         [](const TCardInfoItem& c) { return c.VitalityValue == 3; }},
        {"FP strength bonus",
         FreePeoples,
         {{"CBFPForceBonus", 4}},
         [](const TCardInfoItem& c) { return c.StrengthBonus == "+2"; }},
        {"FP vitality bonus, en dash",
         FreePeoples,
         {{"CBFPLifeBonus", 4}},
         [](const TCardInfoItem& c) { return c.VitalityBonus == kMinusOne; }},
        {"FP owned quantity",
         FreePeoples,
         {{"CBFPQuantity", 2}, {"SEFPQuantity", 2}},
         [](const TCardInfoItem& c) { return c.CollectionQuantity >= 2; }},
        {"FP ability group",
         FreePeoples,
         {{"TVFPAbilities", kWoundGroup}},
         [](const TCardInfoItem& c) { return HasAbility(c, 94, 96); }},
        {"Shadow sub-type",
         Shadow,
         {{"CBSSubtype", SubTypeValue("ORC")}},
         [](const TCardInfoItem& c) {
             return c.SubTypes.Contains(static_cast<TCardSubType>(SubTypeValue("ORC")));
         }},
        {"Shadow site number",
         Shadow,
         {{"CBSSignet", 8}},
         [](const TCardInfoItem& c) { return c.Signet == static_cast<TSignet>(8); }},
        {"Shadow keyword",
         Shadow,
         {{"CBSFilterKeywords", KeywordValue("Fierce")}},
         [](const TCardInfoItem& c) {
             return c.Keywords.Contains(static_cast<TKeyword>(KeywordValue("Fierce")));
         }},
        {"Shadow phase",
         Shadow,
         {{"CBSFilterPhases", PhaseValue("SHA")}},
         [](const TCardInfoItem& c) {
             return c.Phases.Contains(static_cast<TPhase>(PhaseValue("SHA")));
         }},
        {"Shadow rarity",
         Shadow,
         {{"CBSRarity", 1}},
         [](const TCardInfoItem& c) { return c.Rarity == TRarity::Common; }},
        // Every site of the sample is uncommon.
        {"sites rarity",
         Sites,
         {{"CBSitesRarity", 3}},
         [](const TCardInfoItem& c) { return c.Rarity == TRarity::Rare; }},
        {"sites keyword",
         Sites,
         {{"CBSitesFilterKeywords", KeywordValue("Forest")}},
         [](const TCardInfoItem& c) {
             return c.Keywords.Contains(static_cast<TKeyword>(KeywordValue("Forest")));
         }},
        {"sites phase",
         Sites,
         {{"CBSitesFilterPhases", PhaseValue("SHA")}},
         [](const TCardInfoItem& c) {
             return c.Phases.Contains(static_cast<TPhase>(PhaseValue("SHA")));
         }},
        {"sites cost text",
         Sites,
         {{"CBSitesFilterCost", 4}},
         [](const TCardInfoItem& c) { return c.Cost == "2"; }},
        {"sites owned quantity",
         Sites,
         {{"CBSitesQuantity", 3}, {"SESitesQuantity", 0}},
         [](const TCardInfoItem& c) { return c.CollectionQuantity <= 0; }},
    };
    return criteria;
}

// Lists every set for the before[] snapshots. Indexing before[int(page)] needs the three
// TFilterPage values to convert to 0, 1 and 2.
constexpr TFilterPage kAllPages[] = {TFilterPage::Sites, TFilterPage::FreePeoples,
                                     TFilterPage::Shadow};

} // namespace

class AdvancedFiltersTest : public QObject {
    Q_OBJECT
private slots:
    // Registers TFilterPage with Qt's meta-type system before any test slot runs.
    void initTestCase() { qRegisterMetaType<TFilterPage>(); }
    void eachCriterionNarrowsItsOwnList_data();
    void eachCriterionNarrowsItsOwnList();
    void theSetShownFollowsTheMainWindowsPage();
    void typedGameTextWaitsForThePause();
    void valuesNeedAComparisonAndStayInRange();
    void treeMarksGroupsAndAndOrDecide();
    void resetClearsOnlyTheSetShown();
    void bothLanguagesLiveAndEveryControlNamed();
};

// Adds one row per criterion, named by its Name and carrying its index into Criteria().
void AdvancedFiltersTest::eachCriterionNarrowsItsOwnList_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < Criteria().size(); ++i)
        QTest::newRow(Criteria()[i].Name) << static_cast<int>(i);
}

void AdvancedFiltersTest::eachCriterionNarrowsItsOwnList() {
    QFETCH(int, row);
    const TCriterion& criterion = Criteria()[static_cast<std::size_t>(row)];
    // Builds a fresh fixture for each row, so one criterion's settings never carry into the next
    // row.
    ProgramFixture p;
    p.ShowPage(criterion.Page);
    QCOMPARE(p.filters->CurrentPage(), criterion.Page);
    // Snapshots all three lists before any step, so the test can check both that the chosen set
    // narrows and that the other two stay as they were.
    TCards before[3];
    for (TFilterPage page : kAllPages)
        before[int(page)] = p.Listed(page);
    // An empty starting list would let the comparison below pass trivially.
    QVERIFY(!before[int(criterion.Page)].empty());

    for (const TStep& step : criterion.Steps)
        p.Apply(QString::fromLatin1(step.Control), step.Value);

    // At once, no typing pause: the list holds exactly the cards the criterion accepts.
    const TCards expected = Filtered(before[int(criterion.Page)], criterion.Accepts);
    QCOMPARE(Ids(p.Listed(criterion.Page)), Ids(expected));
    // Rejects a criterion that matches every card, which would let a control that does nothing
    // pass.
    QVERIFY2(expected.size() < before[int(criterion.Page)].size(), "the criterion narrows nothing");
    for (TFilterPage other : kAllPages)
        if (other != criterion.Page)
            QCOMPARE(Ids(p.Listed(other)), Ids(before[int(other)]));
}

void AdvancedFiltersTest::theSetShownFollowsTheMainWindowsPage() {
    ProgramFixture p;
    // Joins the names of the visible tab widgets with spaces, so a wrong state shows in the
    // failure message, for example as "PCSites PCFP".
    const auto shown = [&p] {
        QStringList names;
        for (const char* name : {"PCSites", "PCFP", "PCShadow"})
            if (p.Control<QTabWidget>(name)->isVisible())
                names << name;
        return names.join(' ');
    };
    // The main window starts on its general page: the site criteria.
    QCOMPARE(shown(), QString("PCSites"));
    QCOMPARE(p.Control<QTabWidget>("PCSites")->count(), 2);
    // The size is taken on the site set and compared again after two page switches.
    const QSize size = p.filters->size();
    p.ShowPage(TFilterPage::FreePeoples);
    QCOMPARE(shown(), QString("PCFP"));
    QCOMPARE(p.Control<QTabWidget>("PCFP")->count(), 3);
    // A screen reader hears which tab is in front, and a press brings another to the front.
    QTabBar* tabs = p.Control<QTabWidget>("PCFP")->tabBar();
    QAccessibleInterface* tabList = QAccessible::queryAccessibleInterface(tabs);
    QCOMPARE(tabList->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tabList->child(i)->role(), QAccessible::PageTab);
        QCOMPARE(tabList->child(i)->text(QAccessible::Name).isEmpty(), false);
        QCOMPARE(tabList->child(i)->state().selected, i == tabs->currentIndex());
    }
    // Picks the next tab, wrapping: from index 2 it goes to 0, from 0 to 1. The press goes through
    // the accessibility action interface, not the mouse.
    const int other = (tabs->currentIndex() + 1) % 3;
    tabList->child(other)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs->currentIndex(), other);
    QVERIFY(tabList->child(other)->state().selected);
    p.ShowPage(TFilterPage::Shadow);
    QCOMPARE(shown(), QString("PCShadow"));
    QCOMPARE(p.filters->size(), size); // the window does not jump between sets
    QVERIFY(p.Control<QToolButton>("SBRAZ")->isVisible());
    p.ShowPage(TFilterPage::Sites);
    QCOMPARE(shown(), QString("PCSites"));
}

void AdvancedFiltersTest::typedGameTextWaitsForThePause() {
    ProgramFixture p;
    struct Case {
        TFilterPage page;
        const char* edit;
        const char* word;
    };
    // For each case, the test picks the set and snapshots its list. It builds the expected result
    // with a TCardFilterList holding the same game-text filter, so it needs no knowledge of the
    // card texts.
    for (const Case& c : {Case{TFilterPage::FreePeoples, "EDFPGametext", "fardeau"},
                          Case{TFilterPage::Sites, "EDSitesGametext", "fardeau"}}) {
        p.ShowPage(c.page);
        const TCards before = p.Listed(c.page);
        TCardFilterList oracle;
        oracle.Add<TCardFilterGameText>(c.word, true);
        const TCards expected =
            Filtered(before, [&oracle](const TCardInfoItem& card) { return oracle.Accepts(card); });
        // The word must split the list, keeping some cards and dropping others, or the before and
        // after checks below could not be told apart.
        QVERIFY2(expected.size() < before.size() && !expected.empty(), c.word);

        auto* edit = p.Control<QLineEdit>(c.edit);
        p.Reveal(edit);
        QSignalSpy refreshes(p.filters, &TfmFilters::RefreshRequested);
        QTest::keyClicks(edit, QString::fromLatin1(c.word));
        // Checked right after the last keystroke: the list still equals the snapshot, so filtering
        // waits for a pause in typing. QTRY_COMPARE then polls until the list matches or its
        // timeout runs out.
        QCOMPARE(Ids(p.Listed(c.page)), Ids(before)); // not before the pause
        QTRY_COMPARE(Ids(p.Listed(c.page)), Ids(expected));
        // The delayed refresh never emits RefreshRequested; the spy has counted since before the
        // first keystroke.
        QCOMPARE(refreshes.count(), 0); // typing never refreshes at once
    }
}

void AdvancedFiltersTest::valuesNeedAComparisonAndStayInRange() {
    ProgramFixture p;
    p.ShowPage(TFilterPage::FreePeoples);
    const TCards all = p.Listed(TFilterPage::FreePeoples);
    auto* cost = p.Control<QSpinBox>("SEFPCost");

    p.Type(cost, "2"); // a value with the empty comparison filters nothing
    QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)), Ids(all));
    p.Choose("CBFPCost", 1); // "="
    QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)),
             Ids(Filtered(all, [](const TCardInfoItem& c) { return c.CostValue == 2; })));
    p.Type(cost, "1"); // only the value changes: the list follows at once
    QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)),
             Ids(Filtered(all, [](const TCardInfoItem& c) { return c.CostValue == 1; })));

    // Values beyond the range are refused as they are typed.
    p.Type(cost, "30");
    // For "30", the 3 is accepted and the 0 refused, leaving 3. For "-4", the minus sign is
    // refused, leaving 4.
    QCOMPARE(cost->value(), 3);
    p.Type(cost, "-4");
    QCOMPARE(cost->value(), 4);
    auto* quantity = p.Control<QSpinBox>("SEFPQuantity");
    // Keystrokes that would pass the maximum are refused, so of 123456 only 1234 remains.
    p.Type(quantity, "123456");
    QCOMPARE(quantity->value(), 1234);
    // The window writes spin values through to the main window's filter context. Cost holds 4, the
    // last value typed into it.
    QCOMPARE(p.window->Context().Filters.FreePeoples.Advanced.Quantity.Value, 1234);
    QCOMPARE(p.window->Context().Filters.FreePeoples.Advanced.Cost.Value, 4);
}

void AdvancedFiltersTest::treeMarksGroupsAndAndOrDecide() {
    ProgramFixture p;
    p.ShowPage(TFilterPage::FreePeoples);
    const TCards all = p.Listed(TFilterPage::FreePeoples);
    auto* tree = p.Control<TAbilitiesTree>("TVFPAbilities");
    auto* andButton = p.Control<QRadioButton>("RBFPAbilitiesAND");
    auto* orButton = p.Control<QRadioButton>("RBFPAbilitiesOR");
    // OR is the starting choice. The spy counts from here, so the AND/OR clicks below must add
    // nothing while no mark is set.
    QVERIFY(orButton->isChecked());
    QSignalSpy refreshes(p.filters, &TfmFilters::RefreshRequested);

    // Nothing marked: AND and OR change no list.
    p.Reveal(andButton);
    QTest::mouseClick(andButton, Qt::LeftButton);
    QTest::mouseClick(orButton, Qt::LeftButton);
    QCOMPARE(refreshes.count(), 0);

    // kWoundGroup is a top-level row. One click on its mark checks its three children and sends a
    // single refresh.
    const QModelIndex group = tree->model()->index(kWoundGroup, 0);
    QCOMPARE(group.data().toString(), QString("Wound")); // English captions in French too
    QCOMPARE(tree->model()->rowCount(group), 3);
    p.ClickMark(tree, group);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(ItemState(tree->model()->index(row, 0, group)), kStateChecked);
    QCOMPARE(refreshes.count(), 1);

    tree->expand(group);
    // Unchecking the third child leaves 94 and 95 checked, so the group shows partly checked.
    // Under OR, a card passes with either ability, and this is the second refresh.
    const QModelIndex indirect = tree->model()->index(2, 0, group); // "Indirect wound", 96
    QCOMPARE(indirect.data(kAbilityValueRole).toInt(), 96);
    p.ClickMark(tree, indirect);
    QCOMPARE(ItemState(group), kStatePartly);
    QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)),
             Ids(Filtered(all, [](const TCardInfoItem& c) { return HasAbility(c, 94, 95); })));

    // Switching to AND while marks are set refreshes a third time and now needs both 94 and 95 on
    // a card.
    QTest::mouseClick(andButton, Qt::LeftButton);
    QCOMPARE(refreshes.count(), 3);
    QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)), Ids(Filtered(all, [](const TCardInfoItem& c) {
                 return HasAbility(c, 94, 94) && HasAbility(c, 95, 95);
             })));

    // Space on a node does what a click on its mark does; a partly checked group checks all.
    tree->setFocus();
    tree->setCurrentIndex(group);
    // The log starts after focus and the current index are set, so it records only what the Space
    // key causes.
    test::AccessibleEventLog log;
    QTest::keyClick(tree, Qt::Key_Space);
    QCOMPARE(ItemState(indirect), kStateChecked);
    QCOMPARE(ItemState(group), kStateChecked);
    // The reader hears the tick of the node under the keyboard, read as a check box.
    QCOMPARE(log.CheckStateChanges(), QStringList(group.data().toString()));
    // A second Space on the now fully checked group clears it and its children, so no ability
    // narrows the list.
    QTest::keyClick(tree, Qt::Key_Space);
    QCOMPARE(ItemState(group), kStateUnchecked);
    QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)), Ids(all));
}

void AdvancedFiltersTest::resetClearsOnlyTheSetShown() {
    ProgramFixture p;
    p.ShowPage(TFilterPage::FreePeoples);
    // The Free Peoples set is narrowed and snapshotted first, to show later that resetting the
    // Shadow set leaves it alone.
    p.Choose("CBFPRarity", 3);
    const TCards freePeoples = p.Listed(TFilterPage::FreePeoples);
    p.ShowPage(TFilterPage::Shadow);
    const TCards shadow = p.Listed(TFilterPage::Shadow);
    // Every kind of Shadow control is set: invert box, keyword, site, strength comparison and
    // value, a tree group under AND, and a game text. The text is typed without waiting, but the
    // other settings already narrow the list.
    p.Apply("CBSInvertKeywords", 1);
    p.Choose("CBSFilterKeywords", KeywordValue("Fierce"));
    p.Choose("CBSSignet", 8);
    p.Choose("CBSForce", 2);
    p.Type(p.Control<QSpinBox>("SESForce"), "7");
    auto* tree = p.Control<TAbilitiesTree>("TVShadowAbilities");
    p.ClickMark(tree, tree->model()->index(kWoundGroup, 0));
    QTest::mouseClick(p.Control<QRadioButton>("RBSAbilitiesAND"), Qt::LeftButton);
    QTest::keyClicks(p.Control<QLineEdit>("EDSGametext"), "x");
    QVERIFY(p.Listed(TFilterPage::Shadow).size() < shadow.size());

    QSignalSpy refreshes(p.filters, &TfmFilters::RefreshRequested);
    // One click sends one refresh, even though many controls change.
    QTest::mouseClick(p.Control<QToolButton>("SBRAZ"), Qt::LeftButton);
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(Ids(p.Listed(TFilterPage::Shadow)), Ids(shadow));
    // Every combo on the Shadow tabs is back on index 0.
    for (QComboBox* combo : p.Control<QTabWidget>("PCShadow")->findChildren<QComboBox*>())
        QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(p.Control<QLineEdit>("EDSGametext")->text(), QString());
    QCOMPARE(ItemState(tree->model()->index(kWoundGroup, 0)), kStateUnchecked);
    // What the reset leaves: the invert box, the AND/OR choice, the values.
    QVERIFY(p.Control<QCheckBox>("CBSInvertKeywords")->isChecked());
    QVERIFY(p.Control<QRadioButton>("RBSAbilitiesAND")->isChecked());
    QCOMPARE(p.Control<QSpinBox>("SESForce")->value(), 7);
    // The Free Peoples set is another set.
    QCOMPARE(p.Control<QComboBox>("CBFPRarity")->currentData().toInt(), 3);
    QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)), Ids(freePeoples));

    // The main window's filter line clears a set through this window, as its reset button does.
    TActiveFilterLine* line = p.window->DrawDeckPage(TDeckSide::FreePeoples).FilterLine();
    QVERIFY(!line->isHidden());
    // The filter line's clear button also clears the rarity chosen on the filters window; the list
    // grows back and the line hides.
    line->findChild<QToolButton*>("SBClearAllFilters")->click();
    QCOMPARE(p.Control<QComboBox>("CBFPRarity")->currentIndex(), 0);
    QVERIFY(p.Listed(TFilterPage::FreePeoples).size() > freePeoples.size());
    QVERIFY(line->isHidden());
}

void AdvancedFiltersTest::bothLanguagesLiveAndEveryControlNamed() {
    ProgramFixture p;
    p.ShowPage(TFilterPage::FreePeoples);
    // Two choices are made in French before any switch, so the loop can check that they survive
    // each language change and leave the list unchanged.
    p.Choose("CBFPSubtype", SubTypeValue("ELF"));
    p.Choose("CBFPSignet", 3);
    const TCards narrowed = p.Listed(TFilterPage::FreePeoples);
    auto* subType = p.Control<QComboBox>("CBFPSubtype");
    auto* tabs = p.Control<QTabWidget>("PCFP");
    QCOMPARE(subType->currentText(), QString("Elfe"));
    QCOMPARE(p.Control<QComboBox>("CBFPSignet")->currentText(), QString("Frodon"));
    QCOMPARE(p.filters->windowTitle(), QString("Filtres avancés"));

    struct Expect {
        QString title, tab, subTypeLabel, reset, subType, signet, firstSorted;
    };
    const Expect english{
        "Advanced filters", "Filters 1", "Sub-type", "Reset", "Elf", "Frodo", "Armor"};
    const Expect french{"Filtres avancés", "Filtres 1", "Sous-type", "RAZ", "Elfe",
                        "Frodon",          "Anneau"};
    // English first, then French, so the test ends in the starting language. Each pass checks the
    // title, a tab caption, a label, the combo's accessible name (which matches that label), the
    // reset button and the texts of the kept choices.
    for (const auto& [button, expect] :
         {std::pair{"SBGUIVO", english}, std::pair{"SBGUIVF", french}}) {
        QTest::mouseClick(p.Main<QToolButton>(button), Qt::LeftButton);
        QCOMPARE(p.filters->windowTitle(), expect.title);
        QCOMPARE(tabs->tabText(0), expect.tab);
        QCOMPARE(p.Control<QLabel>("LAFPSubtype")->text(), expect.subTypeLabel);
        QCOMPARE(subType->accessibleName(), expect.subTypeLabel);
        QCOMPARE(p.Control<QToolButton>("SBRAZ")->text(), expect.reset);
        // The choices stay, their texts follow, the lists are sorted in the new language.
        QCOMPARE(subType->currentText(), expect.subType);
        QCOMPARE(p.Control<QComboBox>("CBFPSignet")->currentText(), expect.signet);
        // Item 0 stays the empty entry. Item 1 is the first after sorting in the current language,
        // and it differs between the two.
        QCOMPARE(subType->itemText(0), QString());
        QCOMPARE(subType->itemText(1), expect.firstSorted);
        QCOMPARE(Ids(p.Listed(TFilterPage::FreePeoples)), Ids(narrowed));
    }

    // Every control has its name, and a name a screen reader reads.
    for (TFilterPage page : kAllPages) {
        p.ShowPage(page);
        for (QWidget* control : p.filters->findChildren<QWidget*>()) {
            // Only widgets a user operates: combo boxes, spin boxes, line edits, buttons and item
            // views.
            const bool interactive =
                qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
                qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
                qobject_cast<QAbstractItemView*>(control);
            // Skips widgets in another top-level window, header views, and widgets whose parent is
            // a line edit, spin box, combo box or tab bar.
            if (!interactive || control->window() != p.filters ||
                qobject_cast<QHeaderView*>(control) ||
                qobject_cast<QLineEdit*>(control->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(control->parentWidget()) ||
                qobject_cast<QComboBox*>(control->parentWidget()) ||
                qobject_cast<QTabBar*>(control->parentWidget()))
                continue;
            // Each failure message names what is missing: the class for a control without an
            // object name, the object name for one a screen reader cannot name.
            QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }
}

// QTEST_MAIN builds the application object and runs the private slots in declaration order. The
// class is declared in this .cpp, so its moc output is included right after.
QTEST_MAIN(AdvancedFiltersTest)
#include "AdvancedFiltersTest.moc"
