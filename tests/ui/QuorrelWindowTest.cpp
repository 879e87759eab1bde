// Quorrel's window driven headless: the tree, the check marks, and the report it writes.
#include "QuorrelWindow.h"

#include "ReportFixtures.h"
#include "StateTreeView.h"
#include "TestSupport.h"
#include "Tool.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <sstream>

using namespace tallowmere;
using quorrel::TFileNodeData;
using quorrel::TfmMain;

namespace {

// A program folder holding the fixture catalogue, and a window started from it.
struct Fixture {
    test::TempDir programDir;
    // Ends with '/', so callers append file names directly, as in BuildReport and the tool run.
    std::string ProgramDir() const { return programDir.Path().string() + "/"; }
    std::unique_ptr<TfmMain> window;
    // Counts calls to the stubbed report-file dialog; reportAnswer is what each call returns, and
    // an empty optional acts as a cancelled dialog.
    int reportDialogRuns = 0;
    std::optional<QString> reportAnswer;

    // Passing false leaves the program folder empty, so a test can write its own CardList.dat
    // before calling Open.
    explicit Fixture(bool withCatalogue = true) {
        if (withCatalogue) {
            test::WriteReportCatalogue(ProgramDir());
        }
    }
    TfmMain& Open() {
        // Both dialog hooks are replaced before show, so no real file dialog ever opens; the
        // lambda's captured this stays valid because the fixture owns the window.
        window = std::make_unique<TfmMain>(ProgramDir());
        window->chooseReportFile = [this](const QString&) {
            ++reportDialogRuns;
            return reportAnswer;
        };
        window->show();
        return *window;
    }
    // Chooses the fixture deck folder through the folder button.
    void ChooseDeckFolder() {
        // Swapping in this hook makes the folder button load the fixture deck folder without any
        // dialog.
        window->chooseFolder = [](const QString&) {
            return std::optional<QString>(QString::fromStdString(test::ReportDeckFolder()));
        };
        QTest::mouseClick(Child<QToolButton>("SBChooseDir"), Qt::LeftButton);
        // Expanding every node gives each node a visible row, which ClickState and the keyboard
        // tests need for picture rectangles and row order.
        View()->expandAll();
    }
    template <typename T> T* Child(const char* name) const {
        // A missing control ends the whole run through qFatal instead of returning null into a
        // test.
        auto* child = window->findChild<T*>(name);
        if (!child) {
            qFatal("no control %s", name);
        }
        return child;
    }
    TStateTreeView* View() const { return Child<TStateTreeView>("TVMain"); }
    QStandardItemModel* Model() const { return qobject_cast<QStandardItemModel*>(View()->model()); }
    // The model has a single top row: the base folder.
    QStandardItem* Root() const { return Model()->item(0); }
    // A node by its captions below the root, e.g. {"Round 2", "b-deck.TMD"}.
    QStandardItem* Node(std::initializer_list<const char*> captions) const {
        // The walk goes down one caption per level. When siblings share a caption, the last one
        // wins, because the inner loop never breaks. Once a caption is missing, node stays null
        // for the remaining levels, and qFatal then names only the first caption.
        QStandardItem* node = Root();
        for (const char* caption : captions) {
            QStandardItem* next = nullptr;
            for (int i = 0; node && i < node->rowCount(); ++i) {
                if (node->child(i)->text() == caption) {
                    next = node->child(i);
                }
            }
            node = next;
        }
        if (!node) {
            qFatal("no node %s", *captions.begin());
        }
        return node;
    }
    void ClickState(QStandardItem* node, Qt::KeyboardModifiers modifiers = {},
                    Qt::MouseButton button = Qt::LeftButton) {
        // Scrolling first puts the picture inside the viewport. QVERIFY fails the test and returns
        // from this helper only.
        View()->scrollTo(node->index());
        const QRect picture = View()->StatePictureRect(node->index());
        QVERIFY(!picture.isEmpty());
        QTest::mouseClick(View()->viewport(), button, modifiers, picture.center());
    }
    std::string BuildReport(bool french) {
        // Each language writes to its own file name, so the English and French reports can exist
        // side by side.
        const std::string out = ProgramDir() + (french ? "report-fr.txt" : "report-en.txt");
        // Must be set before the click, because the stubbed dialog returns it during the button's
        // handler.
        reportAnswer = QString::fromStdString(out);
        QTest::mouseClick(Child<QRadioButton>(french ? "RBReportFR" : "RBReportUS"),
                          Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>("BBReport"), Qt::LeftButton);
        // Reading right after the click relies on the report being written before the click
        // returns.
        return test::ReadBytes(out);
    }
};

// Compared against kStateUnchecked, kStateChecked and kStatePartly.
int State(const QStandardItem* node) {
    return ItemState(node->index());
}

QStringList Captions(const QStandardItem* node) {
    QStringList captions;
    for (int i = 0; i < node->rowCount(); ++i) {
        captions << node->child(i)->text();
    }
    return captions;
}

// The screen reader's object for the tree row captioned `caption`.
QAccessibleInterface* TreeCell(QWidget* view, const QString& caption) {
    // Only the tree's direct accessible children are searched, for the first whose Name equals the
    // caption. Callers QVERIFY the result because no match gives nullptr.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; tree && i < tree->childCount(); ++i) {
        QAccessibleInterface* cell = tree->child(i);
        if (cell && cell->text(QAccessible::Name) == caption) {
            return cell;
        }
    }
    return nullptr;
}

