// The notes and scratch pad windows in the assembled editor, driven as a user drives them:
// typing in the notes, the scratch pad icons of the source grids, the scratch pad's quantity
// and delete buttons and keys, undo, saving and opening decks, both languages and a restart of
// the program. What is checked is what the windows show, the deck, and what lands in files.
#include "AppLanguages.h"
#include "CardGridCells.h"
#include "Configuration.h"
#include "DeckFileCommands.h"
#include "DrawDeckPage.h"
#include "EditorFixture.h"
#include "FileDialogs.h"
#include "FilterAndNotesTools.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "NotesWindow.h"
#include "ScratchPadModel.h"
#include "ScratchPadWindow.h"
#include "ToolWindowSet.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <memory>

using namespace tallowmere;

namespace {

// The editor as the program assembles it, shown.
struct ProgramFixture {
    ProgramFixture() {
        SetInterfaceLanguage(kLanguageFrench);
        Start(f.config);
    }
    ~ProgramFixture() {
        window.reset();
        SetFileDialogHook(nullptr);
        SetInterfaceLanguage(kLanguageFrench);
    }
    void Start(TdmConfiguration& config) {
        window = std::make_unique<TfmMain>(config);
        InstallFiltersNotesAndScratchPad(*window);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window never showed");
    }

    QWidget* Tool(TToolWindow kind) const { return window->ToolWindows().Window(kind); }
    TfmNotes& Notes() const { return *qobject_cast<TfmNotes*>(Tool(TToolWindow::Notes)); }
    TfmScratchPad& Pad() const {
        return *qobject_cast<TfmScratchPad*>(Tool(TToolWindow::ScratchPad));
    }
    QPlainTextEdit* Editor() const { return Notes().Editor(); }
    QAbstractItemView* Grid() const { return Pad().Grid(); }
    TDeckDocument& Document() const { return window->Document(); }
    QUndoStack& Stack() const { return *Document().UndoStack(); }

    // Opens a tool window with its toggle (when it is not open yet) and makes it active.
    void Open(TToolWindow kind) const {
        QToolButton* toggle = window->ToolWindows().Toggle(kind);
        if (!toggle->isChecked())
            toggle->click();
        // A tool window counts as active with its main window: the application is told which
        // one has the keyboard, as the window manager tells it.
        QApplication::setActiveWindow(Tool(kind));
    }
    void ActivateMain() const { QApplication::setActiveWindow(window.get()); }

    QString Cell(int row, int column) const {
        return Grid()->model()->index(row, column).data().toString();
    }
    // A grid acts on clicks only while it has the focus, which a press in an active window
    // gives it; the offscreen platform needs the window made active first.
    void Click(QAbstractItemView* view, int row, int column) const {
        const QModelIndex index = view->model()->index(row, column);
        view->scrollTo(index);
        QApplication::setActiveWindow(view->window());
        view->setFocus();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    // The row of a card in a draw-deck page's source grid.
    int SourceRow(TDeckSide side, const TCardInfoItem* card) const {
        QAbstractItemModel* model = window->DrawDeckPage(side).SourceGrid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(kCardRole).value<TCardInfoItem*>() == card)
                return row;
        qFatal("%s is not listed", card->ID.c_str());
    }
    QStringList PadIds() const {
        QStringList ids;
        for (const auto& line : Document().Deck().ScratchPad.Lines())
            ids << QString::fromStdString(line->Card->ID);
        return ids;
    }
    int PadRow(const char* id) const { return static_cast<int>(PadIds().indexOf(id)); }
    int Quantity(TDeckSide side, const TCardInfoItem* card) const {
        const TDeckCardList& list = Document().List(side);
        const int line = list.IndexOfCard(card);
        return line < 0 ? 0 : list.Items(line).Quantity;
    }

    test::EditorFixture f;
    std::unique_ptr<TfmMain> window;
};

// The notes a user reads in the text area, as model lines.
std::vector<std::string> Model(const QStringList& lines) {
    std::vector<std::string> result;
    for (const QString& line : lines)
        result.push_back(ToModel(line));
    return result;
}

// Types a text key by key; letters beyond ASCII come as the text of their key events, as an
// input method sends them.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

// Stands for the card display window: records what the editor asks it to show.
class DisplayRecorder : public QObject, public ICardDisplayView {
public:
    explicit DisplayRecorder(QObject* owner) : QObject(owner) {}
    void ShowCard(const TCardInfoItem* card) override { shown.push_back(card ? card->ID : "?"); }
    void ShowSite(const TCardInfoItem*) override {}
    void ClearCard() override { shown.push_back("cleared"); }
    std::vector<std::string> shown;
};

class SilentStartup : public IStartupUi {
public:
    void ShowError(const std::string& message) override {
        qFatal("start-up error: %s", message.c_str());
    }
    void RequestQuit() override {}
};

} // namespace

