/*
 * Turns laid-out pages into painting. Each item of a page has its geometry in millimetres from the
 * paper's corner; TDeviceScale maps it to the painter's device, and the item is drawn by its kind.
 * Single-line texts are shrunk by FitSheetText, and captions that share a row then take the one
 * size CaptionRowPoints finds for that row, computed per page before anything is drawn. PaintSheet
 * runs this for every page of a paged device, and SheetPdf aims a PDF writer at an in-memory
 * buffer whose bytes SaveSheetPdf writes out.
 */
#include "DecklistSheet.h"

#include "FileIO.h"
#include "ModelText.h"
#include "SheetFonts.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <map>

namespace tallowmere {
namespace {

// The "button face" grey of the bars under the box titles.
const QColor kBarColor(0xD4, 0xD0, 0xC8);
const QColor kDottedColor(0x80, 0x80, 0x80);

// Zero margins in millimetres; the printer and the PDF writer both use this, so both get the same
// page.
QPageLayout SheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Millimetres to the painter's device.
class TDeviceScale {
public:
    // Logical dots per inch divided by 25.4 gives device units per millimetre: at 300 dpi one
    // millimetre is about 11.81 units.
    explicit TDeviceScale(const QPaintDevice& device)
        : x_(device.logicalDpiX() / 25.4), y_(device.logicalDpiY() / 25.4) {}
    QRectF Rect(const QRectF& mm) const {
        return QRectF(mm.x() * x_, mm.y() * y_, mm.width() * x_, mm.height() * y_);
    }
    QLineF Line(const QLineF& mm) const {
        return QLineF(mm.x1() * x_, mm.y1() * y_, mm.x2() * x_, mm.y2() * y_);
    }
    // Pen widths use the vertical scale only.
    double Length(double mm) const { return mm * y_; }

private:
    double x_;
    double y_;
};

QFont ItemFont(const TDecklistSheet& sheet, const TSheetItem& item) {
    QFont font(sheet.Family(item.Font));
    font.setPointSizeF(item.Points);
    font.setBold(item.Bold);
    font.setItalic(item.Italic);
    return font;
}

// The one size of each row of captions of a page, by row.
using TCaptionSizes = std::map<int, double>;

void PaintText(QPainter& painter, const TDecklistSheet& sheet, const TSheetItem& item,
               const TDeviceScale& scale, const TCaptionSizes& captions) {
    // Empty texts draw nothing. So a caption row whose captions are all empty, and whose size is
    // therefore 0, is never applied.
    if (item.Text.isEmpty())
        return;
    const QRectF box = scale.Rect(item.Box);
    int flags = Qt::AlignTop | (item.AlignRight ? Qt::AlignRight : Qt::AlignLeft);
    TFittedText fitted{ItemFont(sheet, item), item.Text};
    // Wrapped text is drawn at its designed size; only single-line text is fitted.
    if (item.WordWrap) {
        flags |= Qt::TextWordWrap;
    } else {
        flags |= Qt::TextSingleLine | Qt::TextDontClip;
        fitted = FitSheetText(sheet, item, box.width(), painter.device());
        // The row's shared size is the smallest fitted size among its captions, so replacing this
        // item's own fitted size never enlarges it.
        const auto row = captions.find(item.CaptionRow);
        if (item.CaptionRow != 0 && row != captions.end())
            fitted.Font.setPointSizeF(row->second);
    }
    painter.setFont(fitted.Font);
    painter.setPen(Qt::black);
    painter.drawText(box, flags, fitted.Text);
}

void PaintItem(QPainter& painter, const TDecklistSheet& sheet, const TSheetItem& item,
               const TDeviceScale& scale, const TCaptionSizes& captions) {
    switch (item.Kind) {
    case TSheetItemKind::Text:
        PaintText(painter, sheet, item, scale, captions);
        break;
    case TSheetItemKind::Line: {
        QPen pen(item.Dotted ? kDottedColor : QColor(Qt::black), scale.Length(item.Pen),
                 item.Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(scale.Line(item.Line));
        break;
    }
    case TSheetItemKind::Frame: {
        const double pen = scale.Length(item.Pen);
        painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // Insetting by half the pen keeps the whole stroke inside the box: a 0.5 mm pen would be
        // centred 0.25 mm in from each edge.
        painter.drawRect(scale.Rect(item.Box).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
        break;
    }
    case TSheetItemKind::Bar:
        painter.fillRect(scale.Rect(item.Box), kBarColor);
        break;
    case TSheetItemKind::Picture: {
        const QImage& picture = sheet.HeaderPicture();
        if (picture.isNull())
            break;
        const QRectF box = scale.Rect(item.Box);
        // The picture keeps its proportions and is anchored at the box's top-left corner: a 4:3
        // picture in a box 84.138 by 63.5 units becomes 84.138 by about 63.1.
        const QSizeF size = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(box.topLeft(), size), picture);
        break;
    }
    }
}

} // namespace

// The first pass scales the size by width over advance, and later passes by 0.97, for at most 20
// passes and never below the floor. For example, 11 pt text 40 units wide in a 30-unit box goes to
// 8.25 pt; if it then measures 30.6 units, the next pass gives 8.0 pt. Text that is still too wide
// is cut with an ellipsis.
TFittedText FitSheetText(const TDecklistSheet& sheet, const TSheetItem& item, double width,
                         QPaintDevice* device) {
    TFittedText fitted{ItemFont(sheet, item), item.Text};
    const double designed = fitted.Font.pointSizeF();
    // A value stays readable: below this it is cut instead. A fixed label always fits whole.
    const double smallest = item.FitToBox ? std::min(designed, kSmallestDataPoints) : 1.0;
    double advance = QFontMetricsF(fitted.Font, device).horizontalAdvance(fitted.Text);
    // Text widths do not scale exactly with the size (hinting): shrink in proportion, then
    // by small steps until the text fits.
    for (int step = 0; advance > width && step < 20; ++step) {
        const double size = fitted.Font.pointSizeF();
        if (size <= smallest)
            break;
        const double ratio = step == 0 ? width / advance : 0.97;
        fitted.Font.setPointSizeF(std::max(smallest, size * ratio));
        advance = QFontMetricsF(fitted.Font, device).horizontalAdvance(fitted.Text);
    }
    if (advance > width)
        fitted.Text =
            QFontMetricsF(fitted.Font, device).elidedText(fitted.Text, Qt::ElideRight, width);
    return fitted;
}

double CaptionRowPoints(const TDecklistSheet& sheet, int page, int row, QPaintDevice* device) {
    // Box widths in millimetres are converted with the horizontal resolution, the same factor
    // TDeviceScale::Rect uses, so this fit matches what PaintText measures.
    const double unitsPerMm = device->logicalDpiX() / 25.4;
    double points = 0.0;
    for (const TSheetItem& item : sheet.Page(page).Items) {
        if (item.CaptionRow != row || item.Text.isEmpty())
            continue;
        const double fitted =
            FitSheetText(sheet, item, item.Box.width() * unitsPerMm, device).Font.pointSizeF();
        // 0 marks that no caption has been seen yet; a row without non-empty captions returns 0.
        points = points == 0.0 ? fitted : std::min(points, fitted);
    }
    return points;
}

std::string HeaderPictureName(bool french) {
    return french ? "headervf.jpg" : "headervo.jpg";
}

TDecklistSheet::TDecklistSheet(const TDeckList& deck, const TSheetOptions& options,
                               const TSheetFontNames& fonts, const std::string& programDir)
    : pages_(BuildSheetPages(deck, options)) {
    picture_.load(FromNativePath(programDir + HeaderPictureName(options.French)));
    const auto set = [this](TSheetFont font, const std::string& name) {
        // Families are stored by the numeric value of the font enum, which is the index Family
        // reads back.
        families_[static_cast<std::size_t>(font)] = ResolveSheetFontFamily(FromModel(name));
    };
    set(TSheetFont::Designed, "Times New Roman");
    set(TSheetFont::FixedTitle, fonts.FixedTitle);
    set(TSheetFont::CardTitle, fonts.CardTitle);
    set(TSheetFont::MiscTitle, fonts.MiscTitle);
    set(TSheetFont::Publicity, "Arial");
}

void PrepareSheetPrinter(QPrinter& printer) {
    // Full-page mode with the zero-margin layout puts the painter's origin at the paper's corner,
    // where the sheet's millimetre coordinates start.
    printer.setFullPage(true);
    printer.setPageLayout(SheetPageLayout());
    printer.setDocName(QString::fromLatin1(kSheetDocumentName));
}

void PaintSheetPage(const TDecklistSheet& sheet, int page, QPainter& painter) {
    const TDeviceScale scale(*painter.device());
    TCaptionSizes captions;
    // Each row's size is computed once per page on this painter's device, so the preview, the
    // printer and the PDF each fit text to their own resolution.
    for (const TSheetItem& item : sheet.Page(page).Items)
        if (item.CaptionRow != 0 && !captions.count(item.CaptionRow))
            captions[item.CaptionRow] =
                CaptionRowPoints(sheet, page, item.CaptionRow, painter.device());
    // save and restore keep the render hints from outlasting this page.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TSheetItem& item : sheet.Page(page).Items)
        PaintItem(painter, sheet, item, scale, captions);
    painter.restore();
}

void PaintSheet(const TDecklistSheet& sheet, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return; // the platform reports printer failures itself
    for (int page = 0; page < sheet.PageCount(); ++page) {
        // A new page comes before every page except the first, so no blank page leads the output.
        if (page > 0)
            device.newPage();
        PaintSheetPage(sheet, page, painter);
    }
    painter.end();
}

QByteArray SheetPdf(const TDecklistSheet& sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this block so that it is destroyed before the buffer it writes to is
        // closed.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(SheetPageLayout());
        writer.setTitle(QString::fromLatin1(kSheetDocumentName));
        writer.setCreator(QStringLiteral("Tallowmere"));
        PaintSheet(sheet, writer);
    }
    buffer.close();
    return bytes;
}

void SaveSheetPdf(const TDecklistSheet& sheet, const std::string& path) {
    const QByteArray bytes = SheetPdf(sheet);
    WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace tallowmere
