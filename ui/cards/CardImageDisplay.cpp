/*
 * Shows one decoded card picture in a tool window that sizes itself to the picture. ShowPicture,
 * ShowNoPicture and ShowLoading each set three things: the image, the loading flag and the last
 * path. Each then resizes the window, refreshes the accessible description and schedules a
 * repaint. A picture is taken from the decoded_ cache or read from its file, fitted to the
 * available area of its screen, and moved fully onto that screen. paintEvent scales the picture to
 * the window and keeps that result in scaled_ until the pixel size changes.
 */
#include "CardImageDisplay.h"

#include "AppLanguages.h"
#include "CardPicture.h"
#include "CardTexts.h"
#include "ModelText.h"
#include "PictureTexts.h"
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

// A picture narrower than the strip is widened first, then shrunk into the room if it is still too
// large, so the result can end up narrower than the strip again. For example, 150x210 grows to
// 191x267, and with a room of 191x200 it shrinks to about 143x200. An empty room sets no limit,
// and the result is always at least 1x1.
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
    // The picture follows the card the user chose elsewhere: it never takes the keyboard from
    // there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(0, 0);
    resize(kPictureStripWidth, kStripHeight);
    // Pictures shown lately, by their size in kilobytes: about 48 MB of decoded cards.
    decoded_.setMaxCost(48 * 1024);
    ApplyLanguage();
}

void TfmCardImageDisplay::ApplyLanguage() {
    const QString caption = FromModel(GUIText(kTextCaption));
    setWindowTitle(caption);
    setAccessibleName(caption);
    UpdateDescription();
}

void TfmCardImageDisplay::UpdateDescription() {
    if (loading_)
        setAccessibleDescription(FromModel(GUIText(kTextPictureLoading)));
    else
        setAccessibleDescription(HasPicture() ? QString() : FromModel(GUIText(kTextNoPicture)));
}

QScreen* TfmCardImageDisplay::ShownScreen() const {
    // The screen under the frame's centre comes first, then the widget's own screen, then the
    // primary screen.
    if (QScreen* under = QGuiApplication::screenAt(frameGeometry().center()))
        return under;
    return screen() ? screen() : QGuiApplication::primaryScreen();
}

QSize TfmCardImageDisplay::PictureClientSize() const {
    const QScreen* shown = ShownScreen();
    if (shown == nullptr)
        return FitPictureClientSize(picture_.size(), {});
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // The screen's available area minus the frame margins, so that the whole window, frame
    // included, fits on the screen.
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

bool TfmCardImageDisplay::ShowPicture(const QString& path) {
    if (path.isEmpty()) {
        ShowNoPicture();
        return false;
    }
    // The same path as the picture already shown needs no decoding and no resize.
    if (path == lastImagePath_ && HasPicture()) {
        return true;
    }
    if (const QImage* kept = decoded_.object(path)) {
        picture_ = *kept;
    } else {
        picture_ = LoadCardPicture(path);
        if (!picture_.isNull())
            decoded_.insert(path, new QImage(picture_),
                            qMax<qsizetype>(1, picture_.sizeInBytes() / 1024));
    }
    // Cleared so that paintEvent rescales the new picture even if the pixel size stays the same.
    scaled_ = QPixmap();
    if (picture_.isNull()) {
        ShowNoPicture();
        return false;
    }
    loading_ = false;
    // The path is recorded only once the picture has decoded, so a failed path never takes the
    // shortcut above.
    lastImagePath_ = path;
    resize(PictureClientSize());
    KeepOnScreen();
    UpdateDescription();
    update();
    return true;
}

void TfmCardImageDisplay::ShowNoPicture() {
    picture_ = QImage();
    scaled_ = QPixmap();
    loading_ = false;
    lastImagePath_.clear();
    // With no picture the window has zero height, while the loading strip keeps a height of
    // kStripHeight so that its note shows.
    resize(kPictureStripWidth, 0);
    UpdateDescription();
    update();
}

void TfmCardImageDisplay::ShowLoading() {
    picture_ = QImage();
    scaled_ = QPixmap();
    loading_ = true;
    lastImagePath_.clear();
    resize(kPictureStripWidth, kStripHeight);
    UpdateDescription();
    update();
}

void TfmCardImageDisplay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The background is always filled, because the opaque paint attribute leaves no background
    // drawn by Qt.
    p.fillRect(event->rect(), Qt::black);
    if (loading_) {
        p.setPen(QColor(0xc8, 0xc8, 0xc8));
        p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   FromModel(GUIText(kTextPictureLoading)));
        return;
    }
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
    // Scaling is done only when the device pixel size changes, so ordinary repaints reuse scaled_.
    if (scaled_.isNull() || scaled_.size() != pixels) {
        scaled_ = QPixmap::fromImage(
            picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    // Any space left by the fitted size is split equally on both sides, so the picture sits
    // centred on the black background.
    const QPoint at((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    p.drawPixmap(at, scaled_);
}

} // namespace tallowmere