class NotesScratchPadTest : public QObject {
    Q_OBJECT
private slots:
    void typingInTheNotesIsOneStepUntilTheFocusLeaves();
    void notesAreSavedWithTheDeckAndShownWhenItOpens();
    void notesComeBackExactly();
    void scratchPadTakesCardsFromTheGridsIcons();
    void deleteButtonAndKeyTakeLinesOff();
    void quantityButtonsPutCardsIntoTheirDrawDecks();
    void cardsOfNoDrawDeckStayOutOfTheDrawDecks();
    void onlyTheUsersRowChoiceShowsTheCard();
    void bothLanguagesAndScreenReaderTexts();
    void windowsKeepPlacementAndVisibilityAcrossARestart();
    void f6GoesRoundTheMainAndToolWindows();
};

void NotesScratchPadTest::typingInTheNotesIsOneStepUntilTheFocusLeaves() {
    ProgramFixture p;
    QCOMPARE(p.Editor()->toPlainText(), QString());
    p.Open(TToolWindow::Notes);
    p.Editor()->setFocus();
    TypeText(p.Editor(), QString::fromUtf8("Première ligne"));
    QTest::keyClick(p.Editor(), Qt::Key_Return);
    QTest::keyClicks(p.Editor(), "deux");
    const auto firstStay = Model({QString::fromUtf8("Première ligne"), "deux"});
    QCOMPARE(p.Document().Deck().Notes, firstStay);
    QCOMPARE(p.Stack().count(), 1);
    QVERIFY(p.Document().IsModified());

    p.ActivateMain(); // the focus leaves the notes
    QVERIFY(!p.Editor()->hasFocus());
    p.Open(TToolWindow::Notes);
    p.Editor()->setFocus();
    QVERIFY(p.Editor()->hasFocus());
    QTest::keyClicks(p.Editor(), " trois");
    QCOMPARE(p.Document().Deck().Notes, Model({QString::fromUtf8("Première ligne"), "deux trois"}));
    QCOMPARE(p.Stack().count(), 2);

    // The deck's undo brings the text area back, one stay at a time, and pushes nothing.
    p.Stack().undo();
    QCOMPARE(p.Editor()->toPlainText(), QString::fromUtf8("Première ligne\ndeux"));
    QCOMPARE(p.Document().Deck().Notes, firstStay);
    p.Stack().undo();
    QCOMPARE(p.Editor()->toPlainText(), QString());
    QVERIFY(p.Document().Deck().Notes.empty());
    QVERIFY(!p.Document().IsModified());
    p.Stack().redo();
    QCOMPARE(p.Editor()->toPlainText(), QString::fromUtf8("Première ligne\ndeux"));
    QCOMPARE(p.Stack().count(), 2);
}

void NotesScratchPadTest::notesAreSavedWithTheDeckAndShownWhenItOpens() {
    ProgramFixture p;
    test::MessageBoxWatcher boxes;
    const QString path = QString::fromStdString(p.f.dir.File("notes.tmd"));
    SetFileDialogHook([path](const TFileDialogRequest&) { return std::optional<QString>(path); });
    p.Open(TToolWindow::Notes);
    p.Editor()->setFocus();
    TypeText(p.Editor(), QString::fromUtf8("Côté Ombre"));
    QTest::keyClick(p.Editor(), Qt::Key_Return);
    QTest::keyClick(p.Editor(), Qt::Key_Return);
    QTest::keyClicks(p.Editor(), "fin");
    const QString typed = QString::fromUtf8("Côté Ombre\n\nfin");
    QVERIFY(p.window->FileCommands().SaveAs());
    QVERIFY(!p.Document().IsModified());
    // The file holds the lines in the deck's code page, the empty one included.
    const std::string bytes = test::ReadBytes(path.toStdString());
    QVERIFY(bytes.find("C\xF4t\xE9 Ombre") != std::string::npos);
    QVERIFY(bytes.find("fin") != std::string::npos);

    p.window->FileCommands().New();
    QCOMPARE(p.Editor()->toPlainText(), QString());
    p.window->FileCommands().LoadAndShow(path.toStdString());
    QCOMPARE(p.Editor()->toPlainText(), typed);
    QCOMPARE(p.Stack().count(), 0); // showing the loaded notes is no edit
    QVERIFY(!p.Document().IsModified());
    QVERIFY(boxes.Boxes().isEmpty());
}

