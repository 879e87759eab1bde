// tmtool pictures fetch / status against a picture server of the test's own on 127.0.0.1.
#include "EditorFixture.h"
#include "TestPictureServer.h"
#include "Tool.h"

#include <QTest>
#include <filesystem>
#include <sstream>

using namespace tallowmere;
using namespace tallowmere::test;

namespace {

// The exit code and the captured standard output and error of one in-process tool run.
struct Run {
    int code = 0;
    std::string out;
    std::string err;
};

// The sample catalogue in a portable copy whose picture list names two pictures and a path that
// would leave the cache.
struct ToolFixture {
    ToolFixture() {
        CopySampleData(Folder());
        // a.jpg is never served, so it fails with a 404. b.jpg is listed with a backslash but is
        // served as set1/b.jpg. ../evil.jpg is served but must be refused before any request.
        WriteBytes(Folder() + "CardImages.txt",
                   "1R364\tset1/a.jpg\r\n1R290\tset1\\b.jpg\r\n1R89\t../evil.jpg\r\n");
        WriteBytes(Folder() + "Tallowmere.INI", "[GeneralOptions]\r\nGUILanguage=EN\r\n");
        http.Serve("/set1/b.jpg", MakePicture("jpeg"));
        http.Serve("/evil.jpg", MakePicture("jpeg"));
    }
    std::string Folder() const { return dir.Path().string() + "/"; }
    // Every run gets the "pictures" subcommand first and the --ini and --catalogue options last,
    // and runs in process with string streams.
    Run Tool(std::vector<std::string> args) const {
        args.insert(args.end(), {"--ini", Folder() + "Tallowmere.INI", "--catalogue",
                                 Folder() + "CardList.dat"});
        args.insert(args.begin(), "pictures");
        std::ostringstream out;
        std::ostringstream err;
        const int code = tool::RunTool(args, out, err, Folder());
        return {code, out.str(), err.str()};
    }

    TempDir dir;
    TestPictureServer http;
};

} // namespace

class PictureToolTest : public QObject {
    Q_OBJECT
private slots:
    void fetchKeepsWhatItCanAndStatusCountsIt();
    void noServerMeansNoRequest();
};

void PictureToolTest::fetchKeepsWhatItCanAndStatusCountsIt() {
    ToolFixture t;
    Run status = t.Tool({"status"});
    // Before any fetch, the refused path already counts as failed and the two others as missing.
    QCOMPARE(status.code, 0);
    QCOMPARE(QString::fromStdString(status.out),
             QString::fromStdString("Kept: 0\nMissing: 2\nFailed: 1\nCache: " + t.Folder() +
                                    "PictureCache/\nCache size: 0 files, 0 bytes\n"));

    const Run fetch = t.Tool({"fetch", "--server", t.http.Address().toStdString(), "--jobs", "2"});
    // Exit code 1 means the run finished but some pictures failed.
    QCOMPARE(fetch.code, 1);
    QCOMPARE(QString::fromStdString(fetch.out),
             QStringLiteral("../evil.jpg: path refused\nset1/a.jpg: not on the server\n"
                            "Fetched: 1, already kept: 0, failed: 2\n"));
    QVERIFY(std::filesystem::is_regular_file(t.Folder() + "PictureCache/set1/b.jpg"));
    // The refused path was never requested, although the server has it.
    QCOMPARE(t.http.Requests("/evil.jpg"), 0);

    status = t.Tool({"status"});
    // After the fetch, a.jpg's 404 moves it from missing to failed.
    QVERIFY(status.out.starts_with("Kept: 1\nMissing: 0\nFailed: 2\n"));
    QVERIFY(status.out.ends_with("Cache size: 1 files, " +
                                 std::to_string(MakePicture("jpeg").size()) + " bytes\n"));

    // Again: the kept picture is skipped.
    const Run again = t.Tool({"fetch", "--server", t.http.Address().toStdString()});
    QVERIFY(again.out.ends_with("Fetched: 0, already kept: 1, failed: 2\n"));
    QCOMPARE(t.http.Requests("/set1/b.jpg"), 1);
    // A job count of 0 is rejected with exit code 2, before any fetch.
    QCOMPARE(t.Tool({"fetch", "--jobs", "0"}).code, 2);
}

void PictureToolTest::noServerMeansNoRequest() {
    ToolFixture t;
    const Run fetch = t.Tool({"fetch"});
    QCOMPARE(fetch.code, 2);
    QVERIFY(fetch.err.find("no picture server") != std::string::npos);
    // A file: address is refused with exit code 2, just like no server at all.
    const Run wrong = t.Tool({"fetch", "--server", "file:///etc/"});
    QCOMPARE(wrong.code, 2);
    QCOMPARE(t.http.AllRequests(), 0);
}

QTEST_MAIN(PictureToolTest)
#include "PictureToolTest.moc"
