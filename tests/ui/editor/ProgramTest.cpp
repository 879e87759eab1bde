// The editor as the program assembles it: every tool window plugged in, shown by its toggle,
// following a language switch, and back where it was after a restart.
#include "AppLanguages.h"
#include "EditorFixture.h"
#include "EditorTools.h"
#include "MainWindow.h"
#include "ToolWindowSet.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace tallowmere;

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolWindowIsPluggedInAndComesBackAfterARestart();
};

void ProgramTest::everyToolWindowIsPluggedInAndComesBackAfterARestart() {
    test::EditorFixture f("[GeneralOptions]\r\nGUILanguage=FR\r\n");
    const TToolWindow kinds[] = {TToolWindow::Filters, TToolWindow::Statistics,
                                 TToolWindow::CardDisplay, TToolWindow::Notes,
                                 TToolWindow::ScratchPad};
    {
        TfmMain window(f.config);
        CreateEditorTools(window);
        QVERIFY(window.CardDisplay());
        window.show();
        for (TToolWindow kind : kinds) {
            QToolButton* toggle = window.ToolWindows().Toggle(kind);
            QVERIFY2(toggle->isEnabled(), qPrintable(toggle->objectName()));
            QTest::mouseClick(toggle, Qt::LeftButton);
            QVERIFY2(window.ToolWindows().Window(kind)->isVisible(),
                     qPrintable(toggle->objectName()));
        }
        // Opened by their toggles, the card display does not hide the statistics nor the
        // filters: each goes beside those already open where the screen has room.
        QCoreApplication::processEvents();
        const QRect display =
            window.ToolWindows().Window(TToolWindow::CardDisplay)->frameGeometry();
        for (TToolWindow other : {TToolWindow::Statistics, TToolWindow::Filters})
            QVERIFY(!display.intersects(window.ToolWindows().Window(other)->frameGeometry()));
        // A switch of the interface language reaches every window without an edit.
        const QString french = window.ToolWindows().Window(TToolWindow::Filters)->windowTitle();
        QTest::mouseClick(window.findChild<QToolButton*>("SBGUIVO"), Qt::LeftButton);
        QVERIFY(window.ToolWindows().Window(TToolWindow::Filters)->windowTitle() != french);
        QVERIFY(!window.Document().IsModified());
        // A place where the whole window shows on the 800x600 test screen.
        window.ToolWindows().Window(TToolWindow::Notes)->move(23, 77);
        QVERIFY(window.close());
    }
    TfmMain again(f.config);
    CreateEditorTools(again);
    again.show();
    for (TToolWindow kind : kinds) {
        QVERIFY(again.ToolWindows().Toggle(kind)->isChecked());
        QVERIFY(again.ToolWindows().Window(kind)->isVisible());
    }
    QCOMPARE(again.ToolWindows().Window(TToolWindow::Notes)->pos(), QPoint(23, 77));
    QCOMPARE(InterfaceLanguage(), kLanguageEnglish);
}

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
