/*
 * Lays out each page of a deck's sheet as a flat list of items: texts, lines, frames, grey bars
 * and a picture, each with its box in millimetres from the paper's top-left corner. TBandWriter
 * takes positions relative to one band (the header, one detail row or the footer) and adds the
 * page margin and the band's top. BuildSheetPages splits the deck's print lines into pages and
 * writes each one as header, then rows, then footer. Texts carry their designed style and whether
 * they may be cut, and captions carry the row whose size they share.
 */
#include "SheetLayout.h"

#include "CardInfo.h"
#include "CardText.h"
#include "DeckList.h"
#include "ExportOptions.h"
#include "LocaleDate.h"
#include "ModelText.h"
#include "PrintLines.h"

namespace tallowmere {
namespace {

// Band origins on the paper.
constexpr double kHeaderTop = kSheetMargin;
// Detail rows start right under the header, and the footer follows the last of a page's rows.
constexpr double kDetailTop = kHeaderTop + kSheetHeaderHeight;
constexpr double kFooterTop = kDetailTop + kSheetRowsPerPage * kSheetRowHeight;

// Titles move right by the width of the ID column when IDs are printed.
constexpr double kIdShift = 12.0;
// The two title widths differ by exactly kIdShift (73.819 − 12 = 61.819), so a title moved right
// for the ID column keeps its right edge.
constexpr double kTitleWidth = 73.819;
constexpr double kTitleWidthWithId = 61.819;

// Rows of the sites box.
constexpr double kSiteTop = 43.127;
// Site n's row starts at 43.127 + (n − 1) × 4.498 mm in the header band, so site 3 starts at
// 52.123.
constexpr double kSiteStep = 4.498;

// The fixed labels by card-title language; they are the sheet's own, not interface texts.
struct TFixedLabel {
    const char* name;
    const char* french;
    const char* english;
};
// Each entry pairs an item name with its French and English text; FixedLabel looks entries up by
// name.
constexpr TFixedLabel kFixedLabels[] = {
    {"RPLAFixedEvent", "Tournoi", "Event"},
    {"RPLAFixedDate", "Date", "Date"},
    {"RPLAFixedPlayer", "Nom du joueur", "Player Name"},
    {"RPLAFixedDeck", "Titre du paquet", "Deck Title"},
    {"RPLAFixedQtyRing", "Nb", "Qty"},
    {"RPLAFixedQtySite", "Nb", "Qty"},
    {"RPLAFixedTitleRing", "Titre, Sous-titre", "Title, Subtitle"},
    {"RPLAFixedTitleSite", "Titre, Sous-titre", "Title, Subtitle"},
    {"RPLAFixedSubTitleRB", "Porteur de l'Anneau", "Ring-bearer"},
    {"RPLAFixedSubTitleSite", "Paquet d'aventure", "Adventure Deck"},
    {"RPLAFPDrawDeck", "Pioche (Peuples Libres)", "Draw Deck (Free Peoples)"},
    {"RPLASDrawDeck", "Pioche (Ombre)", "Draw Deck (Shadow)"},
    {"RPLAPub1", "Imprimé avec Tallowmere", "Printed using Tallowmere"},
};

// A linear search by item name. A name missing from the table gives an empty text, which PaintText
// then skips.
QString FixedLabel(const char* name, bool french) {
    for (const auto& label : kFixedLabels) {
        if (qstrcmp(label.name, name) == 0)
            return QString::fromUtf8(french ? label.french : label.english);
    }
    return {};
}

// The rows of captions that print at one size.
enum TCaptionRow : int {
    // Numbering starts at 1 because CaptionRow 0 marks an item in no caption row, and the painting
    // code skips 0.
    kCaptionsHeader = 1,   // Event, Date, Player Name, Deck Title
    kCaptionsBoxTitles,    // Title, Subtitle and Qty of the sites and ring boxes
    kCaptionsBoxSubtitles, // Adventure Deck, Ring-bearer
    kCaptionsDrawDecks,    // the two draw decks' heads
};

struct TTextStyle {
    TSheetFont font;
    double points;
    bool bold;
    bool italic;
    bool right;
};
// These are designed sizes; single-line texts may still be shrunk when painted.
constexpr TTextStyle kFixedBold11{TSheetFont::FixedTitle, 11, true, false, false};
constexpr TTextStyle kFixedBold12{TSheetFont::FixedTitle, 12, true, false, false};
constexpr TTextStyle kFixedBoldItalic10{TSheetFont::FixedTitle, 10, true, true, false};
constexpr TTextStyle kFixedBold10{TSheetFont::FixedTitle, 10, true, false, false};
constexpr TTextStyle kMisc10{TSheetFont::MiscTitle, 10, false, false, false};
constexpr TTextStyle kCard8{TSheetFont::CardTitle, 8, false, false, false};
constexpr TTextStyle kPlain8{TSheetFont::Designed, 8, false, false, false};
constexpr TTextStyle kNumber8{TSheetFont::Designed, 8, false, false, true};
constexpr TTextStyle kQuantity8{TSheetFont::Designed, 8, true, false, true};
constexpr TTextStyle kNextPage10{TSheetFont::Designed, 10, true, true, false};

// Appends items of one band: positions are given from the band's top-left corner.
class TBandWriter {
public:
    // top is the band's top on the paper in millimetres. row is copied into every item: -1 for the
    // header and footer, and for detail rows the line's index counted over all pages.
    TBandWriter(std::vector<TSheetItem>& items, double top, int row)
        : items_(items), top_(top), row_(row) {}

