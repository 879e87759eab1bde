// Windows made of a plain widget (the tool windows, Parlwick's main window) are read by Qt as a
// "filler", a piece of a window; a screen reader then announces no window when one opens or
// gets the focus. Installed once, this reads every such window as the frame it is.
#pragma once

namespace tallowmere {

void InstallWindowRoles();

} // namespace tallowmere
