/*
 * Converts model text between Windows-1252 and QString by way of UTF-8. Paths go between native
 * bytes and QString with Qt's file-name encoding.
 */
#include "ModelText.h"

#include "Codec.h"

#include <QFile>

namespace tallowmere {

QString FromModel(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::string ToModel(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

QString FromNativePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToNativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace tallowmere
