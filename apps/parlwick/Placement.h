// Parlwick.ini: where Parlwick's three windows stand. Integer values, a default for each.
#pragma once

#include <QPoint>
#include <string>
#include <string_view>

class QWidget;

namespace tallowmere::parlwick {

inline constexpr std::string_view kPlacementFileName = "Parlwick.ini";

struct TPlacement {
    int MainTop = 10;
    int MainLeft = 10;
    int MainHeight = 207;
    int MainWidth = 819;
    int VOTop = 220;
    int VOLeft = 20;
    int VFTop = 220;
    int VFLeft = 400;
};

// A missing or unreadable file, key or value gives the default.
TPlacement ReadPlacement(const std::string& path);
// Writes the eight values, leaving anything else in the file alone. Throws TmError.
void WritePlacement(const std::string& path, const TPlacement& placement);

// A window whose title bar no screen shows goes to `fallback` on the primary screen (counted
// from its available area's corner), and a window larger than that area is shrunk to it: a
// file written on a larger or second monitor must not lose the window.
void BringOnScreen(QWidget& window, QPoint fallback);

} // namespace tallowmere::parlwick
