/*
 * Paints each grid cell from its model roles: the card, the quantity a cell stands for, the
 * culture icon index and the display text. A cell that has both a card and a quantity is coloured
 * by whether the collection owns that many copies. Other cells take the usual cell colours. The
 * column and the grid kind then choose what is drawn. For the source grid's owned column it
 * supplies a spin box as the editor.
 */
#include "CardGridDelegate.h"

#include "AppLanguages.h"
#include "CardCellPainter.h"
#include "CardGridCells.h"
#include "CardInfo.h"
#include "CellPainting.h"
#include "CollectionFile.h"
#include "CollectionTexts.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "Pictures.h"

#include <QPainter>
#include <QSpinBox>

namespace tallowmere {

namespace {

// The cell's right edge as the grid geometry counts it: one past the last pixel.
int RightEdge(const QRect& cell) {
    // For x 100 and width 36 this gives 136.
    return cell.x() + cell.width();
}

} // namespace

TCardGridDelegate::TCardGridDelegate(TCardGridKind kind, const TEditorLanguage& language,
                                     QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind), language_(language) {}

QColor TCardGridDelegate::QuantityBackground(bool ownedEnough, bool selected) {
    // The selected pair is drawn with white text and the unselected pair with black (see paint).
    if (ownedEnough)
        return selected ? QColor(0, 128, 0) : QColor(123, 255, 105);
    return selected ? QColor(255, 0, 0) : QColor(255, 192, 192);
}

QSize TCardGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // The row height is fixed whatever the font asks for, matching the view's fixed section size.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kGridRowHeight);
}

void TCardGridDelegate::PaintText(QPainter& painter, const QRect& area, const QString& text,
                                  Qt::Alignment alignment) const {
    // A non-positive width can arise for the title once the flags' width is taken off a narrow
    // cell.
    if (text.isEmpty() || area.width() <= 0)
        return;
    // Text too wide for the area is cut at the right with an ellipsis.
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width());
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     shown);
}

void TCardGridDelegate::PaintSelectedQuantity(QPainter& painter, const QRect& cell,
                                              const QString& text) const {
    // Minus sits at the left edge, and plus and delete at the right. For a cell starting at x L
    // and ending at R, with buttons B wide, the text gets L + B to R − 2B, a width of R − L − 3B.
    // GridHit in the view uses the same layout.
    const int right = RightEdge(cell);
    PaintGridButton(painter, cell.topLeft(), TGridButton::Minus);
    PaintGridButton(painter, QPoint(right - 2 * kGridButtonSize, cell.top()), TGridButton::Plus);
    PaintGridButton(painter, QPoint(right - kGridButtonSize, cell.top()), TGridButton::Delete);
    const QRect between(cell.left() + kGridButtonSize, cell.top(),
                        right - 2 * kGridButtonSize - (cell.left() + kGridButtonSize),
                        cell.height());
    PaintText(painter, between, text, Qt::AlignHCenter);
}

QWidget* TCardGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // Every other cell gets the default editor.
    if (kind_ != TCardGridKind::Source || index.column() != kSourceOwned)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* spin = new QSpinBox(parent);
    // A typed count cannot leave the range a collection holds.
    spin->setRange(0, kMaxOwnedCopies);
    spin->setFrame(false);
    spin->setAlignment(Qt::AlignHCenter);
    spin->setAccessibleName(FromModel(GUIText(kTextOwnedHeader)));
    return spin;
}

void TCardGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QRect cell = option.rect;
    const int column = index.column();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const auto* card = index.data(kCardRole).value<TCardInfoItem*>();
    const QVariant quantity = index.data(kQuantityRole);
    const QString text = index.data(Qt::DisplayRole).toString();

    QColor background;
    QColor foreground;
    // Only the cells that stand for a quantity return kQuantityRole. For example, owning 2 copies
    // and painting "x 3" gives 2 >= 3, which is false, so the not-enough colours are used.
    if (card && quantity.isValid()) {
        background = QuantityBackground(card->CollectionQuantity >= quantity.toInt(), selected);
        foreground = selected ? QColor(Qt::white) : QColor(Qt::black);
    } else {
        const TCellColours colours = CellColours(option);
        background = colours.Background;
        foreground = colours.Text;
    }

    // The painter is shared between cells, so the pen and font set here are undone at restore.
    painter->save();
    painter->fillRect(cell, background);
    painter->setPen(foreground);
    painter->setFont(option.font);
    // The text keeps 2 pixels from the sides and 1 from the top and bottom.
    const QRect textArea = cell.adjusted(2, 1, -2, -1);
    const bool quantityButtons =
        kind_ == TCardGridKind::Source && column >= kSourceQuantity1 && column < kSourceScratchPad;
    // The card columns 0 to 3 are the same in both grids, but the scratch pad column differs by
    // kind.
    const int scratchPadColumn =
        kind_ == TCardGridKind::Source ? kSourceScratchPad : kSelectedScratchPad;

    if (!card) {
        // A row without a card draws nothing but its background.
    } else if (column == kSourceCulture) {
        const int icon = index.data(kCultureIconRole).toInt();
        if (icon >= 0)
            PaintCultureIcon(*painter, cell.topLeft() + QPoint(2, 1), icon);
    } else if (column == kSourceType) {
        PaintText(*painter, textArea, text, Qt::AlignHCenter);
    } else if (column == kSourceTitle) {
        // The flags are drawn at the cell's right edge, in the card language.
        DrawCardFlags(*painter, *card, language_.CardFrench(), cell.top(), RightEdge(cell));
        // The title stops short of the flags instead of running under them.
        PaintText(*painter, textArea.adjusted(0, 0, -kCardFlagsWidth, 0), text, Qt::AlignLeft);
    } else if (column == scratchPadColumn) {
        PaintScratchPadIcon(*painter, cell.topLeft() + QPoint(0, 1));
    } else if (quantityButtons || (kind_ == TCardGridKind::Source && column == kSourceOwned)) {
        // The owned count and the "x n" captions are centred.
        PaintText(*painter, textArea, text, Qt::AlignHCenter);
    } else if (kind_ == TCardGridKind::Selected && column == kSelectedQuantity) {
        PaintSelectedQuantity(*painter, cell, text);
    } else {
        // Left-aligned text may use the right inset: a collector number such as "11R164" then
        // fits its narrow column whole.
        PaintText(*painter, textArea.adjusted(0, 0, 2, 0), text, Qt::AlignLeft);
    }
    painter->restore();
}

} // namespace tallowmere
