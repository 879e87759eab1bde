// The keys that take the keyboard round a program's windows: F6 to the next of its main window
// and the tool windows shown, Shift+F6 back. Tool windows hold check boxes and menus of their
// own that a keyboard user must be able to reach without a mouse.
#pragma once

#include <functional>
#include <vector>

class QWidget;

namespace tallowmere {

// Activates the window after (or before) the active one in `round`, the one after the first when
// none of them is active; hidden windows are passed over. A window that had no focus gives it to
// its first control that takes Tab.
void ActivateNextWindow(const std::vector<QWidget*>& round, bool forward);

// F6 and Shift+F6, from whichever window of the program has the keyboard: `main` first, then
// the windows `tools` gives at the time of the key (null entries are passed over).
void InstallWindowRoundKeys(QWidget* main, std::function<std::vector<QWidget*>()> tools);

} // namespace tallowmere
