// The editor's saves and text inputs driven as a careful player drives them: saving through
// links, over a write-protected file and over a file another program changed; text typed,
// pasted and dropped into the deck's fields, the notes and the filters; scratch pad entries of
// cards the catalogue lacks. What is checked is what the user sees and the bytes on disk after
// Save and reopening.
#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardInfo.h"
#include "DeckFileCommands.h"
#include "DrawDeckPage.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "FileDialogs.h"
#include "FilterAndNotesTools.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "NotesWindow.h"
#include "ScratchPadModel.h"
#include "ScratchPadWindow.h"
#include "ToolWindowSet.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallowmere;
namespace fs = std::filesystem;
using test::Find;

namespace {

constexpr const char* kEnglish = "[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=EN\r\n";

// Clicks the button named `button` of the next message box that shows; the box's text is kept.
class NextBox : public QObject {
public:
    explicit NextBox(const char* button) : button_(button) { timer_ = startTimer(10); }
    bool Seen() const { return seen_; }
    QString Text() const { return text_; }

protected:
    void timerEvent(QTimerEvent*) override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                auto* button = box->findChild<QAbstractButton*>(QString::fromLatin1(button_));
                if (!button) {
                    // A standard button has no name: the question boxes are answered by role.
                    button = box->button(QString(button_) == "no" ? QMessageBox::No
                                                                  : QMessageBox::Cancel);
                }
                if (!button)
                    continue;
                killTimer(timer_);
                seen_ = true;
                text_ = box->text();
                button->click();
                return;
            }
    }

private:
    const char* button_;
    int timer_;
    bool seen_ = false;
    QString text_;
};

struct Editor {
    explicit Editor(const std::string& ini = kEnglish) : f(ini) {
        window = std::make_unique<TfmMain>(f.config);
        InstallFiltersNotesAndScratchPad(*window);
        window->resize(900, 650);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window never showed");
    }
    ~Editor() {
        window.reset();
        SetFileDialogHook(nullptr);
    }

    TDeckDocument& Document() const { return window->Document(); }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(*window, name); }
    QPlainTextEdit* Notes() const {
        QToolButton* toggle = window->ToolWindows().Toggle(TToolWindow::Notes);
        if (!toggle->isChecked())
            toggle->click();
        return qobject_cast<TfmNotes*>(window->ToolWindows().Window(TToolWindow::Notes))->Editor();
    }
    QAbstractItemView* Pad() const {
        QToolButton* toggle = window->ToolWindows().Toggle(TToolWindow::ScratchPad);
        if (!toggle->isChecked())
            toggle->click();
        return qobject_cast<TfmScratchPad*>(window->ToolWindows().Window(TToolWindow::ScratchPad))
            ->Grid();
    }
    void Focus(QWidget* input) const {
        QApplication::setActiveWindow(input->window());
        input->setFocus();
    }
    void SaveAs(const std::string& path) const {
        SetFileDialogHook([path](const TFileDialogRequest&) {
            return std::optional<QString>(QString::fromStdString(path));
        });
        window->Actions().Get(TEditorAction::SaveAs)->trigger();
        SetFileDialogHook({});
    }
    void Save() const { window->Actions().Get(TEditorAction::Save)->trigger(); }
    void Open(const std::string& path) const { window->FileCommands().LoadAndShow(path); }

    test::EditorFixture f;
    std::unique_ptr<TfmMain> window;
};

// Pastes `text` into `input` with the keyboard, as a user does.
void Paste(const Editor& e, QWidget* input, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    e.Focus(input);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
}

