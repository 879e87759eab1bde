// The text of a caption as a screen reader should say it: without the '&' that marks its
// keyboard letter.
#pragma once

#include <QString>

namespace tallowmere {

// "&Zoom" gives "Zoom"; "&&" stands for one '&' and stays one.
QString WithoutMnemonic(const QString& caption);

} // namespace tallowmere
