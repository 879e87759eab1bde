#include "Placement.h"

#include "IniFile.h"
#include "ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tallowmere::parlwick {
namespace {

struct TKey {
    std::string_view section;
    std::string_view key;
    int TPlacement::*field;
    bool TPlacement::*saved; // null: a position, always written
};

constexpr TKey kKeys[] = {
    {"MainForm", "Top", &TPlacement::MainTop, nullptr},
    {"MainForm", "Left", &TPlacement::MainLeft, nullptr},
    {"MainForm", "Height", &TPlacement::MainHeight, &TPlacement::MainHeightSaved},
    {"MainForm", "Width", &TPlacement::MainWidth, &TPlacement::MainWidthSaved},
    {"VOForm", "Top", &TPlacement::VOTop, nullptr},
    {"VOForm", "Left", &TPlacement::VOLeft, nullptr},
    {"VFForm", "Top", &TPlacement::VFTop, nullptr},
    {"VFForm", "Left", &TPlacement::VFLeft, nullptr},
};

// The part of a window a user grabs to move it: the top strip, as wide as a short title.
constexpr int kGripWidth = 120;
constexpr int kGripHeight = 24;
// How much of the grip a screen must show for the window to count as reachable.
constexpr int kVisibleGripWidth = 40;
constexpr int kVisibleGripHeight = 8;

// The screen that shows enough of the window's grip to take hold of it, or null.
const QScreen* ScreenShowingGrip(const QWidget& window) {
    const QRect grip(window.pos(), QSize(std::min(kGripWidth, window.width()), kGripHeight));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = grip.intersected(screen->availableGeometry());
        if (shown.width() >= std::min(kVisibleGripWidth, grip.width()) &&
            shown.height() >= kVisibleGripHeight) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

TPlacement ReadPlacement(const std::string& path) {
    const IniFile ini = IniFile::Load(path);
    TPlacement placement;
    for (const TKey& k : kKeys) {
        const int fallback = placement.*k.field;
        placement.*k.field = ini.ReadInteger(k.section, k.key, fallback);
        if (k.saved != nullptr) {
            // A value that does not read as a number is the default, not a saved size.
            placement.*k.saved = ini.ValueExists(k.section, k.key) &&
                                 (placement.*k.field != fallback ||
                                  ini.ReadInteger(k.section, k.key, fallback + 1) == fallback);
        }
    }
    return placement;
}

void WritePlacement(const std::string& path, const TPlacement& placement) {
    UpdateIniFile(path, [&](IniFile& ini) {
        for (const TKey& k : kKeys) {
            if (k.saved == nullptr || placement.*k.saved) {
                ini.WriteInteger(k.section, k.key, placement.*k.field);
            }
        }
    });
}

void BringOnScreen(QWidget& window, QPoint fallback) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return;
    }
    const QScreen* home = ScreenShowingGrip(window);
    if (home == nullptr) {
        home = primary;
        window.move(primary->availableGeometry().topLeft() + fallback);
    }
    // Shrunk to what the screen has right of and below the window's corner, never below what
    // its controls need; whatever still sticks out is moved in.
    const QRect area = home->availableGeometry();
    const QPoint corner(std::max(window.x(), area.left()), std::max(window.y(), area.top()));
    // The frame is known once the window is shown; before, it counts as none.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize room = QSize(area.right() + 1 - corner.x(), area.bottom() + 1 - corner.y()) - frame;
    if (window.width() > room.width() || window.height() > room.height()) {
        window.resize(std::min(window.width(), room.width()),
                      std::min(window.height(), room.height()));
    }
    KeepWhollyOnScreen(window);
}

void KeepWhollyOnScreen(QWidget& window) {
    const QScreen* home = ScreenShowingGrip(window);
    if (home == nullptr) {
        home = QGuiApplication::primaryScreen();
    }
    if (home == nullptr) {
        return;
    }
    const QPoint within =
        TopLeftWithin(home->availableGeometry(), window.pos(), window.frameGeometry().size());
    if (within != window.pos()) {
        window.move(within);
    }
}

} // namespace tallowmere::parlwick
