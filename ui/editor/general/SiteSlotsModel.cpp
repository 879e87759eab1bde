/*
 * Shows the deck's site slots as a grid without storing any data: each cell reads the document's
 * deck, with row r showing slot r + 1. Refresh and RefreshHeaders only emit change signals over
 * the whole grid or the column headers, so views query again. The delegate paints by column: the
 * title with the site's flags, the cost centred, and a delete button image. Its editorEvent turns
 * a left-button release on the delete button of an occupied slot into ClearRequested with the slot
 * number. Column captions are consecutive interface texts starting at kTextSlotHeaderFirst.
 */
#include "SiteSlotsModel.h"

#include "AddedTexts.h"
#include "AppLanguages.h"
#include "CardCellPainter.h"
#include "CardIconTexts.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CellPainting.h"
#include "DeckDocument.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "Pictures.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace tallowmere {

namespace {

// Column header s uses text kTextSlotHeaderFirst + s, so the four captions must stay consecutive
// and in column order.
constexpr int kTextSlotHeaderFirst = 335; // "ID", "Titre", "Coût", then the delete column's

} // namespace

QString SiteDeleteButtonName() {
    return FromModel(GUIText(kTextDelete));
}

QString SiteNumberName(int number) {
    return QStringLiteral("Site %1").arg(number);
}

// --- TSiteSlotsModel -------------------------------------------------------------------------

TSiteSlotsModel::TSiteSlotsModel(const TDeckDocument& document, const TEditorLanguage& language,
                                 QObject* parent)
    : QAbstractTableModel(parent), document_(document), language_(language) {}

TCardInfoItem* TSiteSlotsModel::Site(int row) const {
    // Row 0 maps to slot 1; rows outside the grid give null.
    if (row < 0 || row >= kSiteSlotCount)
        return nullptr;
    return document_.Deck().GetSite(row + 1);
}

void TSiteSlotsModel::Refresh() {
    // One signal from the top-left to the bottom-right index covers every cell.
    emit dataChanged(index(0, 0), index(kSiteSlotCount - 1, kSlotColumnCount - 1));
}

void TSiteSlotsModel::RefreshHeaders() {
    emit headerDataChanged(Qt::Horizontal, 0, kSlotColumnCount - 1);
}

int TSiteSlotsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSiteSlotCount;
}

int TSiteSlotsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSlotColumnCount;
}

QVariant TSiteSlotsModel::data(const QModelIndex& index, int role) const {
    const TCardInfoItem* site = Site(index.row());
    // The cost column is centred even in empty slots, because this check comes before the site
    // check.
    if (role == Qt::TextAlignmentRole && index.column() == kSlotCost)
        return QVariant::fromValue(Qt::AlignCenter);
    if (site && role == Qt::ToolTipRole && index.column() == kSlotTitle)
        return SiteFlagsToolTip(*site, language_.CardFrench());
    // An empty slot answers no display or spoken text in any column.
    if (!site || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    switch (index.column()) {
    case kSlotID:
        return FromModel(site->CollectorInfo);
    case kSlotTitle:
        if (role == Qt::AccessibleTextRole)
            return SiteRowAccessibleText(
                FromModel(DisplayTitle(*site, language_.CardFrench(), true)), *site,
                language_.CardFrench());
        return FromModel(DisplayTitle(*site, language_.CardFrench(), true));
    case kSlotCost:
        return FromModel(site->Cost);
    default:
        // The delete column has no visible text; only a screen reader gets a name for it.
        return role == Qt::AccessibleTextRole ? SiteDeleteButtonName() : QString();
    }
}

QVariant TSiteSlotsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The delete column has no caption on screen; a screen reader names it by its buttons.
    if (role == Qt::AccessibleTextRole && orientation == Qt::Horizontal && section == kSlotDelete)
        return SiteDeleteButtonName();
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return SiteNumberName(section + 1);
    // The range check keeps an unknown section from reading a text number beyond the four
    // captions.
    if (section < 0 || section >= kSlotColumnCount)
        return {};
    return FromModel(GUIText(kTextSlotHeaderFirst + section));
}

// --- TSiteSlotsDelegate ----------------------------------------------------------------------

TSiteSlotsDelegate::TSiteSlotsDelegate(const TSiteSlotsModel& model,
                                       const TEditorLanguage& language, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), language_(language) {}

void TSiteSlotsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QRect cell = option.rect;
    painter->save();
    FillCell(*painter, option);
    const TCardInfoItem* site = model_.Site(index.row());
    // An empty slot gets only its background: no text, flags or delete button.
    if (site) {
        QRect textArea = cell.adjusted(2, 1, -2, -1);
        Qt::Alignment alignment = Qt::AlignLeft;
        switch (index.column()) {
        case kSlotTitle:
            DrawSiteFlags(*painter, *site, language_.CardFrench(), cell.top(),
                          cell.x() + cell.width());
            textArea.setRight(textArea.right() - kSiteFlagsWidth);
            break;
        case kSlotCost:
            alignment = Qt::AlignHCenter;
            break;
        case kSlotDelete:
            PaintGridButton(*painter, cell.topLeft() + QPoint(1, 1), TGridButton::Delete);
            // Emptying the text area makes the width check below skip drawing text in this column.
            textArea = {};
            break;
        default:
            break;
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty() && textArea.width() > 0) {
            painter->drawText(
                textArea, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                painter->fontMetrics().elidedText(text, Qt::ElideRight, textArea.width()));
        }
    }
    painter->restore();
}

bool TSiteSlotsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only a release in the delete column of an occupied slot counts; presses and other columns go
    // to the base class.
    if (event->type() == QEvent::MouseButtonRelease && index.column() == kSlotDelete &&
        model_.Site(index.row())) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        // The release must be inside the cell, so dragging off the button cancels; a grid without
        // focus ignores the click.
        if (mouse->button() == Qt::LeftButton && view && view->hasFocus() &&
            option.rect.contains(mouse->position().toPoint())) {
            // row + 1 turns the row into its slot number, and returning true consumes the event.
            emit ClearRequested(index.row() + 1);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace tallowmere
