// The pictures of the windows: toolbar glyphs, language flags, the card grids' culture, format and
// button icons, and the programs' icons. They are our own SVG drawings in the resources. Icons
// scale through Qt's SVG icon engine; the grid painters draw pixmaps rendered once per picture and
// device pixel ratio, so item delegates neither parse SVG while painting nor blur at 200%.
#pragma once

#include "CardVocabulary.h"

#include <QIcon>
#include <QPoint>

class QPainter;

namespace tallowmere {

enum class TToolbarGlyph {
    New,
    Open,
    DropDown,
    Save,
    SaveAs,
    Check,
    Print,
    Import,
    Export,
    Options,
    About,
    Exit,
    Statistics,
    CardDisplay,
    Notes,
    ScratchPad,
    Filters,
    BlockFilter,
    ExcludeFilter,
    SortOrder,
    Undo,
    Redo,
};

enum class TAppIcon { Tallowmere, Parlwick, Quorrel };

enum class TGridButton { Minus, Plus, Delete };

// Cell areas in logical pixels. A culture icon is 16 x 16, centred in its 36-pixel-wide area.
constexpr int kCultureIconWidth = 36;
constexpr int kCultureIconHeight = 16;
constexpr int kCultureIconCount = 16;
constexpr int kCardFlagSize = 16;
constexpr int kCardFlagCount = 13;
constexpr int kGridButtonSize = 18;
constexpr int kScratchPadIconSize = 16;

QIcon ToolbarIcon(TToolbarGlyph glyph);
QIcon LanguageFlagIcon(bool french); // 20 x 14
QIcon AppIcon(TAppIcon app);         // square

// The icon index of a culture (0 Dwarven ... 15 Uruk-hai), -1 for cultures without an icon.
int CultureIconIndex(TCulture culture);

// Painters for item delegates. The resolution follows the painter's device pixel ratio; an index
// out of range paints nothing.
void PaintCultureIcon(QPainter& p, QPoint topLeft, int cultureIndex);  // 36 x 16 area
void PaintCardFlag(QPainter& p, QPoint topLeft, int flagIndex);        // 16 x 16, 0..12
void PaintGridButton(QPainter& p, QPoint topLeft, TGridButton button); // 18 x 18
void PaintScratchPadIcon(QPainter& p, QPoint topLeft);                 // 16 x 16

} // namespace tallowmere