    // A fixed label: it keeps its whole text, as its box grows with it.
    void Label(const char* name, double left, double top, double width, double height,
               const QString& text, const TTextStyle& style) {
        Add(name, left, top, width, height, text, style, false);
    }
    // A fixed label printed at the one size of its row of captions.
    void Caption(const char* name, double left, double top, double width, double height,
                 const QString& text, const TTextStyle& style, TCaptionRow row) {
        Label(name, left, top, width, height, text, style);
        // Label appends exactly one item, so back() is the caption just added.
        items_.back().CaptionRow = row;
    }
    // A data text, cut to its box when too long.
    void Data(const char* name, double left, double top, double width, double height,
              const QString& text, const TTextStyle& style) {
        Add(name, left, top, width, height, text, style, true);
    }
    void Wrapped(const char* name, double left, double top, double width, double height,
                 const QString& text) {
        // Wrapped texts are drawn word-wrapped at their designed size and are never fitted.
        Add(name, left, top, width, height, text, {TSheetFont::Publicity, 8, false, false, true},
            false);
        items_.back().WordWrap = true;
    }
    // A horizontal line drawn at the top (or bottom) of its box.
    void HLine(const char* name, double left, double top, double width, double height, double pen,
               bool dotted, bool atBottom = false) {
        // The line is set half a pen in from its box's edge so the stroke stays inside: with
        // atBottom, top 3.4 and height 1.0, it lies at 4.4 − pen/2 below the band's top.
        const double y = top_ + (atBottom ? top + height - pen / 2 : top + pen / 2);
        TSheetItem item = Base(TSheetItemKind::Line, name, left, top, width, height);
        item.Line = QLineF(kSheetMargin + left, y, kSheetMargin + left + width, y);
        item.Pen = pen;
        item.Dotted = dotted;
        items_.push_back(std::move(item));
    }
    // A vertical rule at the left edge of its box, the band's full height.
    void VLine(const char* name, double left, double height) {
        TSheetItem item = Base(TSheetItemKind::Line, name, left, 0, kSheetThickPen, height);
        // The rule is centred half a thick pen right of left, so its left edge lies on the box's
        // left edge; it spans the band from top to bottom.
        const double x = kSheetMargin + left + kSheetThickPen / 2;
        item.Line = QLineF(x, top_, x, top_ + height);
        item.Pen = kSheetThickPen;
        items_.push_back(std::move(item));
    }
    void Frame(const char* name, double left, double top, double width, double height) {
        TSheetItem item = Base(TSheetItemKind::Frame, name, left, top, width, height);
        item.Pen = kSheetThickPen;
        items_.push_back(std::move(item));
    }
    void Bar(const char* name, double left, double top, double width, double height) {
        items_.push_back(Base(TSheetItemKind::Bar, name, left, top, width, height));
    }
    void Picture(const char* name, double left, double top, double width, double height) {
        items_.push_back(Base(TSheetItemKind::Picture, name, left, top, width, height));
    }

private:
    TSheetItem Base(TSheetItemKind kind, const char* name, double left, double top, double width,
                    double height) const {
        TSheetItem item;
        item.Kind = kind;
        item.Name = QString::fromLatin1(name);
        item.Row = row_;
        // Band positions become paper positions by adding the left margin and the band's top.
        item.Box = QRectF(kSheetMargin + left, top_ + top, width, height);
        return item;
    }
    void Add(const char* name, double left, double top, double width, double height,
             const QString& text, const TTextStyle& style, bool fit) {
        TSheetItem item = Base(TSheetItemKind::Text, name, left, top, width, height);
        item.Text = text;
        item.Font = style.font;
        item.Points = style.points;
        item.Bold = style.bold;
        item.Italic = style.italic;
        item.AlignRight = style.right;
        // fit is true only for data texts. It lowers the shrinking floor to kSmallestDataPoints
        // and lets the text be cut.
        item.FitToBox = fit;
        items_.push_back(std::move(item));
    }

