/*
 * Runs a modal download of every catalogue picture the cache lacks. Start plans the work, records
 * refused paths as failures straight away and hands each missing file to the fetcher; the
 * fetcher's Finished signal feeds OnFinished, and BecameIdle ends the run once fetched plus failed
 * reaches toFetch_. A half-second timer redraws counts, speed and time left until Finish stops it.
 * Finish takes effect once: afterwards Pause is off and Cancel reads Close, so the first Cancel
 * stops the run and the second closes the window.
 */
#include "options/PictureDownloadWindow.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "ModelText.h"
#include "PictureCache.h"
#include "PicturePlan.h"
#include "PictureTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int kTextCancel = 121;

QString Text(int n) {
    return FromModel(GUIText(n));
}

// "1:05" or "1:02:05".
QString Duration(qint64 seconds) {
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds / 60) % 60;
    const qint64 s = seconds % 60;
    // Minutes get two digits only when hours are shown: 65 s gives "1:05", while 3725 s gives h 1,
    // m 2, s 5 and "1:02:05".
    const QString ms = QStringLiteral("%1:%2")
                           .arg(m, h > 0 ? 2 : 1, 10, QLatin1Char('0'))
                           .arg(s, 2, 10, QLatin1Char('0'));
    return h > 0 ? QStringLiteral("%1:%2").arg(h).arg(ms) : ms;
}

} // namespace

