// Recovery copies on the real editor window: the copy written after the delay and not before,
// removed whenever the deck becomes clean and at a clean close; copies left behind offered at
// start, restored to their own file, discarded or kept for later; two instances each with their
// own copy; damaged copies set aside; a failed write noted in the status bar. The last test kills
// a real instance (tests/ui/recovery/RecoveryChild.cpp) and restores what it left.
#include "AppLanguages.h"
#include "CardInfoList.h"
#include "DeckFileCommands.h"
#include "EditorActions.h"
#include "EditorFixture.h"
#include "EditorStatusBar.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "RecoveryCopy.h"
#include "RecoveryPrompt.h"
#include "RecoveryStore.h"
#include "RecoveryTexts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace tallowmere;
namespace fs = std::filesystem;

namespace {

constexpr const char* kEnglish = "[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=EN\r\n";

// The program folder with the sample catalogue, and a user data folder of the test's own.
struct Recovery {
    explicit Recovery(const std::string& ini = "") : f(ini) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.Path().string()));
    }
    std::string Folder() const { return data.Path().string() + "/tallowmere/recovery/"; }
    std::string OwnCopy() const {
        return Folder() + std::to_string(QCoreApplication::applicationPid()) + ".tmd";
    }

    // A deck file of the test's own, from the sample deck.
    std::string SampleDeck(const std::string& name) const {
        const std::string path = data.File(name);
        fs::copy_file(test::BinPath("decks/fellowship-sample.tmd"), path,
                      fs::copy_options::overwrite_existing);
        return path;
    }

    test::TempDir data;
    test::EditorFixture f;
};

// The names of the copies (*.tmd) in a folder, sorted; none when there is no folder.
std::vector<std::string> Copies(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".tmd")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process id that names no running process, below `below` (default: the highest there is).
long long EndedPid(long long below = 0) {
    if (below == 0) {
        below = 32768;
        std::ifstream("/proc/sys/kernel/pid_max") >> below;
    }
    for (long long pid = below - 1; pid > 300; --pid)
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            return pid;
    qFatal("no free process id");
}

// A copy as an ended instance leaves it: the copy, and its lock file that no one holds.
std::string LeaveCopy(const std::string& folder, long long pid, const TDeckList& deck,
                      const std::string& deckPath, const QDateTime& time) {
    fs::create_directories(folder);
    const std::string path = folder + std::to_string(pid) + ".tmd";
    test::WriteBytes(path, RecoveryCopyBytes(deck, {deckPath, time, pid}));
    test::WriteBytes(folder + std::to_string(pid) + ".lock", std::to_string(pid) + "\n");
    return path;
}

TDeckList SampleWithTitle(const TCardInfoList& catalogue, const std::string& title) {
    TDeckList deck;
    deck.LoadFromFile(test::BinPath("decks/fellowship-sample.tmd"), catalogue);
    deck.DeckTitle = title;
    return deck;
}

std::string TitleIn(const std::string& deckFile, const TCardInfoList& catalogue) {
    TDeckList deck;
    deck.LoadFromFile(deckFile, catalogue);
    return deck.DeckTitle;
}

// Answers the message boxes that open while it lives, as a user would: each recovery question
// or save-changes question takes the next answer (a button's object name, or "Yes", "No",
// "Cancel"); an error box is acknowledged. Records what every box said.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QStringList answers = {})
        : answers_(std::move(answers)), timer_(startTimer(10)) {}
    ~BoxAnswerer() override { killTimer(timer_); }

    struct Box {
        bool recoveryQuestion;
        QMessageBox::Icon icon;
        QString text;
        QStringList buttons;
        QString defaultButton;
    };
    QList<Box> boxes;
    QList<Box> Questions() const {
        QList<Box> questions;
        for (const Box& box : boxes)
            if (box.recoveryQuestion)
                questions.append(box);
        return questions;
    }
    int AnswersLeft() const { return static_cast<int>(answers_.size()); }

