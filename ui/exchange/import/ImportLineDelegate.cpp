/*
 * Paints the rows of the import grid. Header rows get a button-coloured band with a centred
 * caption, and optionally drawn "all" and "none" buttons. Element rows get a checkbox, then either
 * a detail text or a card's quantity or site slot, culture icon, type line and title. At the right
 * end come the line's place and its change to the deck, which the model supplies. All column
 * positions are pixel offsets from the row's left edge. The place and change columns, though, are
 * measured back from the row's right edge. Every row has a fixed height, and a focus frame is
 * drawn over any row kind.
 */
#include "import/ImportLineDelegate.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CellPainting.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "Pictures.h"
#include "import/ImportLines.h"
#include "import/ImportLinesModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace tallowmere {

namespace {

// Pixel offsets from the row's left edge. The quantity column spans 22 to 38 inclusive and holds
// either a count or a site's slot.
constexpr int kQuantityLeft = 22;
constexpr int kQuantityRight = 38;
constexpr int kIconLeft = 40;
constexpr int kTypeLeft = 80;
constexpr int kTypeRight = 278;
constexpr int kTitleLeft = 280;
constexpr int kShortTitleLeft = 80; // ring-bearer and One Ring rows have no type line
// These two widths are laid out from the right end of the row, back to front.
constexpr int kPlaceWidth = 84;
constexpr int kChangeWidth = 190;

// `left` and `right` relative to the row, both included.
void DrawText(QPainter& painter, const QRect& row, int left, int right, const QString& text,
              Qt::Alignment alignment) {
    // Both ends are inclusive, so the width is right - left + 1. For example, 22..38 gives 17
    // pixels.
    const QRect area(row.left() + left, row.top(), right - left + 1, row.height());
    if (text.isEmpty() || area.width() <= 0)
        return;
    // Text that does not fit is cut at the right with an ellipsis, on one line.
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width());
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     shown);
}

// This only paints a button's look at `place`, which is relative to the row.
void DrawButton(QPainter& painter, const QStyleOptionViewItem& option, const QRect& place,
                const QString& caption) {
    QStyleOptionButton button;
    button.initFrom(option.widget);
    button.rect = place.translated(option.rect.topLeft());
    button.text = caption;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.fontMetrics = painter.fontMetrics();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, &painter, option.widget);
}

void PaintHeader(QPainter& painter, const QStyleOptionViewItem& option,
                 const TImportGridLine& line) {
    const QRect& row = option.rect;
    painter.fillRect(row, option.palette.color(QPalette::Button));
    painter.setPen(option.palette.color(QPalette::ButtonText));
    // The caption is inset one pixel from the band's edges.
    const QRect inner = row.adjusted(1, 1, -1, -1);
    const QString caption = HeaderCaption(line);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(caption, Qt::ElideRight, inner.width()));
    // The caption is centred across the whole row, so the drawn buttons are painted over it where
    // they overlap.
    if (line.HasButtons) {
        DrawButton(painter, option, kImportAllButton, FromModel(GUIText(313)));
        DrawButton(painter, option, kImportNoneButton, FromModel(GUIText(314)));
    }
}

void PaintElement(QPainter& painter, const QStyleOptionViewItem& option,
                  const TImportGridLine& line, const TEditorLanguage& language,
                  const QString& change) {
    const QRect& row = option.rect;
    const TCellColours colours = CellColours(option);
    painter.fillRect(row, colours.Background);
    painter.setPen(colours.Text);

    QStyleOptionButton box;
    box.initFrom(option.widget);
    // The checkbox rectangle is relative to the row and is shrunk by one pixel at the right and
    // bottom.
    box.rect = kImportCheckBox.translated(row.topLeft()).adjusted(0, 0, -1, -1);
    box.state = QStyle::State_Enabled | (line.Checked ? QStyle::State_On : QStyle::State_Off);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, option.widget);

    // Detail rows have no card columns: their text runs from the short title column to the row's
    // right end.
    if (line.LineKind == TImportLineKind::Detail) {
        DrawText(painter, row, kShortTitleLeft, row.width() - 2, ImportDetailText(line),
                 Qt::AlignLeft);
        return;
    }
    // An element without a card shows only its checkbox.
    if (!line.Card)
        return;
    const TCardInfoItem& card = *line.Card;
    const bool french = language.CardFrench();
    // The ID (and a site's slot) and how the row changes the deck take the right end.
    const int place = row.width() - 2 - kChangeWidth - kPlaceWidth;
    DrawText(painter, row, place, place + kPlaceWidth - 4, ImportLinePlace(line), Qt::AlignLeft);
    DrawText(painter, row, place + kPlaceWidth, row.width() - 2, change, Qt::AlignLeft);
    const int right = place - 4;
    // Only these two kinds show a count, as "3x" for a quantity of 3.
    if (line.LineKind == TImportLineKind::FreePeoples || line.LineKind == TImportLineKind::Shadow)
        DrawText(painter, row, kQuantityLeft, kQuantityRight,
                 QStringLiteral("%1x").arg(line.Quantity), Qt::AlignHCenter);
    // Where a site will go, in the column of the quantities: a text list gives no slot of its own.
    if (line.LineKind == TImportLineKind::Site && line.ImportSiteNumber > 0)
        DrawText(painter, row, kQuantityLeft, kQuantityRight,
                 QString::number(line.ImportSiteNumber), Qt::AlignHCenter);
    if (const int icon = ImportLineCultureIcon(line); icon >= 0)
        PaintCultureIcon(painter, row.topLeft() + QPoint(kIconLeft, 1), icon);
    const QString title = FromModel(DisplayTitle(card, french, true));
    // These rows skip the type column, so their title starts where the type line would.
    if (line.LineKind == TImportLineKind::RingBearer || line.LineKind == TImportLineKind::OneRing) {
        DrawText(painter, row, kShortTitleLeft, right, title, Qt::AlignLeft);
        return;
    }
    DrawText(painter, row, kTypeLeft, kTypeRight, FromModel(TypeLine(card, french)),
             Qt::AlignHCenter);
    DrawText(painter, row, kTitleLeft, right, title, Qt::AlignLeft);
}

} // namespace

QSize TImportLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The width comes from the base delegate, while the height is the same for every row.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kImportRowHeight);
}

void TImportLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // Any other model draws nothing, since lines and changes come only from TImportLinesModel.
    const auto* model = qobject_cast<const TImportLinesModel*>(index.model());
    if (!model)
        return;
    const TImportGridLine& line = model->Line(index.row());
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The font and pen changes made while painting are undone by the restore below.
    painter->save();
    painter->setFont(option.font);
    if (line.LineKind == TImportLineKind::Header)
        PaintHeader(*painter, option, line);
    else
        PaintElement(*painter, option, line, model->Language(), model->Change(index.row()));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        // Headers are reached by the keyboard too: their "all" and "none" keys need a frame.
        QStyleOptionFocusRect focus;
        focus.initFrom(option.widget);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange;
        // The frame's background follows the row's state: the highlight colour when selected, the
        // base colour otherwise.
        focus.backgroundColor =
            option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
    painter->restore();
}

} // namespace tallowmere
