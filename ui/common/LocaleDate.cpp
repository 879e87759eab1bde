/*
 * Takes the locale's short date pattern, widens its year to four digits, and converts the result
 * to the model's date pattern.
 */
#include "LocaleDate.h"

#include "ShortDate.h"

namespace tallowmere {

QString FullYearShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A pattern that already holds "yyyy" is kept as it is; "dd/MM/yy" becomes "dd/MM/yyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

std::string ModelDatePattern(const QString& pattern) {
    return DatePatternFromUtf8(pattern.toStdString());
}

std::string ModelShortDateFormat() {
    return ModelDatePattern(FullYearShortDateFormat());
}

} // namespace tallowmere
