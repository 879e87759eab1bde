// Message boxes of every window: the error icon or the warning icon and one OK button. Texts
// are Windows-1252 model text, usually interface texts.
#pragma once

#include <string>

class QWidget;

namespace tallowmere {

void ShowErrorBox(QWidget* parent, const std::string& cp1252Message);
void ShowWarningBox(QWidget* parent, const std::string& cp1252Message);

} // namespace tallowmere
