// The general page driven as a user drives it: typing the general information, picking the date,
// choosing the ring-bearer and the One Ring, filtering the site list with the block and number
// buttons, double-clicking sites into the slots, clearing and moving them, in both languages.
// What the user sees is read from the widgets; what the deck holds, from the document.
#include "GeneralPage.h"

#include "AppLanguages.h"
#include "CardChooser.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "EditorFixture.h"
#include "LocaleDate.h"
#include "ModelText.h"
#include "ShortDate.h"
#include "SiteSlotsModel.h"
#include "SiteSlotsView.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using namespace tallowmere;

namespace {

// The fixture's program folder and a page over it, shown at the size the main window gives it
// at 800 x 600.
struct PageFixture {
    explicit PageFixture(const std::string& ini = "")
        : f(ini), context{f.config, *f.config.CardList, f.document, f.language, f.filters},
          page(context) {
        page.resize(800, 452);
        page.show();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the page did not become active");
    }

    template <typename W> W* Find(const char* name) {
        W* widget = page.findChild<W*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QAbstractButton* Button(const char* name) { return Find<QAbstractButton>(name); }
    QListView* SiteList() { return Find<QListView>("LBSites"); }
    TSiteSlotsView* Slots() { return Find<TSiteSlotsView>("SGSites"); }
    const TDeckList& Deck() const { return f.document.Deck(); }
    QUndoStack& Stack() { return *f.document.UndoStack(); }

    QStringList SiteItems() {
        QStringList items;
        QAbstractItemModel* model = SiteList()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            items << model->index(row, 0).data().toString();
        return items;
    }

    // Double-clicks the list item of the site with this ID (it must be listed).
    void DoubleClickSite(const std::string& id) {
        const QStringList items = SiteItems();
        const QString key = "(" + QString::fromStdString(id) + ")";
        for (int row = 0; row < items.size(); ++row) {
            if (!items[row].contains(key))
                continue;
            const QModelIndex index = SiteList()->model()->index(row, 0);
            SiteList()->scrollTo(index);
            // A widget's double click in Qt Test is the second click only.
            const QPoint at = SiteList()->visualRect(index).center();
            QTest::mouseClick(SiteList()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(SiteList()->viewport(), Qt::LeftButton, {}, at);
            return;
        }
        QFAIL(qPrintable("site not listed: " + key));
    }

    void ClickSlotCell(int slot, int column) {
        const QModelIndex index = Slots()->model()->index(slot - 1, column);
        QTest::mouseClick(Slots()->viewport(), Qt::LeftButton, {},
                          Slots()->visualRect(index).center());
    }

    std::string SlotIDs() const {
        std::string ids;
        for (int n = 1; n <= kSiteSlotCount; ++n)
            ids += (Deck().GetSite(n) ? Deck().GetSite(n)->ID : "-") + " ";
        return ids;
    }

    void SetSlots(const QStringList& ids) {
        TSiteSlots sites{};
        for (qsizetype i = 0; i < ids.size(); ++i)
            sites[static_cast<std::size_t>(i)] =
                ids[i].isEmpty() ? nullptr : f.Card(ids[i].toStdString());
        f.document.SetSites(sites, 1);
        Stack().clear();
    }

    test::EditorFixture f;
    // The fixture's own context names the catalogue the configuration held before loading.
    TEditorContext context;
    TGeneralPage page;
};

QString Text(int entry, bool french) {
    return FromModel(LanguageText(entry, french));
}

const QStringList kNineUnnumbered = {"11U230", "11U231", "11U232", "11U233", "11U234",
                                     "11U235", "12U190", "12U191", "12U192"};

} // namespace

class GeneralPageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetInterfaceLanguage(kLanguageFrench); }

    void showingADeckPushesNothing();
    void typingInOneFieldIsOneUndoStep();
    void changingTheDateEditsTheDeck();
    void choosingTheRingBearerAndTheOneRing();
    void theDateFieldNamesMonthsInTheInterfaceLanguage();
    void blockAndNumberButtonsFilterTheSiteList();
    void siteFiltersRefreshAfterThePause();
    void doubleClickOrEnterAssignsSites();
    void refusedSitesWarnAndChangeNothing_data();
    void refusedSitesWarnAndChangeNothing();
    void clearingAndMovingSitesUndo();
    void bothLanguagesSwitchLive();
    void siteIDsShowInFullInBothLanguages();
    void everyControlHasANameForAScreenReader();
};

