// The picture page of the general options window and the download of all pictures, driven as a
// user drives them against a picture server of the test's own on 127.0.0.1.
#include "CardInfo.h"
#include "CardInfoList.h"
#include "EditorFixture.h"
#include "PictureCache.h"
#include "TestPictureServer.h"
#include "UiTestSupport.h"
#include "options/GeneralOptionsWindow.h"
#include "options/PictureDownloadWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

using namespace tallowmere;
using namespace tallowmere::test;
namespace fs = std::filesystem;

namespace {

// Five cards get a picture; "1R1" is never served, so it is the one failure every download
// reports.
const char* const kIds[] = {"1R364", "1R290", "1R89", "1R2", "1R1"};

// The catalogue with pictures named for five cards only, served but for the last.
struct PoolFixture {
    // Each card's picture name is cleared first, so a download finds exactly the five below; with
    // "1R1" left unserved, a full run ends with 4 fetched and 1 failed.
    PoolFixture() {
        for (int i = 0; i < f.Catalogue().Count(); ++i)
            f.Catalogue().Items(i)->ImageFile.clear();
        for (const char* id : kIds) {
            f.Card(id)->ImageFile = std::string("set1/") + id + ".jpg";
            if (std::string(id) != "1R1")
                http.Serve(QStringLiteral("/set1/%1.jpg").arg(id), MakePicture("jpeg"));
        }
        // The config points at the test's own server, so no request leaves 127.0.0.1.
        f.config.PictureServer = http.Address().toStdString();
    }
    // The folder the pictures land in, as worked out from the config; tests count its files to see
    // what was kept.
    std::string Cache() const { return PictureCacheDir(f.config); }

