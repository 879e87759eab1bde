// The editor at twice the scale on a 1280 x 900 screen (640 x 450 in the windows' own pixels),
// in both languages: every tool window opened by its toggle lies wholly on the screen (one whose
// controls need more room than the screen has keeps its caption on it), and the options and
// about windows open wholly on it.
#include "AppLanguages.h"
#include "EditorFixture.h"
#include "EditorTools.h"
#include "MainWindow.h"
#include "ScreenArea.h"
#include "ToolWindowSet.h"
#include "about/AboutWindow.h"
#include "options/GeneralOptionsWindow.h"

#include <QApplication>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <string>

using namespace tallowmere;

namespace {

constexpr QSize kScreenPixels(1280, 900);
constexpr int kScale = 2;

QString Where(const char* language, const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return QStringLiteral("%1 %2: %3,%4 %5x%6")
        .arg(QLatin1String(language), window.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

} // namespace

class EditorSmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void toolWindowsAndDialogsOpenWhollyOnTheScreen() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kScreenPixels / kScale);
        for (const char* language : {"FR", "EN"}) {
            test::EditorFixture f(std::string("[GeneralOptions]\r\nGUILanguage=") + language +
                                  "\r\n");
            TfmMain window(f.config);
            CreateEditorTools(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QRect area = window.screen()->availableGeometry();
            for (TToolWindow kind :
                 {TToolWindow::Statistics, TToolWindow::CardDisplay, TToolWindow::Filters,
                  TToolWindow::Notes, TToolWindow::ScratchPad}) {
                QTest::mouseClick(window.ToolWindows().Toggle(kind), Qt::LeftButton);
                QWidget* tool = window.ToolWindows().Window(kind);
                QVERIFY(tool->isVisible());
                QCoreApplication::processEvents();
                // A window whose controls need more than the screen has keeps at least its
                // caption on the screen.
                QVERIFY2(area.contains(tool->frameGeometry().topLeft()),
                         qPrintable(Where(language, *tool)));
                if (tool->minimumHeight() <= area.height() && tool->minimumWidth() <= area.width())
                    QVERIFY2(area.contains(tool->frameGeometry()),
                             qPrintable(Where(language, *tool)));
            }
            TfmGeneralOptions options(f.config, &window);
            TfmAbout about(&window);
            for (QDialog* dialog :
                 {static_cast<QDialog*>(&options), static_cast<QDialog*>(&about)}) {
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QCoreApplication::processEvents();
                QVERIFY2(area.contains(dialog->frameGeometry().topLeft()),
                         qPrintable(Where(language, *dialog)));
                if (dialog->minimumHeight() <= area.height() &&
                    dialog->minimumWidth() <= area.width())
                    QVERIFY2(area.contains(dialog->frameGeometry()),
                             qPrintable(Where(language, *dialog)));
                dialog->hide();
            }
            QVERIFY(window.close());
        }
    }
};

// The screen is set up before the application starts: the offscreen platform reads its screens
// from a file, and the scale applies to every window. Windows are kept on the screen as the
// program keeps them.
int main(int argc, char** argv) {
    test::TempDir folder;
    const std::string screens = folder.File("screens.json");
    test::WriteBytes(screens, "{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, "
                              "\"width\": " +
                                  std::to_string(kScreenPixels.width()) +
                                  ", \"height\": " + std::to_string(kScreenPixels.height()) +
                                  ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication app(argc, argv);
    KeepEveryWindowOnScreen();
    EditorSmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EditorSmallScreenTest.moc"
