// GUI benchmark: card pictures. Showing a kept picture in the picture window (read, decoded and
// scaled to the window, or taken from the window's few decoded pictures) against loading and
// scaling the same file with bare Qt; and the download of many pictures from a picture server on
// 127.0.0.1 with the fetcher (a few requests at once, each checked before it is kept) against a
// plain sequential fetch of the same files written as they come.
#include "CardImageDisplay.h"
#include "PictureFetcher.h"
#include "TestPictureServer.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tallowmere;

namespace {

// The size of the community's scans.
const QSize kScanSize(358, 500);
constexpr int kManyPictures = 400;
constexpr int kDownloadPictures = 120;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// `count` distinct pictures on disk, made once.
const std::vector<QString>& PictureFiles(int count) {
    static std::vector<QString> files;
    while (static_cast<int>(files.size()) < count) {
        const int i = static_cast<int>(files.size());
        const QString path = Folder().filePath(QStringLiteral("p%1.jpg").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(test::MakePicture("jpeg", kScanSize, QColor::fromHsv(i % 360, 160, 200)));
        files.push_back(path);
    }
    return files;
}

// The picture window shows `count` pictures in turn: a few (kept decoded, as when stepping back
// and forth) or many (each read from disk again).
void ShowKeptPicture(benchmark::State& state) {
    const auto& files = PictureFiles(static_cast<int>(state.range(0)));
    TfmCardImageDisplay window;
    window.show();
    std::size_t next = 0;
    for (auto _ : state) {
        window.ShowPicture(files[next]);
        benchmark::DoNotOptimize(window.grab()); // painted: scaled to the window
        next = (next + 1) % files.size();
    }
}
BENCHMARK(ShowKeptPicture)->Arg(8)->Arg(kManyPictures)->Unit(benchmark::kMillisecond);

// Baseline: the same files loaded and scaled to the same size with bare Qt.
void BareQtLoadAndScale(benchmark::State& state) {
    const auto& files = PictureFiles(static_cast<int>(state.range(0)));
    // The size the window shows the pictures at on this screen.
    TfmCardImageDisplay window;
    window.show();
    window.ShowPicture(files[0]);
    const QSize shown = window.size();
    std::size_t next = 0;
    for (auto _ : state) {
        const QImage image(files[next]);
        QPixmap pixmap = QPixmap::fromImage(
            image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        benchmark::DoNotOptimize(pixmap);
        next = (next + 1) % files.size();
    }
}
BENCHMARK(BareQtLoadAndScale)->Arg(8)->Arg(kManyPictures)->Unit(benchmark::kMillisecond);

test::TestPictureServer& Server() {
    static test::TestPictureServer server;
    static bool filled = false;
    if (!filled) {
        for (int i = 0; i < kDownloadPictures; ++i)
            server.Serve(QStringLiteral("/set/%1.jpg").arg(i),
                         test::MakePicture("jpeg", kScanSize, QColor::fromHsv(i, 160, 200)));
        filled = true;
    }
    return server;
}

// Every picture of the server into an empty cache with the fetcher, `jobs` at once.
void FetcherDownload(benchmark::State& state) {
    test::TestPictureServer& server = Server();
    TFetchLimits limits;
    limits.Jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir cache;
        TPictureFetcher fetcher;
        fetcher.SetLimits(limits);
        QEventLoop loop;
        QObject::connect(&fetcher, &TPictureFetcher::BecameIdle, &loop, &QEventLoop::quit);
        for (int i = 0; i < kDownloadPictures; ++i)
            fetcher.Fetch(server.Address(), cache.path(),
                          QStringLiteral("set/%1.jpg").arg(i).toStdString());
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * kDownloadPictures);
}
BENCHMARK(FetcherDownload)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: one request after the other with a bare network manager, each answer written to its
// file unchecked.
void PlainSequentialFetch(benchmark::State& state) {
    test::TestPictureServer& server = Server();
    QNetworkAccessManager network;
    for (auto _ : state) {
        QTemporaryDir cache;
        QDir(cache.path()).mkpath(QStringLiteral("set"));
        for (int i = 0; i < kDownloadPictures; ++i) {
            const QString name = QStringLiteral("set/%1.jpg").arg(i);
            QNetworkReply* reply = network.get(QNetworkRequest(QUrl(server.Address() + name)));
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            QFile file(cache.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(reply->readAll());
            reply->deleteLater();
        }
    }
    state.SetItemsProcessed(state.iterations() * kDownloadPictures);
}
BENCHMARK(PlainSequentialFetch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
