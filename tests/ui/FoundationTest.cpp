// The Qt pieces every window shares: text conversion, the progress window, message boxes and
// the folder chooser.
#include "AppLanguages.h"
#include "FileIO.h"
#include "FolderChooser.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "ProgressWindow.h"
#include "SaveFailure.h"
#include "ScreenArea.h"
#include "StartupUi.h"
#include "TestSupport.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <filesystem>
#include <memory>

using namespace tallowmere;

// Qt Test runs these slots in declaration order, each `_data` slot feeding its test once per row;
// tests that switch the interface language put French back at the end, because later tests such as
// `saveFailureOffersSaveAs` expect French text without setting a language themselves.
class FoundationTest : public QObject {
    Q_OBJECT

private slots:
    // A failed save says so in the interface language, then the cause the user can act on,
    // the system's own text, and what to do next.
    void saveFailureTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("expected");
        // The same system text goes into the `TFileWriteError` and must come back unchanged
        // between the cause sentence and the advice.
        const QString system = QStringLiteral("Cannot write /d/deck.tmd: reason");
        // ENOSPC adds the disk-full cause after the headline; the French advice quotes the menu
        // name with guillemets and spaces, while the English row uses plain double quotes.
        QTest::newRow("disk full, fr")
            << int(kLanguageFrench) << ENOSPC
            << QStringLiteral("Le fichier n'a pas pu être enregistré. Le disque est plein.\n") +
                   system +
                   QStringLiteral("\n\nChoisissez un autre dossier ou un autre nom avec « "
                                  "Enregistrer sous ».");
        QTest::newRow("read-only, en")
            << int(kLanguageEnglish) << EROFS
            << QStringLiteral("The file could not be saved. The folder or the file is "
                              "write-protected.\n") +
                   system + QStringLiteral("\n\nChoose another folder or name with \"Save as\".");
        // EACCES gets the same write-protected cause as EROFS does in the English row.
        QTest::newRow("denied, fr")
            << int(kLanguageFrench) << EACCES
            << QStringLiteral("Le fichier n'a pas pu être enregistré. Le dossier ou le fichier "
                              "est protégé en écriture.\n") +
                   system +
                   QStringLiteral("\n\nChoisissez un autre dossier ou un autre nom avec « "
                                  "Enregistrer sous ».");
        // An errno with no cause of its own, EIO here, leaves the headline followed directly by
        // the line break and the system text.
        QTest::newRow("other cause, en")
            << int(kLanguageEnglish) << EIO
            << QStringLiteral("The file could not be saved.\n") + system +
                   QStringLiteral("\n\nChoose another folder or name with \"Save as\".");
    }
    void saveFailureTexts() {
        QFETCH(int, language);
        QFETCH(int, error);
        QFETCH(QString, expected);
        SetInterfaceLanguage(language);
        const TFileWriteError failure("Cannot write /d/deck.tmd: reason", error);
        QCOMPARE(FromModel(SaveFailureText(failure)), expected);
        // Restores French, the language later tests assume.
        SetInterfaceLanguage(kLanguageFrench);
    }

    // Settings failures end after the system text, with no "Save as" advice, and a `TmError` that
    // carries no errno gets no cause sentence at all.
    void settingsNotSavedTexts() {
        const TFileWriteError failure("Cannot write /c/Tallowmere.INI: reason", ENOSPC);
        SetInterfaceLanguage(kLanguageEnglish);
        QCOMPARE(FromModel(SettingsNotSavedText(failure)),
                 QStringLiteral("The settings could not be saved in the configuration file. The "
                                "disk is full.\nCannot write /c/Tallowmere.INI: reason"));
        SetInterfaceLanguage(kLanguageFrench);
        QCOMPARE(FromModel(SettingsNotSavedText(TmError("reason"))),
                 QStringLiteral("Les réglages n'ont pas pu être enregistrés dans le fichier de "
                                "configuration.\nreason"));
    }

    // The box offers to save elsewhere; Cancel leaves it at that.
    void saveFailureOffersSaveAs() {
        // Each pass answers one box: `true` clicks "Save as", `false` clicks Cancel.
        for (const bool choose : {true, false}) {
            // The timer is armed before `OfferSaveAs`, which waits in the box's modal loop; 50 ms
            // later the callback finds the box as the active modal widget.
            QTimer::singleShot(50, [choose] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                auto* saveAs = box->findChild<QPushButton*>("saveAsButton");
                QVERIFY(saveAs);
                // French is expected because the earlier tests leave the language set to French.
                QCOMPARE(saveAs->text(), QStringLiteral("Enregistrer sous..."));
                if (choose)
                    saveAs->click();
                else
                    box->button(QMessageBox::Cancel)->click();
            });
            // `OfferSaveAs` returns true only when the "Save as" button closed the box.
            QCOMPARE(OfferSaveAs(nullptr, TFileWriteError("x", ENOSPC)), choose);
        }
    }

    // Every byte from 1 to 255 must survive the trip to Unicode and back, including the positions
    // Windows-1252 leaves unassigned.
    void modelTextRoundTripsEveryByte() {
        std::string all;
        // Byte 0 is left out of the round trip.
        for (int b = 1; b < 256; ++b) {
            all += static_cast<char>(b);
        }
        QCOMPARE(ToModel(FromModel(all)), all);
    }

    void modelTextConvertsBothWays_data() {
        QTest::addColumn<QByteArray>("cp1252");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("accents") << QByteArray("All\xE9 \xE0 \xC9") << QString("Allé à É");
        QTest::newRow("unique-card bullet") << QByteArray("\x95 Gandalf") << QString("• Gandalf");
        // Bytes 0x80 to 0x9F are where the code page differs from Latin-1: the euro sign and the
        // curly quotes come from that range.
        QTest::newRow("euro and quotes")
            << QByteArray("\x80 \x93x\x94") << QString::fromUtf8("€ “x”");
    }
    void modelTextConvertsBothWays() {
        QFETCH(QByteArray, cp1252);
        QFETCH(QString, unicode);
        QCOMPARE(FromModel(cp1252.toStdString()), unicode);
        QCOMPARE(ToModel(unicode), cp1252.toStdString());
    }

    void typedTextOutsideTheCodePageBecomesQuestionMarks() {
        // Each character the code page lacks becomes one '?': "→" and "漢" each give a single
        // question mark, whatever their UTF-8 length.
        QCOMPARE(ToModel(QString::fromUtf8("a→b 漢")), std::string("a?b ?"));
    }

    // Text inputs refuse what the files cannot store, typed, pasted or dropped, and say why
    // beside the input; what the code page holds goes in, tab included.
    void inputsRefuseTextTheFilesCannotStore_data() {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        // Every letter is refused, so nothing is kept.
        QTest::newRow("cyrillic") << QString::fromUtf8("Кольцо") << QString();
        // Refused characters are dropped, not replaced: removing Ł, ź, → and 😀 from "Łódź → 😀 ok"
        // leaves "ód" followed by its three spaces and "ok".
        QTest::newRow("polish, arrow, emoji")
            << QString::fromUtf8("Łódź → 😀 ok") << QString::fromUtf8("ód   ok");
        // Accents, curly quotes, euro, bullet and tab are all in the code page, so the text stays
        // whole.
        QTest::newRow("code page only")
            << QString::fromUtf8("Café “x” € •\t") << QString::fromUtf8("Café “x” € •\t");
    }
    void inputsRefuseTextTheFilesCannotStore() {
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        SetInterfaceLanguage(kLanguageEnglish);
        // The hint must match exactly, including the space before the colon.
        const QString hint =
            QString("Character refused : deck and settings files cannot store it.");
        QWidget window;
        auto* line = new QLineEdit(&window);
        auto* lines = new QPlainTextEdit(&window);
        KeepToModelText(line);
        KeepToModelText(lines);
        window.show();
        // The window must be exposed and active so that focus, the tooltip and the accessibility
        // events can be observed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);

        line->setFocus();
        // Any tooltip left from an earlier row is hidden, so the check below reflects only this
        // insert.
        QToolTip::hideText();
        {
            test::AccessibleEventLog log;
            line->insert(entered); // as a paste does
            QCOMPARE(line->text(), kept);
            // The tooltip shows the hint exactly when something was removed, and stays hidden when
            // the text went in whole.
            QCOMPARE(QToolTip::isVisible() && QToolTip::text() == hint, kept != entered);
            // A screen reader hears the refusal; the keyboard stays in the input.
            QCOMPARE(log.Announcements(), kept != entered ? QStringList(hint) : QStringList());
            QVERIFY(log.FocusAwayFromKeyboard().isEmpty());
        }
        // `setText` goes through the same filter as typing.
        line->setText(QStringLiteral("a\nb"));
        // A line break would split the INI line: it becomes the blank between the lines.
        QCOMPARE(line->text(), QStringLiteral("a b"));

        lines->setFocus();
        lines->setPlainText(QStringLiteral("first"));
        QToolTip::hideText();
        lines->moveCursor(QTextCursor::End);
        // One insert carries the line break and the entered text together; `QTRY_COMPARE` keeps
        // processing events until the text matches, so the removal may land after
        // `insertPlainText` returns.
        lines->insertPlainText(QStringLiteral("\n") + entered);
        QTRY_COMPARE(lines->toPlainText(), QStringLiteral("first\n") + kept);
        QCOMPARE(QToolTip::isVisible() && QToolTip::text() == hint, kept != entered);
        // The refusal is part of the edit: one undo takes the whole of it back.
        lines->undo();
        // Undo returns to "first", so the insert and the removal formed one undo step.
        QCOMPARE(lines->toPlainText(), QStringLiteral("first"));
        SetInterfaceLanguage(kLanguageFrench);
    }

    void nativePathsAreNotModelText() {
        // The path bytes are UTF-8 (0xC3 0xA9 for é); read as model text with the code page they
        // would give "DÃ©cks", so native paths need their own conversion.
        const std::string path = "/tmp/D\xC3\xA9"
                                 "cks/"; // UTF-8 on disk
        QCOMPARE(FromNativePath(path), QString("/tmp/Décks/"));
        QCOMPARE(ToNativePath(FromNativePath(path)), path);
    }

    void progressWindowLooksAsLoadersExpect() {
        TfmProgress progress;
        QCOMPARE(progress.windowTitle(), QString("Tallowmere initialisation..."));
        // The progress window keeps a fixed size of 445 by 36.
        QCOMPARE(progress.size(), QSize(445, 36));
        const auto flags = progress.windowFlags();
        // The frame offers no close, minimise, maximise or help button.
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(progress.findChild<QLabel*>("PAProgress"));

        progress.Show();
        QVERIFY(progress.isVisible());
        const QRect screen = progress.screen()->availableGeometry();
        // A tolerance of one pixel allows for the rounding in halving an odd width or height.
        QVERIFY(qAbs(progress.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(progress.frameGeometry().center().y() - screen.center().y()) <= 1);
        progress.Hide();
        QVERIFY(!progress.isVisible());
    }

    void progressFormatsValueThenTotal() {
        TfmProgress progress;
        progress.Show();
        // A message without `%d` shows as given once `SetProgress` runs; the second argument is
        // the total.
        progress.SetMessage("Chargement de la liste des cartes...", 0);
        progress.SetProgress(0);
        QCOMPARE(progress.PanelText(), QString("Chargement de la liste des cartes..."));

        progress.SetMessage("Chargement de la liste des cartes %d/%d...", 3812);
        // After a new message the panel stays empty until the next `SetProgress`.
        QCOMPARE(progress.PanelText(), QString()); // a new message clears the panel
        progress.SetProgress(101);
        // The first `%d` takes the value and the second the total: 101 of 3812 gives "101/3812".
        QCOMPARE(progress.PanelText(), QString("Chargement de la liste des cartes 101/3812..."));
        // The screenshot is saved only when `TALLOWMERE_SCREENSHOTS` names a folder.
        if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty()) {
            progress.grab().save(QString::fromLocal8Bit(folder) + "/progress.png");
        }

        // The message is code-page bytes (0xE9 for é) and is converted for display.
        progress.SetMessage("Interpr\xE9tation du format personnalis\xE9 %d/%d...", 7);
        progress.SetProgress(1);
        QCOMPARE(progress.PanelText(), QString("Interprétation du format personnalisé 1/7..."));
    }

    void errorBoxHasTheErrorIconAndOneOkButton() {
        // The watcher records each box shown, with its icon, text and button count.
        test::MessageBoxWatcher watcher;
        ShowErrorBox(nullptr, "Erreur au chargement : Date d'\xE9v\xE9nement incorrecte !");
        ShowWarningBox(nullptr, "Refused");
        QCOMPARE(watcher.Boxes().size(), 2);
        QCOMPARE(watcher.Boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(watcher.Boxes()[0].text,
                 QString("Erreur au chargement : Date d'événement incorrecte !"));
        QCOMPARE(watcher.Boxes()[0].buttonCount, 1);
        QCOMPARE(watcher.Boxes()[1].icon, QMessageBox::Warning);
        QCOMPARE(watcher.Boxes()[1].buttonCount, 1);
    }

    void startupErrorsShowABoxAndAQuitWaitsForTheLoop() {
        test::MessageBoxWatcher watcher;
        TStartupMessages ui;
        ui.ShowError("The card descriptions file is missing !");
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(watcher.Boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(watcher.Boxes()[0].text, QString("The card descriptions file is missing !"));

        // A fresh `TStartupMessages` has no quit pending.
        QVERIFY(!ui.QuitRequested());
        ui.RequestQuit(); // before the loop runs, as start-up does
        QVERIFY(ui.QuitRequested());
        bool stoppedByTimer = false;
        QTimer guard; // dies with the test, so it cannot end a later test's loop
        guard.setSingleShot(true);
        // The guard stops the loop after 5 s and marks the test failed, so a lost quit cannot hang
        // the run.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stoppedByTimer = true;
            QCoreApplication::quit();
        });
        guard.start(5000);
        QElapsedTimer clock;
        clock.start();
        // `exec` must return on the quit requested before it started; the run is required to take
        // under 4 s.
        QCoreApplication::exec();
        QVERIFY(!stoppedByTimer);
        QVERIFY(clock.elapsed() < 4000);
    }

    void folderChooserPicksFoldersOnlyAndCannotMakeOne() {
        test::TempDir dir;
        std::unique_ptr<QFileDialog> dialog(
            CreateFolderChooser(nullptr, "Pick", QString::fromStdString(dir.Path().string())));
        // Folders only, read-only mode and only directories listed.
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
        QVERIFY(dialog->testOption(QFileDialog::ReadOnly));
        dialog->show();
        auto* newFolder = dialog->findChild<QToolButton*>("newFolderButton");
        QVERIFY(newFolder);
        // With the read-only option the new-folder button exists but is hidden.
        QVERIFY(!newFolder->isVisible());
        if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty()) {
            dialog->grab().save(QString::fromLocal8Bit(folder) + "/folder-chooser.png");
        }
        // Both sides are compared in canonical form, so a link in the temporary path does not make
        // the same folder look different.
        QCOMPARE(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
                 QFileInfo(QString::fromStdString(dir.Path().string())).canonicalFilePath());
    }

    void folderChooserReturnsTheFolderOrNothing() {
        test::TempDir dir;
        std::filesystem::create_directory(dir.Path() / "Decks");
        const QString start = QString::fromStdString(dir.Path().string());
        const QString decks = QString::fromStdString((dir.Path() / "Decks").string());

        // The callback is queued before `ChooseFolder` waits in the dialog, so the locals it
        // captures by reference are still alive when it runs.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(decks);
            static_cast<QDialog*>(dialog)->accept();
        });
        const auto chosen = ChooseFolder(nullptr, "Pick", start);
        QVERIFY(chosen.has_value());
        QCOMPARE(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(decks).canonicalFilePath());
        // The chosen folder comes back without a trailing slash.
        QVERIFY(!chosen->endsWith('/'));

        // Cancelling the dialog makes `ChooseFolder` return no value.
        QTimer::singleShot(50, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        QVERIFY(!ChooseFolder(nullptr, "Pick", start).has_value());
    }

    // A window is moved the least that puts the whole of it on the screen's area; one larger
    // than the area keeps its top left corner, caption and all, inside it.
    void windowsMoveWhollyIntoTheScreenArea_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("placed");
        // The area: x 100 to 899, y 50 to 649.
        QTest::newRow("inside stays") << QPoint(200, 100) << QSize(300, 200) << QPoint(200, 100);
        QTest::newRow("touching the far edges stays")
            << QPoint(600, 450) << QSize(300, 200) << QPoint(600, 450);
        // x 800 plus width 300 passes 900, so x becomes 900 − 300 = 600; y 600 plus height 200
        // passes 650, so y becomes 650 − 200 = 450.
        QTest::newRow("past the right and bottom")
            << QPoint(800, 600) << QSize(300, 200) << QPoint(600, 450);
        QTest::newRow("past the left and top")
            << QPoint(-40, 0) << QSize(300, 200) << QPoint(100, 50);
        // 1000 by 700 exceeds 800 by 600, so the top left goes to the area's corner (100, 50).
        QTest::newRow("larger than the area")
            << QPoint(500, 300) << QSize(1000, 700) << QPoint(100, 50);
    }
    void windowsMoveWhollyIntoTheScreenArea() {
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, outer);
        QFETCH(QPoint, placed);
        QCOMPARE(TopLeftWithin(QRect(100, 50, 800, 600), topLeft, outer), placed);
    }

    // A window opening over another goes beside it where the area has room, as near as it can
    // to where it was to open; with no room, where it hides the least.
    void windowsOpenBesideTheOthers_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QList<QRect>>("taken");
        QTest::addColumn<QPoint>("placed");
        // The area: 0 to 1279 by 0 to 899, as a 1280x900 screen.
        QTest::newRow("nothing in the way stays")
            << QPoint(300, 100) << QSize(300, 200) << QList<QRect>{QRect(700, 100, 200, 200)}
            << QPoint(300, 100);
        // The left side (x 1000 − 280 = 720) is 280 away; below (y 400) is 400 away; the right
        // side has no room, so the left side wins.
        QTest::newRow("over another: beside it, the nearer side")
            << QPoint(1000, 0) << QSize(280, 300) << QList<QRect>{QRect(1000, 0, 280, 400)}
            << QPoint(720, 0);
        // The left side is taken by the second window, so it goes below: y 400 plus height 300
        // ends at 700, which is within 900.
        QTest::newRow("over one with another beside: below it")
            << QPoint(1000, 0) << QSize(280, 300)
            << QList<QRect>{QRect(1000, 0, 280, 400), QRect(720, 0, 280, 400)} << QPoint(1000, 400);
        // A window 500 high cannot go below 450 on a 900-high area, so it goes to y 400, the
        // lowest spot where it fits; it overlaps the other window by only 50 rows.
        QTest::newRow("no room: hides the least")
            << QPoint(0, 0) << QSize(1280, 500) << QList<QRect>{QRect(0, 0, 1280, 450)}
            << QPoint(0, 400);
    }
    void windowsOpenBesideTheOthers() {
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, outer);
        QFETCH(QList<QRect>, taken);
        QFETCH(QPoint, placed);
        QCOMPARE(TopLeftAvoiding(QRect(0, 0, 1280, 900), topLeft, outer,
                                 std::vector<QRect>(taken.begin(), taken.end())),
                 placed);
    }

    // Once asked, every window and dialog larger than the screen is brought down to it and
    // onto it, never below what its controls need.
    void everyWindowOpensWhollyOnItsScreen() {
        // `KeepEveryWindowOnScreen` must run before the windows are shown, so that they are
        // adjusted as they appear.
        KeepEveryWindowOnScreen();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QDialog big;
        // 300 wider and 200 taller than the area, it must be brought down to fit.
        big.resize(area.width() + 300, area.height() + 200);
        big.move(area.topLeft() + QPoint(100, 100));
        QWidget tall;
        // The minimum height is 50 more than the area, so it cannot fit: it must keep its minimum
        // height with only its top left inside the area.
        tall.setMinimumSize(100, area.height() + 50);
        tall.move(area.topLeft() + QPoint(50, 50));
        for (QWidget* window : {static_cast<QWidget*>(&big), &tall}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Processes events so the adjustment made on showing has taken effect before the
            // checks.
            QCoreApplication::processEvents();
            if (window->minimumHeight() <= area.height())
                QVERIFY(area.contains(window->frameGeometry()));
            else
                QCOMPARE(window->height(), window->minimumHeight());
            QVERIFY(area.contains(window->frameGeometry().topLeft()));
        }
    }
};

// `QTEST_MAIN` creates the `QApplication` that these widget tests need, then runs the slots.
QTEST_MAIN(FoundationTest)
#include "FoundationTest.moc"