protected:
    void timerEvent(QTimerEvent*) override {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        Box seen{box->objectName() == QLatin1String("fmRecoveryQuestion"),
                 box->icon(),
                 box->text(),
                 {},
                 {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text());
        seen.buttons.sort(); // the platform's button box decides their order on screen
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        boxes.append(seen);
        if (box->icon() == QMessageBox::Critical || box->icon() == QMessageBox::Warning) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (answers_.isEmpty()) {
            QTest::qFail("a question no answer was planned for", __FILE__, __LINE__);
            box->reject();
            return;
        }
        const QString answer = answers_.takeFirst();
        const QMessageBox::StandardButton standard =
            answer == QLatin1String("Yes")  ? QMessageBox::Yes
            : answer == QLatin1String("No") ? QMessageBox::No
                                            : QMessageBox::Cancel;
        if (auto* named = box->findChild<QPushButton*>(answer))
            named->click();
        else if (QAbstractButton* button = box->button(standard))
            button->click();
        else
            box->reject();
    }

private:
    QStringList answers_;
    int timer_;
};

class Window {
public:
    explicit Window(Recovery& r) : window(r.f.config), copy(nullptr) {
        window.resize(800, 600);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not shown");
        copy = &InstallRecoveryCopy(window);
    }

    // Types into a general information field as a user does.
    void Type(const char* field, const QString& text) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(field));
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    QString Shown(const char* field) const {
        return window.findChild<QLineEdit*>(QString::fromLatin1(field))->text();
    }
    void Trigger(TEditorAction action) { window.Actions().Get(action)->trigger(); }

    TfmMain window;
    TRecoveryCopy* copy;
};

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void editWritesTheCopyAfterTheDelayAndNotBefore();
    void copyGoesWhenTheDeckBecomesClean_data();
    void copyGoesWhenTheDeckBecomesClean();
    void windowEndingWithoutACloseKeepsTheCopy();
    void copyLeftBehindIsRestoredToItsOwnFile();
    void deckNamedAtStartNeverGoesOverRestoredWork_data();
    void deckNamedAtStartNeverGoesOverRestoredWork();
    void fileSavedAfterTheCopyIsNeverWrittenOver();
    void discardAndLater_data();
    void discardAndLater();
    void twoInstancesKeepTheirOwnCopies();
    void damagedCopyIsSetAside_data();
    void damagedCopyIsSetAside();
    void failedWriteIsANoteInTheStatusBar();
    void copyOfAKilledInstanceIsOfferedOnceItIsGone();
};

void RecoveryTest::initTestCase() {
    // The program's own name: the user data folder is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("Tallowmere"));
}

void RecoveryTest::cleanup() {
    SetFileDialogHook(nullptr);
}

void RecoveryTest::editWritesTheCopyAfterTheDelayAndNotBefore() {
    Recovery r;
    Window w(r);
    QCOMPARE(w.copy->Folder(), r.Folder());
    QCOMPARE(RecoveryFolder(), r.Folder());

    QElapsedTimer sinceEdit;
    sinceEdit.start();
    w.Type("EDDeckTitle", QStringLiteral("Mordor"));
    QTest::qWait(TRecoveryCopy::kDelayMs - 500);
    // A busy machine may wake the test late: only a copy seen before the delay is a fault.
    const qint64 waited = sinceEdit.elapsed();
    if (waited < TRecoveryCopy::kDelayMs)
        QVERIFY2(Copies(r.Folder()).empty(), qPrintable(QString::number(waited)));
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(r.OwnCopy()), 2000);
    QCOMPARE(Copies(r.Folder()).size(), std::size_t{1});

    // The copy is the deck file as Save writes it, under the lines that say how to restore it.
    const std::string bytes = test::ReadBytes(r.OwnCopy());
    QVERIFY(bytes.ends_with(w.window.Document().Deck().SaveToBytes()));
    const auto info = ReadRecoveryInfo(bytes);
    QVERIFY(info.has_value());
    QCOMPARE(info->Pid, QCoreApplication::applicationPid());
    QCOMPARE(info->DeckPath, std::string()); // a new deck
    QVERIFY(qAbs(info->Time.secsTo(QDateTime::currentDateTimeUtc())) < 10);
    QCOMPARE(TitleIn(r.OwnCopy(), r.f.Catalogue()), std::string("Mordor"));

    // Typing on in the same field merges into the same undo step: the copy follows all the same.
    w.Type("EDDeckTitle", QStringLiteral(" Deck"));
    QTRY_COMPARE_WITH_TIMEOUT(TitleIn(r.OwnCopy(), r.f.Catalogue()), std::string("Mordor Deck"),
                              TRecoveryCopy::kDelayMs + 1000);
    QCOMPARE(Copies(r.Folder()).size(), std::size_t{1});
}

