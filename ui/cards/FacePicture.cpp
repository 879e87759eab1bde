/*
 * Paints the card face's picture frames and plain colour areas. A TFacePictureView of the culture
 * kind draws the culture icon for its index; any other kind draws a frame picture made of a colour
 * set, an outline and, for signets, an inner mark. Frames are rendered once per kind, size and
 * device pixel ratio into QPixmapCache and then only copied, so repeated repaints cost a lookup.
 * TColourPanel simply fills its exposed area with one colour and repaints only when the colour
 * changes.
 */
#include "FacePicture.h"

#include "CardSymbols.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>

namespace tallowmere {

namespace {

// The gradient runs from inner at its centre to outer at its edge; rim is the outline pen and the
// colour of any signet mark.
struct TFrameColours {
    QColor inner;
    QColor outer;
    QColor rim;
};

// Dark fills throughout: the value is written over the picture in white.
TFrameColours ColoursOf(TFacePicture kind) {
    switch (kind) {
    case TFacePicture::FreePeoplesTwilight:
        return {QColor(0x9a, 0x6f, 0x22), QColor(0x4f, 0x33, 0x0c), QColor(0xf3, 0xd9, 0x8a)};
    case TFacePicture::ShadowTwilight:
        return {QColor(0x5a, 0x16, 0x12), QColor(0x1a, 0x05, 0x05), QColor(0xc2, 0x4b, 0x3a)};
    case TFacePicture::SiteNumber:
        return {QColor(0x5c, 0x49, 0x33), QColor(0x33, 0x27, 0x1a), QColor(0xe4, 0xd2, 0xa8)};
    case TFacePicture::SiteTwilight:
        return {QColor(0x3f, 0x4a, 0x3c), QColor(0x1d, 0x24, 0x1c), QColor(0xd4, 0xcd, 0xa8)};
    case TFacePicture::Strength:
        return {QColor(0x84, 0x2a, 0x1e), QColor(0x3f, 0x0e, 0x09), QColor(0xe8, 0xbf, 0x7a)};
    case TFacePicture::Vitality:
        return {QColor(0x2f, 0x5e, 0x3a), QColor(0x12, 0x2c, 0x19), QColor(0xbf, 0xdc, 0xa6)};
    case TFacePicture::MinionSite:
        return {QColor(0x4e, 0x40, 0x32), QColor(0x26, 0x1d, 0x14), QColor(0xd6, 0xbe, 0x8f)};
    case TFacePicture::RingSignet:
        return {QColor(0x4a, 0x38, 0x16), QColor(0x1e, 0x15, 0x06), QColor(0xf0, 0xc4, 0x4c)};
    case TFacePicture::ResistanceSignet:
        return {QColor(0x4d, 0x31, 0x68), QColor(0x22, 0x12, 0x33), QColor(0xd0, 0xb0, 0xe8)};
    // The Culture kind also lands here, but paintEvent draws it as an icon and never asks for a
    // frame.
    default: // the four signets
        return {QColor(0x33, 0x33, 0x52), QColor(0x14, 0x14, 0x26), QColor(0xe6, 0xc3, 0x5c)};
    }
}

// The first point starts the path and each later one adds a straight edge; closeSubpath joins the
// last point back to the first.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            path.moveTo(point);
            first = false;
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// The outline of each frame inside a w x h box.
QPainterPath Outline(TFacePicture kind, qreal w, qreal h) {
    // Every outline keeps about two pixels clear of the box edge so the 1.5-pixel rim is not
    // clipped by the pixmap.
    QPainterPath path;
    switch (kind) {
    case TFacePicture::SiteNumber:
        path.addRoundedRect(QRectF(2, 2, w - 4, h - 4), 5, 5);
        return path;
    case TFacePicture::Strength: // a shield
        // The top edge bows up to y 0.5 at the middle, the sides run straight to half height, then
        // curve in to a point 1.5 above the bottom.
        path.moveTo(2.5, 3);
        path.quadTo(w / 2, 0.5, w - 2.5, 3);
        path.lineTo(w - 2.5, h * 0.5);
        path.quadTo(w - 3, h * 0.8, w / 2, h - 1.5);
        path.quadTo(3, h * 0.8, 2.5, h * 0.5);
        path.closeSubpath();
        return path;
    case TFacePicture::Vitality: // a heart
        // Starts at the bottom point; each lobe is two cubics meeting at the dip in the middle,
        // e.g. for a 30 x 30 box the dip is at (15, 7.8).
        path.moveTo(w / 2, h - 2);
        path.cubicTo(w * 0.05, h * 0.62, w * 0.0, h * 0.18, w * 0.28, h * 0.1);
        path.cubicTo(w * 0.42, h * 0.06, w / 2, h * 0.2, w / 2, h * 0.26);
        path.cubicTo(w / 2, h * 0.2, w * 0.58, h * 0.06, w * 0.72, h * 0.1);
        path.cubicTo(w * 1.0, h * 0.18, w * 0.95, h * 0.62, w / 2, h - 2);
        return path;
    case TFacePicture::MinionSite: // a roof over a wall
        return Polygon({{w / 2, 2}, {w - 2, h * 0.4}, {w - 3, h - 2}, {3, h - 2}, {2, h * 0.4}});
    case TFacePicture::ResistanceSignet: // a hexagon
        return Polygon({{w / 2, 1.5},
                        {w - 3, h * 0.27},
                        {w - 3, h * 0.73},
                        {w / 2, h - 1.5},
                        {3, h * 0.73},
                        {3, h * 0.27}});
    // The twilight costs, the site twilight, the signets and the ring signet are all ellipses.
    default:
        path.addEllipse(QRectF(2, 2, w - 4, h - 4));
        return path;
    }
}

QChar SignetLetter(TFacePicture kind) {
    switch (kind) {
    case TFacePicture::SignetAragorn:
        return QLatin1Char('A');
    case TFacePicture::SignetFrodo:
        return QLatin1Char('F');
    case TFacePicture::SignetGandalf:
        return QLatin1Char('G');
    default:
        return QLatin1Char('T');
    }
}

bool IsSignet(TFacePicture kind) {
    return kind == TFacePicture::SignetAragorn || kind == TFacePicture::SignetFrodo ||
           kind == TFacePicture::SignetGandalf || kind == TFacePicture::SignetTheoden;
}

void DrawFrame(QPainter& p, TFacePicture kind, qreal w, qreal h) {
    p.setRenderHint(QPainter::Antialiasing);
    const TFrameColours colours = ColoursOf(kind);
    // The light centre sits up and left of the middle, radius 0.6 of the longer side: a 30 x 40
    // box gives centre (12, 14) and radius 24.
    QRadialGradient fill(QPointF(w * 0.4, h * 0.35), qMax(w, h) * 0.6);
    fill.setColorAt(0, colours.inner);
    fill.setColorAt(1, colours.outer);
    p.setBrush(fill);
    p.setPen(QPen(colours.rim, 1.5));
    p.drawPath(Outline(kind, w, h));
    // The ring signet gets an unfilled second ring four pixels inside the outline instead of a
    // letter.
    if (kind == TFacePicture::RingSignet) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours.rim, 2.0));
        p.drawEllipse(QRectF(4, 4, w - 8, h - 8));
    } else if (IsSignet(kind)) {
        // A signet shows its letter in bold 19-pixel type, centred in the whole box.
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(19);
        font.setBold(true);
        p.setFont(font);
        p.setPen(colours.rim);
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QString(SignetLetter(kind)));
    }
}