// What was typed in the notes comes back exactly: blanks at both ends, quotes around the line
// and a no-break space (which the text area's plain text would turn into a blank).
void NotesScratchPadTest::notesComeBackExactly() {
    ProgramFixture p;
    const QString path = QString::fromStdString(p.f.dir.File("exact.tmd"));
    SetFileDialogHook([path](const TFileDialogRequest&) { return std::optional<QString>(path); });
    p.Open(TToolWindow::Notes);
    p.Editor()->setFocus();
    TypeText(p.Editor(), QString::fromUtf8("  \"Beware\u00A0the Balrog\" "));
    QTest::keyClick(p.Editor(), Qt::Key_Return);
    TypeText(p.Editor(), QStringLiteral("'end'"));
    const std::vector<std::string> typed = {"  \"Beware\xA0the Balrog\" ", "'end'"};
    QCOMPARE(p.Document().Deck().Notes, typed);
    QVERIFY(p.window->FileCommands().SaveAs());
    p.window->FileCommands().New();
    p.window->FileCommands().LoadAndShow(path.toStdString());
    QCOMPARE(p.Document().Deck().Notes, typed);
    QVERIFY(!p.Document().IsModified());
}

void NotesScratchPadTest::scratchPadTakesCardsFromTheGridsIcons() {
    ProgramFixture p;
    TCardInfoItem* guard = p.f.Card("1C7");
    TCardInfoItem* orc = p.f.Card("1C178");
    p.Open(TToolWindow::ScratchPad);
    // Empty: one row without a card and without a delete button.
    QCOMPARE(p.Grid()->model()->rowCount(), 1);
    QCOMPARE(p.Cell(0, kSourceTitle), QString());
    QCOMPARE(p.Cell(0, kScratchPadDelete), QString());

    p.ActivateMain();
    p.window->ShowPage(TEditorPage::FreePeoples);
    QAbstractItemView* source = p.window->DrawDeckPage(TDeckSide::FreePeoples).SourceGrid();
    p.Click(source, p.SourceRow(TDeckSide::FreePeoples, guard), kSourceScratchPad);
    p.window->ShowPage(TEditorPage::Shadow);
    source = p.window->DrawDeckPage(TDeckSide::Shadow).SourceGrid();
    p.Click(source, p.SourceRow(TDeckSide::Shadow, orc), kSourceScratchPad);
    p.Click(source, p.SourceRow(TDeckSide::Shadow, orc), kSourceScratchPad); // once only

    QCOMPARE(p.Stack().count(), 2);
    QCOMPARE(p.PadIds().size(), 2);
    const int orcLine = p.PadRow("1C178");
    QCOMPARE(p.Grid()->model()->rowCount(), 2);
    QCOMPARE(p.Grid()->currentIndex().row(), orcLine); // the card just added is selected
    QVERIFY(p.Cell(orcLine, kSourceTitle).contains(QString::fromStdString(orc->TitleVF)));
    QCOMPARE(p.Cell(orcLine, kScratchPadDelete), QString("Supprimer"));

    p.Stack().undo();
    QCOMPARE(p.PadIds(), QStringList{"1C7"});
    QCOMPARE(p.Grid()->model()->rowCount(), 1);
    QVERIFY(p.Cell(0, kSourceTitle).contains(QString::fromStdString(guard->TitleVF)));
    p.Stack().redo();
    QCOMPARE(p.PadIds().size(), 2);
    QCOMPARE(p.Grid()->currentIndex().row(), orcLine);
    QVERIFY(p.Document().IsModified());
}

