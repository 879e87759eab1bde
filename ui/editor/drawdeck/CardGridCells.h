// The columns of the two card grids of a draw-deck page, the roles their models answer and the
// texts of their card cells. The texts are what a screen reader reads for each cell.
#pragma once

#include "CardInfo.h"
#include "DeckDocument.h"

#include <QMetaType>
#include <QString>
#include <Qt>

namespace tallowmere {

class TEditorLanguage;

// Source grid: culture, type line, number, title, the four quantity buttons, scratch pad.
inline constexpr int kSourceCulture = 0;
inline constexpr int kSourceType = 1;
inline constexpr int kSourceNumber = 2;
inline constexpr int kSourceTitle = 3;
inline constexpr int kSourceQuantity1 = 4; // "x 1" .. "x 4" in columns 4 to 7
inline constexpr int kSourceScratchPad = 8;
inline constexpr int kSourceOwned = 9; // the copies owned, edited in place
inline constexpr int kSourceColumnCount = 10;

// Selected grid: the same four card columns, the line's quantity with its buttons, scratch pad.
inline constexpr int kSelectedQuantity = 4;
inline constexpr int kSelectedScratchPad = 5;
inline constexpr int kSelectedColumnCount = 6;

enum TCardGridRole : int {
    kCardRole = Qt::UserRole + 1, // TCardInfoItem* of the row
    kQuantityRole,                // the quantity a cell stands for (buttons and lines)
    kCultureIconRole,             // culture icon index, -1 for none
};

// Column widths in logical pixels; the title column takes the rest.
inline constexpr int kCultureColumnWidth = 41;
inline constexpr int kTypeColumnWidth = 165;
inline constexpr int kNumberColumnWidth = 42;
inline constexpr int kQuantityButtonColumnWidth = 36;
inline constexpr int kSelectedQuantityColumnWidth = 100;
inline constexpr int kScratchPadColumnWidth = 18;
inline constexpr int kOwnedColumnWidth = 40;
inline constexpr int kGridRowHeight = 18;

// The text of one of the four card columns (culture, type, number, title) of either grid. The
// culture is named in the interface language, and only for the cultures this page shows.
QString CardCellText(const TCardInfoItem& card, int column, TDeckSide side,
                     const TEditorLanguage& language);
int CultureIconOf(const TCardInfoItem& card, TDeckSide side);

// "x 3": the caption of a quantity button and of a selected line's quantity.
QString QuantityText(int quantity);
// What a screen reader reads for the scratch pad icon.
QString ScratchPadCellText();
// The name of a source grid column, for the screen reader's column headers: the selected grid's
// captions for the card columns, the buttons' captions for the others.
QString SourceColumnName(int column, TDeckSide side);

} // namespace tallowmere

Q_DECLARE_METATYPE(tallowmere::TCardInfoItem*)
