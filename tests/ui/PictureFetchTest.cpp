// Card pictures fetched from a picture server: a real HTTP server on 127.0.0.1 serves pictures
// the tests make and the faults a server can show. Each fault ends with a clear outcome and
// nothing kept; the lookup order, the once-only failures and the picture window's loading note
// are driven through the card display as a user sees them.
#include "CardDisplayFixture.h"
#include "CardDisplayTool.h"
#include "DrawDeckPage.h"
#include "EditorStatusBar.h"
#include "MainWindow.h"
#include "PictureCache.h"
#include "PictureFetcher.h"
#include "PictureSource.h"
#include "TestPictureServer.h"
#include "ToolWindowSet.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>

using namespace tallowmere;
using namespace tallowmere::test;
namespace fs = std::filesystem;

// Registers TFetchOutcome with Qt's meta-type system, so that it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(tallowmere::TFetchOutcome)

namespace {

// What a finished fetch reported.
struct Result {
    std::string imageFile;
    // If Finished never arrives, FetchOne returns these defaults: the outcome Kept with empty
    // names.
    TFetchOutcome outcome = TFetchOutcome::Kept;
    QString file;
};

// Every file under `folder`, temporary ones included: what a fault may have left behind.
int FilesUnder(const std::string& folder) {
    int files = 0;
    std::error_code error;
    // Iterating with an error_code means a folder that was never created ends the loop at once and
    // yields 0 instead of throwing. A fault may leave the cache folder missing, so this case
    // matters.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        files += it->is_regular_file() ? 1 : 0;
    }
    return files;
}

// Runs one fetch to its end (or fails the test after `waitMs`).
Result FetchOne(TPictureFetcher& fetcher, const QString& server, const std::string& cache,
                const std::string& imageFile, int waitMs = 10000) {
    Result result;
    bool done = false;
    // The lambda captures the caller's locals by reference. That is why it is disconnected before
    // FetchOne returns; a later Finished would otherwise write into dead stack variables.
    QObject::connect(&fetcher, &TPictureFetcher::Finished, &fetcher,
                     [&](const std::string& name, TFetchOutcome outcome, const QString& file) {
                         result = {name, outcome, file};
                         done = true;
                     });
    fetcher.Fetch(server, QString::fromStdString(cache), imageFile);
    // qWaitFor runs the event loop so that the network replies and Finished can be delivered. On
    // timeout it only warns, and the caller then sees the default Result.
    if (!QTest::qWaitFor([&] { return done; }, waitMs))
        qWarning("the fetch of %s did not end", imageFile.c_str());
    // Removes every Finished connection whose receiver is the fetcher, including the lambda above.
    // A later FetchOne on the same fetcher then starts with none left.
    QObject::disconnect(&fetcher, &TPictureFetcher::Finished, &fetcher, nullptr);
    return result;
}

} // namespace

class PictureFetchTest : public QObject {
    Q_OBJECT
private slots:
    void faultsEndWithAClearOutcomeAndNothingKept_data();
    void faultsEndWithAClearOutcomeAndNothingKept();
    void aPictureIsKeptAsServedAndAtMostAFewRequestsRunAtOnce();
    void lookupPrefersTheLibraryThenTheCacheThenTheServer();
    void aFailedPictureIsNotAskedAgainAndEachKindOfFailureIsSaidOnce();
    void pictureWindowShowsLoadingThenThePictureWithoutTakingTheFocus();
    void aDamagedCachedPictureIsFetchedAgain();
    void noServerSetContactsNoServer();
    void editorShowsAFetchedPictureAndSaysAFailureInItsStatusBar();
};

