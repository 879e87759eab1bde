// The collection in the assembled editor, driven as a user drives it: owned counts changed in
// the source grid by keys and typed in place, undone on the collection's own stack, a save that
// fails on a file nobody may write, a list imported through the preview and exported, the need
// list of the open deck beside the deck check, and several decks counted together. What is
// checked is what the windows show and the bytes of Collection.txt.
#include "AppLanguages.h"
#include "CardDisplay.h"
#include "CardDisplayTool.h"
#include "CardGridCells.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CollectionKeeper.h"
#include "CollectionTools.h"
#include "CollectionWindow.h"
#include "CustomFormat.h"
#include "DeckCheck.h"
#include "DeckNeedsWindow.h"
#include "DecksTogetherWindow.h"
#include "DrawDeckPage.h"
#include "EditorFixture.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <memory>
#include <sys/stat.h>

using namespace tallowmere;

namespace {

struct CollectionFixture {
    CollectionFixture() {
        SetInterfaceLanguage(kLanguageEnglish);
        window = std::make_unique<TfmMain>(f.config);
        InstallCollectionTools(*window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window never showed");
        window->ShowPage(TEditorPage::FreePeoples);
        original = test::ReadBytes(File());
    }
    ~CollectionFixture() {
        window.reset();
        SetFileDialogHook(nullptr);
        SetInterfaceLanguage(kLanguageFrench);
    }
    std::string File() const { return f.ProgramDir() + "Collection.txt"; }
    QAbstractItemView* Source() const {
        return window->DrawDeckPage(TDeckSide::FreePeoples).SourceGrid();
    }
    TCardInfoItem* SourceCard(int row) const {
        return Source()->model()->index(row, 0).data(kCardRole).value<TCardInfoItem*>();
    }
    // The owned cell of a row made current, the grid holding the keyboard.
    void FocusOwned(int row) const {
        QApplication::setActiveWindow(window.get());
        Source()->setFocus();
        Source()->setCurrentIndex(Source()->model()->index(row, kSourceOwned));
    }
    TCollectionKeeper& Keeper() { return TCollectionKeeper::Of(window.get(), f.config); }
    template <typename T> T* Tool() const { return window->findChild<T*>(); }

    test::EditorFixture f;
    std::unique_ptr<TfmMain> window;
    std::string original;
};

// Presses OK in the next modal dialog, with the replace mode chosen when asked.
void AcceptNextDialog(bool replace) {
    QTimer::singleShot(50, [replace] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (replace)
            dialog->findChild<QRadioButton*>(QStringLiteral("RBCollectionReplace"))
                ->setChecked(true);
        dialog->accept();
    });
}

void SaveShot(QWidget& window, const char* name) {
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + QLatin1String(name));
}

// The line of a card in the file, as the user sees it in a text editor.
bool HasLine(const std::string& bytes, const std::string& line) {
    return bytes.find(line + "\r\n") != std::string::npos;
}

} // namespace

class CollectionWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void ownedCountsChangeInTheGridAndUndoApartFromTheDeck();
    void ownedCountsChangeFromTheCardDisplay();
    void aSaveThatFailsChangesNothing();
    void aListIsImportedThroughThePreviewAndExportedBack();
    void theSourceListsFiltersNarrowTheCollection();
    void theNeedListAgreesWithTheDeckCheck();
    void decksCountedTogether();
};