void RecoveryTest::copyGoesWhenTheDeckBecomesClean_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<bool>("removed");
    QTest::newRow("saved") << "save" << true << true;
    QTest::newRow("undone back to the saved state") << "undo" << true << true;
    QTest::newRow("new deck, changes abandoned") << "new" << true << true;
    QTest::newRow("other deck opened, changes abandoned") << "open" << true << true;
    QTest::newRow("window closed, changes abandoned") << "close" << false << true;
    QTest::newRow("close cancelled") << "cancel close" << false << false;
}

void RecoveryTest::copyGoesWhenTheDeckBecomesClean() {
    QFETCH(QString, way);
    QFETCH(bool, clean);
    QFETCH(bool, removed);
    Recovery r;
    Window w(r);
    const std::string saved = r.data.File("saved.tmd");
    w.Type("EDDeckTitle", QStringLiteral("Isengard"));
    w.copy->WriteNow();
    QTRY_VERIFY(fs::exists(r.OwnCopy()));

    BoxAnswerer answers(way == QLatin1String("cancel close") ? QStringList{"Cancel"}
                                                             : QStringList{"No"});
    if (way == QLatin1String("save")) {
        SetFileDialogHook([saved](const TFileDialogRequest&) {
            return std::optional<QString>(FromNativePath(saved));
        });
        w.Trigger(TEditorAction::SaveAs);
    } else if (way == QLatin1String("undo")) {
        w.window.Actions().Undo()->trigger();
    } else if (way == QLatin1String("new")) {
        w.Trigger(TEditorAction::New);
    } else if (way == QLatin1String("open")) {
        w.window.FileCommands().OpenFile(r.SampleDeck("other.tmd"));
    } else {
        w.window.close();
    }
    QCOMPARE(w.window.Document().IsModified(), !clean);
    if (removed) {
        QTRY_VERIFY(Copies(r.Folder()).empty());
    } else {
        QTest::qWait(200);
        QCOMPARE(Copies(r.Folder()).size(), std::size_t{1});
    }
    if (way == QLatin1String("close")) {
        QVERIFY(FilesIn(r.Folder()).empty()); // the lock file went too
        return;
    }
    if (way == QLatin1String("cancel close"))
        return;

    // The next edit writes again, naming the deck's file when it has one.
    w.Type("EDPlayerName", QStringLiteral("Saruman"));
    w.copy->WriteNow();
    QTRY_VERIFY(fs::exists(r.OwnCopy()));
    const auto info = ReadRecoveryInfo(test::ReadBytes(r.OwnCopy()));
    QVERIFY(info.has_value());
    QCOMPARE(info->DeckPath, w.window.Document().FileName());
    if (way == QLatin1String("save"))
        QCOMPARE(info->DeckPath, saved);
}

void RecoveryTest::windowEndingWithoutACloseKeepsTheCopy() {
    // Destroying the window clears its undo stack, which must not read as a clean deck.
    Recovery r;
    {
        Window w(r);
        w.Type("EDDeckTitle", QStringLiteral("Gondor"));
        w.copy->WriteNow();
        QTRY_VERIFY(fs::exists(r.OwnCopy()));
    }
    QTest::qWait(100);
    QVERIFY(fs::exists(r.OwnCopy()));
    QCOMPARE(TitleIn(r.OwnCopy(), r.f.Catalogue()), std::string("Gondor"));
    QCOMPARE(TakeOrphanCopies(r.Folder()).size(), std::size_t{1}); // and its lock is free
}

