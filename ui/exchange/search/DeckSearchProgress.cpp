#include "search/DeckSearchProgress.h"

#include "AppLanguages.h"
#include "ModelText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tallowmere {

namespace {

constexpr int kTextSearchingIn = 371;
constexpr int kTextCancel = 310;
// Between two looks at the window the search reads files undisturbed: painting after every
// file would cost more than reading small decks.
constexpr qint64 kRefreshMilliseconds = 30;

} // namespace

TfmSearchProgress::TfmSearchProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      folder_(new QLabel(this)), bar_(new QProgressBar(this)), cancel_(new QPushButton(this)) {
    setObjectName("fmSearchProgress");
    setWindowModality(Qt::ApplicationModal);
    // A window does not take its parent's font.
    setFont(parent ? parent->font() : font());
    setWindowTitle(FromModel(GUIText(kTextSearchingIn)));
    setAccessibleName(windowTitle());
    folder_->setObjectName("LAFolder");
    folder_->setMinimumWidth(420);
    folder_->setAccessibleName(windowTitle());
    bar_->setObjectName("PBSearch");
    bar_->setFormat(QStringLiteral("%v / %m"));
    bar_->setAccessibleName(windowTitle());
    cancel_->setObjectName("BBCancel");
    cancel_->setText(FromModel(GUIText(kTextCancel)));
    cancel_->setAccessibleName(cancel_->text());
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfmSearchProgress::Start() {
    cancelled_ = false;
    total_ = 0;
    folder_->setText(QStringLiteral(" "));
    bar_->setRange(0, 1);
    bar_->setValue(0);
    sinceRefresh_.invalidate();
    show();
    cancel_->setFocus();
    QCoreApplication::processEvents();
}

bool TfmSearchProgress::Step(const TDeckSearchProgress& progress) {
    total_ = progress.DeckTotal;
    const QString folder = FromNativePath(progress.Folder);
    const bool newFolder = folder_->toolTip() != folder;
    if (!newFolder && sinceRefresh_.isValid() && !sinceRefresh_.hasExpired(kRefreshMilliseconds))
        return !cancelled_;
    sinceRefresh_.start();
    if (newFolder) {
        folder_->setToolTip(folder);
        folder_->setText(
            folder_->fontMetrics().elidedText(folder, Qt::ElideMiddle, folder_->width()));
    }
    bar_->setRange(0, std::max(progress.DeckTotal, 1));
    bar_->setValue(progress.DecksDone);
    // All events, the user's too: Cancel must be pressable. The window is application modal,
    // so nothing else takes a click meanwhile.
    QCoreApplication::processEvents();
    return !cancelled_;
}

void TfmSearchProgress::Finish() {
    hide();
}

} // namespace tallowmere
