#include "Placement.h"

#include "IniFile.h"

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
};

constexpr TKey kKeys[] = {
    {"MainForm", "Top", &TPlacement::MainTop},       {"MainForm", "Left", &TPlacement::MainLeft},
    {"MainForm", "Height", &TPlacement::MainHeight}, {"MainForm", "Width", &TPlacement::MainWidth},
    {"VOForm", "Top", &TPlacement::VOTop},           {"VOForm", "Left", &TPlacement::VOLeft},
    {"VFForm", "Top", &TPlacement::VFTop},           {"VFForm", "Left", &TPlacement::VFLeft},
};

// The part of a window a user grabs to move it: the top strip, as wide as a short title.
constexpr int kGripWidth = 120;
constexpr int kGripHeight = 24;
// How much of the grip a screen must show for the window to count as reachable.
constexpr int kVisibleGripWidth = 40;
constexpr int kVisibleGripHeight = 8;

} // namespace

TPlacement ReadPlacement(const std::string& path) {
    const IniFile ini = IniFile::Load(path);
    TPlacement placement;
    for (const TKey& k : kKeys) {
        placement.*k.field = ini.ReadInteger(k.section, k.key, placement.*k.field);
    }
    return placement;
}

void WritePlacement(const std::string& path, const TPlacement& placement) {
    UpdateIniFile(path, [&](IniFile& ini) {
        for (const TKey& k : kKeys) {
            ini.WriteInteger(k.section, k.key, placement.*k.field);
        }
    });
}

void BringOnScreen(QWidget& window, QPoint fallback) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return;
    }
    const QRect area = primary->availableGeometry();
    if (window.width() > area.width() || window.height() > area.height()) {
        window.resize(std::min(window.width(), area.width()),
                      std::min(window.height(), area.height()));
    }
    const QRect grip(window.pos(), QSize(std::min(kGripWidth, window.width()), kGripHeight));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = grip.intersected(screen->availableGeometry());
        if (shown.width() >= std::min(kVisibleGripWidth, grip.width()) &&
            shown.height() >= kVisibleGripHeight) {
            return;
        }
    }
    window.move(area.topLeft() + fallback);
}

} // namespace tallowmere::parlwick