// Drops `data` on the middle of `target`, the source offering copy and move and proposing move
// (as a file manager does); returns the action the source is told.
Qt::DropAction Drop(QWidget* target, QMimeData& data) {
    // A text area takes drops on its viewport, as a real drag reaches it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    const QPoint at = target->rect().center();
    const Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, possible, &data, Qt::LeftButton, {});
    enter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, possible, &data, Qt::LeftButton, {});
    move.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), possible, &data, Qt::LeftButton, {});
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A file written by someone else: other bytes and a later time, as another copy of the program
// or a sync tool leaves it.
void ChangeBehindTheProgramsBack(const std::string& path, const std::string& bytes) {
    test::WriteBytes(path, bytes);
    struct stat st {};
    ::stat(path.c_str(), &st);
    struct timespec times[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec + 5, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

bool Holds(const std::string& bytes, const std::string& line) {
    return bytes.find("\r\n" + line + "\r\n") != std::string::npos;
}

} // namespace

class SavesAndInputTest : public QObject {
    Q_OBJECT
private slots:
    void savesGoThroughLinksAndRefuseAWriteProtectedFile();
    void aFileChangedOnDiskIsNotOverwrittenWithoutAsking_data();
    void aFileChangedOnDiskIsNotOverwrittenWithoutAsking();
    void textArrivesInTheFieldsAsItWasSent_data();
    void textArrivesInTheFieldsAsItWasSent();
    void longPastesAreCutWithAHintAndLongNotesLinesSplitAtOnce();
    void aDeckDroppedOnAnInputOpensAndIsNeverMoved();
    void scratchPadEntriesOfUnknownCardsAreKept();
    void redoPutsTheCaretAfterTheRedoneText();
};

void SavesAndInputTest::savesGoThroughLinksAndRefuseAWriteProtectedFile() {
    Editor e;
    const fs::path dir = e.f.ProgramDir();
    fs::create_directories(dir / "real");
    e.Field("EDEvent")->setFocus();
    QTest::keyClicks(e.Field("EDEvent"), "Linked");
    e.SaveAs((dir / "real/deck.tmd").string());
    fs::create_symlink("real/deck.tmd", dir / "link.tmd");

    e.Open((dir / "link.tmd").string());
    Paste(e, e.Field("EDEvent"), " cup");
    e.Save();
    QVERIFY(fs::is_symlink(dir / "link.tmd"));
    QVERIFY(Holds(test::ReadBytes((dir / "real/deck.tmd").string()), "EventName=Linked cup"));
    QVERIFY(!e.Document().IsModified());

    // A read-only deck is refused with the reason and the offer of Save as; it stays as it was.
    const std::string real = (dir / "real/deck.tmd").string();
    ::chmod(real.c_str(), 0444);
    const std::string before = test::ReadBytes(real);
    Paste(e, e.Field("EDEvent"), " final");
    NextBox cancel("cancel");
    e.Save();
    QVERIFY(cancel.Seen());
    QVERIFY2(cancel.Text().contains(FromModel(GUIText(602))), qPrintable(cancel.Text()));
    QCOMPARE(test::ReadBytes(real), before);
    QVERIFY(e.Document().IsModified());
    QVERIFY(fs::is_symlink(dir / "link.tmd"));
}

void SavesAndInputTest::aFileChangedOnDiskIsNotOverwrittenWithoutAsking_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("onDisk");   // what the deck file holds afterwards
    QTest::addColumn<QString>("inEditor"); // the event the editor shows afterwards
    QTest::newRow("overwrite") << "overwriteButton"
                               << "EventName=Mine"
                               << "Mine";
    QTest::newRow("save as") << "saveAsButton"
                             << "EventName=Theirs"
                             << "Mine";
    QTest::newRow("reload") << "reloadButton"
                            << "EventName=Theirs"
                            << "Theirs";
    QTest::newRow("cancel") << "cancel"
                            << "EventName=Theirs"
                            << "Mine";
}

void SavesAndInputTest::aFileChangedOnDiskIsNotOverwrittenWithoutAsking() {
    QFETCH(QString, answer);
    QFETCH(QString, onDisk);
    QFETCH(QString, inEditor);
    Editor e;
    const std::string path = e.f.ProgramDir() + "deck.tmd";
    e.SaveAs(path);
    // Another copy of the program saves the same deck with another event.
    std::string theirs = test::ReadBytes(path);
    theirs.replace(theirs.find("EventName="), 10, "EventName=Theirs");
    ChangeBehindTheProgramsBack(path, theirs);

    e.Focus(e.Field("EDEvent"));
    QTest::keyClicks(e.Field("EDEvent"), "Mine");
    const std::string other = e.f.ProgramDir() + "other.tmd";
    SetFileDialogHook([other](const TFileDialogRequest&) {
        return std::optional<QString>(QString::fromStdString(other));
    });
    const QByteArray name = answer.toLatin1();
    NextBox box(name.constData());
    e.Save();
    QVERIFY(box.Seen());
    QVERIFY(box.Text().contains(QString::fromStdString(path)));
    QVERIFY(Holds(test::ReadBytes(path), onDisk.toStdString()));
    QCOMPARE(e.Field("EDEvent")->text(), inEditor);
    if (answer == "saveAsButton")
        QVERIFY(Holds(test::ReadBytes(other), "EventName=Mine"));

    // Once saved or reloaded, the file is this window's own again: the next save asks nothing.
    if (answer == "overwriteButton" || answer == "reloadButton") {
        e.Focus(e.Field("EDEvent"));
        QTest::keyClicks(e.Field("EDEvent"), "!");
        test::MessageBoxWatcher boxes;
        e.Save();
        QCOMPARE(boxes.Boxes().size(), 0);
        QVERIFY(Holds(test::ReadBytes(path), "EventName=" + inEditor.toStdString() + "!"));
    }
}

