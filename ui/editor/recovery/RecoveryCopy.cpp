#include "RecoveryCopy.h"

#include "AppLanguages.h"
#include "DeckDocument.h"
#include "EditorStatusBar.h"
#include "MainWindow.h"
#include "ModelText.h"
#include "RecoveryStore.h"
#include "RecoveryTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QUndoStack>
#include <QWidget>
#include <exception>

namespace tallowmere {

// What the background thread works on. Only jobs touch it, one at a time, in order.
struct TRecoveryCopy::Files {
    std::string folder;
    std::unique_ptr<TRecoverySlot> own;
    std::unique_ptr<TRecoverySlot> adopted;

    void DropAdopted() {
        if (auto slot = std::move(adopted))
            slot->Discard();
    }
};

TRecoveryCopy::TRecoveryCopy(TDeckDocument& document, std::string folder, QWidget* window)
    : QObject(window), document_(document), folder_(std::move(folder)),
      files_(std::make_shared<Files>()) {
    setObjectName("RecoveryCopy");
    files_->folder = folder_;
    pool_.setMaxThreadCount(1); // one thread: the jobs run in the order they were asked for
    timer_.setSingleShot(true);
    // A coarse timer may fire 5 % late: the promise is kept to the millisecond.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kDelayMs - kWriteMarginMs);
    connect(&timer_, &QTimer::timeout, this, &TRecoveryCopy::WriteNow);
    // Queued: the window's destruction clears the undo stack, which reads as "clean" and must not
    // remove the copy. A queued call to an object being destroyed is dropped.
    connect(document_.UndoStack(), &QUndoStack::indexChanged, this, &TRecoveryCopy::Schedule,
            Qt::QueuedConnection);
    connect(&document_, &TDeckDocument::FileNameChanged, this, &TRecoveryCopy::Schedule,
            Qt::QueuedConnection);
    connect(
        &document_, &TDeckDocument::ModifiedChanged, this,
        [this](bool) { document_.IsModified() ? Schedule() : Forget(); }, Qt::QueuedConnection);
    window->installEventFilter(this);
}

TRecoveryCopy::~TRecoveryCopy() {
    pool_.waitForDone();
}

void TRecoveryCopy::Schedule() {
    if (document_.IsModified() && !timer_.isActive())
        timer_.start();
}

void TRecoveryCopy::Forget() {
    timer_.stop();
    Post([](Files& files) {
        if (files.own)
            files.own->RemoveCopy();
        files.DropAdopted();
    });
}

void TRecoveryCopy::WriteNow() {
    timer_.stop();
    if (!document_.IsModified())
        return;
    if (writesQueued_.load() > 1) {
        timer_.start(); // the disk is behind: the next turn takes the edits along
        return;
    }
    std::string bytes;
    try {
        bytes = RecoveryCopyBytes(document_.Deck(),
                                  {document_.FileName(), QDateTime::currentDateTimeUtc(),
                                   QCoreApplication::applicationPid()});
    } catch (const std::exception& e) {
        emit Failed(FromModel(GUIText(kTextRecoveryNotWritten) + e.what()));
        return;
    }
    ++writesQueued_;
    Post([this, bytes = std::move(bytes)](Files& files) {
        struct Done {
            std::atomic<int>& queued;
            ~Done() { --queued; }
        } done{writesQueued_};
        if (!files.own)
            files.own = ClaimRecoverySlot(files.folder);
        files.own->Write(bytes);
        // The restored copy is now on disk as this instance's own.
        files.DropAdopted();
        const QString path = FromNativePath(files.own->CopyPath());
        QMetaObject::invokeMethod(
            this, [this, path] { emit Written(path); }, Qt::QueuedConnection);
    });
}

void TRecoveryCopy::Adopt(std::unique_ptr<TRecoverySlot> restored) {
    auto held = std::make_shared<std::unique_ptr<TRecoverySlot>>(std::move(restored));
    Post([held](Files& files) {
        files.DropAdopted();
        files.adopted = std::move(*held);
    });
}

void TRecoveryCopy::CloseCleanly() {
    timer_.stop();
    Post([](Files& files) {
        if (auto own = std::move(files.own))
            own->Discard();
        files.DropAdopted();
    });
    WaitForFiles();
}

void TRecoveryCopy::WaitForFiles() {
    pool_.waitForDone();
}

void TRecoveryCopy::Post(std::function<void(Files&)> work) {
    pool_.start([this, files = files_, work = std::move(work)] {
        try {
            work(*files);
        } catch (const std::exception& e) {
            const std::string reason = e.what();
            QMetaObject::invokeMethod(
                this,
                [this, reason] {
                    emit Failed(FromModel(GUIText(kTextRecoveryNotWritten) + reason));
                },
                Qt::QueuedConnection);
        }
    });
}

bool TRecoveryCopy::eventFilter(QObject* watched, QEvent* event) {
    // An accepted close hides the window at once; an ignored one (the user cancelled the
    // save-changes question) hides nothing. A minimised window's hide comes from the system.
    if (watched == parent()) {
        if (event->type() == QEvent::Close) {
            closing_ = true;
        } else if (event->type() == QEvent::Show) {
            closing_ = false;
        } else if (event->type() == QEvent::Hide && !event->spontaneous() && closing_) {
            closing_ = false;
            CloseCleanly();
        }
    }
    return QObject::eventFilter(watched, event);
}

TRecoveryCopy& InstallRecoveryCopy(TfmMain& window) {
    if (auto* existing = window.findChild<TRecoveryCopy*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    auto* copy = new TRecoveryCopy(window.Document(), RecoveryFolder(), &window);
    QObject::connect(copy, &TRecoveryCopy::Failed, &window,
                     [&window](const QString& message) { window.StatusBar().ShowNote(message); });
    return *copy;
}

} // namespace tallowmere
