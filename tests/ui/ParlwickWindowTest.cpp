// Parlwick driven headless as a translator drives it: the search fields narrow the grid, the
// chosen card shows in English and in French, the windows come back where they were left, and
// Tallowmere.INI is only ever read.
#include "ParlwickWindow.h"

#include "AppLanguages.h"
#include "CardDisplay.h"
#include "CardInfoList.h"
#include "CardListGrid.h"
#include "CardText.h"
#include "CardTextFilters.h"
#include "Configuration.h"
#include "ModelText.h"
#include "ParlwickFixture.h"
#include "TestSupport.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

using namespace tallowmere;
using parlwick::TfmMain;

namespace {

namespace fs = std::filesystem;

// Parlwick over the sample catalogue, and the controls and rows a test reads.
struct Fixture : test::ParlwickFixture {
    using ParlwickFixture::ParlwickFixture;

    template <typename T> T* Child(const char* name) const {
        auto* child = window->findChild<T*>(name);
        if (!child) {
            qFatal("no control %s", name);
        }
        return child;
    }
    QTableView* Grid() const { return Child<QTableView>("SGSource"); }
    const parlwick::TCardListModel& Model() const { return window->Cards(); }
    const TCardInfoItem* Row(int row) const { return Model().Card(row); }
    QString Cell(int row, int column) const {
        return Model().index(row, column).data(Qt::DisplayRole).toString();
    }
    const TCardInfoItem* Card(const char* id) const {
        const TCardInfoItem* card = config.CardList->FindByID(id);
        if (!card) {
            qFatal("no card %s in the sample", id);
        }
        return card;
    }
    // The titles the two displays show, as a user reads them.
    QString TitleShown(TfmCardDisplay& display) const {
        return display.findChild<QLabel*>("LACardTitle")->text().simplified();
    }
    void Type(const char* edit, const QString& text) const {
        QLineEdit* field = Child<QLineEdit>(edit);
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void ClickRow(int row) const {
        const QRect cell = Grid()->visualRect(Model().index(row, parlwick::kColumnTitle));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

QString Upper(const std::string& text) {
    return FromModel(UpperCp1252(text));
}

} // namespace

class ParlwickWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetInterfaceLanguage(kLanguageFrench); }

