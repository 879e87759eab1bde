// Parlwick at twice the scale on a 1280 x 900 screen (640 x 450 in the windows' own pixels), in
// both languages: the main window needs no more width than the screen has and its controls keep
// the width they need, the two card displays lie wholly on the screen, and the sizes brought
// down to the screen are not written to Parlwick.ini as if the user had chosen them; a display
// showing its errata stays on the screen.
#include "CardDisplay.h"
#include "ParlwickFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QtTest>
#include <string>

using namespace tallowmere;
using parlwick::TfmMain;

namespace {

constexpr QSize kScreenPixels(1280, 900);
constexpr int kScale = 2;

// Parlwick over the sample catalogue, in the interface language `language` ("FR", "EN").
struct Fixture : test::ParlwickFixture {
    explicit Fixture(const char* language) {
        test::WriteBytes(Ini(),
                         std::string("[GeneralOptions]\r\nGUILanguage=") + language + "\r\n");
    }
};

} // namespace

class ParlwickSmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenIsTheOneAsked() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), kScreenPixels / kScale);
    }

    void windowsFitTheScreenInBothLanguages() {
        for (const char* language : {"FR", "EN"}) {
            Fixture f(language);
            TfmMain& w = f.Open();
            const QRect area = w.screen()->availableGeometry();
            QVERIFY2(w.minimumSizeHint().width() <= area.width(),
                     qPrintable(
                         QStringLiteral("%1: %2").arg(language).arg(w.minimumSizeHint().width())));
            QVERIFY2(area.contains(w.frameGeometry()), language);
            // No control is squeezed below what it needs.
            for (QWidget* control : w.findChild<QGroupBox*>("GBFilters")
                                        ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isVisible())
                    QVERIFY2(
                        control->width() >= control->minimumSizeHint().width(),
                        qPrintable(QStringLiteral("%1: %2").arg(language, control->objectName())));
            }
            for (TfmCardDisplay* display : {&w.DisplayVO(), &w.DisplayVF()})
                QVERIFY2(area.contains(display->frameGeometry()),
                         qPrintable(QStringLiteral("%1: %2").arg(language, display->objectName())));
            // Showing the errata grows a display to most of the screen's height: it moves up
            // rather than past the bottom.
            for (TfmCardDisplay* display : {&w.DisplayVO(), &w.DisplayVF()}) {
                display->move(display->x(), area.bottom() - display->frameGeometry().height());
                display->SetErratumShown(true);
                QCoreApplication::processEvents();
                QVERIFY2(
                    area.contains(display->frameGeometry()),
                    qPrintable(
                        QStringLiteral("%1: %2 with errata").arg(language, display->objectName())));
                display->SetErratumShown(false);
            }
        }
    }

    void sizesBroughtDownToTheScreenAreNotWrittenAsChosen() {
        const struct {
            const char* name;
            std::string before; // Parlwick.ini at start ("" : none)
            bool resize;        // the user resizes the window
            std::string sizes;  // the sizes written ("" : none)
        } cases[] = {
            {"never saved", "", false, ""},
            {"saved larger than the screen", "[MainForm]\r\nHeight=800\r\nWidth=1000\r\n", false,
             "Height=800\r\nWidth=1000\r\n"},
            {"chosen by the user", "", true, "Height=300\r\nWidth=600\r\n"},
        };
        for (const auto& c : cases) {
            Fixture f("FR");
            if (!c.before.empty())
                test::WriteBytes(f.Placement(), c.before);
            TfmMain& w = f.Open();
            const QRect area = w.screen()->availableGeometry();
            QVERIFY2(w.width() <= area.width() && w.height() <= area.height(), c.name);
            if (c.resize)
                w.resize(600, 300);
            QVERIFY(w.close());
            const std::string written = test::ReadBytes(f.Placement());
            const QString shown =
                QStringLiteral("%1: %2").arg(c.name, QString::fromStdString(written));
            QVERIFY2(written.find("Left=") != std::string::npos, qPrintable(shown));
            if (c.sizes.empty())
                QVERIFY2(written.find("Width") == std::string::npos &&
                             written.find("Height") == std::string::npos,
                         qPrintable(shown));
            else
                QVERIFY2(written.find(c.sizes) != std::string::npos, qPrintable(shown));
        }
    }
};

// The screen is set up before the application starts: the offscreen platform reads its screens
// from a file, and the scale applies to every window.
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
    ParlwickSmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ParlwickSmallScreenTest.moc"
