#include "CardSymbols.h"

#include "Pictures.h"
#include "SpokenMarkup.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace tallowmere {

namespace {

// Symbols sit in a line of 8-point text: a little taller than its capitals, so that the digits
// inside stay readable.
constexpr int kSymbolHeight = 12;
constexpr int kNumberWidth = 12;
constexpr int kWideNumberWidth = 17;

bool IsNumberTag(TMarkupTag tag) {
    return tag == TMarkupTag::X || (tag >= TMarkupTag::Number1 && tag <= TMarkupTag::Number12);
}

// The text of a cost or number symbol: "X", "1" ... "12".
QString NumberText(TMarkupTag tag) {
    if (tag == TMarkupTag::X) {
        return QStringLiteral("X");
    }
    return QString::number(static_cast<int>(tag) - static_cast<int>(TMarkupTag::Number1) + 1);
}

// A dark pill with the number in white, like the twilight cost on a card.
QImage NumberImage(TMarkupTag tag, qreal ratio) {
    const QSize size = SymbolSize(tag);
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)),
                 static_cast<int>(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    p.setPen(QPen(QColor(0x8a, 0x6d, 0x2b), 1.0));
    p.setBrush(QColor(0x2b, 0x22, 0x18));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, NumberText(tag));
    return image;
}

quint64 CacheKey(int kind, int value, int size, qreal ratio) {
    return (static_cast<quint64>(kind) << 56) | (static_cast<quint64>(value & 0xff) << 48) |
           (static_cast<quint64>(size & 0xffff) << 32) |
           static_cast<quint64>(std::lround(ratio * 1000.0));
}

// Pictures by kind, tag or culture, size and ratio; a card text holds a handful of them, and the
// same ones over and over.
QHash<quint64, QImage>& Cache() {
    static QHash<quint64, QImage> cache;
    return cache;
}

} // namespace

QSize SymbolSize(TMarkupTag tag) {
    if (IsNumberTag(tag)) {
        const bool wide = tag >= static_cast<TMarkupTag>(static_cast<int>(TMarkupTag::Number1) + 9);
        return {wide ? kWideNumberWidth : kNumberWidth, kSymbolHeight};
    }
    if (MarkupSymbolCulture(tag) != TCulture::Unknown) {
        return {kSymbolHeight, kSymbolHeight};
    }
    return {};
}

QImage SymbolImage(TMarkupTag tag, qreal ratio) {
    if (IsNumberTag(tag)) {
        const quint64 key = CacheKey(1, static_cast<int>(tag), kSymbolHeight, ratio);
        auto found = Cache().constFind(key);
        if (found != Cache().constEnd()) {
            return *found;
        }
        return *Cache().insert(key, NumberImage(tag, ratio));
    }
    const TCulture culture = MarkupSymbolCulture(tag);
    if (culture == TCulture::Unknown) {
        return {};
    }
    return CultureSymbolImage(CultureIconIndex(culture), kSymbolHeight, ratio);
}

QImage CultureSymbolImage(int cultureIndex, int logicalSize, qreal ratio) {
    if (cultureIndex < 0 || cultureIndex >= kCultureIconCount || logicalSize <= 0) {
        return {};
    }
    const quint64 key = CacheKey(2, cultureIndex, logicalSize, ratio);
    auto found = Cache().constFind(key);
    if (found != Cache().constEnd()) {
        return *found;
    }
    // The icon painter draws a 16-pixel icon centred in a wider cell, at the ratio of the device
    // it paints on: painting it on a canvas of a larger ratio renders the drawing at the size
    // wanted, sharp, and the icon is then cut out of the cell.
    const qreal scale = ratio * logicalSize / kCultureIconHeight;
    QImage cell(static_cast<int>(std::ceil(kCultureIconWidth * scale)),
                static_cast<int>(std::ceil(kCultureIconHeight * scale)),
                QImage::Format_ARGB32_Premultiplied);
    cell.setDevicePixelRatio(scale);
    cell.fill(Qt::transparent);
    {
        QPainter p(&cell);
        PaintCultureIcon(p, QPoint(0, 0), cultureIndex);
    }
    const int side = static_cast<int>(std::lround(logicalSize * ratio));
    const int left =
        static_cast<int>(std::lround((kCultureIconWidth - kCultureIconHeight) / 2.0 * scale));
    QImage icon = cell.copy(left, 0, side, side);
    icon.setDevicePixelRatio(ratio);
    return *Cache().insert(key, icon);
}

} // namespace tallowmere