void RecoveryTest::copyLeftBehindIsRestoredToItsOwnFile() {
    Recovery r;
    const std::string deckFile = r.SampleDeck("my deck%.tmd");
    const long long pid = EndedPid();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::string left =
        LeaveCopy(r.Folder(), pid, SampleWithTitle(r.f.Catalogue(), "Recovered"), deckFile, now);
    const long long olderPid = EndedPid(pid);
    const std::string older = LeaveCopy(
        r.Folder(), olderPid, SampleWithTitle(r.f.Catalogue(), "Older"), "", now.addSecs(-3600));
    Window w(r);

    BoxAnswerer answers({"BBRecoveryRestore"});
    OfferRecoveryCopies(w.window);
    QCOMPARE(answers.AnswersLeft(), 0);
    const auto questions = answers.Questions();
    QCOMPARE(questions.size(), 1); // after a restore, the older copy waits for the next start
    QCOMPARE(questions[0].buttons, (QStringList{"Abandonner", "Plus tard", "Restaurer"}));
    QCOMPARE(questions[0].defaultButton, QStringLiteral("Restaurer"));
    QVERIFY2(questions[0].text.contains(FromNativePath(deckFile)), qPrintable(questions[0].text));
    QVERIFY(questions[0].text.contains(QString::number(now.toLocalTime().date().year())));

    // The deck is back with its own file name, modified, and shown.
    TDeckDocument& document = w.window.Document();
    QCOMPARE(document.Deck().DeckTitle, std::string("Recovered"));
    QCOMPARE(document.FileName(), deckFile);
    QVERIFY(document.IsModified());
    QCOMPARE(w.Shown("EDDeckTitle"), QStringLiteral("Recovered"));
    QCOMPARE(w.window.StatusBar().FileText(), FromNativePath(deckFile));
    QVERIFY(!w.window.StatusBar().ModifiedText().isEmpty());

    // The left copy becomes this instance's own; the older one is still there for later.
    QTRY_VERIFY(!fs::exists(left));
    QTRY_VERIFY(fs::exists(r.OwnCopy()));
    QCOMPARE(ReadRecoveryInfo(test::ReadBytes(r.OwnCopy()))->DeckPath, deckFile);
    QCOMPARE(TakeOrphanCopies(r.Folder()).size(), std::size_t{1});

    // Save writes the deck's own file, and the copy goes.
    w.Trigger(TEditorAction::Save);
    QVERIFY(!document.IsModified());
    QCOMPARE(TitleIn(deckFile, r.f.Catalogue()), std::string("Recovered"));
    QTRY_VERIFY(!fs::exists(r.OwnCopy()));
    QCOMPARE(Copies(r.Folder()), std::vector<std::string>{std::to_string(olderPid) + ".tmd"});
    QVERIFY(fs::exists(older));
}

// A double click on a deck after a crash starts the editor with that deck: the copy is offered
// first, and once restored the named deck is not opened over it (which would ask to save and
// could throw the restored work away with its copy). Put off, the named deck opens.
void RecoveryTest::deckNamedAtStartNeverGoesOverRestoredWork_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("otherDeck"); // the deck named is not the copy's
    QTest::newRow("restore, same deck") << "BBRecoveryRestore" << false;
    QTest::newRow("restore, other deck") << "BBRecoveryRestore" << true;
    QTest::newRow("later") << "BBRecoveryLater" << false;
}

void RecoveryTest::deckNamedAtStartNeverGoesOverRestoredWork() {
    QFETCH(QString, answer);
    QFETCH(bool, otherDeck);
    Recovery r;
    const std::string deckFile = r.SampleDeck("build.tmd");
    const std::string named = otherDeck ? r.SampleDeck("other.tmd") : deckFile;
    const std::string left =
        LeaveCopy(r.Folder(), EndedPid(), SampleWithTitle(r.f.Catalogue(), "Recovered"), deckFile,
                  QDateTime::currentDateTimeUtc().addSecs(1));
    Window w(r);

    BoxAnswerer answers({answer}); // any other question fails the test
    OpenAtStart(w.window, named);
    QCOMPARE(answers.AnswersLeft(), 0);
    QCOMPARE(answers.boxes.size(), 1);
    TDeckDocument& document = w.window.Document();
    if (answer == QLatin1String("BBRecoveryRestore")) {
        QCOMPARE(document.Deck().DeckTitle, std::string("Recovered"));
        QCOMPARE(document.FileName(), deckFile);
        QVERIFY(document.IsModified());
        QTRY_VERIFY(fs::exists(r.OwnCopy()));
    } else {
        QCOMPARE(document.FileName(), named);
        QVERIFY(!document.IsModified());
        QVERIFY(fs::exists(left));
    }
}

// The deck's file was saved (by another instance, another program) after the copy was made:
// the question says so, and the restored work becomes a new deck without a file name, so that
// no Save writes the older work over the newer file.
void RecoveryTest::fileSavedAfterTheCopyIsNeverWrittenOver() {
    Recovery r(kEnglish);
    const std::string deckFile = r.SampleDeck("build.tmd");
    const std::string saved = test::ReadBytes(deckFile);
    const QDateTime copyTime = QDateTime::currentDateTimeUtc().addSecs(-3600);
    LeaveCopy(r.Folder(), EndedPid(), SampleWithTitle(r.f.Catalogue(), "Older work"), deckFile,
              copyTime);
    Window w(r);

    BoxAnswerer answers({"BBRecoveryRestore"});
    OpenAtStart(w.window, "");
    const auto questions = answers.Questions();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions[0].text.contains(QLatin1String("was saved after this copy")),
             qPrintable(questions[0].text));
    TDeckDocument& document = w.window.Document();
    QCOMPARE(document.Deck().DeckTitle, std::string("Older work"));
    QCOMPARE(document.FileName(), std::string());
    QVERIFY(document.IsModified());
    QTRY_VERIFY(fs::exists(r.OwnCopy()));
    QCOMPARE(ReadRecoveryInfo(test::ReadBytes(r.OwnCopy()))->DeckPath, std::string());
    QCOMPARE(test::ReadBytes(deckFile), saved);
}

