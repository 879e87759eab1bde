// Roles and states Qt leaves out, given to every control of their kind once installed:
// - windows made of a plain widget (the tool windows, Parlwick's main window) are read by Qt as
//   a "filler", a piece of a window, so a screen reader announces no window when one opens or
//   gets the focus: they are read as the frames they are;
// - the tabs of a tab bar never say which of them is in front: the current tab is SELECTED.
#pragma once

namespace tallowmere {

void InstallAccessibleRoles();

} // namespace tallowmere
