// The Unicode boundary of the windows. Model text is Windows-1252 bytes; Qt speaks Unicode.
// Every conversion between the two goes through these functions, and so does every file path
// (native bytes, UTF-8 on Linux), which is not model text.
#pragma once

#include <QString>
#include <string>

namespace tallowmere {

// Windows-1252 model text shown in a widget.
QString FromModel(const std::string& cp1252);

// Text typed by the user, back to Windows-1252. Characters the code page lacks become '?'.
std::string ToModel(const QString& text);

// A native file path (as the model and the file functions take it) and back.
QString FromNativePath(const std::string& path);
std::string ToNativePath(const QString& path);

} // namespace tallowmere
