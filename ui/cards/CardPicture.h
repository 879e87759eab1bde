// Where a card's picture lives and how it is read: the picture folder (the configuration's
// LibraryPath, native bytes) followed by the card's ImageFile, decoded by the file's extension.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace tallowmere {

class TCardInfoItem;

// The picture file of the card under `libraryPath`, or empty when the card names none or the
// file does not exist. Backslashes of the picture index (written on Windows) separate folders.
QString CardPicturePath(const std::string& libraryPath, const TCardInfoItem& card);
// The same in the first of `folders` that holds it.
QString CardPicturePath(const std::vector<std::string>& folders, const TCardInfoItem& card);

// The picture, or a null image when the file cannot be read, its extension names no picture
// format we decode (JPEG, bitmap, PNG), or its content is damaged or of another format: a JPEG
// cut short is refused rather than shown half grey.
QImage LoadCardPicture(const QString& path);
// The same from bytes already read, decoded by the extension of `path`.
QImage DecodeCardPicture(QByteArray bytes, const QString& path);

} // namespace tallowmere