    std::vector<TSheetItem>& items_;
    double top_;
    int row_;
};

// In the listings' date formatting, so that the names follow the card-title language.
QString EventDateText(std::chrono::year_month_day date, const QString& format, bool french) {
    return FromModel(FormatShortDate(date, ModelDatePattern(format), french));
}

// A missing card gives an empty title, so its slot prints blank.
QString CardTitle(const TCardInfoItem* card, bool french) {
    return card ? FromModel(DisplayTitle(*card, french, true)) : QString();
}
QString CardId(const TCardInfoItem* card) {
    return card ? FromModel(card->CollectorInfo) : QString();
}
// The quantity printed for a slot is 1 when it has a card and 0 when it has none.
QString Present(const TCardInfoItem* card) {
    return card ? QStringLiteral("1") : QStringLiteral("0");
}

// One card line of the ring box or the sites box: title, ID when printed, quantity.
void AdventureLine(TBandWriter& band, const QString& name, const TCardInfoItem* card,
                   double titleLeft, double idLeft, double qtyLeft, double top, double height,
                   const TSheetOptions& options) {
    // The names are held as byte arrays for the length of this call because the writer takes const
    // char*; Base copies them into the item.
    const QByteArray title = name.toLatin1();
    const QByteArray id = (name + QStringLiteral("ID")).toLatin1();
    const QByteArray qty = (name + QStringLiteral("QTY")).toLatin1();
    // With IDs the title moves kIdShift to the right and narrows by the same amount, leaving room
    // for the ID column at idLeft.
    const double shift = options.PrintWithID ? kIdShift : 0.0;
    band.Data(title.constData(), titleLeft + shift, top,
              options.PrintWithID ? kTitleWidthWithId : kTitleWidth, height,
              CardTitle(card, options.French), kCard8);
    if (options.PrintWithID)
        band.Data(id.constData(), idLeft, top, 10.583, height, CardId(card), kPlain8);
    band.Label(qty.constData(), qtyLeft, top, 6.085, height, Present(card), kQuantity8);
}

void WriteHeader(std::vector<TSheetItem>& items, const TDeckList& deck,
                 const TSheetOptions& options) {
    // The header sits at the page's top margin and takes no detail row index.
    TBandWriter band(items, kHeaderTop, -1);
    const bool fr = options.French;
    band.Picture("RPHeaderImage", 3.440, 4.233, 84.138, 63.500);

    band.Caption("RPLAFixedEvent", 79.375, 5.027, 15.610, 4.572, FixedLabel("RPLAFixedEvent", fr),
                 kFixedBold11, kCaptionsHeader);
    band.Caption("RPLAFixedDate", 79.375, 10.583, 30.000, 4.572, FixedLabel("RPLAFixedDate", fr),
                 kFixedBold11, kCaptionsHeader);
    band.Caption("RPLAFixedPlayer", 79.375, 16.140, 30.000, 4.572,
                 FixedLabel("RPLAFixedPlayer", fr), kFixedBold11, kCaptionsHeader);
    band.Caption("RPLAFixedDeck", 79.375, 21.696, 30.000, 4.572, FixedLabel("RPLAFixedDeck", fr),
                 kFixedBold11, kCaptionsHeader);
    // Each data field is underlined by a thin rule 4.233 mm below its top, which is the height of
    // its box: 5.556 + 4.233 ≈ 9.790.
    band.Data("RPLAEvent", 97.102, 5.556, 82.021, 4.233, FromModel(deck.EventName), kMisc10);
    band.HLine("RPLIEvent", 97.102, 9.790, 82.021, 0.265, kSheetThinPen, false);
    band.Data("RPLADate", 110.067, 11.113, 69.056, 4.233,
              EventDateText(deck.EventDate, options.DateFormat, fr), kMisc10);
    band.HLine("RPLIDate", 110.067, 15.346, 69.056, 0.265, kSheetThinPen, false);
    band.Data("RPLAPlayerName", 110.067, 16.669, 69.056, 4.233, FromModel(deck.PlayerName),
              kMisc10);
    band.HLine("RPLIPlayerName", 110.067, 20.902, 69.056, 0.265, kSheetThinPen, false);
    band.Data("RPLADeckTitle", 110.067, 22.225, 69.056, 4.233, FromModel(deck.DeckTitle), kMisc10);
    band.HLine("RPLIDeckTitle", 110.067, 26.458, 69.056, 0.265, kSheetThinPen, false);

    // The sites box.
    band.Frame("RPSHSites", 89.429, 28.575, 89.959, 57.150);
    // The captions have the room up to their neighbour or the box's border, not only what
    // their text takes in the designed font.
    band.Caption("RPLAFixedTitleSite", 95.515, 30.692, 73.819, 5.027,
                 FixedLabel("RPLAFixedTitleSite", fr), kFixedBold12, kCaptionsBoxTitles);
    band.Caption("RPLAFixedQtySite", 170.392, 30.692, 6.879, 5.027,
                 FixedLabel("RPLAFixedQtySite", fr), kFixedBold12, kCaptionsBoxTitles);
    band.Bar("RPSHSitesBar", 95.515, 35.983, 82.286, 1.852);
    band.Caption("RPLAFixedSubTitleSite", 91.017, 37.835, 85.725, 4.106,
                 FixedLabel("RPLAFixedSubTitleSite", fr), kFixedBoldItalic10,
                 kCaptionsBoxSubtitles);
    // One numbered line per site slot, from 1 to kSiteSlotCount; GetSite is called with the
    // 1-based slot number.
    for (int n = 1; n <= kSiteSlotCount; ++n) {
        const double top = kSiteTop + (n - 1) * kSiteStep;
        const QByteArray number = QStringLiteral("RPLASite%1Number").arg(n).toLatin1();
        band.Label(number.constData(), 90.752, top, 4.233, 3.440, QStringLiteral("%1.").arg(n),
                   kNumber8);
        AdventureLine(band, QStringLiteral("RPLASite%1").arg(n), deck.GetSite(n), 95.515, 96.044,
                      170.392, top, 3.440, options);
        // Each site's dotted separator sits 3.704 mm below that row's top (46.831 − 43.127).
        band.HLine("RPLISite", 95.515, 46.831 + (n - 1) * kSiteStep, 80.963, 0.794, kSheetThinPen,
                   true);
    }

    // The ring box.
    band.Frame("RPSHRing", 0, 61.383, 89.959, 24.342);
    band.Caption("RPLAFixedTitleRing", 6.085, 62.706, 73.819, 4.995,
                 FixedLabel("RPLAFixedTitleRing", fr), kFixedBold12, kCaptionsBoxTitles);
    band.Caption("RPLAFixedQtyRing", 80.963, 62.706, 6.816, 4.995,
                 FixedLabel("RPLAFixedQtyRing", fr), kFixedBold12, kCaptionsBoxTitles);
    band.Bar("RPSHRingBar", 6.085, 67.998, 82.286, 1.852);
    band.Caption("RPLAFixedSubTitleRB", 1.852, 69.850, 85.725, 4.106,
                 FixedLabel("RPLAFixedSubTitleRB", fr), kFixedBoldItalic10, kCaptionsBoxSubtitles);
    // The ring-bearer and ring lines are 4.498 mm apart (79.111 − 74.613), the same step as the
    // sites.
    AdventureLine(band, QStringLiteral("RPLARingBearer"), deck.RingBearer, 6.615, 7.144, 81.492,
                  74.613, 3.344, options);
    AdventureLine(band, QStringLiteral("RPLAOneRing"), deck.OneRing(), 6.615, 7.144, 81.492, 79.111,
                  3.344, options);
    // These dotted separators also sit 3.704 mm below the tops of the two lines.
    band.HLine("RPLIRing", 6.615, 78.317, 80.963, 0.794, kSheetThinPen, true);
    band.HLine("RPLIRing", 6.615, 82.815, 80.963, 0.794, kSheetThinPen, true);
}

// The columns of one side of a detail row.
struct TSideColumns {
    const char* number;
    const char* title;
    const char* id;
    const char* quantity;
    const char* line;
    double numberLeft;
    double titleLeft; // without IDs; 12 mm further right with them
    double idLeft;
    double quantityLeft;
    double lineLeft;
    double top;
};
// The free peoples take the left half of a row, and the shadow takes the right half, which starts
// past the middle rule at 89.429 mm.
constexpr TSideColumns kFreePeoplesColumns{
    "RPLAFPNumber", "RPLAFPTitle", "RPLAFPTitleID", "RPLAFPQuantity", "RPLIFPLine",
    1.852,          7.938,         8.467,           81.492,           6.615,
    0.529};
constexpr TSideColumns kShadowColumns{"RPLASNumber", "RPLASTitle", "RPLASTitleID", "RPLASQuantity",
                                      "RPLISLine",   90.752,       95.515,         96.044,
                                      170.392,       95.515,       0.500};

// index is 0-based in the list and printed 1-based, so the first card shows as 1.
void CardRow(TBandWriter& band, const TDeckCardList& list, int index, const TSideColumns& c,
             const TSheetOptions& options) {
    const TDeckCardItem& line = list.Items(index);
    const double shift = options.PrintWithID ? kIdShift : 0.0;
    band.Label(c.number, c.numberLeft, c.top, 4.233, 3.440, QStringLiteral("%1.").arg(index + 1),
               kNumber8);
    band.Data(c.title, c.titleLeft + shift, c.top,
              options.PrintWithID ? kTitleWidthWithId : kTitleWidth, 3.440,
              CardTitle(line.Card, options.French), kCard8);
    if (options.PrintWithID)
        band.Data(c.id, c.idLeft, c.top, 10.583, 3.440, CardId(line.Card), kPlain8);
    band.Label(c.quantity, c.quantityLeft, c.top, 6.085, 3.440, QString::number(line.Quantity),
               kQuantity8);
    // The dotted rule closes the row at its bottom: a box 3.4 mm down and 1.0 mm high places it
    // half a pen above 4.4 mm.
    band.HLine(c.line, c.lineLeft, 3.400, 80.433, 1.000, kSheetThinPen, true, true);
}

void WriteRow(std::vector<TSheetItem>& items, const TDeckList& deck, const TPrintLineItem& line,
              int row, int rowOnPage, const TSheetOptions& options) {
    // rowOnPage places the band on the paper, while row, counted over all pages, goes into the
    // items.
    TBandWriter band(items, kDetailTop + rowOnPage * kSheetRowHeight, row);
    // Every kind of line draws the left, middle and right rules, so the columns run unbroken down
    // the page.
    band.VLine("RPLILeft", 0, kSheetRowHeight);
    band.VLine("RPLIMiddle", 89.429, kSheetRowHeight);
    band.VLine("RPLIRight", 178.594, kSheetRowHeight);
    const bool french = options.French;
    switch (line.Kind) {
    case kPrintPageHead:
        // The rule reaches over the right border's stroke so the corner closes.
        band.HLine("RPLITop", 0, 0, 178.594 + kSheetThickPen, 1.058, kSheetThickPen, false);
        // Each head has its half of the page.
        band.Caption("RPLAFPDrawDeck", 1.323, 0.200, 86.783, 4.106,
                     FixedLabel("RPLAFPDrawDeck", french), kFixedBoldItalic10, kCaptionsDrawDecks);
        band.Caption("RPLASDrawDeck", 90.223, 0.200, 86.783, 4.106,
                     FixedLabel("RPLASDrawDeck", french), kFixedBoldItalic10, kCaptionsDrawDecks);
        break;
    case kPrintPageEnd:
    case kPrintLastPageEnd:
        band.HLine("RPLIBottom", 0, 3.440, 178.594 + kSheetThickPen, 1.058, kSheetThickPen, false,
                   true);
        // A page that is not the last ends with the continuation mark. The last page shows each
        // side's total quantity in that side's quantity column.
        if (line.Kind == kPrintPageEnd) {
            band.Label("RPLANextPage", 170.127, 0, 6.308, 4.106, QStringLiteral(".../..."),
                       kNextPage10);
        } else {
            band.Label("RPLAFPTotal", 68.263, 0.200, 12.277, 4.106, QStringLiteral("TOTAL"),
                       kFixedBold10);
            band.Label("RPLAFPQuantity", 81.492, 0.529, 6.085, 3.440,
                       QString::number(deck.FreePeople.TotalQuantity()), kQuantity8);
            band.Label("RPLASTotal", 157.163, 0.200, 12.277, 4.106, QStringLiteral("TOTAL"),
                       kFixedBold10);
            band.Label("RPLASQuantity", 170.392, 0.500, 6.085, 3.440,
                       QString::number(deck.Shadow.TotalQuantity()), kQuantity8);
        }
        break;
    default:
        // An index below 0 means that side has no card on this line, so a line can fill one side
        // or both.
        if (line.FPIndex >= 0)
            CardRow(band, deck.FreePeople, line.FPIndex, kFreePeoplesColumns, options);
        if (line.ShadowIndex >= 0)
            CardRow(band, deck.Shadow, line.ShadowIndex, kShadowColumns, options);
        break;
    }
}

// page is 1-based as printed. The two publicity texts wrap inside their boxes.
void WriteFooter(std::vector<TSheetItem>& items, int page, int pageCount, bool french) {
    TBandWriter band(items, kFooterTop, -1);
    band.Label("RPLAPage", 2.646, 1.852, 6.879, 3.440, QStringLiteral("Page"), kPlain8);
    band.Label("RPPageNumber", 9.525, 1.852, 4.233, 3.440, QString::number(page), kPlain8);
    band.Label("RPLASlash", 13.758, 1.852, 3.705, 3.440, QStringLiteral("/"), kPlain8);
    band.Label("RPPageCount", 17.463, 1.852, 6.000, 3.440, QString::number(pageCount), kPlain8);
    band.Wrapped("RPLAPub1", 132.821, 1.058, 46.038, 3.704, FixedLabel("RPLAPub1", french));
    band.Wrapped("RPLAPub2", 103.188, 4.498, 75.936, 3.704, SheetHomePage(french));
}

} // namespace

// Appends the path for the card-title language to the home-page constant.
QString SheetHomePage(bool french) {
    return QString::fromUtf8(kDefaultHomePageAddress.data(),
                             static_cast<qsizetype>(kDefaultHomePageAddress.size())) +
           (french ? QStringLiteral("/fr/") : QStringLiteral("/en/"));
}

std::vector<TSheetPage> BuildSheetPages(const TDeckList& deck, const TSheetOptions& options) {
    TPrintLineList lines;
    BuildPrintLines(deck, lines);
    const int pageCount = lines.Count() / kSheetRowsPerPage;
    std::vector<TSheetPage> pages(static_cast<std::size_t>(pageCount));
    for (int p = 0; p < pageCount; ++p) {
        auto& items = pages[static_cast<std::size_t>(p)].Items;
        // Header, rows and footer are appended in this order, and painting follows list order, so
        // later items draw over earlier ones.
        WriteHeader(items, deck, options);
        for (int r = 0; r < kSheetRowsPerPage; ++r) {
            const int row = p * kSheetRowsPerPage + r;
            WriteRow(items, deck, lines.Items(row), row, r, options);
        }
        WriteFooter(items, p + 1, pageCount, options.French);
    }
    return pages;
}

} // namespace tallowmere
