// The download of every picture of the catalogue into the picture cache: counts, speed and time
// left while it runs, Pause/Resume and Cancel, and at the end which pictures failed and why.
// Pictures already kept are skipped, so a cancelled download resumes where it stopped.
#pragma once

#include "PictureFetcher.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tallowmere {

class TdmConfiguration;

class TfmPictureDownload : public QDialog {
    Q_OBJECT
public:
    TfmPictureDownload(const TdmConfiguration& config, QWidget* parent = nullptr,
                       TFetchLimits limits = {});

    // Plans and starts the download; without a server or anything to fetch it ends at once.
    void Start();

    int Fetched() const { return fetched_; }
    int AlreadyKept() const { return alreadyKept_; }
    int FailedCount() const { return static_cast<int>(failures_.size()); }
    const QStringList& Failures() const { return failures_; }
    bool Finished() const { return finished_; }

protected:
    void reject() override;

private:
    void ApplyLanguage();
    void OnFinished(const std::string& imageFile, TFetchOutcome outcome);
    void TogglePause();
    void Cancel();
    void Finish(int summaryText);
    void ShowProgress();

    const TdmConfiguration& config_;
    TPictureFetcher fetcher_;
    QLabel* counts_;
    QProgressBar* bar_;
    QLabel* speed_;
    QLabel* failuresLabel_;
    QPlainTextEdit* failuresView_;
    QPushButton* pause_;
    QPushButton* cancel_;
    QTimer* ticker_;
    QElapsedTimer clock_;
    qint64 pausedMs_ = 0;
    QElapsedTimer pausedClock_;

    int total_ = 0;
    int toFetch_ = 0;
    int alreadyKept_ = 0;
    int fetched_ = 0;
    QStringList failures_;
    bool finished_ = false;
};

} // namespace tallowmere
