// The picture window beside the card display, driven through the display's picture button:
// good, missing and damaged pictures, and the window's size for tiny, usual and huge pictures
// against the strip it keeps when there is nothing to show and the screen it is on.

#include "CardDisplayFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace tallowmere;
using namespace tallowmere::test;

namespace {

QByteArray PngBytes() {
    QImage image(20, 28, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class PictureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void pictureWindowShowsGoodPicturesOnly_data();
    void pictureWindowShowsGoodPicturesOnly();
    void pictureScalesAndKeepsItsProportions();
    void pictureWindowFitsItsPictureToTheStripAndTheScreen_data();
    void pictureWindowFitsItsPictureToTheStripAndTheScreen();
};

void PictureWindowTest::pictureWindowShowsGoodPicturesOnly_data() {
    QTest::addColumn<QByteArray>("file");    // written into a picture folder of its own
    QTest::addColumn<QByteArray>("content"); // "good": the sample's picture of 1R364
    QTest::addColumn<bool>("shown");
    const auto good = [] {
        return QByteArray::fromStdString(ReadBytes(BinPath("pictures/fotr/1R364.jpg")));
    };
    QTest::newRow("good JPEG in a sub-folder") << QByteArray("sets\\fotr\\g.jpg") << good() << true;
    QTest::newRow("missing file") << QByteArray("none.jpg") << QByteArray() << false;
    QTest::newRow("truncated JPEG")
        << QByteArray("cut.jpg") << good().left(good().size() / 2) << false;
    QTest::newRow("PNG named .jpg") << QByteArray("png.jpg") << PngBytes() << false;
    QTest::newRow("garbage") << QByteArray("noise.jpg") << QByteArray(4000, '\x55') << false;
    QTest::newRow("no picture named") << QByteArray() << QByteArray() << false;
}

void PictureWindowTest::pictureWindowShowsGoodPicturesOnly() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, shown);
    DisplayFixture d;
    TempDir folder;
    d.library = folder.Path().string();
    TCardInfoItem card = *d.f.Card("1R364");
    card.ImageFile = file.toStdString();
    if (!content.isEmpty()) {
        std::string relative = file.toStdString();
        std::replace(relative.begin(), relative.end(), '\\', '/');
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        WriteBytes(folder.File(relative), content.toStdString());
    }
    d.display->ShowCard(&card);
    QVERIFY(!d.picture->isVisible());
    d.ClickPictureButton();
    QVERIFY(d.display->ImageShown());
    QVERIFY(d.picture->isVisible());
    QCOMPARE(d.picture->HasPicture(), shown);
    if (shown) {
        QCOMPARE(d.picture->size(), QSize(250, 350));
        Screenshot(*d.picture, "card-picture.png");
    } else {
        // The empty strip under the caption, and a screen reader says why.
        QCOMPARE(d.picture->width(), 191);
        QVERIFY(d.picture->height() <= 1);
        QCOMPARE(d.picture->accessibleDescription(), QStringLiteral("No picture for this card"));
    }
    // The picture follows the display: hidden with it, back with it, gone with the button.
    d.display->hide();
    QVERIFY(!d.picture->isVisible());
    d.display->show();
    QVERIFY(d.picture->isVisible());
    d.ClickPictureButton();
    QVERIFY(!d.picture->isVisible());
}

void PictureWindowTest::pictureScalesAndKeepsItsProportions() {
    DisplayFixture d;
    d.display->ShowCard(d.f.Card("1R290"));
    d.ClickPictureButton();
    QVERIFY(d.picture->HasPicture());
    QCOMPARE(d.picture->LastImagePath(),
             QString::fromStdString(PictureLibrary() + "pictures/fotr/1R290.jpg"));
    // Twice as wide as it needs: the picture keeps its proportions, centred on black.
    d.picture->resize(500, 350);
    const QImage shot = d.picture->grab().toImage();
    const auto at = [&shot](int x, int y) {
        return shot.pixelColor(QPoint(x, y) * shot.devicePixelRatio());
    };
    QCOMPARE(at(20, 175), QColor(Qt::black));
    QCOMPARE(at(480, 175), QColor(Qt::black));
    QVERIFY(at(250, 175) != QColor(Qt::black));
    // A card without picture, then the first one again: read again, at its own size.
    d.display->ShowCard(d.f.Card("1R89"));
    QVERIFY(!d.picture->HasPicture());
    d.display->ShowCard(d.f.Card("1R290"));
    QCOMPARE(d.picture->size(), QSize(250, 350));
    // Closing the picture window releases the button.
    d.picture->close();
    QVERIFY(!d.display->ImageShown());
}

void PictureWindowTest::pictureWindowFitsItsPictureToTheStripAndTheScreen_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("pictureSize"); // empty: no file written
    QTest::addColumn<bool>("damaged");      // the file cut to half its length
    QTest::addColumn<QSize>("expected");    // empty: larger than the screen, checked apart
    QTest::newRow("missing") << "none.jpg" << QSize() << false << QSize(191, 0);
    QTest::newRow("damaged") << "cut.jpg" << QSize(300, 420) << true << QSize(191, 0);
    QTest::newRow("tiny") << "tiny.png" << QSize(20, 28) << false << QSize(191, 267);
    QTest::newRow("as large as it is") << "card.png" << QSize(250, 350) << false << QSize(250, 350);
    QTest::newRow("huge") << "huge.jpg" << QSize(3000, 4200) << false << QSize();
}

void PictureWindowTest::pictureWindowFitsItsPictureToTheStripAndTheScreen() {
    QFETCH(QString, file);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, damaged);
    QFETCH(QSize, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(file);
    if (!pictureSize.isEmpty()) {
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(QColor(120, 60, 30));
        QVERIFY(picture.save(path));
        if (damaged) {
            QFile written(path);
            QVERIFY(written.resize(written.size() / 2));
        }
    }
    const QString good = QString::fromStdString(BinPath("pictures/fotr/1R364.jpg"));
    TfmCardImageDisplay window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    // Shown after a picture, from a corner where a large window would run off the screen.
    window.ShowPicture(good);
    QVERIFY(window.HasPicture());
    window.move(area.bottomRight() - QPoint(60, 60));
    window.ShowPicture(path);

    QCOMPARE(window.HasPicture(), !pictureSize.isEmpty() && !damaged);
    if (expected.height() == 0) {
        // The empty strip under the caption.
        QCOMPARE(window.width(), 191);
        QVERIFY(window.height() <= 1);
    } else if (!expected.isEmpty()) {
        QCOMPARE(window.size(), expected);
    } else {
        // As large as the screen leaves inside the frame, in the picture's proportions.
        const QSize shown = window.size();
        const QSize room = area.size() - (window.frameGeometry().size() - shown);
        QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
        QVERIFY(shown.width() == room.width() || shown.height() == room.height());
        QVERIFY(qAbs(shown.width() * pictureSize.height() - shown.height() * pictureSize.width()) <=
                pictureSize.width() + pictureSize.height());
    }
    Screenshot(window, QStringLiteral("card-picture-%1.png").arg(QTest::currentDataTag()));
    if (window.HasPicture())
        QVERIFY2(area.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(window.x())
                                                                       .arg(window.y())
                                                                       .arg(window.width())
                                                                       .arg(window.height())));
}

QTEST_MAIN(PictureWindowTest)
#include "PictureWindowTest.moc"