void SavesAndInputTest::textArrivesInTheFieldsAsItWasSent_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QByteArray>("saved"); // Windows-1252, as the file holds it
    const QString decomposed = QStringLiteral("Jose\u0301 Lo\u0301pez");
    for (const char* way : {"typed", "pasted", "dropped"}) {
        QTest::newRow(qPrintable(QString(way) + ", decomposed accents"))
            << way << decomposed << QByteArray("Jos\xE9 L\xF3pez");
        QTest::newRow(qPrintable(QString(way) + ", no accent"))
            << way << QStringLiteral("Jose Lopez") << QByteArray("Jose Lopez");
    }
    for (const char* way : {"pasted", "dropped"})
        QTest::newRow(qPrintable(QString(way) + ", several lines"))
            << way << QStringLiteral("line one\nline two\r\nline three")
            << QByteArray("line one line two line three");
    QTest::newRow("pasted, a character no file holds")
        << "pasted" << QStringLiteral("Gandalf \u2192 Mithrandir")
        << QByteArray("Gandalf  Mithrandir");
}

void SavesAndInputTest::textArrivesInTheFieldsAsItWasSent() {
    QFETCH(QString, way);
    QFETCH(QString, sent);
    QFETCH(QByteArray, saved);
    Editor e;
    QLineEdit* event = e.Field("EDEvent");
    QPlainTextEdit* notes = e.Notes();
    for (QWidget* input : {static_cast<QWidget*>(event), static_cast<QWidget*>(notes)}) {
        e.Focus(input);
        if (way == "typed") {
            // Key by key, a combining accent as its own key event, as an input method sends it.
            for (const QChar c : sent)
                QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(c), {});
        } else if (way == "pasted") {
            Paste(e, input, sent);
        } else {
            QMimeData data;
            data.setText(sent);
            QCOMPARE(Drop(input, data) == Qt::IgnoreAction, false);
        }
    }
    QApplication::processEvents(); // the notes tidy what came in once the change is over
    const std::string path = e.f.ProgramDir() + "typed.tmd";
    e.SaveAs(path);
    const std::string bytes = test::ReadBytes(path);
    QVERIFY2(Holds(bytes, "EventName=" + saved.toStdString()), bytes.c_str());
    // The notes keep their lines.
    const std::string firstNote = saved.toStdString().substr(
        0, sent.contains('\n') ? std::string("line one").size() : std::string::npos);
    QVERIFY2(Holds(bytes, "Line0=" + firstNote), bytes.c_str());

    Editor again;
    again.Open(path);
    QCOMPARE(again.Document().Deck().EventName, saved.toStdString());
    QCOMPARE(again.Field("EDEvent")->text(), FromModel(saved.toStdString()));
}

void SavesAndInputTest::longPastesAreCutWithAHintAndLongNotesLinesSplitAtOnce() {
    Editor e;
    constexpr int kMax = 2047;
    // A field, and a value of the options' defaults: the same limit, said in the same words.
    QLineEdit* event = e.Field("EDEvent");
    Paste(e, event, QString(2100, QLatin1Char('a')));
    QCOMPARE(event->text().size(), kMax);
    QCOMPARE(QToolTip::text(), FromModel(GUIText(kTextValueTooLong)));
    // The text after the caret stays; what is cut is the end of the paste.
    event->setText(QStringLiteral("[]"));
    event->setCursorPosition(1);
    Paste(e, event, QString(2100, QLatin1Char('b')));
    QCOMPARE(event->text(), "[" + QString(kMax - 2, QLatin1Char('b')) + "]");

    // A notes line past the limit continues on the next line where the file would break it.
    QToolTip::hideText();
    const QString words = QString(QStringLiteral("word ")).repeated(420); // 2,100 characters
    Paste(e, e.Notes(), words);
    QTRY_COMPARE(e.Notes()->document()->blockCount(), 2);
    const QString first = e.Notes()->document()->firstBlock().text();
    QVERIFY(first.size() <= kMax);
    QCOMPARE(first + e.Notes()->document()->lastBlock().text(), words);

    const std::string path = e.f.ProgramDir() + "long.tmd";
    e.SaveAs(path);
    Editor again;
    again.Open(path);
    QCOMPARE(again.Document().Deck().Notes, e.Document().Deck().Notes);
    QCOMPARE(again.Notes()->toPlainText(), e.Notes()->toPlainText());
    QCOMPARE(again.Document().Deck().EventName, e.Document().Deck().EventName);
}