void RecoveryTest::discardAndLater_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("French") << "" << QStringList{"Abandonner", "Plus tard", "Restaurer"};
    QTest::newRow("English") << kEnglish << QStringList{"Discard", "Later", "Restore"};
}

void RecoveryTest::discardAndLater() {
    QFETCH(QString, ini);
    QFETCH(QStringList, buttons);
    Recovery r(ini.toStdString());
    const long long pid = EndedPid();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::string newer =
        LeaveCopy(r.Folder(), EndedPid(pid), SampleWithTitle(r.f.Catalogue(), "Newer"),
                  r.data.File("newer.tmd"), now);
    const std::string older = LeaveCopy(r.Folder(), pid, SampleWithTitle(r.f.Catalogue(), "Older"),
                                        r.data.File("older.tmd"), now.addSecs(-60));
    Window w(r);
    {
        BoxAnswerer answers({"BBRecoveryLater", "BBRecoveryDiscard"});
        OfferRecoveryCopies(w.window);
        const auto questions = answers.Questions();
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions[0].buttons, buttons);
        QVERIFY(questions[0].text.contains(QStringLiteral("newer.tmd"))); // newest first
        QVERIFY(questions[1].text.contains(QStringLiteral("older.tmd")));
    }
    QVERIFY(fs::exists(newer));
    QVERIFY(!fs::exists(older));
    QVERIFY(!fs::exists(r.Folder() + std::to_string(pid) + ".lock"));
    QVERIFY(!w.window.Document().IsModified()); // the editor's deck is untouched
    QCOMPARE(w.window.Document().Deck().DeckTitle, r.f.config.DeckTitle);

    // Later: offered again at the next start.
    BoxAnswerer answers({"BBRecoveryLater"});
    OfferRecoveryCopies(w.window);
    QCOMPARE(answers.Questions().size(), 1);
    QVERIFY(answers.Questions()[0].text.contains(QStringLiteral("newer.tmd")));
    QVERIFY(fs::exists(newer));
}

void RecoveryTest::twoInstancesKeepTheirOwnCopies() {
    Recovery r;
    Window first(r);
    Window second(r);
    first.Type("EDDeckTitle", QStringLiteral("First"));
    second.Type("EDDeckTitle", QStringLiteral("Second"));
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    const std::string firstCopy = r.Folder() + pid + ".tmd";
    const std::string secondCopy = r.Folder() + pid + "-2.tmd";
    first.copy->WriteNow();
    QTRY_VERIFY(fs::exists(firstCopy));
    second.copy->WriteNow();
    QTRY_VERIFY(fs::exists(secondCopy));
    QCOMPARE(TitleIn(firstCopy, r.f.Catalogue()), std::string("First"));
    QCOMPARE(TitleIn(secondCopy, r.f.Catalogue()), std::string("Second"));
    // Neither is taken for a copy left behind while its instance runs.
    QVERIFY(TakeOrphanCopies(r.Folder()).empty());

    first.window.Actions().Undo()->trigger();
    QTRY_VERIFY(!fs::exists(firstCopy));
    QTest::qWait(100);
    QVERIFY(fs::exists(secondCopy));
    QCOMPARE(TitleIn(secondCopy, r.f.Catalogue()), std::string("Second"));
}

void RecoveryTest::damagedCopyIsSetAside_data() {
    QTest::addColumn<bool>("isCopy");
    QTest::newRow("card the catalogue lacks") << true;
    QTest::newRow("no recovery copy") << false;
}

