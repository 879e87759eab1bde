#include "CardPicture.h"

#include "CardInfo.h"
#include "ModelText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tallowmere {

namespace {

// The decoder named by the extension; empty for an extension we do not read.
QByteArray FormatOfExtension(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
        suffix == QLatin1String("jpe")) {
        return "jpeg";
    }
    if (suffix == QLatin1String("bmp")) {
        return "bmp";
    }
    if (suffix == QLatin1String("png")) {
        return "png";
    }
    return {};
}

// The decoder fills a JPEG that stops early with grey and calls it a success; a complete one
// ends with the end-of-image marker (FF D9), possibly followed by a little padding.
bool EndsLikeJpeg(const QByteArray& bytes) {
    constexpr qsizetype kPaddingAllowed = 64;
    const qsizetype from = qMax<qsizetype>(0, bytes.size() - kPaddingAllowed - 2);
    return bytes.indexOf("\xFF\xD9", from) >= 0;
}

} // namespace

QString CardPicturePath(const std::string& libraryPath, const TCardInfoItem& card) {
    if (card.ImageFile.empty()) {
        return {};
    }
    QString folder = FromNativePath(libraryPath);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) &&
        !folder.endsWith(QLatin1Char('\\'))) {
        folder += QLatin1Char('/');
    }
    QString file = FromModel(card.ImageFile);
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString path = folder + file;
    return QFileInfo(path).isFile() ? path : QString();
}

QString CardPicturePath(const std::vector<std::string>& folders, const TCardInfoItem& card) {
    for (const std::string& folder : folders) {
        QString path = CardPicturePath(folder, card);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}

QImage LoadCardPicture(const QString& path) {
    if (FormatOfExtension(path).isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return DecodeCardPicture(file.readAll(), path);
}

QImage DecodeCardPicture(QByteArray bytes, const QString& path) {
    const QByteArray format = FormatOfExtension(path);
    if (format.isEmpty()) {
        return {};
    }
    if (format == "jpeg" && !EndsLikeJpeg(bytes)) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace tallowmere