    // Members are built in declaration order before the constructor body runs, so the body can
    // already use both the catalogue and the server.
    EditorFixture f{"[GeneralOptions]\r\nGUILanguage=EN\r\n"};
    TestPictureServer http;
};

// Writes a picture of the window only when TALLOWMERE_SCREENSHOTS names a folder; an unset or
// empty variable writes nothing.
void Screenshot(QWidget& window, const QString& name) {
    if (const QByteArray folder = qgetenv("TALLOWMERE_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

} // namespace

class PictureDownloadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void downloadKeepsEveryPictureAndSaysWhichFailed();
    void pauseHoldsAndCancelStopsAndTheNextDownloadResumes();
    void optionsPageSetsTheServerShowsAndClearsTheCache();

private:
    // The temporary folder lives as long as the test object, so it outlasts every test that caches
    // into it.
    TempDir xdg_;
};

// Runs once, before any test, so every cache path resolved afterwards falls inside the temporary
// folder.
void PictureDownloadTest::initTestCase() {
    // An installed copy's cache would be the user's own: never in a test.
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(xdg_.Path().string()));
}

// A first run keeps 4 pictures and reports 1R1 missing; a second run skips the 4 kept, so 1R364 is
// asked for once in all and 1R1 twice.
void PictureDownloadTest::downloadKeepsEveryPictureAndSaysWhichFailed() {
    PoolFixture p;
    TfmPictureDownload window(p.f.config);
    window.show();
    window.Start();
    QVERIFY(QTest::qWaitFor([&] { return window.Finished(); }, 10000));
    QCOMPARE(window.Fetched(), 4);
    QCOMPARE(window.FailedCount(), 1);
    QVERIFY(Find<QPlainTextEdit>(window, "MODownloadFailures")
                ->toPlainText()
                .contains("set1/1R1.jpg: not on the server"));
    QCOMPARE(Find<QLabel>(window, "LADownloadCounts")->text(),
             QStringLiteral("4 of 5 pictures kept, 1 failed"));
    QCOMPARE(Find<QLabel>(window, "LADownloadSpeed")->text(),
             QStringLiteral("Done: 4 fetched, 0 already kept, 1 failed."));
    // Once finished, the cancel button turns into Close, and clicking it hides the window.
    QCOMPARE(Find<QPushButton>(window, "BBCancel")->text(), QStringLiteral("Close"));
    QCOMPARE(MeasurePictureCache(p.Cache()).Files, 4);
    Screenshot(window, "picture-download-done.png");

    // Once more: what is kept is skipped, only the failed one is asked again.
    TfmPictureDownload again(p.f.config);
    again.Start();
    QVERIFY(QTest::qWaitFor([&] { return again.Finished(); }, 10000));
    QCOMPARE(again.AlreadyKept(), 4);
    QCOMPARE(again.Fetched(), 0);
    QCOMPARE(p.http.Requests("/set1/1R364.jpg"), 1);
    QCOMPARE(p.http.Requests("/set1/1R1.jpg"), 2);
    QTest::mouseClick(Find<QPushButton>(again, "BBCancel"), Qt::LeftButton);
    QVERIFY(!again.isVisible());
}

// Every route, 1R1's included, is replaced by a delayed one, so all five can now be fetched and a
// finished run adds up to 5.
void PictureDownloadTest::pauseHoldsAndCancelStopsAndTheNextDownloadResumes() {
    PoolFixture p;
    for (const char* id : kIds) {
        TestPictureServer::Route late;
        late.kind = TestPictureServer::Kind::Delayed;
        late.body = MakePicture("jpeg");
        late.size = 150;
        p.http.Add(QStringLiteral("/set1/%1.jpg").arg(id), late);
    }
    TFetchLimits oneAtATime;
    oneAtATime.Jobs = 1;
    // With a single job, a pause leaves at most one picture on its way.
    TfmPictureDownload window(p.f.config, nullptr, oneAtATime);
    window.show();
    window.Start();
    QVERIFY(QTest::qWaitFor([&] { return window.Fetched() >= 1; }, 10000));
    auto* pause = Find<QPushButton>(window, "BBPause");
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(pause->text(), QStringLiteral("Resume"));
    QCOMPARE(Find<QLabel>(window, "LADownloadSpeed")->text(), QStringLiteral("Paused"));
    // The first wait lets the picture already on its way finish; the second proves no new one
    // starts while paused.
    QTest::qWait(400); // the one on its way ends; no other starts
    const int held = window.Fetched();
    QTest::qWait(400);
    QCOMPARE(window.Fetched(), held);
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(pause->text(), QStringLiteral("Pause"));
    QVERIFY(QTest::qWaitFor([&] { return window.Fetched() > held; }, 10000));
    QTest::mouseClick(Find<QPushButton>(window, "BBCancel"), Qt::LeftButton);
    // Cancel ends the run at once, but the window stays open to show the summary.
    QVERIFY(window.Finished());
    QVERIFY(window.isVisible()); // the summary stays until Close
    const int kept = window.Fetched();
    QVERIFY(kept < 4);
    // After a pause the cache holds exactly the fetched count, so the cancelled picture left no
    // file behind.
    QTest::qWait(300);
    QCOMPARE(MeasurePictureCache(p.Cache()).Files, kept);
    QVERIFY(Find<QLabel>(window, "LADownloadSpeed")->text().startsWith("Cancelled: "));

    TfmPictureDownload resumed(p.f.config);
    resumed.Start();
    QVERIFY(QTest::qWaitFor([&] { return resumed.Finished(); }, 10000));
    QCOMPARE(resumed.AlreadyKept(), kept);
    QCOMPARE(resumed.Fetched() + resumed.AlreadyKept(), 5);
    // Five pictures asked for once each, plus at most one request cut off by the cancel.
    QVERIFY(p.http.AllRequests() <= 6); // each once, and the one cancelled on its way
}

void PictureDownloadTest::optionsPageSetsTheServerShowsAndClearsTheCache() {
    PoolFixture p;
    // With no server set, the download button starts disabled; one seeded picture makes the cache
    // label read 1.
    p.f.config.PictureServer.clear();
    const std::string cache = p.Cache();
    fs::create_directories(cache + "set1");
    WriteBytes(cache + "set1/1R2.jpg", MakePicture("jpeg").toStdString());
    TfmGeneralOptions window(p.f.config);
    window.show();
    Find<QTabWidget>(window, "PCMain")->setCurrentWidget(Find<QWidget>(window, "TSCardImages"));
    auto* server = Find<QLineEdit>(window, "EDPictureServer");
    QCOMPARE(server->text(), QString());
    QVERIFY(!Find<QPushButton>(window, "BBDownloadAllPictures")->isEnabled());
    QVERIFY(Find<QLabel>(window, "LAPictureCache")->text().startsWith("Picture cache: 1 pictures"));

    // A server with the ftp scheme is refused: the warning shows and the config keeps its empty
    // value.
    QTest::keyClicks(server, "ftp://pictures.test/");
    QVERIFY(Find<QLabel>(window, "LAPictureServerRefused")->isVisibleTo(&window));
    QCOMPARE(p.f.config.PictureServer, std::string());
    QTest::mouseClick(Find<QPushButton>(window, "BBCommunityServer"), Qt::LeftButton);
    QCOMPARE(server->text(), QStringLiteral("https://i.lotrtcgpc.net/"));
    QCOMPARE(p.f.config.PictureServer, std::string("https://i.lotrtcgpc.net/"));
    QVERIFY(!Find<QLabel>(window, "LAPictureServerRefused")->isVisibleTo(&window));
    QVERIFY(Find<QPushButton>(window, "BBDownloadAllPictures")->isEnabled());
    server->clear();
    // The config takes the address as it is typed, with no confirm step.
    QTest::keyClicks(server, p.http.Address());
    QCOMPARE(p.f.config.PictureServer, p.http.Address().toStdString());
    Screenshot(window, "options-pictures.png");

    QTest::mouseClick(Find<QPushButton>(window, "BBClearPictureCache"), Qt::LeftButton);
    QCOMPARE(MeasurePictureCache(cache).Files, 0);
    QVERIFY(Find<QLabel>(window, "LAPictureCache")->text().startsWith("Picture cache: 0 pictures"));
    QVERIFY(!Find<QPushButton>(window, "BBClearPictureCache")->isEnabled());
    // Setting the server and clearing the cache never contact the server.
    QCOMPARE(p.http.AllRequests(), 0);
}

QTEST_MAIN(PictureDownloadTest)
#include "PictureDownloadTest.moc"