void RecoveryTest::damagedCopyIsSetAside() {
    QFETCH(bool, isCopy);
    Recovery r;
    std::string bytes = "\x89PNG\r\n\x1a\n garbage";
    std::string reason = GUIText(kTextRecoveryNotACopy);
    if (isCopy) {
        // Written by an instance whose catalogue had a card this one lacks.
        bytes = RecoveryCopyBytes(SampleWithTitle(r.f.Catalogue(), "Lost"),
                                  {"", QDateTime::currentDateTimeUtc(), 1});
        bytes.replace(bytes.find("CardID0=1R364"), 13, "CardID0=99X999");
        try {
            TDeckList deck;
            deck.LoadFromBytes(bytes, r.f.Catalogue());
            QFAIL("the copy loads");
        } catch (const std::exception& e) {
            reason = e.what(); // the reader's own message
        }
    }
    const std::string name = std::to_string(EndedPid());
    fs::create_directories(r.Folder());
    test::WriteBytes(r.Folder() + name + ".tmd", bytes);
    Window w(r);

    BoxAnswerer answers;
    OfferRecoveryCopies(w.window);
    QVERIFY(answers.Questions().empty());
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].icon, QMessageBox::Critical);
    const std::string aside = r.Folder() + "damaged/" + name + ".tmd";
    QCOMPARE(answers.boxes[0].text,
             FromModel(GUIText(144) + reason + "\n" + GUIText(kTextRecoverySetAside) + aside));
    // Nothing is lost; nothing is offered again.
    QCOMPARE(test::ReadBytes(aside), bytes);
    QVERIFY(Copies(r.Folder()).empty());
    QVERIFY(!w.window.Document().IsModified());
    OfferRecoveryCopies(w.window);
    QCOMPARE(answers.boxes.size(), 1);
}

void RecoveryTest::failedWriteIsANoteInTheStatusBar() {
    Recovery r;
    // A file where the folder should be: not even root can write the copy.
    fs::create_directories(fs::path(r.Folder()).parent_path().parent_path());
    test::WriteBytes(fs::path(r.Folder()).parent_path().string(), "in the way");
    Window w(r);
    BoxAnswerer answers;
    w.Type("EDDeckTitle", QStringLiteral("Rohan"));
    w.copy->WriteNow();
    const QString note = FromModel(GUIText(kTextRecoveryNotWritten));
    QTRY_VERIFY(w.window.StatusBar().NoteText().startsWith(note));
    QVERIFY(w.window.StatusBar().NoteText().size() > note.size()); // with the reason
    // The note stands beside the Modified mark, and a screen reader reads it.
    QVERIFY(!w.window.StatusBar().ModifiedText().isEmpty());
    auto* noteLabel = w.window.StatusBar().findChild<QLabel*>("STBMainNote");
    QVERIFY(noteLabel && noteLabel->isVisibleTo(&w.window));
    QCOMPARE(QAccessible::queryAccessibleInterface(noteLabel)->text(QAccessible::Name),
             w.window.StatusBar().NoteText());
    QVERIFY(answers.boxes.empty());
    QCOMPARE(w.window.Document().Deck().DeckTitle, std::string("Rohan"));
}

void RecoveryTest::copyOfAKilledInstanceIsOfferedOnceItIsGone() {
    Recovery r;
    const std::string deckFile = r.SampleDeck("killed.tmd");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), FromNativePath(r.data.Path().string()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(TALLOWMERE_RECOVERY_CHILD),
                {FromNativePath(r.f.ProgramDir()), FromNativePath(deckFile),
                 QStringLiteral("Killed mid-edit")});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() != QProcess::Running, 30000);
    const QString written = QString::fromUtf8(child.readLine()).trimmed();
    QCOMPARE(written, FromNativePath(r.Folder() + std::to_string(child.processId()) + ".tmd"));

    // While the instance runs, its copy is its own: nothing is offered.
    Window w(r);
    {
        BoxAnswerer answers;
        OfferRecoveryCopies(w.window);
        QVERIFY(answers.boxes.empty());
    }
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    BoxAnswerer answers({"BBRecoveryRestore"});
    OfferRecoveryCopies(w.window);
    QCOMPARE(answers.Questions().size(), 1);
    QVERIFY(answers.Questions()[0].text.contains(FromNativePath(deckFile)));
    QCOMPARE(w.window.Document().Deck().DeckTitle, std::string("Killed mid-edit"));
    QCOMPARE(w.window.Document().FileName(), deckFile);
    w.Trigger(TEditorAction::Save);
    QCOMPARE(TitleIn(deckFile, r.f.Catalogue()), std::string("Killed mid-edit"));
    QTRY_VERIFY(Copies(r.Folder()).empty());
}

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