void NotesScratchPadTest::deleteButtonAndKeyTakeLinesOff() {
    ProgramFixture p;
    for (const char* id : {"1C7", "1C178", "1R89"})
        p.Document().AddToScratchPad(p.f.Card(id), true);
    p.Open(TToolWindow::ScratchPad);
    const QStringList before = p.PadIds();
    const int stepsBefore = p.Stack().count();

    p.Click(p.Grid(), 1, kScratchPadDelete);
    QStringList expected = before;
    expected.removeAt(1);
    QCOMPARE(p.PadIds(), expected);
    QCOMPARE(p.Stack().count(), stepsBefore + 1);
    QCOMPARE(p.Grid()->model()->rowCount(), 2);

    p.Stack().undo();
    QCOMPARE(p.PadIds(), before);
    QCOMPARE(p.Grid()->currentIndex().row(), 1); // the line comes back where it was

    // The Delete key takes the current line off; the row stays current for the next one.
    p.Grid()->setFocus();
    QTest::keyClick(p.Grid(), Qt::Key_Delete);
    QCOMPARE(p.PadIds(), expected);
    QTest::keyClick(p.Grid(), Qt::Key_Delete);
    QTest::keyClick(p.Grid(), Qt::Key_Delete);
    QCOMPARE(p.PadIds(), QStringList());
    // The last line gone: one empty row, no delete button, keys and clicks do nothing.
    QCOMPARE(p.Grid()->model()->rowCount(), 1);
    QCOMPARE(p.Cell(0, kScratchPadDelete), QString());
    const int steps = p.Stack().count();
    QTest::keyClick(p.Grid(), Qt::Key_Delete);
    QTest::keyClick(p.Grid(), Qt::Key_2);
    p.Click(p.Grid(), 0, kScratchPadDelete);
    p.Click(p.Grid(), 0, kSourceQuantity1);
    QCOMPARE(p.Stack().count(), steps);

    // An empty scratch pad is saved as one.
    const std::string path = p.f.dir.File("empty-pad.tmd");
    p.Document().Save(path);
    p.window->FileCommands().LoadAndShow(path);
    QCOMPARE(p.PadIds(), QStringList());
    QCOMPARE(p.Grid()->model()->rowCount(), 1);
}

void NotesScratchPadTest::quantityButtonsPutCardsIntoTheirDrawDecks() {
    ProgramFixture p;
    TCardInfoItem* guard = p.f.Card("1C7");
    TCardInfoItem* orc = p.f.Card("1C178");
    p.Document().AddToScratchPad(guard, true);
    p.Document().AddToScratchPad(orc, true);
    p.Document().SetQuantity(TDeckSide::FreePeoples, guard, 3);
    p.Open(TToolWindow::ScratchPad);
    const int guardRow = p.PadRow("1C7");
    const int orcRow = p.PadRow("1C178");
    QCOMPARE(p.window->CurrentPage(), TEditorPage::General);

    // "x 2" sets the quantity of the line already there.
    p.Click(p.Grid(), guardRow, kSourceQuantity1 + 1);
    QCOMPARE(p.window->CurrentPage(), TEditorPage::FreePeoples);
    QCOMPARE(p.Quantity(TDeckSide::FreePeoples, guard), 2);
    QCOMPARE(p.PadIds().size(), 2); // the card stays on the scratch pad
    p.Click(p.Grid(), orcRow, kSourceQuantity1 + 3);
    QCOMPARE(p.window->CurrentPage(), TEditorPage::Shadow);
    QCOMPARE(p.Quantity(TDeckSide::Shadow, orc), 4);
    QCOMPARE(p.Quantity(TDeckSide::FreePeoples, orc), 0);

    // The grid's keys 1 to 4 do what the buttons do.
    p.Grid()->setFocus();
    p.Grid()->setCurrentIndex(p.Grid()->model()->index(guardRow, 0));
    QTest::keyClick(p.Grid(), Qt::Key_1);
    QCOMPARE(p.Quantity(TDeckSide::FreePeoples, guard), 1);

    p.Stack().undo();
    QCOMPARE(p.Quantity(TDeckSide::FreePeoples, guard), 2);
    p.Stack().undo();
    QCOMPARE(p.Quantity(TDeckSide::Shadow, orc), 0);
    p.Stack().undo();
    QCOMPARE(p.Quantity(TDeckSide::FreePeoples, guard), 3);
}

