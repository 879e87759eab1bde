// The font families the sheet is drawn with. The print options name fonts of the platform the
// sheet was designed on; a family that is not installed is drawn with its metric-compatible
// free face, so the text keeps its width, or else with the default sans-serif face.
#pragma once

#include <QString>
#include <QStringList>

namespace tallowmere {

// The installed family to draw `configured` with: the family itself when installed (letter
// case ignored), else the first installed substitute registered for it (Arial -> Liberation
// Sans, Times New Roman -> Liberation Serif, Courier New -> Liberation Mono), else the family
// the platform resolves a sans-serif request to. Needs a QGuiApplication.
QString ResolveSheetFontFamily(const QString& configured);

} // namespace tallowmere