void SavesAndInputTest::aDeckDroppedOnAnInputOpensAndIsNeverMoved() {
    Editor e;
    const QString sample = QString::fromStdString(test::BinPath("decks/fellowship-sample.tmd"));
    const std::string bytes = test::ReadBytes(sample.toStdString());
    QWidget* inputs[] = {
        e.Field("EDEvent"),
        e.Notes(),
        e.window->DrawDeckPage(TDeckSide::FreePeoples).TitleFilter(),
    };
    for (QWidget* input : inputs) {
        e.window->FileCommands().New();
        QLineEdit* event = e.Field("EDEvent");
        e.Focus(event);
        QTest::keyClicks(event, "Unsaved");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(sample)});
        NextBox no("no"); // the save question comes first
        QCOMPARE(Drop(input, data), Qt::CopyAction);
        QTRY_VERIFY(no.Seen());
        QTRY_COMPARE(e.Document().Deck().DeckTitle, std::string("Fellowship sample"));
        // Nothing of the address was typed anywhere.
        QVERIFY(!event->text().contains("fellowship"));
        QVERIFY(!e.Notes()->toPlainText().contains("fellowship"));
        QCOMPARE(e.window->DrawDeckPage(TDeckSide::FreePeoples).TitleFilter()->text(), QString());
        QCOMPARE(test::ReadBytes(sample.toStdString()), bytes);
    }
}

void SavesAndInputTest::scratchPadEntriesOfUnknownCardsAreKept() {
    Editor e;
    // A deck made with the whole card pool: two of its scratch pad cards are not in the sample.
    std::string deck = test::ReadBytes(test::BinPath("decks/fellowship-sample.tmd"));
    deck = deck.substr(0, deck.find("[ScratchPad]")) +
           "[ScratchPad]\r\nCount=3\r\nCardID0=21U5\r\nCardID1=1R13\r\nCardID2=V1R12\r\n";
    const std::string path = e.f.ProgramDir() + "pool.tmd";
    test::WriteBytes(path, deck);
    e.Open(path);

    QAbstractItemView* pad = e.Pad();
    QAbstractItemModel* model = pad->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(0, 0).data(kCardRole).value<TCardInfoItem*>(), e.f.Card("1R13"));
    const QString unknown = FromModel(GUIText(kTextUnknownScratchPadCard));
    QCOMPARE(model->index(1, kSourceTitle).data().toString(), unknown);
    QCOMPARE(model->index(1, kSourceNumber).data().toString(), QString("21U5"));
    QCOMPARE(model->index(2, kSourceTitle).data(Qt::AccessibleTextRole).toString(),
             unknown + " V1R12");
    QCOMPARE(model->index(2, kSourceTitle).data(Qt::ToolTipRole).toString(),
             FromModel(GUIText(kTextUnknownScratchPadHint)));
    // Nothing to click on them: no delete button.
    QVERIFY(!model->index(1, kScratchPadDelete).data(kScratchPadLineRole).toBool());

    e.Focus(e.Field("EDEvent"));
    QTest::keyClicks(e.Field("EDEvent"), "Kept");
    e.Save();
    const std::string saved = test::ReadBytes(path);
    QVERIFY2(Holds(saved, "Count=3") && Holds(saved, "CardID0=1R13") &&
                 Holds(saved, "CardID1=21U5") && Holds(saved, "CardID2=V1R12"),
             saved.c_str());
    Editor again;
    again.Open(path);
    QCOMPARE(again.Document().Deck().UnknownScratchPadIDs,
             (std::vector<std::string>{"21U5", "V1R12"}));
}

void SavesAndInputTest::redoPutsTheCaretAfterTheRedoneText() {
    Editor e;
    QLineEdit* event = e.Field("EDEvent");
    e.Focus(event);
    event->selectAll();
    QTest::keyClicks(event, "World Cup");
    QTest::keyClick(event, Qt::Key_Tab); // one step
    e.Focus(event);
    QTest::keyClick(event, Qt::Key_End);
    QTest::keyClicks(event, " 2026");
    QTest::keyClick(event, Qt::Key_Home);
    QTest::keyClick(event, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(event->text(), QString("World Cup"));
    QCOMPARE(event->cursorPosition(), 9); // where the undone typing began
    QTest::keyClick(event, Qt::Key_Home);
    QTest::keyClick(event, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(event->text(), QString("World Cup 2026"));
    QCOMPARE(event->cursorPosition(), 14);

    // The notes do the same.
    QPlainTextEdit* notes = e.Notes();
    e.Focus(notes);
    QTest::keyClicks(notes, "first");
    e.Focus(event); // one step
    e.Focus(notes);
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, " second");
    notes->moveCursor(QTextCursor::Start);
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(notes->toPlainText(), QString("first"));
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(notes->toPlainText(), QString("first second"));
    QCOMPARE(notes->textCursor().position(), 12);
}

QTEST_MAIN(SavesAndInputTest)
#include "SavesAndInputTest.moc"