// The One Ring and a site belong in no draw deck: their buttons and keys do nothing but say why,
// so that the editor never makes a deck that does not open again.
void NotesScratchPadTest::cardsOfNoDrawDeckStayOutOfTheDrawDecks() {
    ProgramFixture p;
    SetInterfaceLanguage(kLanguageEnglish);
    for (const char* id : {"1R1", "1U319"})
        p.Document().AddToScratchPad(p.f.Card(id), true);
    p.Open(TToolWindow::ScratchPad);
    const int before = p.Stack().count();
    for (const char* id : {"1R1", "1U319"}) {
        const int row = p.PadRow(id);
        QCOMPARE(p.Grid()->model()->index(row, kSourceQuantity1).data(Qt::ToolTipRole).toString(),
                 QString("This card belongs in no draw deck."));
        p.Click(p.Grid(), row, kSourceQuantity1 + 1);
        p.Grid()->setCurrentIndex(p.Grid()->model()->index(row, 0));
        QToolTip::hideText();
        QTest::keyClick(p.Grid(), Qt::Key_3);
        QCOMPARE(QToolTip::text(), QString("This card belongs in no draw deck."));
    }
    QCOMPARE(p.Stack().count(), before);
    QCOMPARE(p.Document().Deck().FreePeople.Count() + p.Document().Deck().Shadow.Count(), 0);
    QCOMPARE(p.window->CurrentPage(), TEditorPage::General);
    // No other route puts them there either.
    p.Document().SetQuantity(TDeckSide::Shadow, p.f.Card("1R1"), 1);
    p.Document().SetQuantity(TDeckSide::FreePeoples, p.f.Card("1U319"), 1);
    QCOMPARE(p.Stack().count(), before);
}

void NotesScratchPadTest::onlyTheUsersRowChoiceShowsTheCard() {
    ProgramFixture p;
    auto* display = new DisplayRecorder(p.window.get());
    p.window->SetCardDisplay(display);
    p.Open(TToolWindow::ScratchPad);
    // The focus entering the empty grid makes its empty row current: nothing to show.
    QCOMPARE(display->shown, std::vector<std::string>{"cleared"});
    for (const char* id : {"1C7", "1C178"})
        p.Document().AddToScratchPad(p.f.Card(id), true);
    QCOMPARE(display->shown.size(), 1u); // the grid following the deck shows nothing
    QApplication::setActiveWindow(&p.Pad());
    p.Grid()->setFocus();
    p.Grid()->setCurrentIndex(p.Grid()->model()->index(0, 0));
    QTest::keyClick(p.Grid(), Qt::Key_Down);
    QCOMPARE(display->shown.back(), p.PadIds()[1].toStdString());
    QTest::keyClick(p.Grid(), Qt::Key_Up);
    QCOMPARE(display->shown.back(), p.PadIds()[0].toStdString());
    const std::size_t count = display->shown.size();
    p.Stack().undo();
    QCOMPARE(display->shown.size(), count);
}

void NotesScratchPadTest::bothLanguagesAndScreenReaderTexts() {
    ProgramFixture p;
    TCardInfoItem* guard = p.f.Card("1C7"); // a Dwarven card
    TCardInfoItem* orc = p.f.Card("1C178"); // a Shadow card: its culture is named too
    p.Document().AddToScratchPad(guard, true);
    p.Document().AddToScratchPad(orc, true);
    p.Open(TToolWindow::ScratchPad);
    const int guardRow = p.PadRow("1C7");
    const int orcRow = p.PadRow("1C178");
    QCOMPARE(p.Cell(guardRow, kSourceCulture), QString("Nain"));
    QVERIFY(!p.Cell(orcRow, kSourceCulture).isEmpty());
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(p.Cell(guardRow, kSourceQuantity1 + n - 1), QString("x %1").arg(n));
    QCOMPARE(p.Cell(guardRow, kSourceTitle), QString::fromStdString(guard->TitleVF));
    QCOMPARE(p.Cell(guardRow, kSourceNumber), QString::fromStdString(guard->CollectorInfo));

    p.ActivateMain();
    QTest::mouseClick(p.window->findChild<QToolButton*>("SBGUIVO"), Qt::LeftButton);
    QCOMPARE(p.Cell(guardRow, kSourceCulture), QString("Dwarven"));
    QCOMPARE(p.Cell(guardRow, kScratchPadDelete), QString("Delete"));
    QCOMPARE(p.Cell(guardRow, kSourceTitle), QString::fromStdString(guard->TitleVF));
    QTest::mouseClick(p.window->findChild<QToolButton*>("SBTitleVO"), Qt::LeftButton);
    QCOMPARE(p.Cell(guardRow, kSourceTitle), QString::fromStdString(guard->TitleVO));
    QCOMPARE(p.Cell(guardRow, kSourceType), QString::fromStdString(guard->TypeLineVO));

    // Both windows keep one caption and every control is named.
    QCOMPARE(p.Pad().windowTitle(), QString("Scratch pad"));
    QCOMPARE(p.Notes().windowTitle(), QString("Notes"));
    QCOMPARE(p.Grid()->objectName(), QString("SGScratch"));
    QCOMPARE(p.Grid()->accessibleName(), QString("Scratch pad"));
    QCOMPARE(p.Editor()->objectName(), QString("MONotes"));
    QCOMPARE(p.Editor()->accessibleName(), QString("Notes"));

    // The hidden header names every column; a row says its formats and whether it is owned.
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(p.Grid())->tableInterface();
    const QStringList columns = {"Culture", "Card type", "Number", "Title, subtitle", "x 1",
                                 "x 2",     "x 3",       "x 4",    "Delete"};
    for (int column = 0; column < columns.size(); ++column)
        QCOMPARE(table->columnDescription(column), columns[column]);
    QCOMPARE(table->cellAt(guardRow, kSourceTitle)->text(QAccessible::Name),
             QString::fromStdString(guard->TitleVO) +
                 ", Custom format: allowed, Standard: allowed, Expanded: allowed, Open: allowed, "
                 "owned 4");
}

