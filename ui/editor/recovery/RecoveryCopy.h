// The recovery copy of the deck being edited: while the deck has unsaved edits, a copy is written
// into the recovery folder at most kDelayMs after an edit (the first edit after a write starts the
// timer; the edits made meanwhile ride along, so a copy is never written per keystroke); once the
// deck is clean again (saved, new, opened, undone back to the saved state) or the window is
// closed cleanly, the copy goes.
//
// The deck is turned into bytes on the interface thread (a few microseconds); the file system
// work (the atomic write with its flush to disk, the removals) runs on one background thread, in
// order, so a slow disk never holds up typing. A failed write never raises an error box: the
// window shows a line in its status bar.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace tallowmere {

class TDeckDocument;
class TRecoverySlot;
class TfmMain;

class TRecoveryCopy : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;
    // The timer goes off this much earlier, so that the copy is on disk, flushed, within the
    // delay promised rather than starting its write at the end of it.
    static constexpr int kWriteMarginMs = 300;

    // `window`: the editor window holding `document`; its clean close removes the copy.
    // `folder`: where the copies go, with its final slash.
    TRecoveryCopy(TDeckDocument& document, std::string folder, QWidget* window);
    // Waits for the file work in flight. The copy stays: the window was not closed cleanly.
    ~TRecoveryCopy() override;

    const std::string& Folder() const { return folder_; }
    // Writes the copy at once when the deck has unsaved edits.
    void WriteNow();
    // A copy an ended instance left, now restored into this deck: it goes once this instance's
    // own copy is written, or when the deck becomes clean.
    void Adopt(std::unique_ptr<TRecoverySlot> restored);
    // The window closed cleanly: the copy goes (waits until it is gone).
    void CloseCleanly();
    // Waits until every file operation asked for so far is done (tests, shutdown).
    void WaitForFiles();

signals:
    // Emitted on the interface thread once a copy is on disk.
    void Written(const QString& copyPath);
    // The reason, ready to show.
    void Failed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Files;

    void Schedule();
    void Forget();
    void Post(std::function<void(Files&)> work);

    TDeckDocument& document_;
    std::string folder_;
    QTimer timer_;
    QThreadPool pool_;
    std::shared_ptr<Files> files_; // touched by the background thread only
    std::atomic<int> writesQueued_{0};
    bool closing_ = false;
};

// Installs the recovery copy on the editor window, with its status bar line for failed writes;
// a second call returns the writer already there.
TRecoveryCopy& InstallRecoveryCopy(TfmMain& window);

} // namespace tallowmere
