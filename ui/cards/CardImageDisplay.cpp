#include "CardImageDisplay.h"

#include "AppLanguages.h"
#include "CardPicture.h"
#include "CardTexts.h"
#include "ModelText.h"
#include "ScreenArea.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace tallowmere {

namespace {

constexpr int kTextCaption = 271;
constexpr int kStripHeight = 20;

} // namespace

QSize FitPictureClientSize(QSize picture, QSize room) {
    if (picture.isEmpty())
        return {kPictureStripWidth, 0};
    QSize size = picture;
    if (size.width() < kPictureStripWidth) {
        const double grown = static_cast<double>(kPictureStripWidth) / size.width();
        size = QSize(kPictureStripWidth, qRound(size.height() * grown));
    }
    if (!room.isEmpty() && (size.width() > room.width() || size.height() > room.height()))
        size = size.scaled(room, Qt::KeepAspectRatio);
    return size.expandedTo(QSize(1, 1));
}

TfmCardImageDisplay::TfmCardImageDisplay(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("fmCardImageDisplay");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);
    resize(kPictureStripWidth, kStripHeight);
    ApplyLanguage();
}

void TfmCardImageDisplay::ApplyLanguage() {
    const QString caption = FromModel(GUIText(kTextCaption));
    setWindowTitle(caption);
    setAccessibleName(caption);
    UpdateDescription();
}

void TfmCardImageDisplay::UpdateDescription() {
    setAccessibleDescription(HasPicture() ? QString() : FromModel(GUIText(kTextNoPicture)));
}

QScreen* TfmCardImageDisplay::ShownScreen() const {
    if (QScreen* under = QGuiApplication::screenAt(frameGeometry().center()))
        return under;
    return screen() ? screen() : QGuiApplication::primaryScreen();
}

QSize TfmCardImageDisplay::PictureClientSize() const {
    const QScreen* shown = ShownScreen();
    if (shown == nullptr)
        return FitPictureClientSize(picture_.size(), {});
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return FitPictureClientSize(picture_.size(), shown->availableGeometry().size().shrunkBy(frame));
}

void TfmCardImageDisplay::KeepOnScreen() {
    const QScreen* shown = ShownScreen();
    if (shown == nullptr)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QPoint within = TopLeftWithin(shown->availableGeometry(), pos(), size().grownBy(frame));
    if (within != pos())
        move(within);
}

void TfmCardImageDisplay::ShowPicture(const QString& path) {
    if (path.isEmpty()) {
        ShowNoPicture();
        return;
    }
    if (path == lastImagePath_ && HasPicture()) {
        return;
    }
    picture_ = LoadCardPicture(path);
    scaled_ = QPixmap();
    if (picture_.isNull()) {
        ShowNoPicture();
        return;
    }
    lastImagePath_ = path;
    resize(PictureClientSize());
    KeepOnScreen();
    UpdateDescription();
    update();
}

void TfmCardImageDisplay::ShowNoPicture() {
    picture_ = QImage();
    scaled_ = QPixmap();
    lastImagePath_.clear();
    resize(kPictureStripWidth, 0);
    UpdateDescription();
    update();
}

void TfmCardImageDisplay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    if (picture_.isNull()) {
        return;
    }
    QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    // A window sized from the picture may miss its proportions by a rounded pixel: not worth a
    // black line beside it.
    if (qAbs(fitted.width() - width()) <= 1 && qAbs(fitted.height() - height()) <= 1)
        fitted = size();
    if (fitted.isEmpty()) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = fitted * ratio;
    if (scaled_.isNull() || scaled_.size() != pixels) {
        scaled_ = QPixmap::fromImage(
            picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    const QPoint at((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    p.drawPixmap(at, scaled_);
}

} // namespace tallowmere