std::string Golden(const char* name) {
    return test::ReadBytes(test::TestDataPath(std::string("report/") + name));
}

void SaveScreenshot(QWidget& window, const char* name) {
    // Pictures are saved only when this environment variable names a folder; otherwise nothing is
    // written.
    const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS");
    if (!folder.isEmpty()) {
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
    }
}

} // namespace

class QuorrelWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsItsOwnTexts() {
        Fixture f;
        // Created before Open, so any box shown while the window is built is caught.
        test::MessageBoxWatcher boxes;
        TfmMain& w = f.Open();
        QVERIFY(boxes.Boxes().isEmpty());
        QVERIFY(w.CatalogueLoaded());
        QCOMPARE(w.windowTitle(), QString("Quorrel - V 1.7.0 by Vellacort"));
        QCOMPARE(w.size(), QSize(744, 444));
        QCOMPARE(f.Child<QLabel>("Label1")->text(), QString("Decklists base directory :"));
        QCOMPARE(f.Child<QRadioButton>("RBReportUS")->text(), QString("Report in english"));
        QCOMPARE(f.Child<QRadioButton>("RBReportFR")->text(), QString("Report in french"));
        QVERIFY(f.Child<QRadioButton>("RBReportUS")->isChecked());
        QCOMPARE(f.Child<QPushButton>("BBReport")->text(), QString("&Build Report"));
        QVERIFY(f.Child<QPushButton>("BBReport")->isDefault());
        QVERIFY(f.Child<QPushButton>("BBReport")->isEnabled());
        QCOMPARE(f.Child<QPushButton>("BBClose")->text(), QString("&Close"));
        // The progress panel stays hidden until a report is being built.
        QVERIFY(!f.Child<QFrame>("PAProgression")->isVisible());
        QVERIFY(f.Child<QLineEdit>("EDBaseDir")->isReadOnly());
        QCOMPARE(f.View()->indentation(), 19);
        QVERIFY(f.View()->font().bold());
        QCOMPARE(f.View()->font().pixelSize(), 15);