// Each row gives the server's route (kind, status, body, redirect target), the image file asked
// for, and the outcome expected from it.
void PictureFetchTest::faultsEndWithAClearOutcomeAndNothingKept_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("imageFile");
    QTest::addColumn<TFetchOutcome>("outcome");
    using K = TestPictureServer::Kind;
    const QByteArray jpeg = MakePicture("jpeg");
    QTest::newRow("404") << int(K::Status) << 404 << QByteArray() << QByteArray() << "set1/a.jpg"
                         << TFetchOutcome::NotFound;
    QTest::newRow("500") << int(K::Status) << 500 << QByteArray() << QByteArray() << "set1/a.jpg"
                         << TFetchOutcome::ServerError;
    QTest::newRow("slow answer past the timeout")
        << int(K::Silent) << 0 << QByteArray() << QByteArray() << "set1/a.jpg"
        << TFetchOutcome::TimedOut;
    QTest::newRow("cut-off body") << int(K::CutOff) << 0 << jpeg << QByteArray() << "set1/a.jpg"
                                  << TFetchOutcome::CutOff;
    QTest::newRow("not a picture") << int(K::Serve) << 0 << QByteArray("<html>hello</html>")
                                   << QByteArray() << "set1/a.jpg" << TFetchOutcome::NotAPicture;
    QTest::newRow("a PNG named .jpg") << int(K::Serve) << 0 << MakePicture("png") << QByteArray()
                                      << "set1/a.jpg" << TFetchOutcome::NotAPicture;
    // The body is 300 KiB (307200 bytes), above the 256 KiB (262144 bytes) MaxBytes that the test
    // function sets.
    QTest::newRow("announced too large") << int(K::Serve) << 0 << QByteArray(300 * 1024, 'x')
                                         << QByteArray() << "set1/a.jpg" << TFetchOutcome::TooLarge;
    // The test function gives every row route.size = 1 MiB, four times MaxBytes. The limit must
    // therefore end this read as well.
    QTest::newRow("too large without a length")
        << int(K::Endless) << 0 << QByteArray() << QByteArray() << "set1/a.jpg"
        << TFetchOutcome::TooLarge;
    // The Location header points back at the same path that is being served.
    QTest::newRow("redirect loop")
        << int(K::Redirect) << 0 << QByteArray() << QByteArray("/set1/a.jpg") << "set1/a.jpg"
        << TFetchOutcome::BadRedirect;
    QTest::newRow("redirect to file:")
        << int(K::Redirect) << 0 << QByteArray() << QByteArray("file:///etc/passwd") << "set1/a.jpg"
        << TFetchOutcome::BadRedirect;
    // "../a.jpg" would resolve outside the cache folder. The test function also checks that the
    // server gets no request at all for this row.
    QTest::newRow("path leaving the cache")
        << int(K::Serve) << 0 << jpeg << QByteArray() << "../a.jpg" << TFetchOutcome::PathRefused;
}

void PictureFetchTest::faultsEndWithAClearOutcomeAndNothingKept() {
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, location);
    QFETCH(QString, imageFile);
    QFETCH(TFetchOutcome, outcome);
    TestPictureServer server;
    TestPictureServer::Route route;
    route.kind = static_cast<TestPictureServer::Kind>(kind);
    route.status = status;
    route.body = body;
    route.location = location;
    // Set for every row. Only the routes whose kind uses a size are affected by it.
    route.size = 1024 * 1024;
    server.Add("/set1/a.jpg", route);
    TempDir dir;
    // The trailing separator matters because other tests build file paths as cache + relative
    // path. The folder itself is not created here.
    const std::string cache = dir.File("cache") + "/";

    TPictureFetcher fetcher;
    TFetchLimits limits;
    // FetchOne waits 10 s, so the 400 ms limit must be what ends the Silent row, and it keeps that
    // row short.
    limits.TimeoutMs = 400;
    limits.MaxBytes = 256 * 1024;
    fetcher.SetLimits(limits);
    const Result result = FetchOne(fetcher, server.Address(), cache, imageFile.toStdString());
    QCOMPARE(result.outcome, outcome);
    // A failed fetch names no file. Both the cache and the whole temporary folder must stay empty,
    // temporary files included.
    QVERIFY(result.file.isEmpty());
    QVERIFY(!FetchOutcomeText(outcome).isEmpty());
    QCOMPARE(FilesUnder(cache), 0);
    QCOMPARE(FilesUnder(dir.Path().string()), 0);
    // A refused path must be rejected before the server is contacted.
    if (outcome == TFetchOutcome::PathRefused)
        QCOMPARE(server.AllRequests(), 0);
    // No job may be left queued or running once the outcome has been reported.
    QVERIFY(fetcher.Idle());
}