void GeneralPageTest::showingADeckPushesNothing() {
    PageFixture p("[DefaultValues]\r\nEvent=Coupe d'hiver\r\nPlayerName=Fr\xE9"
                  "d\xE9ric\r\n"
                  "Date=20240302\r\n");
    p.f.document.ResetToDefaults(p.f.config);
    QCOMPARE(p.Find<QLineEdit>("EDEvent")->text(), QString("Coupe d'hiver"));
    QCOMPARE(p.Find<QLineEdit>("EDPlayerName")->text(), QString::fromUtf8("Frédéric"));
    QCOMPARE(p.Find<QDateEdit>("DTPDate")->date(), QDate(2024, 3, 2));
    QCOMPARE(p.Stack().count(), 0);
    QVERIFY(!p.f.document.IsModified());
}

void GeneralPageTest::typingInOneFieldIsOneUndoStep() {
    PageFixture p;
    p.page.FocusEventInput();
    QCOMPARE(QApplication::focusWidget(), p.page.EventInput());
    QTest::keyClicks(p.page.EventInput(), "Coupe ");
    QTest::sendKeyEvent(QTest::Click, p.page.EventInput(), Qt::Key_unknown, QString::fromUtf8("€"),
                        Qt::NoModifier);
    QCOMPARE(p.Deck().EventName, std::string("Coupe \x80"));
    QCOMPARE(p.Stack().count(), 1);
    // Leaving the field ends the step: the player's name is a step of its own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.Find<QWidget>("DTPDate"));
    auto* player = p.Find<QLineEdit>("EDPlayerName");
    QTest::mouseClick(player, Qt::LeftButton);
    QTest::keyClicks(player, "Ann");
    QCOMPARE(p.Deck().PlayerName, std::string("Ann"));
    QCOMPARE(p.Stack().count(), 2);
    QVERIFY(p.f.document.IsModified());

    p.Stack().undo();
    QCOMPARE(p.Find<QLineEdit>("EDPlayerName")->text(), QString());
    QCOMPARE(p.Find<QLineEdit>("EDEvent")->text(), QString::fromUtf8("Coupe €"));
    p.Stack().undo();
    QCOMPARE(p.Find<QLineEdit>("EDEvent")->text(), QString());
    QCOMPARE(p.Deck().EventName, std::string());
    QVERIFY(!p.f.document.IsModified());
}

void GeneralPageTest::changingTheDateEditsTheDeck() {
    PageFixture p("[DefaultValues]\r\nDate=20240302\r\n");
    p.f.document.ResetToDefaults(p.f.config);
    auto* date = p.Find<QDateEdit>("DTPDate");
    QVERIFY(date->calendarPopup());
    date->setFocus();
    date->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClick(date, Qt::Key_Up);
    QCOMPARE(date->date(), QDate(2025, 3, 2));
    QCOMPARE(p.Deck().EventDate, std::chrono::year{2025} / 3 / 2);
    QCOMPARE(p.Stack().count(), 1);
    p.Stack().undo();
    QCOMPARE(date->date(), QDate(2024, 3, 2));
    QCOMPARE(p.Deck().EventDate, std::chrono::year{2024} / 3 / 2);
}