        // The tree starts at the program's folder, which holds no deck.
        const QString programDir = QString::fromStdString(f.ProgramDir());
        // The program folder keeps its trailing '/', both in the edit box and as the root caption.
        QCOMPARE(f.Child<QLineEdit>("EDBaseDir")->text(), programDir);
        QCOMPARE(f.Model()->rowCount(), 1);
        QCOMPARE(f.Root()->text(), programDir);
        QCOMPARE(f.Root()->rowCount(), 0);
        QCOMPARE(State(f.Root()), kStateUnchecked);
        SaveScreenshot(w, "quorrel-start.png");
    }

    void treeListsFoldersThenDeckFiles() {
        Fixture f;
        TfmMain& w = f.Open();
        f.ChooseDeckFolder();
        const QString base = QString::fromStdString(test::ReportDeckFolder());
        QCOMPARE(f.Child<QLineEdit>("EDBaseDir")->text(), base);
        QCOMPARE(f.Root()->text(), base);
        // Folders first, a folder without decks included; capital ".TMD" counts; other
        // files do not.
        QCOMPARE(Captions(f.Root()),
                 QStringList({"Empty folder", "Round 2", "a-deck.tmd", "broken.tmd"}));
        QCOMPARE(Captions(f.Node({"Round 2"})), QStringList({"b-deck.TMD"}));
        QCOMPARE(f.Node({"Empty folder"})->rowCount(), 0);

        // A folder's NodePath ends with '/', and a file's NodePath is its folder's path plus the
        // file name.
        const TFileNodeData& folder = w.NodeData(f.Node({"Round 2"}));
        QCOMPARE(folder.NodeKind, TFileNodeData::Folder);
        QCOMPARE(folder.NodePath, test::ReportDeckFolder() + "Round 2/");
        QCOMPARE(folder.CollapsedImage, quorrel::kPictureFolderCollapsed);
        QCOMPARE(folder.ExpandedImage, quorrel::kPictureFolderExpanded);
        const TFileNodeData& file = w.NodeData(f.Node({"Round 2", "b-deck.TMD"}));
        QCOMPARE(file.NodeKind, TFileNodeData::DeckFile);
        QCOMPARE(file.NodePath, test::ReportDeckFolder() + "Round 2/b-deck.TMD");
        QCOMPARE(file.CollapsedImage, quorrel::kPictureDeckFile);
        QCOMPARE(State(f.Node({"Round 2", "b-deck.TMD"})), kStateUnchecked);
    }

    void folderPictureFollowsExpansion() {
        Fixture f;
        TfmMain& w = f.Open();
        f.ChooseDeckFolder();
        QStandardItem* folder = f.Node({"Round 2"});
        // Icons are compared as 16-pixel images, because two icons cannot be compared directly.
        auto image = [&](QStyle::StandardPixmap which) {
            return w.style()->standardIcon(which).pixmap(16).toImage();
        };
        // ChooseDeckFolder expanded every node, so the folder starts with the open picture.
        QCOMPARE(folder->icon().pixmap(16).toImage(), image(QStyle::SP_DirOpenIcon));
        f.View()->collapse(folder->index());
        QCOMPARE(folder->icon().pixmap(16).toImage(), image(QStyle::SP_DirClosedIcon));
    }

    void clicksOnStatePicturesSetStatesUpToTheRoot() {
        Fixture f;
        TfmMain& w = f.Open();
        f.ChooseDeckFolder();
        QStandardItem* root = f.Root();
        QStandardItem* round2 = f.Node({"Round 2"});
        QStandardItem* b = f.Node({"Round 2", "b-deck.TMD"});
        QStandardItem* a = f.Node({"a-deck.tmd"});

        f.ClickState(root); // checks everything
        // Folders without decks and files that fail to load are checked along with all the others.
        for (auto* node : {root, round2, b, a, f.Node({"Empty folder"}), f.Node({"broken.tmd"})}) {
            QCOMPARE(State(node), kStateChecked);
        }
        f.ClickState(b); // its folder and the root become partly checked
        QCOMPARE(State(b), kStateUnchecked);
        QCOMPARE(State(round2), kStateUnchecked); // its only child
        QCOMPARE(State(root), kStatePartly);
        QCOMPARE(State(a), kStateChecked);
        SaveScreenshot(w, "quorrel-partly-checked.png");

        f.ClickState(root); // a partly checked node becomes checked, with all below it
        QCOMPARE(State(root), kStateChecked);
        QCOMPARE(State(b), kStateChecked);

        // Once all four children of the root are unchecked, the root becomes unchecked, even
        // though it was checked before.
        f.ClickState(a);
        f.ClickState(f.Node({"broken.tmd"}));
        f.ClickState(f.Node({"Empty folder"}));
        f.ClickState(round2);
        QCOMPARE(State(root), kStateUnchecked); // every child unchecked
        // b is Round 2's only child, so checking it checks the folder again, which leaves the root
        // partly checked.
        f.ClickState(b);
        QCOMPARE(State(round2), kStateChecked);
        QCOMPARE(State(root), kStatePartly);

        // Only a plain left press on the picture counts.
        f.ClickState(a, Qt::ControlModifier);
        f.ClickState(a, Qt::ShiftModifier);
        f.ClickState(a, Qt::AltModifier);
        f.ClickState(a, {}, Qt::RightButton);
        QCOMPARE(State(a), kStateUnchecked);
        // A click near the right end of the row's text is away from the state picture, so it must
        // not toggle anything.
        const QRect text = f.View()->visualRect(a->index());
        QTest::mouseClick(f.View()->viewport(), Qt::LeftButton, {},
                          QPoint(text.right() - 2, text.center().y()));
        QCOMPARE(State(a), kStateUnchecked);
    }

    void doubleClickOnAPictureTogglesTwiceAndKeepsTheFolderOpen() {
        Fixture f;
        f.Open();
        f.ChooseDeckFolder();
        QStandardItem* folder = f.Node({"Round 2"});
        int clicks = 0;
        // Counts the view's picture signal, to show that both presses of the double click reach
        // it.
        QObject::connect(f.View(), &TStateTreeView::statePictureClicked, [&] { ++clicks; });
        // What the system delivers for a double click: press, release, press, double click,
        // release.
        QWidget* viewport = f.View()->viewport();
        // Events are sent one by one to reproduce the system's order. The two presses toggle the
        // folder from unchecked to checked and back, and the double click must not collapse the
        // folder.
        const QPoint at = f.View()->StatePictureRect(folder->index()).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &doubleClick);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QCOMPARE(clicks, 2);
        QCOMPARE(State(folder), kStateUnchecked);
        QVERIFY(f.View()->isExpanded(folder->index()));
    }

    void wholeTaskByKeyboardAndScreenReader() {
        Fixture f;
        TfmMain& w = f.Open();
        // Keyboard focus and Tab moves only work once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Created before the key presses, so their accessibility events are recorded.
        test::AccessibleEventLog log;
        auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(name(f.Child<QLineEdit>("EDBaseDir")), QString("Decklists base directory"));
        QCOMPARE(name(f.View()), QString("Folders and decklists"));

        // Tab reaches every control in reading order, the folder button included.
        QStringList order;
        f.Child<QLineEdit>("EDBaseDir")->setFocus();
        // Seven presses visit six controls and come back to the first. RBReportFR does not appear
        // because only the checked button of a radio group takes part in the Tab order.
        for (int i = 0; i < 7; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"EDBaseDir", "SBChooseDir", "RBReportUS", "BBReport",
                                     "BBClose", "TVMain", "EDBaseDir"}));

        w.chooseFolder = [](const QString&) {
            return std::optional<QString>(QString::fromStdString(test::ReportDeckFolder()));
        };
        f.Child<QToolButton>("SBChooseDir")->setFocus();
        // Space activates the focused tool button, which loads the four entries under the root.
        QTest::keyClick(f.Child<QToolButton>("SBChooseDir"), Qt::Key_Space);
        QCOMPARE(f.Root()->rowCount(), 4);

        // Enter on the tree opens the folder instead of building a report of nothing.
        test::MessageBoxWatcher boxes;
        f.View()->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.View()->currentIndex(), f.Root()->index());
        QTest::keyClick(f.View(), Qt::Key_Return);
        QVERIFY(boxes.Boxes().isEmpty());
        QVERIFY(f.View()->isExpanded(f.Root()->index()));

        // Down to "Round 2", open it, Space ticks it with its deck; the reader hears it.
        QTest::keyClick(f.View(), Qt::Key_Down);
        QTest::keyClick(f.View(), Qt::Key_Down);
        QCOMPARE(f.View()->currentIndex(), f.Node({"Round 2"})->index());
        QTest::keyClick(f.View(), Qt::Key_Right);
        QAccessibleInterface* cell = TreeCell(f.View(), "Round 2");
        QVERIFY(cell);
        QVERIFY(cell->state().checkable);
        QVERIFY(!cell->state().checked);
        // Clearing the log keeps only Space's events. Only the pressed row is reported, not its
        // deck, even though the deck is also checked.
        log.Clear();
        QTest::keyClick(f.View(), Qt::Key_Space);
        QCOMPARE(State(f.Node({"Round 2"})), kStateChecked);
        QCOMPARE(State(f.Node({"Round 2", "b-deck.TMD"})), kStateChecked);
        QCOMPARE(State(f.Root()), kStatePartly);
        QVERIFY(TreeCell(f.View(), "Round 2")->state().checked);
        QCOMPARE(log.CheckStateChanges(), QStringList({"Round 2"}));

        // Space again unticks; ticking the other deck and pressing Build Report writes it.
        QTest::keyClick(f.View(), Qt::Key_Space);
        QCOMPARE(State(f.Node({"Round 2", "b-deck.TMD"})), kStateUnchecked);
        QVERIFY(!TreeCell(f.View(), "Round 2")->state().checked);
        // With Round 2 open, Down goes to b-deck.TMD and then to a-deck.tmd, which makes the
        // expanded child the step in between.
        QTest::keyClick(f.View(), Qt::Key_Down);
        QTest::keyClick(f.View(), Qt::Key_Down);
        QCOMPARE(f.View()->currentIndex(), f.Node({"a-deck.tmd"})->index());
        QTest::keyClick(f.View(), Qt::Key_Space);
        const std::string out = f.ProgramDir() + "keyboard.txt";
        f.reportAnswer = QString::fromStdString(out);
        // Backtab reverses the Tab order: TVMain goes to BBClose, then BBClose goes to BBReport.
        QTest::keyClick(f.View(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f.Child<QPushButton>("BBReport"));
        // Return on the focused default button builds the report.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.reportDialogRuns, 1);
        QVERIFY(boxes.Boxes().isEmpty());
        const std::string report = test::ReadBytes(out);
        // Only a-deck.tmd is checked, so its deck appears and the deck from Round 2 does not.
        QVERIFY(report.find("Fellowship Rush") != std::string::npos);
        QVERIFY(report.find("Scouts") == std::string::npos);
    }

    void reportWithNothingCheckedAsksNothing() {
        Fixture f;
        f.Open();
        f.ChooseDeckFolder();
        // A checked folder with no decks selects no file, so the error box appears and the file
        // dialog never opens.
        f.ClickState(f.Node({"Empty folder"})); // a folder without decks checks no file
        test::MessageBoxWatcher boxes;
        QTest::mouseClick(f.Child<QPushButton>("BBReport"), Qt::LeftButton);
        QCOMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.Boxes()[0].text, QString("You must select one or more files to continue !"));
        QCOMPARE(f.reportDialogRuns, 0);
    }

    void reportMatchesTheGoldenFilesAndTmtool() {
        Fixture f;
        f.Open();
        f.ChooseDeckFolder();
        // Checking the root checks every deck, broken.tmd included.
        f.ClickState(f.Root());
        for (const bool french : {false, true}) {
            const std::string report = f.BuildReport(french);
            // Golden files are compared after WithBaseToken, while the tool's output below is
            // compared byte for byte with the window's raw report.
            QCOMPARE(test::WithBaseToken(report),
                     Golden(french ? "report-fr.txt" : "report-en.txt"));
            QVERIFY(!f.Child<QFrame>("PAProgression")->isVisible());

            // The tool walks the folder the same way and writes the same bytes.
            const std::string toolOut = f.ProgramDir() + "tool.txt";
            std::ostringstream out, err;
            // The tool gets the same folder, language and program folder as the window did.
            const int code = tool::RunTool(
                {"report", "--lang", french ? "fr" : "en", "-o", toolOut, test::ReportDeckFolder()},
                out, err, f.ProgramDir());
            QCOMPARE(code, 0);
            QCOMPARE(test::ReadBytes(toolOut), report);
        }
        // One dialog run for each language.
        QCOMPARE(f.reportDialogRuns, 2);
    }

    void reportFollowsTreeOrderOfCheckedFilesOnly() {
        Fixture f;
        f.Open();
        f.ChooseDeckFolder();
        f.ClickState(f.Node({"a-deck.tmd"}));
        f.ClickState(f.Node({"Round 2", "b-deck.TMD"}));
        // The report lets paint events through between decks: the panel shows meanwhile.
        bool panelShown = false;
        int barMaximum = 0;
        // This fires from the event processing that happens during the build, so it sees the panel
        // while it is shown. The bar's maximum of 2 matches the two checked decks.
        QTimer::singleShot(0, [&] {
            panelShown = f.Child<QFrame>("PAProgression")->isVisible();
            barMaximum = f.Child<QProgressBar>("PBMain")->maximum();
            SaveScreenshot(*f.window, "quorrel-building.png");
        });
        const std::string report = f.BuildReport(false);
        QVERIFY(panelShown);
        QCOMPARE(barMaximum, 2);
        QVERIFY(!f.Child<QFrame>("PAProgression")->isVisible());
        const auto b = report.find("Scouts");
        const auto a = report.find("Fellowship Rush");
        QVERIFY(b != std::string::npos && a != std::string::npos);
        QVERIFY(b < a); // the sub-folder's deck comes first
        // With only these two decks checked, no loading error is written.
        QVERIFY(report.find("Error loading") == std::string::npos);
    }

    void cancelledOrFailedSaveLeavesNoPanel() {
        Fixture f;
        f.Open();
        f.ChooseDeckFolder();
        f.ClickState(f.Node({"a-deck.tmd"}));
        // A cancelled dialog must give neither a box nor a report.
        f.reportAnswer = std::nullopt;
        test::MessageBoxWatcher boxes;
        QTest::mouseClick(f.Child<QPushButton>("BBReport"), Qt::LeftButton);
        QCOMPARE(f.reportDialogRuns, 1);
        QVERIFY(boxes.Boxes().isEmpty());

        // Because the folder does not exist, writing fails; the box must quote the path, and the
        // window must come back to its idle state.
        f.reportAnswer = QString::fromStdString(f.ProgramDir() + "no such folder/report.txt");
        QTest::mouseClick(f.Child<QPushButton>("BBReport"), Qt::LeftButton);
        QCOMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
        QVERIFY(boxes.Boxes()[0].text.contains("no such folder/report.txt"));
        QVERIFY(!f.Child<QFrame>("PAProgression")->isVisible());
        QVERIFY(f.Child<QPushButton>("BBReport")->isEnabled());
    }

    void closeAndEscapeEndTheProgram() {
        for (const bool escape : {false, true}) {
            Fixture f;
            TfmMain& w = f.Open();
            // The single-shot callback runs only after exec below has started the event loop; the
            // close or Escape it sends must end that loop.
            QTimer::singleShot(0, [&] {
                if (escape) {
                    QTest::keyClick(&w, Qt::Key_Escape);
                } else {
                    QTest::mouseClick(f.Child<QPushButton>("BBClose"), Qt::LeftButton);
                }
            });
            bool stoppedByTimer = false;
            QTimer guard; // dies with the test, so it cannot end a later test's loop
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [&] {
                stoppedByTimer = true;
                QCoreApplication::quit();
            });
            // If the loop is still running after 5000 ms, the guard quits it and records that the
            // window did not end it.
            guard.start(5000);
            QApplication::exec();
            QVERIFY(!stoppedByTimer);
            QVERIFY(!w.isVisible());
        }
    }

    void unusableCatalogueDisablesTheReport_data() {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<bool>("present");
        // "missing" writes no file at all, while "no cards" writes an empty CardList.dat.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a catalogue") << QByteArray("just some text, no container") << true;
        std::string damaged =
            PackCardDatabase(test::CatalogueText(test::ReportCatalogueLines()), "x");
        // Overwrites 30 bytes near the end of a well-formed packed catalogue.
        damaged.replace(damaged.size() - 40, 30, std::string(30, '\x55'));
        QTest::newRow("damaged stream") << QByteArray::fromStdString(damaged) << true;
        QTest::newRow("no cards") << QByteArray() << true;
    }
    void unusableCatalogueDisablesTheReport() {
        QFETCH(QByteArray, catalogue);
        QFETCH(bool, present);
        // The row's catalogue, if present, is the only catalogue file in the folder.
        Fixture f(false);
        if (present) {
            test::WriteBytes(f.ProgramDir() + "CardList.dat", catalogue.toStdString());
        }
        // Created before Open, because the catalogue is loaded while the window is built.
        test::MessageBoxWatcher boxes;
        TfmMain& w = f.Open();
        QCOMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.Boxes()[0].text, QString("Cannot load the card definition list !"));
        QVERIFY(!w.CatalogueLoaded());
        QVERIFY(!f.Child<QPushButton>("BBReport")->isEnabled());
        // The tree still works.
        f.ChooseDeckFolder();
        f.ClickState(f.Root());
        QCOMPARE(State(f.Node({"a-deck.tmd"})), kStateChecked);
    }
};

QTEST_MAIN(QuorrelWindowTest)
#include "QuorrelWindowTest.moc"
