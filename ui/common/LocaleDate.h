// The date format every window shows and writes event dates in.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace tallowmere {

// The locale's short date, with the whole year: a two-digit year would be read back in the
// wrong century, and a tournament sheet outlives the century.
QString FullYearShortDateFormat(const QLocale& locale = QLocale());

// A Qt date pattern as the model formats dates with (FormatShortDate): in Windows-1252,
// without the characters the code page lacks.
std::string ModelDatePattern(const QString& pattern);

// The event date line of the listings and the sheet: FullYearShortDateFormat as model text.
std::string ModelShortDateFormat();

} // namespace tallowmere
