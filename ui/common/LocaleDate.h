// The date format every window shows and writes event dates in.
#pragma once

#include <QString>

namespace tallowmere {

// The locale's short date, with the whole year: a two-digit year would be read back in the
// wrong century, and a tournament sheet outlives the century.
QString FullYearShortDateFormat();

} // namespace tallowmere
