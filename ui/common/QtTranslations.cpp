/*
 * Swaps Qt's own French translation in and out at run time, and maps the usual Windows font names
 * to the Liberation faces.
 */
#include "QtTranslations.h"

#include "AppLanguages.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tallowmere {

void ApplyQtTranslations(int language) {
    // The translator from the last call, owned here. Each call removes and frees it first, so two
    // French calls never stack two translators.
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (language != kLanguageFrench)
        return;
    auto* translator = new QTranslator;
    // Looks for a qtbase file for the French locale in Qt's translations folder. When none is
    // found, the translator is freed and Qt's texts stay English.
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

void RegisterFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

} // namespace tallowmere