void PictureFetchTest::aPictureIsKeptAsServedAndAtMostAFewRequestsRunAtOnce() {
    TestPictureServer server;
    const QByteArray jpeg = MakePicture("jpeg");
    TempDir dir;
    const std::string cache = dir.File("cache") + "/";
    TPictureFetcher fetcher;
    TFetchLimits limits;
    // The cap of 3 concurrent jobs is checked by sampling Running() right after each Fetch call,
    // while jobs are still being queued.
    limits.Jobs = 3;
    fetcher.SetLimits(limits);
    int most = 0;
    int kept = 0;
    connect(&fetcher, &TPictureFetcher::Finished, this,
            [&](const std::string&, TFetchOutcome outcome, const QString&) {
                kept += outcome == TFetchOutcome::Kept ? 1 : 0;
            });
    for (int i = 0; i < 12; ++i) {
        // The space in the name forces the request path to be encoded. Serve registers the same
        // raw path.
        const QString name = QStringLiteral("deci pher/LOTR%1.jpg").arg(i);
        server.Serve("/" + name, jpeg);
        fetcher.Fetch(server.Address(), QString::fromStdString(cache), name.toStdString());
        most = qMax(most, fetcher.Running());
    }
    // LOTR0 is asked for a second time; the check below expects the server to see it only once.
    fetcher.Fetch(server.Address(), QString::fromStdString(cache), "deci pher/LOTR0.jpg");
    QVERIFY(QTest::qWaitFor([&] { return fetcher.Idle(); }, 10000));
    // most == 3 proves both that the cap was reached and that it was never exceeded.
    QCOMPARE(most, 3);
    // Thirteen Fetch calls give only 12 Kept reports, so the repeated LOTR0 does not report a
    // second Kept.
    QCOMPARE(kept, 12);
    QCOMPARE(server.Requests("/deci pher/LOTR0.jpg"), 1); // asked for twice, fetched once
    QCOMPARE(QByteArray::fromStdString(ReadBytes(cache + "deci pher/LOTR7.jpg")), jpeg);
    QCOMPARE(MeasurePictureCache(cache).Files, 12);
}

namespace {

// The card display with a picture source over a library folder, a cache and the test server.
struct SourceFixture {
    // Members are built in declaration order, so http, library, cacheDir, cache and server exist
    // before source. The lambda reads them on every call, which lets a test change server
    // afterwards.
    SourceFixture()
        : source([this] {
              return TPicturePlaces{{library.Path().string() + "/"}, cache, server};
          }) {
        d.display->SetPictureSource(&source);
        // These are copies of the fixture's cards, so setting ImageFile leaves the catalogue
        // itself unchanged.
        card = *d.f.Card("1R364");
        card.ImageFile = "set1/1R364.jpg";
        other = *d.f.Card("1R290");
        other.ImageFile = "set1/1R290.jpg";
    }
    std::string Cached(const std::string& path) const { return cache + path; }

    DisplayFixture d;
    TestPictureServer http;
    TempDir library;
    TempDir cacheDir;
    std::string cache = cacheDir.Path().string() + "/";
    std::string server = http.Address().toStdString();
    TPictureSource source;
    TCardInfoItem card;
    TCardInfoItem other;
};

} // namespace

void PictureFetchTest::lookupPrefersTheLibraryThenTheCacheThenTheServer() {
    SourceFixture s;
    // The picture is served at 250 x 350.
    s.http.Serve("/set1/1R364.jpg", MakePicture("jpeg", QSize(250, 350)));
    // The server: fetched once, kept, shown.
    TPictureSource::TFound found = s.source.Find(s.card);
    // Library and cache are empty, so Find starts a fetch and reports Loading instead of a path.
    QVERIFY(found.Loading);
    QVERIFY(QTest::qWaitFor([&] { return s.source.Fetcher().Idle(); }, 10000));
    QVERIFY(fs::is_regular_file(s.Cached("set1/1R364.jpg")));
    // The cache: no second request.
    found = s.source.Find(s.card);
    QVERIFY(found.FromCache);
    QCOMPARE(found.Path, QString::fromStdString(s.Cached("set1/1R364.jpg")));
    // The second Find was answered from the cache, so the request count is still one.
    QCOMPARE(s.http.Requests("/set1/1R364.jpg"), 1);
    // The library folder comes first.
    fs::create_directories(s.library.Path() / "set1");
    WriteBytes(s.library.File("set1/1R364.jpg"), MakePicture("jpeg").toStdString());
    found = s.source.Find(s.card);
    // The library copy wins even though the cache already holds the picture.
    QVERIFY(!found.FromCache && !found.Loading);
    QCOMPARE(found.Path, QString::fromStdString(s.library.File("set1/1R364.jpg")));
}