void GeneralPageTest::choosingTheRingBearerAndTheOneRing() {
    PageFixture p;
    QSignalSpy shown(&p.page, &TGeneralPage::CardShown);
    QSignalSpy cleared(&p.page, &TGeneralPage::CardCleared);
    auto* ringBearer = p.Find<QComboBox>("CBRingBearer");
    const TCardInfoItem* first = p.context.Catalogue.RingBearerCards(0);
    // The empty item, then the ring-bearers in the catalogue's order.
    QCOMPARE(ringBearer->count(), p.context.Catalogue.RingBearerCardCount() + 1);
    QCOMPARE(ringBearer->itemText(1), "(" + FromModel(first->CollectorInfo) + ")  " +
                                          FromModel(DisplayTitle(*first, true, true)));

    // A screen reader hears the chooser's label as its name, the card chosen as its value, and
    // the empty item as no card.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(ringBearer);
    QCOMPARE(spoken->role(), QAccessible::ComboBox);
    QCOMPARE(spoken->text(QAccessible::Name), p.Find<QLabel>("LARingBearer")->text());
    QCOMPARE(ringBearer->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             FromModel(GUIText(kTextNoCardChosen)));

    ringBearer->setFocus();
    QTest::keyClick(ringBearer, Qt::Key_Down);
    QCOMPARE(p.Deck().RingBearer, first);
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>(), first);
    QCOMPARE(spoken->text(QAccessible::Name), p.Find<QLabel>("LARingBearer")->text());
    QCOMPARE(spoken->text(QAccessible::Value), ringBearer->currentText());
    // The closed box also gives the chosen card as its text, and its list has it selected.
    QAccessibleTextInterface* shownText = spoken->textInterface();
    QVERIFY(shownText);
    QCOMPARE(shownText->text(0, shownText->characterCount()), ringBearer->currentText());
    QAccessibleInterface* list = spoken->child(0);
    QVERIFY(list && list->tableInterface());
    QCOMPARE(list->tableInterface()->selectedCellCount(), 1);
    QCOMPARE(list->tableInterface()->selectedCells().first()->tableCellInterface()->rowIndex(),
             ringBearer->currentIndex());
    QTest::keyClick(ringBearer, Qt::Key_Up); // the empty item: no ring-bearer
    QCOMPARE(p.Deck().RingBearer, nullptr);
    QVERIFY(!cleared.isEmpty());

    auto* oneRing = p.Find<QComboBox>("CBOneRing");
    oneRing->setFocus();
    QTest::keyClick(oneRing, Qt::Key_Down);
    QTest::keyClick(oneRing, Qt::Key_Down);
    QCOMPARE(p.Deck().OneRing(), p.context.Catalogue.OneRingCards(1));
    // Walking a chooser's list with the arrows is one step; walking back where it started is none.
    QCOMPARE(p.Stack().count(), 1);
    p.Stack().undo();
    QCOMPARE(p.Deck().OneRing(), nullptr);
    QCOMPARE(oneRing->currentIndex(), 0);

    ringBearer->setFocus();
    QTest::keyClick(ringBearer, Qt::Key_Down);
    QCOMPARE(p.Stack().count(), 1);
    p.Stack().undo();
    QCOMPARE(p.Deck().RingBearer, nullptr);
    QCOMPARE(ringBearer->currentIndex(), 0);
    p.Stack().redo();
    QCOMPARE(p.Deck().RingBearer, first);
    QCOMPARE(ringBearer->currentIndex(), 1);
}

void GeneralPageTest::theDateFieldNamesMonthsInTheInterfaceLanguage() {
    // The C locale's pattern names the month; the field names it as the outputs do.
    const QLocale system;
    QLocale::setDefault(QLocale::c());
    {
        PageFixture p;
        auto* date = p.Find<QDateEdit>("DTPDate");
        date->setDate(QDate(2026, 9, 15));
        QCOMPARE(date->text(), QStringLiteral("15 sept. 2026"));
        // One Tab stop: Tab leaves the field, not for its month.
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != date);
        QCOMPARE(date->date(), QDate(2026, 9, 15));
        QCOMPARE(date->text(),
                 FromModel(FormatShortDate(std::chrono::year_month_day{std::chrono::year{2026},
                                                                       std::chrono::month{9},
                                                                       std::chrono::day{15}},
                                           ModelShortDateFormat(), true)));
    }
    QLocale::setDefault(system);
}

