#include "LocaleDate.h"

#include <QLocale>

namespace tallowmere {

QString FullYearShortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace tallowmere
