/*
 * Downloads card pictures from a picture server into a local cache, a bounded number at a time.
 * Fetch queues a job after checking its path and server; StartNext moves jobs from queue_ to
 * running_ while not paused and under the job limit, and Start issues the request and watches its
 * redirects, size and data. When a reply finishes, Judge turns flags, HTTP status and network
 * error into an outcome, or passes the body to CheckAndKeep on a worker thread to decode it and
 * write it into place. Each finish, check or cancel calls StartNext again and emits BecameIdle
 * when Idle() holds; Cancel bumps generation_ so checks already under way report nothing.
 */
#include "PictureFetcher.h"

#include "AppLanguages.h"
#include "CardPicture.h"
#include "FileIO.h"
#include "ModelText.h"
#include "PictureCache.h"
#include "PictureTexts.h"

#include <QFile>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>

namespace tallowmere {

QString FetchOutcomeText(TFetchOutcome outcome) {
    // The server error text covers any value the switch does not list.
    int text = kTextFetchServerError;
    switch (outcome) {
    case TFetchOutcome::Kept:
        // A kept picture needs no message, so the caller gets an empty string.
        return {};
    case TFetchOutcome::NotFound:
        text = kTextFetchNotFound;
        break;
    case TFetchOutcome::ServerError:
        text = kTextFetchServerError;
        break;
    case TFetchOutcome::TimedOut:
        text = kTextFetchTimedOut;
        break;
    case TFetchOutcome::TooLarge:
        text = kTextFetchTooLarge;
        break;
    case TFetchOutcome::NotAPicture:
        text = kTextFetchNotAPicture;
        break;
    case TFetchOutcome::BadRedirect:
        text = kTextFetchBadRedirect;
        break;
    case TFetchOutcome::Unreachable:
        text = kTextFetchUnreachable;
        break;
    case TFetchOutcome::CouldNotKeep:
        text = kTextFetchCouldNotKeep;
        break;
    case TFetchOutcome::CutOff:
        text = kTextFetchCutOff;
        break;
    case TFetchOutcome::PathRefused:
        text = kTextFetchPathRefused;
        break;
    }
    return FromModel(GUIText(text));
}

TPictureFetcher::TPictureFetcher(QObject* parent) : QObject(parent) {
    // Pictures are kept in our own cache; the network layer keeps nothing and sends no cookies.
    network_.setCookieJar(nullptr);
    // Replies are deleted by OnFinished with deleteLater, after their state has been read.
    network_.setAutoDeleteReplies(false);
}

TPictureFetcher::~TPictureFetcher() {
    // Aborting running replies and clearing the queue keeps any reply from calling back into a
    // destroyed fetcher.
    Cancel();
}

void TPictureFetcher::SetLimits(const TFetchLimits& limits) {
    limits_ = limits;
    // At least one job always runs; calling StartNext lets a raised limit start queued jobs at
    // once.
    limits_.Jobs = qMax(1, limits_.Jobs);
    StartNext();
}

bool TPictureFetcher::Known(const std::string& imageFile) const {
    for (const TJob& job : queue_) {
        if (job.imageFile == imageFile)
            return true;
    }
    for (const TJob& job : running_) {
        if (job.imageFile == imageFile)
            return true;
    }
    return false;
}

void TPictureFetcher::Fetch(const QString& server, const QString& cacheDir,
                            const std::string& imageFile) {
    // A name already queued or downloading is not fetched twice.
    if (Known(imageFile))
        return;
    const std::optional<std::string> safe = SafePicturePath(imageFile);
    if (!safe || !IsPictureServerAddress(server.toStdString())) {
        // Refused at once and reported synchronously, before anything is queued.
        emit Finished(imageFile, TFetchOutcome::PathRefused, QString());
        return;
    }
    // The picture list is Windows-1252 like the rest of the card data.
    const QString relative = FromModel(*safe);
    TJob job;
    job.imageFile = imageFile;
    job.safePath = *safe;
    // The relative path is appended to the server's base address, and the same path locates the
    // file in the cache.
    job.address = QString::fromStdString(PictureAddress(server.toStdString(), {})) + relative;
    job.target = FromNativePath(CachedPictureFile(ToNativePath(cacheDir), ToNativePath(relative)));
    queue_.push_back(std::move(job));
    StartNext();
}

void TPictureFetcher::SetPaused(bool paused) {
    paused_ = paused;
    // Pausing only stops new starts; running downloads go on. Unpausing starts queued jobs.
    StartNext();
}

void TPictureFetcher::Cancel() {
    queue_.clear();
    // Checks already on worker threads compare this number when they end and, if it moved, report
    // nothing.
    ++generation_;
    const auto replies = running_.keys();
    for (QNetworkReply* reply : replies) {
        // Marked before abort, since OnFinished then treats the reply as cancelled rather than as
        // a failure.
        running_[reply].cancelled = true;
        reply->abort();
    }
}

void TPictureFetcher::StartNext() {
    // Checking runs on the worker threads: the network goes on meanwhile.
    while (!paused_ && !queue_.empty() && running_.size() < limits_.Jobs) {
        TJob job = std::move(queue_.front());
        queue_.pop_front();
        Start(std::move(job));
    }
}

void TPictureFetcher::Start(TJob job) {
    const QUrl url(job.address, QUrl::TolerantMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(limits_.TimeoutMs);
    // Our own count below ends a long chain; Qt's limit is only the backstop.
    request.setMaximumRedirectsAllowed(limits_.MaxRedirects + 1);
    // With this policy Qt follows a redirect only after redirectAllowed is emitted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // The picture cache is ours; the request always goes to the network.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = network_.get(request);
    running_.insert(reply, std::move(job));
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& to) {
        TJob& chain = running_[reply];
        const QString scheme = to.scheme().toLower();
        // Only http and https targets are followed; any other scheme, or one redirect too many,
        // aborts with badRedirect set.
        if (++chain.redirects <= limits_.MaxRedirects &&
            (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
            emit reply->redirectAllowed();
        } else {
            chain.badRedirect = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length above the limit aborts before the body arrives.
        if (length.isValid() && length.toLongLong() > limits_.MaxBytes) {
            running_[reply].tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { OnReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
}

void TPictureFetcher::OnReadyRead(QNetworkReply* reply) {
    auto it = running_.find(reply);
    // After abort the reply is closed, and a job already too large reads nothing more.
    if (it == running_.end() || it->tooLarge || !reply->isOpen())
        return;
    const QByteArray chunk = reply->readAll();
    bytesReceived_ += chunk.size();
    // The limit counts the whole body: with MaxBytes 1000, 900 bytes held and a 200-byte chunk,
    // 1100 is over, so the body is dropped and the reply aborted.
    if (it->body.size() + chunk.size() > limits_.MaxBytes) {
        it->tooLarge = true;
        it->body.clear();
        reply->abort();
        return;
    }
    it->body.append(chunk);
}

namespace {

// Off the UI thread: the body decoded as the picture its name says, then written atomically.
TFetchOutcome CheckAndKeep(const QByteArray& body, const QString& target) {
    // The body must decode as a picture, judged by the target's name, before anything is written.
    if (DecodeCardPicture(body, target).isNull())
        return TFetchOutcome::NotAPicture;
    // A temporary file renamed over the target: a reader never sees half a picture. The cache
    // needs no flush to disk: a picture a crash damaged reads as missing and is fetched again.
    namespace fs = std::filesystem;
    const fs::path path(ToNativePath(target));
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // A random suffix, with NewOnly below, keeps two writers from sharing one temporary file.
    const fs::path temporary =
        path.string() + ".tmp-" + std::to_string(QRandomGenerator::global()->generate());
    QFile file(FromNativePath(temporary.string()));
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                         file.write(body) == body.size() && file.flush();
    file.close();
    if (written)
        fs::rename(temporary, path, error);
    // On any failure the temporary file is removed, leaving the target as it was.
    if (!written || error) {
        fs::remove(temporary, error);
        return TFetchOutcome::CouldNotKeep;
    }
    return TFetchOutcome::Kept;
}

} // namespace

std::optional<TFetchOutcome> TPictureFetcher::Judge(QNetworkReply* reply, const TJob& job) {
    // Our own flags come first: the abort they caused would otherwise read as a cancelled request.
    if (job.tooLarge)
        return TFetchOutcome::TooLarge;
    if (job.badRedirect)
        return TFetchOutcome::BadRedirect;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirection still standing at the end went past the limit; a chain of them that ends
    // without a final answer is the chain's fault too.
    if ((status >= 300 && status < 400) || (job.redirects > 0 && status < 200))
        return TFetchOutcome::BadRedirect;
    // OperationCanceledError is also what Qt reports when the transfer timeout fires, hence the
    // timeout outcome.
    switch (reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
        return TFetchOutcome::NotFound;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return TFetchOutcome::TimedOut;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError:
        return TFetchOutcome::BadRedirect;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return TFetchOutcome::Unreachable;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
        return TFetchOutcome::CutOff;
    default:
        // Any other error is a server error when an HTTP status came back, and unreachable when
        // none did.
        return status != 0 ? TFetchOutcome::ServerError : TFetchOutcome::Unreachable;
    }
    // A clean reply with any status but 200, such as 204, is not a picture to keep.
    if (status != 200)
        return status == 404 ? TFetchOutcome::NotFound : TFetchOutcome::ServerError;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A body shorter or longer than the declared length means the transfer was cut.
    if (length.isValid() && length.toLongLong() != job.body.size())
        return TFetchOutcome::CutOff;
    // No fault found: the body goes on to be checked and kept.
    return std::nullopt;
}

void TPictureFetcher::OnFinished(QNetworkReply* reply) {
    auto it = running_.find(reply);
    if (it == running_.end())
        return;
    // Reads the last bytes before the job leaves running_, or they would be lost.
    OnReadyRead(reply);
    TJob job = std::move(*it);
    running_.erase(it);
    reply->deleteLater();
    // A cancelled job reports nothing; its slot is only freed for the next one.
    if (job.cancelled) {
        StartNext();
        if (Idle())
            emit BecameIdle();
        return;
    }
    if (const std::optional<TFetchOutcome> fault = Judge(reply, job)) {
        Report(job, *fault);
        return;
    }
    ++checking_;
    // The body and target are copied into the worker call; the job itself moves into the handler
    // below.
    QFuture<TFetchOutcome> checking = QtConcurrent::run(CheckAndKeep, job.body, job.target);
    auto* watcher = new QFutureWatcher<TFetchOutcome>(this);
    const int generation = generation_;
    connect(watcher, &QFutureWatcher<TFetchOutcome>::finished, this,
            [this, watcher, generation, checked = std::move(job)] {
                watcher->deleteLater();
                --checking_;
                // A Cancel since the check began makes the result stale, so it is dropped.
                if (generation == generation_) {
                    Report(checked, watcher->result());
                } else if (Idle()) {
                    emit BecameIdle();
                }
            });
    watcher->setFuture(checking);
    // The download slot is free as soon as checking starts, so the next job can begin.
    StartNext();
}

void TPictureFetcher::Report(const TJob& job, TFetchOutcome outcome) {
    // The cache file is given only for a kept picture; every other outcome sends an empty path.
    emit Finished(job.imageFile, outcome, outcome == TFetchOutcome::Kept ? job.target : QString());
    StartNext();
    if (Idle())
        emit BecameIdle();
}

} // namespace tallowmere
