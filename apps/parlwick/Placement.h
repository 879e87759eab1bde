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
    // Whether the main window's size is the user's (read from the file or chosen by resizing)
    // rather than the default: a default is never written as if it had been chosen.
    bool MainHeightSaved = false;
    bool MainWidthSaved = false;
};

// A missing or unreadable file, key or value gives the default.
TPlacement ReadPlacement(const std::string& path);
// Writes the positions and the saved sizes, leaving anything else in the file alone. Throws
// TmError.
void WritePlacement(const std::string& path, const TPlacement& placement);

// A window whose title bar no screen shows goes to `fallback` on the primary screen (counted
// from its available area's corner), and a window that runs off the area of the screen showing
// it is shrunk, then moved, into it: a file written on a larger or second monitor must not
// lose the window.
void BringOnScreen(QWidget& window, QPoint fallback);
// Moves a window no larger than the available area of the screen showing its title bar by the
// least distance that puts the whole of it there.
void KeepWhollyOnScreen(QWidget& window);

} // namespace tallowmere::parlwick