    void listsTheWholeCatalogueAndShowsTheFirstCardTwice() {
        Fixture f;
        TfmMain& w = f.Open();
        QCOMPARE(w.windowTitle(), QString("Parlwick by Vellacort"));
        // A screen reader meets windows: the main one and the two card displays.
        for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&w.DisplayVO())}) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
            QCOMPARE(read->role(), QAccessible::Window);
            QCOMPARE(read->text(QAccessible::Name), window->windowTitle());
        }
        // The search fields fit the width the window has when nothing says otherwise.
        QVERIFY2(w.minimumSizeHint().width() <= 819,
                 qPrintable(QString::number(w.minimumSizeHint().width())));
        const TCardInfoList& catalogue = *f.config.CardList;
        QCOMPARE(f.Model().rowCount(), catalogue.Count());
        for (int i = 0; i < catalogue.Count(); ++i) {
            QVERIFY(f.Row(i) == catalogue.Items(i)); // file order, not a sorted order
        }
        QCOMPARE(f.Child<QLabel>("LASourceCount")->text(),
                 QString::number(catalogue.Count()) + " cartes dans la liste");

        // The row of the first card: culture, English type line, ID, title with its bullet.
        const TCardInfoItem* first = catalogue.Items(0);
        QCOMPARE(f.Cell(0, parlwick::kColumnType), FromModel(TypeLine(*first, false)));
        QCOMPARE(f.Cell(0, parlwick::kColumnID), FromModel(first->ID));
        QCOMPARE(f.Cell(0, parlwick::kColumnTitle), FromModel(DisplayTitle(*first, false, true)));
        QVERIFY(f.Cell(0, parlwick::kColumnTitle).startsWith(QChar(0x2022)) == first->IsUnique());

        QVERIFY(w.DisplayVO().isVisible());
        QVERIFY(w.DisplayVF().isVisible());
        QVERIFY(w.DisplayVO().CurrentCard() == first);
        QVERIFY(w.DisplayVF().CurrentCard() == first);
        QVERIFY(!w.DisplayVO().CardFrench());
        QVERIFY(w.DisplayVF().CardFrench());
        QVERIFY(f.TitleShown(w.DisplayVO()).contains(FromModel(first->TitleVO)));
        QVERIFY(f.TitleShown(w.DisplayVF()).contains(FromModel(first->TitleVF)));
        // No picture window exists: the picture button does nothing.
        QVERIFY(w.DisplayVO().ImageWindow() == nullptr);
        QVERIFY(!w.DisplayVO().ErratumShown());
    }

    void titleSearchTakesOverFromTheNumber() {
        Fixture f;
        TfmMain& w = f.Open();
        f.Type("EDFilterNumber", "2");
        QVERIFY(f.Model().rowCount() > 1);
        for (int i = 0; i < f.Model().rowCount(); ++i) {
            QCOMPARE(f.Row(i)->Number, 2);
        }

        // Anywhere in the title is the default. Each keystroke refills the list: the reader
        // stays in the field and hears the count, not a focus on the list's first row.
        QApplication::setActiveWindow(&w);
        test::AccessibleEventLog log;
        f.Type("EDFilterText", "ring");
        QCOMPARE(f.Child<QLineEdit>("EDFilterNumber")->text(), QString());
        const int anywhere = f.Model().rowCount();
        QVERIFY2(log.FocusAwayFromKeyboard().isEmpty(),
                 qPrintable(log.FocusAwayFromKeyboard().join("; ")));
        QCOMPARE(log.Announcements().size(), 4);
        QCOMPARE(log.Announcements().last(),
                 QStringLiteral("%1 sur %2 cartes")
                     .arg(anywhere)
                     .arg(QLocale(QLocale::French).toString(f.config.CardList->Count())));
        QVERIFY(anywhere > 0);
        bool ruling = false;
        for (int i = 0; i < anywhere; ++i) {
            QVERIFY(Upper(f.Row(i)->TitleVO + " " + f.Row(i)->SubtitleVO).contains("RING"));
            ruling = ruling || f.Row(i) == f.Card("1R1");
        }
        QVERIFY(ruling);
        QCOMPARE(f.Child<QLabel>("LASourceCount")->text(),
                 QString::number(anywhere) + " cartes dans la liste");
        // The first listed card is on show, in each display's own language.
        QVERIFY(w.DisplayVO().CurrentCard() == f.Row(0));
        QVERIFY(f.TitleShown(w.DisplayVF()).contains(FromModel(f.Row(0)->TitleVF)));

        // At the start of the title only: "The One Ring" no longer qualifies.
        QTest::mouseClick(f.Child<QRadioButton>("RBFilterStart"), Qt::LeftButton);
        QVERIFY(f.Model().rowCount() < anywhere);
        for (int i = 0; i < f.Model().rowCount(); ++i) {
            QVERIFY(Upper(f.Row(i)->TitleVO).startsWith("RING"));
        }

        // A number typed now empties the title.
        f.Type("EDFilterNumber", "1");
        QCOMPARE(f.Child<QLineEdit>("EDFilterText")->text(), QString());
        for (int i = 0; i < f.Model().rowCount(); ++i) {
            QCOMPARE(f.Row(i)->Number, 1);
        }
    }

    void theNumberFieldTakesDigitsOnly() {
        Fixture f;
        f.Open();
        f.Type("EDFilterNumber", "a1b2");
        QCOMPARE(f.Child<QLineEdit>("EDFilterNumber")->text(), QString("12"));
        QTest::keyClick(f.Child<QLineEdit>("EDFilterNumber"), Qt::Key_Backspace);
        QCOMPARE(f.Child<QLineEdit>("EDFilterNumber")->text(), QString("1"));
    }

    void gameTextSearchIgnoresCase() {
        Fixture f;
        TfmMain& w = f.Open();
        f.Type("EDGametextVO", "exert");
        int expected = 0;
        for (int i = 0; i < f.config.CardList->Count(); ++i) {
            expected += Upper(f.config.CardList->Items(i)->GameTextVO).contains("EXERT") ? 1 : 0;
        }
        QVERIFY(expected > 0);
        QCOMPARE(f.Model().rowCount(), expected);
        QVERIFY(w.DisplayVO().CurrentCard() == f.Row(0));

        // Nothing found: both displays are empty.
        f.Type("EDGametextVO", "zzzz");
        QCOMPARE(f.Model().rowCount(), 0);
        // French counts nought as one: "0 carte", "1 carte", "2 cartes".
        QCOMPARE(f.Child<QLabel>("LASourceCount")->text(), QString("0 carte dans la liste"));
        QVERIFY(w.DisplayVO().CurrentCard() == nullptr);
        QVERIFY(w.DisplayVF().CurrentCard() == nullptr);
        std::map<int, int> cardsByNumber;
        for (int i = 0; i < f.config.CardList->Count(); ++i) {
            ++cardsByNumber[f.config.CardList->Items(i)->Number];
        }
        const auto single = std::find_if(cardsByNumber.begin(), cardsByNumber.end(),
                                         [](const auto& entry) { return entry.second == 1; });
        QVERIFY(single != cardsByNumber.end());
        auto* gameText = f.Child<QLineEdit>("EDGametextVO");
        gameText->selectAll();
        QTest::keyClick(gameText, Qt::Key_Backspace);
        f.Type("EDFilterNumber", QString::number(single->first));
        QCOMPARE(f.Model().rowCount(), 1);
        QCOMPARE(f.Child<QLabel>("LASourceCount")->text(), QString("1 carte dans la liste"));
    }

    void clicksAndKeysInTheGridChooseTheCard() {
        Fixture f;
        TfmMain& w = f.Open();
        f.ClickRow(3);
        QVERIFY(w.DisplayVO().CurrentCard() == f.Row(3));
        QVERIFY(w.DisplayVF().CurrentCard() == f.Row(3));
        QTest::keyClick(f.Grid(), Qt::Key_Down);
        QVERIFY(w.DisplayVO().CurrentCard() == f.Row(4));
        QVERIFY(f.TitleShown(w.DisplayVO()).contains(FromModel(f.Row(4)->TitleVO)));
        QVERIFY(f.TitleShown(w.DisplayVF()).contains(FromModel(f.Row(4)->TitleVF)));
        // Home and End go to the first and last card, not to the ends of the row.
        const int last = f.Model().rowCount() - 1;
        for (auto [key, row] : {std::pair{Qt::Key_End, last}, std::pair{Qt::Key_Home, 0}}) {
            QTest::keyClick(f.Grid(), key);
            QCOMPARE(f.Grid()->currentIndex().row(), row);
            QVERIFY(w.DisplayVO().CurrentCard() == f.Row(row));
        }

        // A display closed with its window button comes back with the next card, and with
        // the next search.
        w.DisplayVO().close();
        QTest::keyClick(f.Grid(), Qt::Key_Down); // from the first card, after Home
        QVERIFY(w.DisplayVO().isVisible());
        QVERIFY(w.DisplayVO().CurrentCard() == f.Row(1));
        w.DisplayVF().close();
        f.Type("EDFilterText", "a");
        QVERIFY(w.DisplayVF().isVisible());

        // A site is shown like any card.
        int site = -1;
        for (int i = 0; i < f.Model().rowCount() && site < 0; ++i) {
            site = f.Row(i)->Culture == TCulture::Sites ? i : -1;
        }
        QVERIFY(site >= 0);
        f.Grid()->scrollTo(f.Model().index(site, 0));
        f.ClickRow(site);
        QVERIFY(w.DisplayVF().CurrentCard() == f.Row(site));

        // Moving the grid's row while the grid does not have the keyboard is no choice.
        f.Child<QLineEdit>("EDGametextVO")->setFocus();
        f.Grid()->setCurrentIndex(f.Model().index(site + 1, 0));
        QVERIFY(w.DisplayVO().CurrentCard() == f.Row(site));
    }

    void placementIsReadAtStartAndWrittenAtClose() {
        Fixture f;
        const std::string ini = "[GeneralOptions]\r\nGUILanguage=FR\r\n[MainForm]\r\nLeft=300\r\n";
        test::WriteBytes(f.Ini(), ini);
        TfmMain* w = f.Start();
        QVERIFY(w);
        // No Parlwick.ini: the defaults (the main window no larger than the screen leaves right
        // of and below it).
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w->pos(), screen.topLeft() + QPoint(10, 10));
        QCOMPARE(w->size(),
                 QSize(std::min(819, screen.width() - 10), std::min(207, screen.height() - 10)));
        QCOMPARE(w->DisplayVO().pos(), screen.topLeft() + QPoint(20, 220));
        QCOMPARE(w->DisplayVF().pos(), screen.topLeft() + QPoint(400, 220));

        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->move(30, 40);
        w->resize(800, 300);
        w->DisplayVO().move(50, 260);
        w->DisplayVF().move(360, 270);
        const parlwick::TPlacement placed = w->CurrentPlacement();
        QVERIFY(w->close());
        QCOMPARE(QString::fromStdString(test::ReadBytes(f.Placement())),
                 QString("[MainForm]\r\nTop=%1\r\nLeft=%2\r\nHeight=%3\r\nWidth=%4\r\n\r\n"
                         "[VOForm]\r\nTop=%5\r\nLeft=%6\r\n\r\n[VFForm]\r\nTop=%7\r\nLeft=%8\r\n")
                     .arg(placed.MainTop)
                     .arg(placed.MainLeft)
                     .arg(placed.MainHeight)
                     .arg(placed.MainWidth)
                     .arg(placed.VOTop)
                     .arg(placed.VOLeft)
                     .arg(placed.VFTop)
                     .arg(placed.VFLeft));
        QCOMPARE(placed.MainWidth, 800);
        QCOMPARE(placed.VOLeft, w->DisplayVO().pos().x());
        // Tallowmere's settings were read and left as they were; nothing else was written.
        QCOMPARE(test::ReadBytes(f.Ini()), ini);
        QVERIFY(!fs::exists(f.UserDir()));

        Fixture again;
        fs::copy_file(f.Placement(), again.Placement());
        TfmMain* next = again.Start();
        QVERIFY(next);
        QVERIFY(next->CurrentPlacement().MainWidth == 800);
        QCOMPARE(next->pos(), w->pos());
        QCOMPARE(next->DisplayVO().pos(), w->DisplayVO().pos());
        QCOMPARE(next->DisplayVF().pos(), w->DisplayVF().pos());
    }

    void windowsLeftOffEveryScreenComeBack() {
        Fixture f;
        test::WriteBytes(f.Placement(), "[MainForm]\r\nLeft=-5000\r\nTop=9000\r\nWidth=99999\r\n"
                                        "[VOForm]\r\nLeft=30000\r\n[VFForm]\r\nTop=-400\r\n"
                                        "Left=100\r\n");
        TfmMain* w = f.Start();
        QVERIFY(w);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w->pos(), screen.topLeft() + QPoint(10, 10));
        QVERIFY(w->width() <= screen.width());
        QCOMPARE(w->DisplayVO().pos(), screen.topLeft() + QPoint(20, 220));
        QCOMPARE(w->DisplayVF().pos(), screen.topLeft() + QPoint(400, 220));
        for (QWidget* window : {static_cast<QWidget*>(w), static_cast<QWidget*>(&w->DisplayVO()),
                                static_cast<QWidget*>(&w->DisplayVF())}) {
            QVERIFY(screen.contains(window->pos()));
        }
    }

    void englishInterfaceFromTheSettings() {
        Fixture f;
        const std::string ini = "[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=FR\r\n";
        test::WriteBytes(f.Ini(), ini);
        TfmMain& w = f.Open();
        QCOMPARE(f.Child<QLabel>("LANameSearch")->text(), QString("Card title :"));
        QVERIFY2(w.minimumSizeHint().width() <= 819,
                 qPrintable(QString::number(w.minimumSizeHint().width())));
        QCOMPARE(f.Child<QRadioButton>("RBFilterStart")->text(), QString("Start of word"));
        QCOMPARE(f.Child<QLabel>("LASourceCount")->text(),
                 QString::number(f.config.CardList->Count()) + " cards in list");
        QVERIFY(w.DisplayVO().windowTitle().endsWith("English text (VO)"));
        QVERIFY(w.DisplayVF().windowTitle().endsWith("French text (VF)"));
        // The card languages stay fixed whatever the settings say.
        QVERIFY(f.TitleShown(w.DisplayVO()).contains(FromModel(f.Row(0)->TitleVO)));
        QVERIFY(w.close());
        QCOMPARE(test::ReadBytes(f.Ini()), ini);
    }

    void controlsAndCellsAreNamedForAScreenReader() {
        Fixture f;
        TfmMain& w = f.Open();
        for (QWidget* control : w.findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QRadioButton*>(control) ||
                qobject_cast<QGroupBox*>(control) || qobject_cast<QTableView*>(control)) {
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            }
        }
        QCOMPARE(f.Child<QLineEdit>("EDFilterNumber")->accessibleName(),
                 QString("Numéro de carte :"));
        QCOMPARE(f.Grid()->accessibleName(), QString("Liste des cartes"));
        // Each clear button says which field it clears.
        for (const char* field : {"EDFilterText", "EDGametextVO"}) {
            auto* edit = f.Child<QLineEdit>(field);
            const QList<QToolButton*> clears = edit->findChildren<QToolButton*>();
            QVERIFY(!clears.isEmpty());
            QString fieldName = edit->accessibleName();
            fieldName.remove(QRegularExpression(" *:$"));
            QCOMPARE(clears.front()->accessibleName(), "Supprimer - " + fieldName);
        }

        // What a screen reader reads in the grid: the culture by name, the texts as shown.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.Grid());
        QVERIFY(grid && grid->tableInterface());
        int shire = -1;
        for (int i = 0; i < f.Model().rowCount() && shire < 0; ++i) {
            shire = f.Row(i)->Culture == TCulture::Shire ? i : -1;
        }
        QVERIFY(shire >= 0);
        f.Grid()->scrollTo(f.Model().index(shire, 0));
        QAccessibleInterface* culture = grid->tableInterface()->cellAt(shire, 0);
        QVERIFY(culture);
        QCOMPARE(culture->text(QAccessible::Name), FromModel(CultureName(TCulture::Shire, true)));
        QCOMPARE(
            grid->tableInterface()->cellAt(shire, parlwick::kColumnID)->text(QAccessible::Name),
            FromModel(f.Row(shire)->ID));
    }

    // F6 takes the keyboard from the grid to the English display, then the French one, and
    // back; Shift+F6 the other way. In a display, Tab reaches the game text and the check box,
    // and the menu key opens the copy menu.
    void f6GoesRoundTheMainWindowAndTheDisplays() {
        Fixture f;
        TfmMain& w = f.Open();
        w.activateWindow();
        f.Grid()->setFocus();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QWidget* const round[] = {&w.DisplayVO(), &w.DisplayVF(), &w};
        for (QWidget* next : round) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            QTRY_COMPARE(QApplication::activeWindow(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::activeWindow(), &w.DisplayVF());
        QVERIFY(QApplication::focusWidget() &&
                w.DisplayVF().isAncestorOf(QApplication::focusWidget()));

        QSet<QString> reached;
        for (int i = 0; i < 8; ++i) {
            reached.insert(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY2(reached.contains("RVCardText") && reached.contains("CBShowErratum"),
                 qPrintable(QStringList(reached.values()).join(' ')));

        auto* menu = w.DisplayVF().findChild<QMenu*>("PMExport");
        QVERIFY(menu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void missingOrDamagedCatalogueEndsTheStart() {
        for (const bool damaged : {false, true}) {
            Fixture f(false);
            if (damaged) {
                test::WriteBytes(f.ProgramDir() + "CardList.dat", "TMCAT but nothing good");
            }
            test::MessageBoxWatcher boxes;
            QVERIFY(f.Start() == nullptr);
            QCOMPARE(boxes.Boxes().size(), 1);
            QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
            QCOMPARE(boxes.Boxes()[0].text,
                     damaged ? QString("Fichier de description des cartes incorrect !")
                             : QString("Fichier de description des cartes absent !"));
        }
    }

    void anInstalledCopyKeepsItsPlacementInTheUsersFolder() {
        Fixture f;
        const std::string ini = "[GeneralOptions]\r\nGUILanguage=FR\r\n";
        test::WriteBytes(f.Ini(), ini);
        f.disk.readOnly.insert(f.ProgramDir());
        test::MessageBoxWatcher boxes;
        TfmMain& w = f.Open();
        QVERIFY(boxes.Boxes().isEmpty());
        w.move(70, 80);
        QVERIFY(w.close());
        QVERIFY(!fs::exists(f.Placement()));
        const std::string placement = test::ReadBytes(f.UserDir() + "Parlwick.ini");
        QVERIFY(placement.find("Left=70") != std::string::npos);
        // Tallowmere's settings are neither copied nor written.
        QVERIFY(!fs::exists(f.UserDir() + "Tallowmere.INI"));
        QCOMPARE(test::ReadBytes(f.Ini()), ini);
    }

    void settingsThatCannotBeKeptAreAnnouncedOnce() {
        Fixture f;
        f.disk.readOnly.insert(f.ProgramDir());
        // The user's configuration folder lies under a plain file: it can never be made.
        test::WriteBytes(f.home.File(".config"), "not a folder");
        test::WriteBytes(f.Placement(), "[VOForm]\r\nLeft=120\r\n");
        test::MessageBoxWatcher boxes;
        TfmMain& w = f.Open();
        QCOMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.Boxes()[0].text, FromModel(LanguageText(kTextSettingsNotKept, true)));
        // The placement beside the program is still read; the program runs on.
        QCOMPARE(w.DisplayVO().pos().x(), 120);
        f.Type("EDFilterNumber", "1");
        QVERIFY(f.Model().rowCount() > 0);
        w.move(70, 80);
        QVERIFY(w.close());
        QCOMPARE(test::ReadBytes(f.Placement()), std::string("[VOForm]\r\nLeft=120\r\n"));
        QCOMPARE(boxes.Boxes().size(), 1);
    }
};

QTEST_MAIN(ParlwickWindowTest)
#include "ParlwickWindowTest.moc"