void GeneralPageTest::blockAndNumberButtonsFilterTheSiteList() {
    PageFixture p;
    // At first the War of the Ring sites: unnumbered, no number buttons, no prefix.
    QVERIFY(p.Button("SBSFWOTR")->isChecked());
    QVERIFY(!p.Find<QWidget>("PASiteNumber")->isVisible());
    // The blocks are one exclusive choice: radio buttons to a screen reader, one Tab stop (the
    // checked block), the arrows move the choice.
    for (const char* name : {"SBSFFOTR", "SBSFTTT", "SBSFROTK", "SBSFWOTR"}) {
        QAccessibleInterface* block = QAccessible::queryAccessibleInterface(p.Button(name));
        QCOMPARE(block->role(), QAccessible::RadioButton);
        QCOMPARE(block->state().checked, p.Button(name)->isChecked());
        QCOMPARE(bool(p.Button(name)->focusPolicy() & Qt::TabFocus), p.Button(name)->isChecked());
    }
    QSignalSpy shown(&p.page, &TGeneralPage::SiteShown);
    p.Button("SBSFFOTR")->click();
    QVERIFY(p.Find<QWidget>("PASiteNumber")->isVisible());
    QCOMPARE(p.SiteItems().size(), 12);
    QCOMPARE(p.SiteItems().first().left(5), QString(" 1 - "));
    p.Button("SBSN3")->click();
    QCOMPARE(p.SiteItems(), QStringList({" 3 - (1U337) Terrasse de Fondcombe",
                                         " 3 - (1U340) Cascade de Fondcombe"}));
    // The first site is selected and shown, and the list has the focus.
    QCOMPARE(p.SiteList()->currentIndex().row(), 0);
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>()->ID, std::string("1U337"));
    QCOMPARE(QApplication::focusWidget(), p.SiteList());

    p.Button("SBSFTTT")->click();
    QCOMPARE(p.SiteItems(), QStringList({" 3 - (4U333) Estfolde"}));

    // Number 3 stays down, but War of the Ring sites have no numbers.
    p.Button("SBSFWOTR")->click();
    QVERIFY(!p.Find<QWidget>("PASiteNumber")->isVisible());
    QCOMPARE(p.SiteItems().size(), 11);
    QCOMPARE(p.SiteItems().first().left(9), QString("(11U230) "));
    QCOMPARE(p.f.filters.Sites.Block, 4);
    QCOMPARE(p.f.filters.Sites.SiteNumber, 3);
}

void GeneralPageTest::siteFiltersRefreshAfterThePause() {
    PageFixture p;
    QCOMPARE(p.SiteItems().size(), 11);
    p.f.filters.Sites.Advanced.SiteCost.assign(1, '2');
    p.page.RestartSiteTimer();
    QTest::qWait(100);
    p.page.RestartSiteTimer();
    QCOMPARE(p.SiteItems().size(), 11);
    QTRY_COMPARE_WITH_TIMEOUT(p.SiteItems().size(), 4, 1000);
}

void GeneralPageTest::doubleClickOrEnterAssignsSites() {
    PageFixture p;
    test::MessageBoxWatcher boxes;
    p.Button("SBSFFOTR")->click();
    p.DoubleClickSite("1U344");
    p.DoubleClickSite("1U319");
    QCOMPARE(p.SlotIDs(), std::string("1U319 - - 1U344 - - - - - "));
    QCOMPARE(p.Slots()->CurrentSlot(), 1);
    QCOMPARE(p.Slots()->model()->index(0, 1).data().toString(), QString("Cul-de-Sac"));
    // Another site 1 replaces the first without a word.
    p.DoubleClickSite("1U320");
    QCOMPARE(p.SlotIDs(), std::string("1U320 - - 1U344 - - - - - "));
    // Enter on the current item assigns it too.
    p.Button("SBSN9")->click();
    QTest::keyClick(p.SiteList(), Qt::Key_Return);
    QCOMPARE(p.SlotIDs(), std::string("1U320 - - 1U344 - - - - 1U362 "));
    QCOMPARE(p.Slots()->CurrentSlot(), 9);
    QVERIFY(boxes.Boxes().isEmpty());
    QCOMPARE(p.Stack().count(), 4);
    p.Stack().undo();
    p.Stack().undo();
    QCOMPARE(p.SlotIDs(), std::string("1U319 - - 1U344 - - - - - "));
}

void GeneralPageTest::refusedSitesWarnAndChangeNothing_data() {
    QTest::addColumn<int>("block");
    QTest::addColumn<QStringList>("sites");
    QTest::addColumn<QString>("site");
    QTest::addColumn<int>("entry");
    QTest::newRow("unnumbered after numbered") << 4 << QStringList{"1U319"} << "11U230" << 339;
    QTest::newRow("numbered after unnumbered") << 1 << QStringList{"", "11U230"} << "1U344" << 339;
    QTest::newRow("no free slot") << 4 << kNineUnnumbered << "12U191" << 334;
    QTest::newRow("already chosen") << 4 << QStringList{"", "", "11U233"} << "11U233" << 340;
}