void NotesScratchPadTest::windowsKeepPlacementAndVisibilityAcrossARestart() {
    ProgramFixture p;
    for (TToolWindow kind : {TToolWindow::Filters, TToolWindow::Notes, TToolWindow::ScratchPad})
        p.window->ToolWindows().Toggle(kind)->click();
    p.Tool(TToolWindow::Filters)->move(130, 90);
    // Wholly on the 800x600 screen: a window partly off it is brought back when it opens.
    p.Tool(TToolWindow::Notes)->setGeometry(280, 220, 500, 320);
    p.Tool(TToolWindow::ScratchPad)->setGeometry(40, 420, 860, 210);
    const QPoint filters = p.Tool(TToolWindow::Filters)->pos();
    const QRect notes(p.Tool(TToolWindow::Notes)->pos(), p.Tool(TToolWindow::Notes)->size());
    const QRect pad(p.Tool(TToolWindow::ScratchPad)->pos(),
                    p.Tool(TToolWindow::ScratchPad)->size());
    p.window->ToolWindows().Toggle(TToolWindow::ScratchPad)->click(); // hidden again
    QVERIFY(p.window->close());
    QVERIFY(!p.Tool(TToolWindow::Notes)->isVisible()); // the tool windows go with it

    // A new run of the program reads the configuration file the first one wrote.
    TdmConfiguration config;
    SilentStartup startup;
    config.DataModuleCreate(p.f.ProgramDir(), TScreenSize{}, startup);
    p.window.reset();
    p.Start(config);
    QVERIFY(p.Tool(TToolWindow::Filters)->isVisible());
    QVERIFY(p.Tool(TToolWindow::Notes)->isVisible());
    QVERIFY(!p.Tool(TToolWindow::ScratchPad)->isVisible());
    QVERIFY(p.window->ToolWindows().Toggle(TToolWindow::Filters)->isChecked());
    QVERIFY(!p.window->ToolWindows().Toggle(TToolWindow::ScratchPad)->isChecked());
    // Placement as the configuration keeps it: the frame's corner, the inner size.
    QCOMPARE(p.Tool(TToolWindow::Filters)->pos(), filters);
    QCOMPARE(p.Tool(TToolWindow::Notes)->pos(), notes.topLeft());
    QCOMPARE(p.Tool(TToolWindow::Notes)->size(), notes.size());
    QCOMPARE(p.Tool(TToolWindow::ScratchPad)->pos(), pad.topLeft());
    QCOMPARE(p.Tool(TToolWindow::ScratchPad)->size(), pad.size());
    p.window.reset(); // before the configuration it reads
}

// F6 gives the keyboard to the next window shown, Shift+F6 to the previous, round and round.
void NotesScratchPadTest::f6GoesRoundTheMainAndToolWindows() {
    ProgramFixture p;
    p.Open(TToolWindow::Notes);
    p.Open(TToolWindow::ScratchPad);
    p.ActivateMain();
    QTRY_COMPARE(QApplication::activeWindow(), p.window.get());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : p.window.get(),
                    Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), p.Tool(TToolWindow::Notes));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), p.Tool(TToolWindow::ScratchPad));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), p.window.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::activeWindow(), p.Tool(TToolWindow::ScratchPad));
}

QTEST_MAIN(NotesScratchPadTest)
#include "NotesScratchPadTest.moc"
