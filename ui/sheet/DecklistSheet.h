// The tournament decklist sheet of a deck, ready to draw: its pages (SheetLayout.h), the header
// picture and the installed font families. The preview, the printer and the PDF all draw it
// through PaintSheet, so what the user previews is what prints and what the PDF holds.
#pragma once

#include "SheetLayout.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <array>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace tallowmere {

class TDeckList;

// The document name of the printed sheet (print queue, PDF title).
inline constexpr const char* kSheetDocumentName = "Decklist Printout";

struct TSheetFontNames {
    std::string FixedTitle = "Arial";
    std::string CardTitle = "Arial";
    std::string MiscTitle = "Arial";
};

// "headervf.jpg" for French card titles, "headervo.jpg" for English.
std::string HeaderPictureName(bool french);

class TDecklistSheet {
public:
    // Lays the deck out (the sheet keeps no reference to the deck), loads the header picture
    // from `programDir` (a missing or unreadable one leaves the picture empty) and resolves the
    // fonts (see ResolveSheetFontFamily). Needs a QGuiApplication.
    TDecklistSheet(const TDeckList& deck, const TSheetOptions& options,
                   const TSheetFontNames& fonts, const std::string& programDir);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const TSheetPage& Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    const QImage& HeaderPicture() const { return picture_; }
    // The installed family each font of the sheet is drawn with.
    const QString& Family(TSheetFont font) const {
        return families_[static_cast<std::size_t>(font)];
    }

private:
    std::vector<TSheetPage> pages_;
    QImage picture_;
    std::array<QString, kSheetFontCount> families_;
};

// A one-line text as it is painted in a box `width` device units wide: the font shrunk until
// the text fits, a fixed label as far as needed, a value (FitToBox) down to
// kSmallestDataPoints and then cut with an ellipsis.
inline constexpr double kSmallestDataPoints = 6.0;
struct TFittedText {
    QFont Font;
    QString Text;
};
TFittedText FitSheetText(const TDecklistSheet& sheet, const TSheetItem& item, double width,
                         QPaintDevice* device);

// The one size at which every caption of a row (TSheetItem::CaptionRow) of a page prints: the
// smallest of their fitted sizes, so each fits its box and none stands smaller than the rest.
double CaptionRowPoints(const TDecklistSheet& sheet, int page, int row, QPaintDevice* device);

// A4 portrait without margins: the sheet places its own 15 mm margins from the paper's corner.
void PrepareSheetPrinter(QPrinter& printer);

// Draws every page on a device prepared for the sheet (PrepareSheetPrinter, or SheetPdf's
// writer), starting a new page between pages.
void PaintSheet(const TDecklistSheet& sheet, QPagedPaintDevice& device);
// Draws one page with a painter already on a device, mapping millimetres to its resolution.
void PaintSheetPage(const TDecklistSheet& sheet, int page, QPainter& painter);

// The sheet as PDF bytes.
QByteArray SheetPdf(const TDecklistSheet& sheet);
// Writes the PDF to `path` atomically; throws TmError when it cannot be written.
void SaveSheetPdf(const TDecklistSheet& sheet, const std::string& path);

} // namespace tallowmere
