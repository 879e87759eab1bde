// Fetches card pictures from the picture server into the picture cache, in the background of the
// event loop: a few requests at once, each with a timeout, a size limit and a short, http-only
// chain of redirects. What arrives is kept only when Qt reads it as the picture its name says,
// and is written atomically, so a cut-off or foreign answer never lands in the cache.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <deque>
#include <optional>
#include <string>

class QNetworkReply;

namespace tallowmere {

enum class TFetchOutcome {
    Kept,
    NotFound,
    ServerError,
    TimedOut,
    TooLarge,
    NotAPicture,
    BadRedirect,
    Unreachable,
    CouldNotKeep,
    CutOff,
    PathRefused,
};

// The reason of a failed outcome in the interface language.
QString FetchOutcomeText(TFetchOutcome outcome);

struct TFetchLimits {
    int Jobs = 4;
    int TimeoutMs = 20000;
    qint64 MaxBytes = 8 * 1024 * 1024;
    int MaxRedirects = 3;
};

class TPictureFetcher : public QObject {
    Q_OBJECT
public:
    explicit TPictureFetcher(QObject* parent = nullptr);
    ~TPictureFetcher() override;

    void SetLimits(const TFetchLimits& limits);
    const TFetchLimits& Limits() const { return limits_; }

    // Queues the picture `imageFile` (a card's picture path) from the server at `server` into
    // `cacheDir`. A picture already queued or on its way is not asked for twice; a path that
    // would leave the cache ends at once as PathRefused.
    void Fetch(const QString& server, const QString& cacheDir, const std::string& imageFile);

    // Paused, no new request starts; those on their way finish.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // Drops the queue and aborts what is on its way; nothing of it is reported.
    void Cancel();

    int Queued() const { return static_cast<int>(queue_.size()); }
    int Running() const { return static_cast<int>(running_.size()); }
    bool Idle() const { return queue_.empty() && running_.isEmpty() && checking_ == 0; }
    qint64 BytesReceived() const { return bytesReceived_; }

signals:
    // `imageFile` as given to Fetch; `file` the cached picture when kept.
    void Finished(const std::string& imageFile, tallowmere::TFetchOutcome outcome,
                  const QString& file);
    void BecameIdle();

private:
    struct TJob {
        std::string imageFile;
        std::string safePath;
        QString address;
        QString target;
        QByteArray body;
        int redirects = 0;
        bool tooLarge = false;
        bool badRedirect = false;
        bool cancelled = false;
    };

    void StartNext();
    void Start(TJob job);
    void OnReadyRead(QNetworkReply* reply);
    void OnFinished(QNetworkReply* reply);
    // The outcome a reply already settles (a fault), or none when its body is to be checked.
    std::optional<TFetchOutcome> Judge(QNetworkReply* reply, const TJob& job);
    void Report(const TJob& job, TFetchOutcome outcome);
    bool Known(const std::string& imageFile) const;

    QNetworkAccessManager network_;
    TFetchLimits limits_;
    std::deque<TJob> queue_;
    QHash<QNetworkReply*, TJob> running_;
    int checking_ = 0;   // bodies being checked and written on a worker thread
    int generation_ = 0; // raised by Cancel: what was on its way is not reported
    bool paused_ = false;
    qint64 bytesReceived_ = 0;
};

} // namespace tallowmere
