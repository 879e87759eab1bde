/*
 * Matches the configured name against the font database's family list and returns the installed
 * spelling, so a name that differs only in letter case still resolves.
 */
#include "SheetFonts.h"

#include "QtTranslations.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace tallowmere {
namespace {

QString InstalledFamily(const QStringList& installed, const QString& family) {
    for (const QString& candidate : installed) {
        if (candidate.compare(family, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return {};
}

} // namespace

QString ResolveSheetFontFamily(const QString& configured) {
    // The function-local static runs RegisterFontSubstitutes once, before the first lookup, so
    // QFont::substitutes below sees the registered pairs.
    static const bool registered = (RegisterFontSubstitutes(), true);
    (void)registered;
    const QStringList installed = QFontDatabase::families();
    if (QString family = InstalledFamily(installed, configured.trimmed()); !family.isEmpty())
        return family;
    for (const QString& substitute : QFont::substitutes(configured.trimmed())) {
        if (QString family = InstalledFamily(installed, substitute); !family.isEmpty())
            return family;
    }
    QFont sans;
    sans.setStyleHint(QFont::SansSerif);
    sans.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
    // QFontInfo reports the family actually matched, not the requested list.
    return QFontInfo(sans).family();
}

} // namespace tallowmere