void CollectionWindowsTest::ownedCountsChangeInTheGridAndUndoApartFromTheDeck() {
    CollectionFixture c;
    TCardInfoItem* card = c.SourceCard(0);
    const int before = card->CollectionQuantity;
    const int deckSteps = c.window->Document().UndoStack()->count();

    c.FocusOwned(0);
    QTest::keyClick(c.Source(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(card->CollectionQuantity, before + 1);
    QVERIFY(HasLine(test::ReadBytes(c.File()), card->ID + "\t" + std::to_string(before + 1)));
    QCOMPARE(c.Source()->model()->index(0, kSourceOwned).data().toString(),
             QString::number(before + 1));
    // A screen reader reads the count with its meaning.
    QCOMPARE(c.Source()->model()->index(0, kSourceOwned).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Owned: %1").arg(before + 1));

    // Typed in place: a digit opens the editor, Enter keeps the count.
    c.FocusOwned(0);
    QTest::keyClick(c.Source(), Qt::Key_7);
    auto* editor = c.Source()->viewport()->findChild<QSpinBox*>();
    QVERIFY(editor);
    QCOMPARE(editor->value(), 7);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(card->CollectionQuantity, 7);
    QVERIFY(HasLine(test::ReadBytes(c.File()), card->ID + "\t7"));
    // The deck did not change, nor did its undo stack.
    QVERIFY(c.window->Document().Deck().FreePeople.Count() == 0);
    QCOMPARE(c.window->Document().UndoStack()->count(), deckSteps);

    // Undone on the collection's stack: the file comes back byte for byte.
    QCOMPARE(c.Keeper().UndoStack().count(), 2);
    c.Keeper().UndoStack().undo();
    c.Keeper().UndoStack().undo();
    QCOMPARE(card->CollectionQuantity, before);
    QCOMPARE(test::ReadBytes(c.File()), c.original);
    // Ctrl+Minus stops at none.
    c.FocusOwned(0);
    for (int i = 0; i <= before; ++i)
        QTest::keyClick(c.Source(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(card->CollectionQuantity, 0);
}

// The card display reads out the owned copies and changes them with the grid's keys.
void CollectionWindowsTest::ownedCountsChangeFromTheCardDisplay() {
    CollectionFixture c;
    InstallCardDisplay(*c.window);
    auto* display = c.window->findChild<TfmCardDisplay*>();
    QVERIFY(display);
    TCardInfoItem* card = c.SourceCard(0);
    const int before = card->CollectionQuantity;
    display->show();
    display->ShowCard(card);
    QApplication::setActiveWindow(display);
    QTRY_VERIFY(display->isActiveWindow());

    QTest::keyClick(display, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(display, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(card->CollectionQuantity, before + 2);
    QVERIFY(HasLine(test::ReadBytes(c.File()), card->ID + "\t" + std::to_string(before + 2)));
    // The grid's count follows, and one step of the collection's undo takes one copy back.
    QCOMPARE(c.Source()->model()->index(0, kSourceOwned).data().toString(),
             QString::number(before + 2));
    QTest::keyClick(display, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(card->CollectionQuantity, before + 1);
    c.Keeper().UndoStack().undo();
    c.Keeper().UndoStack().undo();
    c.Keeper().UndoStack().undo();
    QCOMPARE(card->CollectionQuantity, before);
    QCOMPARE(test::ReadBytes(c.File()), c.original);
}

void CollectionWindowsTest::aSaveThatFailsChangesNothing() {
    CollectionFixture c;
    TCardInfoItem* card = c.SourceCard(1);
    const int before = card->CollectionQuantity;
    QCOMPARE(::chmod(c.File().c_str(), 0444), 0);
    {
        test::MessageBoxWatcher boxes;
        c.FocusOwned(1);
        QTest::keyClick(c.Source(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
        QVERIFY(
            boxes.Boxes()[0].text.startsWith(QStringLiteral("The collection could not be saved")));
    }
    QCOMPARE(card->CollectionQuantity, before);
    QCOMPARE(test::ReadBytes(c.File()), c.original);
    QCOMPARE(c.Keeper().UndoStack().count(), 0);
    QCOMPARE(::chmod(c.File().c_str(), 0644), 0);
}

// The filters set on the source lists (here the Free Peoples page's title filter) narrow the
// collection window when its box is ticked; untied, it lists every card owned again.
void CollectionWindowsTest::theSourceListsFiltersNarrowTheCollection() {
    CollectionFixture c;
    TCardInfoItem* first = c.SourceCard(0);
    TCardInfoItem* second = c.SourceCard(1);
    QVERIFY(c.Keeper().SetOwned(first, 2));
    QVERIFY(c.Keeper().SetOwned(second, 3));
    auto* window = c.Tool<TfmCollection>();
    QVERIFY(window);
    window->show();
    const auto listed = [window](const TCardInfoItem* card) {
        const QAbstractItemModel* model = window->Table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 1).data().toString() == FromModel(card->ID))
                return true;
        return false;
    };
    QVERIFY(window->SourceListOnly()->isVisible());
    QVERIFY(listed(first) && listed(second));

    TDrawDeckPage& page = c.window->DrawDeckPage(TDeckSide::FreePeoples);
    // Typed, as the user does: the page reads what is typed, not what is set.
    QTest::keyClicks(
        page.TitleFilter(),
        FromModel(c.window->Language().CardFrench() ? second->TitleVF : second->TitleVO));
    page.RefreshSource();
    QVERIFY(listed(first)); // the box is not ticked yet
    window->SourceListOnly()->click();
    QVERIFY(!listed(first));
    QVERIFY(listed(second));
    SaveShot(*window, "collection-source-only.png");
    // The list follows the source list as it changes.
    QTest::keyClick(page.TitleFilter(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page.TitleFilter(), Qt::Key_Backspace);
    page.RefreshSource();
    QVERIFY(listed(first));
    window->SourceListOnly()->click();
    QVERIFY(listed(first) && listed(second));
}

void CollectionWindowsTest::aListIsImportedThroughThePreviewAndExportedBack() {
    CollectionFixture c;
    auto* window = c.Tool<TfmCollection>();
    QVERIFY(window);
    window->show();
    TCardInfoItem* card = c.SourceCard(0);
    const std::string list = c.f.ProgramDir() + "owned.txt";
    test::WriteBytes(list, "4x " + card->TitleVO + " (" + card->ID + ")\nNot a card at all\n");
    SetFileDialogHook([&](const TFileDialogRequest&) { return FromNativePath(list); });
    AcceptNextDialog(true);
    test::Click(*window, "BBCollectionImport");
    QCOMPARE(card->CollectionQuantity, 4);
    // Replaced: every other card owned before is owned no more, the file keeps its lines.
    const std::string bytes = test::ReadBytes(c.File());
    QVERIFY(HasLine(bytes, card->ID + "\t4"));
    QCOMPARE(window->Table()->model()->rowCount(), 1);
    QVERIFY(window->Summary()->text().contains(QStringLiteral("4 copies")));
    // One undo step, in the window, gives the old file back.
    QCOMPARE(c.Keeper().UndoStack().count(), 1);
    QApplication::setActiveWindow(window);
    window->Table()->setFocus();
    QTest::keyClick(window->Table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::ReadBytes(c.File()), c.original);

    // Exported, then read back in place of the collection: nothing changes.
    const std::string exported = c.f.ProgramDir() + "export.txt";
    window->ExportList(exported);
    std::vector<int> owned;
    for (int i = 0; i < c.f.Catalogue().Count(); ++i)
        owned.push_back(std::max(c.f.Catalogue().Items(i)->CollectionQuantity, 0));
    AcceptNextDialog(true);
    window->ImportList(exported);
    for (int i = 0; i < c.f.Catalogue().Count(); ++i)
        QCOMPARE(c.f.Catalogue().Items(i)->CollectionQuantity, owned[static_cast<std::size_t>(i)]);

    window->resize(720, 480);
    SaveShot(*window, "collection-window.png");
}

void CollectionWindowsTest::theNeedListAgreesWithTheDeckCheck() {
    CollectionFixture c;
    TCardInfoItem* owned = c.SourceCard(0);
    TCardInfoItem* short1 = c.SourceCard(1);
    c.Keeper().SetOwned(owned, 4);
    c.Keeper().SetOwned(short1, 1);
    c.window->Document().SetQuantity(TDeckSide::FreePeoples, owned, 4);
    c.window->Document().SetQuantity(TDeckSide::FreePeoples, short1, 3);
    auto* needs = c.Tool<TfmDeckNeeds>();
    QVERIFY(needs);
    needs->show();
    QAbstractItemModel* model = needs->Table()->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, 2).data().toInt(), 2);
    QCOMPARE(needs->Totals()->text(), QStringLiteral("Total: 7 needed, 5 owned, 2 missing"));

    TCustomFormatState format;
    TCheckList checks(format);
    TCustomCheckItem& check = checks.Items(1); // Draft: no copy limit
    check.Check(c.window->Document().Deck(), true, true, true);
    for (int i = 0; i < check.MissingCards().Count(); ++i) {
        const auto& missing = check.MissingCards().Items(i);
        if (missing.Card == short1)
            QCOMPARE(missing.Count, 2);
    }
    // A copy owned more: the list follows the collection.
    c.Keeper().StepOwned(short1, 1);
    QCOMPARE(model->index(1, 2).data().toInt(), 1);
    test::Click(*needs, "BBNeedsCopy");
    const QString wanted = QApplication::clipboard()->text();
    QVERIFY(wanted.startsWith(QStringLiteral("Cards wanted")));
    QVERIFY(wanted.contains(QStringLiteral("1 ") + FromModel(short1->TitleVO)));
    QVERIFY(!wanted.contains(FromModel(owned->ID)));

    SaveShot(*needs, "needs-window.png");
}

void CollectionWindowsTest::decksCountedTogether() {
    CollectionFixture c;
    TCardInfoItem* card = c.SourceCard(0);
    c.Keeper().SetOwned(card, 3);
    TDeckList a;
    TDeckList::SetQuantity(a.FreePeople, card, 2);
    a.SaveToFile(c.f.ProgramDir() + "a.tmd");
    TDeckList b;
    TDeckList::SetQuantity(b.FreePeople, card, 3);
    b.SaveToFile(c.f.ProgramDir() + "b.tmd");

    auto* together = c.Tool<TfmDecksTogether>();
    QVERIFY(together);
    together->show();
    SetFileDialogHook(
        [&](const TFileDialogRequest&) { return FromNativePath(c.f.ProgramDir() + "a.tmd"); });
    test::Click(*together, "BBTogetherDecks");
    together->AddDecks({c.f.ProgramDir() + "b.tmd", c.f.ProgramDir() + "missing.tmd"});
    QCOMPARE(together->Decks()->rowCount(), 3);
    QCOMPARE(together->Decks()->item(0, 1)->text(), QStringLiteral("Yes"));
    QCOMPARE(together->Decks()->item(1, 1)->text(), QStringLiteral("Yes"));
    QVERIFY(together->Decks()->item(2, 1)->text().startsWith(
        QStringLiteral("Loading error : File not found : ")));
    QCOMPARE(together->Summary()->text(),
             QStringLiteral("Together: 2 card(s) short of building these decks at once."));
    QCOMPARE(together->Needs()->model()->index(0, 0).data().toInt(), 5);

    SaveShot(*together, "together-window.png");
}

QTEST_MAIN(CollectionWindowsTest)
#include "CollectionWindowsTest.moc"
