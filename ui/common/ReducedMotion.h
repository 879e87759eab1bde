// Whether the user asked for less movement on screen, for what moves by itself (the about
// window's scrolling credits). Read each time it is asked, so a change holds from the next
// window on.
#pragma once

namespace tallowmere {

// The environment variable TALLOWMERE_REDUCED_MOTION decides when set ("1" less movement, "0"
// the usual); else the desktop's setting where it gives one: GTK's gtk-enable-animations in the
// user's GTK 3 or GTK 4 settings (GNOME's "Reduce animation", Xfce, Cinnamon, MATE).
bool ReducedMotionWanted();

} // namespace tallowmere