void PictureFetchTest::aFailedPictureIsNotAskedAgainAndEachKindOfFailureIsSaidOnce() {
    SourceFixture s; // the server has no picture at all: every fetch is a 404
    // Records every FetchFailed note, so the test can count how often a failure was reported.
    QSignalSpy said(&s.source, &TPictureSource::FetchFailed);
    for (int round = 0; round < 3; ++round) {
        for (const TCardInfoItem* card : {&s.card, &s.other}) {
            s.source.Find(*card);
            QVERIFY(QTest::qWaitFor([&] { return s.source.Fetcher().Idle(); }, 10000));
        }
    }
    // Each card is tried in three rounds, but each is requested only once: a failed picture is
    // remembered.
    QCOMPARE(s.http.Requests("/set1/1R364.jpg"), 1);
    QCOMPARE(s.http.Requests("/set1/1R290.jpg"), 1);
    // Both cards fail with the same 404 kind, so only one note is reported, and it names the first
    // card.
    QCOMPARE(said.count(), 1);
    QVERIFY(said.first().first().toString().contains("set1/1R364.jpg"));
    QVERIFY(said.first().first().toString().contains("not on the server"));
    QVERIFY(!s.source.Find(s.card).Loading);
    // A mended address asks again.
    s.server = s.http.Address().toStdString() + "mended/";
    QVERIFY(s.source.Find(s.card).Loading);
    QVERIFY(QTest::qWaitFor([&] { return s.source.Fetcher().Idle(); }, 10000));
    QCOMPARE(s.http.Requests("/mended/set1/1R364.jpg"), 1);
}

void PictureFetchTest::pictureWindowShowsLoadingThenThePictureWithoutTakingTheFocus() {
    SourceFixture s;
    TestPictureServer::Route late;
    late.kind = TestPictureServer::Kind::Delayed;
    late.body = MakePicture("jpeg");
    late.size = 600;
    s.http.Add("/set1/1R364.jpg", late);
    // The picture window is opened before any card is shown.
    s.d.ClickPictureButton();
    s.d.display->ShowCard(&s.card);
    QVERIFY(s.d.picture->isVisible());
    QVERIFY(s.d.picture->Loading());
    QCOMPARE(s.d.picture->accessibleDescription(), QStringLiteral("Loading the picture..."));
    Screenshot(*s.d.picture, "card-picture-loading.png");
    // The user works on in the card display while the picture is on its way.
    QApplication::setActiveWindow(s.d.display.get());
    QVERIFY(QTest::qWaitForWindowActive(s.d.display.get()));
    QWidget* focused = s.d.Child<QWidget>("SBExportSpoiler");
    focused->setFocus();
    QVERIFY(s.d.picture->Loading());
    QVERIFY(QTest::qWaitFor([&] { return s.d.picture->HasPicture(); }, 10000));
    QVERIFY(!s.d.picture->Loading());
    QCOMPARE(s.d.picture->size(), QSize(250, 350));
    QCOMPARE(QApplication::focusWidget(), focused);
    // The next card, whose picture never comes, leaves the strip without a note.
    s.d.display->ShowCard(&s.other);
    QVERIFY(s.d.picture->Loading());
    QVERIFY(QTest::qWaitFor([&] { return !s.d.picture->Loading(); }, 10000));
    QVERIFY(!s.d.picture->HasPicture());
    // Back to the first card: shown at once from the cache, no request.
    s.d.display->ShowCard(&s.card);
    // Checked with no wait: the picture must come from the cache, and the request count stays at
    // one.
    QVERIFY(s.d.picture->HasPicture());
    QCOMPARE(s.http.Requests("/set1/1R364.jpg"), 1);
}