TfmPictureDownload::TfmPictureDownload(const TdmConfiguration& config, QWidget* parent,
                                       TFetchLimits limits)
    : QDialog(parent), config_(config) {
    setObjectName("fmPictureDownload");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The limits are set before Start queues any fetch.
    fetcher_.SetLimits(limits);

    counts_ = new QLabel(this);
    counts_->setObjectName("LADownloadCounts");
    bar_ = new QProgressBar(this);
    bar_->setObjectName("PBDownload");
    speed_ = new QLabel(this);
    speed_->setObjectName("LADownloadSpeed");
    failuresLabel_ = new QLabel(this);
    failuresLabel_->setObjectName("LADownloadFailures");
    failuresView_ = new QPlainTextEdit(this);
    failuresView_->setObjectName("MODownloadFailures");
    failuresView_->setReadOnly(true);
    failuresView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    failuresLabel_->setBuddy(failuresView_);
    pause_ = new QPushButton(this);
    pause_->setObjectName("BBPause");
    pause_->setAutoDefault(false);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("BBCancel");
    cancel_->setDefault(true);
    connect(pause_, &QPushButton::clicked, this, &TfmPictureDownload::TogglePause);
    connect(cancel_, &QPushButton::clicked, this, &TfmPictureDownload::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(pause_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counts_);
    layout->addWidget(bar_);
    layout->addWidget(speed_);
    layout->addWidget(failuresLabel_);
    layout->addWidget(failuresView_, 1);
    layout->addLayout(buttons);

    ticker_ = new QTimer(this);
    ticker_->setInterval(500);
    connect(ticker_, &QTimer::timeout, this, &TfmPictureDownload::ShowProgress);
    connect(&fetcher_, &TPictureFetcher::Finished, this,
            [this](const std::string& imageFile, TFetchOutcome outcome, const QString&) {
                // The third argument of Finished is dropped; OnFinished works from the file and
                // the outcome only.
                OnFinished(imageFile, outcome);
            });
    connect(&fetcher_, &TPictureFetcher::BecameIdle, this, [this] {
        // The finished_ check keeps a run already ended, by Cancel or otherwise, from being ended
        // again with a second summary.
        if (!finished_ && fetched_ + FailedCount() >= toFetch_)
            Finish(kTextDownloadDone);
    });
    ApplyLanguage();
    // At least 460 by 300, larger if the laid-out contents ask for more.
    resize(QSize(460, 300).expandedTo(sizeHint()));
}

void TfmPictureDownload::ApplyLanguage() {
    setWindowTitle(Text(kTextDownloadCaption));
    failuresLabel_->setText(Text(kTextDownloadFailures));
    failuresView_->setAccessibleName(failuresLabel_->text());
    // Both button texts depend on the paused and finished state, so this runs again after each
    // change of either.
    pause_->setText(Text(fetcher_.Paused() ? kTextResume : kTextPause));
    cancel_->setText(Text(finished_ ? kTextClose : kTextCancel));
    for (QPushButton* button : {pause_, cancel_})
        button->setAccessibleName(button->text());
    bar_->setAccessibleName(windowTitle());
}

void TfmPictureDownload::Start() {
    const std::string cacheDir = PictureCacheDir(config_);
    const std::string& server = config_.PictureServer;
    TPicturePlan plan;
    // Without a card list the plan stays empty: every count is zero and the check at the end
    // finishes the run as done.
    if (config_.CardList)
        plan = PlanPictures(*config_.CardList, config_.PictureFolders(), cacheDir);
    total_ = static_cast<int>(plan.Total());
    alreadyKept_ = static_cast<int>(plan.Kept.size());
    // Refused paths count as work although they are never requested; each becomes a failure line
    // below.
    toFetch_ = static_cast<int>(plan.Missing.size() + plan.Refused.size());
    clock_.start();
    // Without a usable server nothing is requested; Finish then skips its summary for a cancel
    // without a server, so the no-server note stays in the speed line.
    if (!IsPictureServerAddress(server)) {
        toFetch_ = 0;
        speed_->setText(Text(kTextNoPictureServer));
        Finish(kTextDownloadCancelled);
        return;
    }
    for (const std::string& refused : plan.Refused)
        OnFinished(refused, TFetchOutcome::PathRefused);
    for (const std::string& imageFile : plan.Missing)
        fetcher_.Fetch(QString::fromStdString(server), FromNativePath(cacheDir), imageFile);
    ticker_->start();
    ShowProgress();
    // Holds when nothing was missing: 0 missing and 2 refused give toFetch_ 2 and 2 failures, so
    // the run ends here as done.
    if (toFetch_ == FailedCount())
        Finish(kTextDownloadDone);
}

void TfmPictureDownload::OnFinished(const std::string& imageFile, TFetchOutcome outcome) {
    // Only Kept counts as fetched; any other outcome adds a line with the file and the outcome's
    // text, and FailedCount is the number of those lines.
    if (outcome == TFetchOutcome::Kept) {
        ++fetched_;
    } else {
        failures_.append(
            Text(kTextFailureLine).arg(FromModel(imageFile), FetchOutcomeText(outcome)));
        failuresView_->appendPlainText(failures_.back());
    }
}

void TfmPictureDownload::ShowProgress() {
    const int kept = alreadyKept_ + fetched_;
    counts_->setText(Text(kTextDownloadCounts).arg(kept).arg(total_).arg(FailedCount()));
    // The range is at least 0 to 1, since a 0-to-0 range makes QProgressBar show a busy indicator;
    // failures count toward the value so the bar reaches its end once every picture is settled.
    bar_->setRange(0, qMax(1, total_));
    bar_->setValue(kept + FailedCount());
    // After Finish only the counts are updated; the summary in the speed line stays.
    if (finished_)
        return;
    if (fetcher_.Paused()) {
        speed_->setText(Text(kTextDownloadPaused));
        return;
    }
    // Paused time is subtracted and the result is kept at 1 ms or more so the division never is by
    // zero: 2,000,000 bytes over 4,000 running ms gives 500,000 bytes per second.
    const qint64 runningMs = qMax<qint64>(1, clock_.elapsed() - pausedMs_);
    const qint64 bytesPerSecond = fetcher_.BytesReceived() * 1000 / runningMs;
    const int done = fetched_ + FailedCount();
    const int left = toFetch_ - done;
    // The time left extrapolates the mean time per settled picture: 30 settled in 60,000 ms with
    // 90 left gives 90 × 60,000 / 1,000 / 30 = 180 s, shown as "3:00"; before the first one it
    // shows "-".
    const QString timeLeft =
        done > 0 ? Duration(qint64(left) * runningMs / 1000 / done) : QStringLiteral("-");
    speed_->setText(
        Text(kTextDownloadSpeed).arg(QLocale().formattedDataSize(bytesPerSecond), timeLeft));
}

void TfmPictureDownload::TogglePause() {
    if (finished_)
        return;
    // Pausing starts the pause clock and resuming adds its elapsed time to pausedMs_; the isValid
    // check keeps a resume with no earlier pause from adding anything.
    const bool pause = !fetcher_.Paused();
    if (pause) {
        pausedClock_.start();
    } else if (pausedClock_.isValid()) {
        pausedMs_ += pausedClock_.elapsed();
    }
    fetcher_.SetPaused(pause);
    ApplyLanguage();
    ShowProgress();
}

void TfmPictureDownload::Cancel() {
    fetcher_.Cancel();
    // The fetcher is told to stop first, so the summary Finish writes counts only what was settled
    // before the cancel.
    Finish(kTextDownloadCancelled);
}

void TfmPictureDownload::Finish(int summaryText) {
    if (finished_)
        return;
    finished_ = true;
    ticker_->stop();
    ShowProgress();
    if (summaryText != kTextDownloadCancelled || IsPictureServerAddress(config_.PictureServer))
        speed_->setText(Text(summaryText).arg(fetched_).arg(alreadyKept_).arg(FailedCount()));
    pause_->setEnabled(false);
    // Turns Cancel into Close now that finished_ is set.
    ApplyLanguage();
}

void TfmPictureDownload::reject() {
    // Escape and the Cancel button both end up here, so neither can close the window while the run
    // is still going.
    if (!finished_) {
        Cancel(); // the first Cancel stops and shows what was done; the next closes
        return;
    }
    QDialog::reject();
}

} // namespace tallowmere
