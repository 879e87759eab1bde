/*
 * Decides reduced motion from an environment variable first, then from GTK's settings files, and
 * falls back to the usual motion.
 */
#include "ReducedMotion.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

namespace tallowmere {

namespace {

// GTK's own reading of a boolean setting.
bool GtkFalse(const QString& value) {
    // Case and surrounding spaces are ignored. Any other value, empty included, reads as
    // animations on.
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("no");
}

} // namespace

bool ReducedMotionWanted() {
    const QByteArray asked = qgetenv("TALLOWMERE_REDUCED_MOTION");
    // Any set value other than "0" after trimming asks for less movement, so "yes" or "2" do too.
    if (!asked.isEmpty())
        return asked.trimmed() != "0";
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return false;
    // GTK 4's file is read before GTK 3's. The first file holding the key decides; a file without
    // the key falls through to the next.
    for (const char* folder : {"gtk-4.0", "gtk-3.0"}) {
        const QString path =
            QDir(config).filePath(QString::fromLatin1(folder) + QStringLiteral("/settings.ini"));
        if (!QFile::exists(path))
            continue;
        const QSettings settings(path, QSettings::IniFormat);
        const QVariant animations =
            settings.value(QStringLiteral("Settings/gtk-enable-animations"));
        if (animations.isValid())
            return GtkFalse(animations.toString());
    }
    return false;
}

} // namespace tallowmere
