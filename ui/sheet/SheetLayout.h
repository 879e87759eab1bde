// The tournament decklist sheet as a list of drawing items per page, in millimetres from the
// top-left corner of an A4 portrait paper. The layout decides every item's place, size, text
// and look; the painter (DecklistSheet.h) only draws the items, so the preview, the printer and
// the PDF share one layout and tests read the very items that get drawn.
#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

namespace tallowmere {

class TDeckList;

// Page geometry.
inline constexpr double kSheetPaperWidth = 210.0;
inline constexpr double kSheetPaperHeight = 297.0;
inline constexpr double kSheetMargin = 15.0;
inline constexpr double kSheetHeaderHeight = 86.0;
inline constexpr double kSheetRowHeight = 4.5;
inline constexpr double kSheetFooterHeight = 10.0;
inline constexpr int kSheetRowsPerPage = 38; // a page head, 36 card rows and a page end

// Pens: the "pen 2" of boxes and rules is two screen pixels (1/48 inch); the thin and dotted
// lines are 0.75 pt.
inline constexpr double kSheetThickPen = 25.4 / 48.0;
inline constexpr double kSheetThinPen = 25.4 * 0.75 / 72.0;

// The five font families of the sheet. The three groups come from the print options; the
// rest keeps the family the sheet was designed with, and the publicity lines their own.
enum class TSheetFont {
    Designed,   // "Times New Roman": numbers, IDs, quantities, page numbers, ".../..."
    FixedTitle, // the fixed labels
    CardTitle,  // card titles
    MiscTitle,  // event, date, player and deck title
    Publicity,  // "Arial": the two publicity lines of the footer
};
inline constexpr int kSheetFontCount = 5;

enum class TSheetItemKind {
    Text,    // Text in Box
    Line,    // a stroke along Line (its centre), Pen wide, Dotted in grey or solid in black
    Frame,   // a rectangle whose Pen-wide stroke lies inside Box
    Bar,     // Box filled in button-face grey, no stroke
    Picture, // the header picture, fitted into Box with its proportions kept
};

struct TSheetItem {
    TSheetItemKind Kind = TSheetItemKind::Text;
    QString Name; // the element's name, e.g. "RPLAFPTitle"
    int Row = -1; // the print line a detail item belongs to, -1 in the header and footer
    QRectF Box;
    QLineF Line;
    double Pen = 0.0;
    bool Dotted = false;
    // Text items
    QString Text;
    TSheetFont Font = TSheetFont::Designed;
    double Points = 8.0;
    bool Bold = false;
    bool Italic = false;
    bool AlignRight = false;
    bool WordWrap = false;
    // Data texts shrink to a readable size, then are cut (with an ellipsis); fixed labels shrink
    // until they fit their box (FitSheetText).
    bool FitToBox = false;
    // Captions of one row (the same number, 0 for none) print at one size: the largest at which
    // each of them fits its box, so that no caption stands smaller than its neighbours.
    int CaptionRow = 0;
};

struct TSheetPage {
    std::vector<TSheetItem> Items;
};

struct TSheetOptions {
    bool French = true; // the card-title language: card titles, fixed labels, header picture
    bool PrintWithID = false;
    // The format of the event date, in Qt's date format syntax ("dd/MM/yyyy", "d MMM yyyy"),
    // with the month and day names of the card-title language.
    QString DateFormat = QStringLiteral("dd/MM/yyyy");
};

// The pages of the deck's sheet: one per 36 rows of the longer draw deck, plus one.
std::vector<TSheetPage> BuildSheetPages(const TDeckList& deck, const TSheetOptions& options);

// The texts the footer names the program's home page with, by card-title language.
QString SheetHomePage(bool french);

} // namespace tallowmere