void PictureFetchTest::aDamagedCachedPictureIsFetchedAgain() {
    SourceFixture s;
    s.http.Serve("/set1/1R364.jpg", MakePicture("jpeg"));
    fs::create_directories(s.cache + "set1");
    const QByteArray good = MakePicture("jpeg");
    // Writes the first half of a valid JPEG into the cache as a damaged copy.
    WriteBytes(s.Cached("set1/1R364.jpg"), good.left(good.size() / 2).toStdString());
    s.d.ClickPictureButton();
    s.d.display->ShowCard(&s.card);
    // The damaged copy is not accepted, so a fetch starts.
    QVERIFY(s.d.picture->Loading());
    QVERIFY(QTest::qWaitFor([&] { return s.d.picture->HasPicture(); }, 10000));
    QCOMPARE(s.http.Requests("/set1/1R364.jpg"), 1);
}

void PictureFetchTest::noServerSetContactsNoServer() {
    SourceFixture s;
    // With an empty server string, Find must not fetch anything.
    s.server.clear();
    s.http.Serve("/set1/1R364.jpg", MakePicture("jpeg"));
    s.d.ClickPictureButton();
    s.d.display->ShowCard(&s.card);
    QVERIFY(!s.d.picture->Loading());
    QVERIFY(!s.d.picture->HasPicture());
    // This short wait gives a stray request time to reach the server before requests are counted.
    QTest::qWait(50);
    QCOMPARE(s.http.AllRequests(), 0);
}

void PictureFetchTest::editorShowsAFetchedPictureAndSaysAFailureInItsStatusBar() {
    TempDir xdg;
    // The cache base is pointed at a fresh temporary folder for this test; it is unset at the end.
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(xdg.Path().string()));
    EditorFixture f("[GeneralOptions]\r\nGUILanguage=EN\r\nCardLanguage=EN\r\n");
    TestPictureServer http;
    http.Serve("/set1/1R290.jpg", MakePicture("jpeg"));
    f.config.PictureServer = http.Address().toStdString();
    f.Card("1R290")->ImageFile = "set1/1R290.jpg";
    // The server has no such file, so this card's fetch is a 404.
    f.Card("1R364")->ImageFile = "set1/missing.jpg";
    TfmMain window(f.config);
    InstallCardDisplay(window);
    window.show();
    // Opens the card display through its tool-window toggle. The next click presses the picture
    // button.
    QTest::mouseClick(window.ToolWindows().Toggle(TToolWindow::CardDisplay), Qt::LeftButton);
    auto* display =
        qobject_cast<TfmCardDisplay*>(window.ToolWindows().Window(TToolWindow::CardDisplay));
    QTest::mouseClick(display->findChild<QToolButton*>("SBShowImage"), Qt::LeftButton);
    TfmCardImageDisplay* picture = display->ImageWindow();

    // Emitted the way the draw deck page would when a card is shown.
    emit window.DrawDeckPage(TDeckSide::FreePeoples).CardShown(f.Card("1R290"));
    QVERIFY(picture->Loading());
    QVERIFY(QTest::qWaitFor([&] { return picture->HasPicture(); }, 10000));
    QVERIFY(fs::is_regular_file(PictureCacheDir(f.config) + "set1/1R290.jpg"));

    emit window.DrawDeckPage(TDeckSide::FreePeoples).CardShown(f.Card("1R364"));
    QVERIFY(QTest::qWaitFor([&] { return !picture->Loading(); }, 10000));
    QVERIFY(!picture->HasPicture());
    // The failure has to reach the main window's status bar, naming the file and the reason.
    const QString note = window.StatusBar().NoteText();
    QVERIFY2(note.contains("set1/missing.jpg") && note.contains("not on the server"),
             qPrintable(note));
    qunsetenv("XDG_CACHE_HOME");
}

QTEST_MAIN(PictureFetchTest)
#include "PictureFetchTest.moc"