// Antialiased paths with gradients cost more than the rest of the card face together: each
// frame is drawn once per size and screen resolution and kept.
QPixmap FramePixmap(TFacePicture kind, QSize size, qreal ratio) {
    // The ratio is part of the key, so the same frame on a 1x and a 2x screen is cached twice.
    const QString key = QStringLiteral("tm-card-frame:%1:%2x%3@%4")
                            .arg(static_cast<int>(kind))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    // Sized in device pixels: 30 x 40 at ratio 1.5 gives 45 x 60, while painting still uses the
    // logical 30 x 40 coordinates.
    pixmap = QPixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // Transparent outside the outline, so the panel under the widget shows around the frame.
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        DrawFrame(p, kind, size.width(), size.height());
    }
    // The cache may evict the entry later; the next paint then draws it again.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

TFacePictureView::TFacePictureView(TFacePicture kind, QWidget* parent)
    : QWidget(parent), kind_(kind) {
    // Clicks pass through to the widget beneath, since the value label and the card are what take
    // input.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFacePictureView::SetCulture(int cultureIndex) {
    if (cultureIndex != culture_) {
        culture_ = cultureIndex;
        update();
    }
}

void TFacePictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (kind_ == TFacePicture::Culture) {
        const int side = qMin(width(), height());
        // The icon is square on the shorter side and centred: a 40 x 30 widget gets a 30-pixel
        // icon drawn 5 pixels from the left.
        const QImage icon = CultureSymbolImage(culture_, side, devicePixelRatioF());
        // A null icon leaves the area unpainted.
        if (!icon.isNull()) {
            p.drawImage(QPointF((width() - side) / 2.0, (height() - side) / 2.0), icon);
        }
        return;
    }
    p.drawPixmap(0, 0, FramePixmap(kind_, size(), devicePixelRatioF()));
}

TColourPanel::TColourPanel(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background first, as paintEvent covers every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColourPanel::SetColour(QColor colour) {
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

void TColourPanel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), colour_);
}

} // namespace tallowmere