void GeneralPageTest::refusedSitesWarnAndChangeNothing() {
    QFETCH(int, block);
    QFETCH(QStringList, sites);
    QFETCH(QString, site);
    QFETCH(int, entry);
    PageFixture p;
    p.SetSlots(sites);
    const std::string before = p.SlotIDs();
    const char* blockButtons[] = {"SBSFFOTR", "SBSFTTT", "SBSFROTK", "SBSFWOTR"};
    p.Button(blockButtons[block - 1])->click();
    test::MessageBoxWatcher boxes;
    p.DoubleClickSite(site.toStdString());
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.Boxes().first().text, Text(entry, true));
    QCOMPARE(boxes.Boxes().first().buttonCount, 1);
    QCOMPARE(p.SlotIDs(), before);
    QCOMPARE(p.Stack().count(), 0);
}

void GeneralPageTest::clearingAndMovingSitesUndo() {
    PageFixture p;
    for (const char* id : {"11U230", "11U231", "11U232"})
        p.DoubleClickSite(id);
    auto* up = p.Button("SBSiteMoveUp");
    auto* down = p.Button("SBSiteMoveDown");
    auto* moving = p.Find<QWidget>("PASiteMoving");
    QSignalSpy shown(&p.page, &TGeneralPage::SiteShown);

    p.ClickSlotCell(2, 1);
    QCOMPARE(shown.last().at(0).value<const TCardInfoItem*>()->ID, std::string("11U231"));
    QVERIFY(moving->isVisible());
    QVERIFY(up->isEnabled() && down->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(p.SlotIDs(), std::string("11U231 11U230 11U232 - - - - - - "));
    QCOMPARE(p.Slots()->CurrentSlot(), 1);
    QVERIFY(!up->isEnabled());
    // Down swaps with an empty slot as well.
    p.ClickSlotCell(3, 1);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(p.SlotIDs(), std::string("11U231 11U230 - 11U232 - - - - - "));

    // The delete button of slot 2, then the Delete key on the current slot 4.
    p.ClickSlotCell(2, 3);
    QCOMPARE(p.SlotIDs(), std::string("11U231 - - 11U232 - - - - - "));
    QVERIFY(!moving->isVisible());
    p.ClickSlotCell(4, 0);
    QTest::keyClick(p.Slots(), Qt::Key_Delete);
    QCOMPARE(p.SlotIDs(), std::string("11U231 - - - - - - - - "));
    // Clicking the delete column of an empty slot does nothing.
    const int steps = p.Stack().count();
    p.ClickSlotCell(5, 3);
    QCOMPARE(p.Stack().count(), steps);

    for (int i = 0; i < 3; ++i)
        p.Stack().undo();
    QCOMPARE(p.SlotIDs(), std::string("11U231 11U230 11U232 - - - - - - "));
    p.Stack().undo();
    QCOMPARE(p.SlotIDs(), std::string("11U230 11U231 11U232 - - - - - - "));

    // Numbered sites do not move, by the buttons or by the keys.
    p.SetSlots({"1U319", "1U326"});
    p.ClickSlotCell(2, 1);
    QVERIFY(!moving->isVisible());
    QTest::keyClick(p.Slots(), Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(p.SlotIDs(), std::string("1U319 1U326 - - - - - - - "));

    // Alt+Up and Alt+Down move an unnumbered site as the buttons do, within the nine slots.
    p.SetSlots({"11U230", "11U231"});
    p.ClickSlotCell(1, 1);
    QTest::keyClick(p.Slots(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(p.SlotIDs(), std::string("11U231 11U230 - - - - - - - "));
    QCOMPARE(p.Slots()->CurrentSlot(), 2);
    QTest::keyClick(p.Slots(), Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(p.Slots(), Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(p.SlotIDs(), std::string("11U230 11U231 - - - - - - - "));
    QCOMPARE(p.Slots()->CurrentSlot(), 1);
}

void GeneralPageTest::bothLanguagesSwitchLive() {
    PageFixture p;
    p.SetSlots({"11U230"});
    auto* event = p.Find<QLabel>("LAEvent");
    auto* header = p.Slots()->model();
    QCOMPARE(event->text(), Text(21, true));
    QCOMPARE(p.Find<QLineEdit>("EDEvent")->accessibleName(), Text(21, true));
    QCOMPARE(p.Button("SBSFFOTR")->text(), Text(27, true));

    p.f.language.SetInterface(kLanguageEnglish);
    QCOMPARE(event->text(), QString("Event"));
    QCOMPARE(p.Find<QLineEdit>("EDEvent")->accessibleName(), QString("Event"));
    QCOMPARE(p.Find<QLabel>("LARingBearer")->text(), QString("Ring-bearer"));
    QCOMPARE(p.Find<QLabel>("LASiteAction")->text(), Text(26, false));
    QCOMPARE(p.Button("SBSFFOTR")->text(), QString("FOTR"));
    QCOMPARE(p.Button("SBSNALL")->text(), QString("All"));
    QCOMPARE(header->headerData(1, Qt::Horizontal).toString(), QString("Title"));
    QCOMPARE(header->headerData(2, Qt::Vertical).toString(), QString("Site 3"));
    QCOMPARE(p.Button("SBSN3")->text(), QString("3"));
    QCOMPARE(p.Button("SBSN3")->accessibleName(), QString("Site 3"));
    p.f.language.SetInterface(kLanguageFrench);
    QCOMPARE(header->headerData(2, Qt::Horizontal).toString(), Text(337, true));
    QCOMPARE(p.Button("SBSFWOTR")->text(), Text(344, true));

    // Card titles: the slot at once, the lists when the main window refills them.
    QCOMPARE(header->index(0, 1).data().toString(), QString("Rives de l'Anduin"));
    p.f.language.SetCardFrench(false);
    QCOMPARE(header->index(0, 1).data().toString(), QString("Anduin Banks"));
    p.page.RebuildSiteList();
    QCOMPARE(p.SiteItems().first(), QString("(11U230) Anduin Banks"));
    p.page.RefreshChoosers();
    QVERIFY(p.Find<QComboBox>("CBOneRing")->itemText(1).contains("The One Ring"));
}

void GeneralPageTest::siteIDsShowInFullInBothLanguages() {
    PageFixture p;
    p.SetSlots({"12U190", "13U188"});
    const struct {
        int language;
        QFont font;
    } cases[] = {
        {kLanguageFrench, QFont()},
        {kLanguageEnglish, QFont()},
        // A wider font than the default: the column follows it.
        {kLanguageFrench, QFont(QStringLiteral("DejaVu Sans"), 12)},
    };
    for (const auto& c : cases) {
        p.f.language.SetInterface(c.language);
        p.Slots()->setFont(c.font);
        // Measured unrounded, as the text is elided.
        const QFontMetricsF metrics(p.Slots()->font());
        for (int row = 0; row < 2; ++row) {
            const QString id = p.Slots()->model()->index(row, kSlotID).data().toString();
            QVERIFY2(metrics.horizontalAdvance(id) <= p.Slots()->IDTextWidth() &&
                         p.Slots()->fontMetrics().elidedText(id, Qt::ElideRight,
                                                             p.Slots()->IDTextWidth()) == id,
                     qPrintable(QString("%1 in %2 pt").arg(id).arg(c.font.pointSize())));
        }
        // The grid grows with the column rather than cutting the title.
        QCOMPARE(p.Slots()->columnWidth(kSlotTitle), kSlotColumnWidths[kSlotTitle]);
        QTRY_VERIFY(p.Slots()->width() >= p.Slots()->sizeHint().width());
    }
}

void GeneralPageTest::everyControlHasANameForAScreenReader() {
    PageFixture p;
    p.SetSlots({"11U230"});
    for (QWidget* widget : p.page.findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty() ||
            widget->objectName().startsWith("qt_"))
            continue;
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(a11y && !a11y->text(QAccessible::Name).isEmpty(),
                 qPrintable(widget->objectName()));
    }
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(p.Slots());
    QVERIFY(grid && grid->tableInterface());
    QAccessibleTableInterface* table = grid->tableInterface();
    // The site's title is read with what its pictures show and whether it is owned.
    const QStringList expected = {
        "11U230",
        QString("Rives de l'Anduin, Format personnalisé : autorisée, Standard : autorisée, 3 en "
                "collection"),
        "2"};
    for (int column = 0; column < 3; ++column)
        QCOMPARE(table->cellAt(0, column)->text(QAccessible::Name), expected[column]);
    QVERIFY(!table->cellAt(0, 3)->text(QAccessible::Name).isEmpty());
}

QTEST_MAIN(GeneralPageTest)
#include "GeneralPageTest.moc"
