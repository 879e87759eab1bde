#include "CardImageDisplay.h"

#include "AppLanguages.h"
#include "CardPicture.h"
#include "CardTexts.h"
#include "ModelText.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace tallowmere {

namespace {

constexpr int kTextCaption = 271;
constexpr int kStripWidth = 191;
// A picture larger than the screen opens at this share of it.
constexpr qreal kScreenShare = 0.9;

} // namespace

TfmCardImageDisplay::TfmCardImageDisplay(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("fmCardImageDisplay");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);
    resize(kStripWidth, 20);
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

QSize TfmCardImageDisplay::PictureClientSize() const {
    QSize size = picture_.size();
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown != nullptr) {
        const QSize room = shown->availableGeometry().size() * kScreenShare;
        if (size.width() > room.width() || size.height() > room.height()) {
            size = size.scaled(room, Qt::KeepAspectRatio);
        }
    }
    return size;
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
    UpdateDescription();
    update();
}

void TfmCardImageDisplay::ShowNoPicture() {
    picture_ = QImage();
    scaled_ = QPixmap();
    lastImagePath_.clear();
    resize(kStripWidth, 0);
    UpdateDescription();
    update();
}

void TfmCardImageDisplay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    if (picture_.isNull()) {
        return;
    }
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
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
