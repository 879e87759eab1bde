/*
 * Shows one catalogue sub-list in a combo box whose row 0 is an empty item meaning "no card", so
 * model row r holds entry r - 1 of the card vector. The model supplies each row's display text,
 * accessible text and tool tip. The delegate paints the same card in three parts at a fixed
 * height. The chooser fills the model through Refill, shows a card through Select, and reports
 * only the user's own picks through CardChosen.
 */
#include "CardChooser.h"

#include "AppLanguages.h"
#include "CardCellPainter.h"
#include "CardIconTexts.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CellPainting.h"
#include "ComboBoxAccessible.h"
#include "EditorLanguage.h"
#include "ModelText.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QPainter>

namespace tallowmere {

// --- TCardChoiceModel ------------------------------------------------------------------------

TCardChoiceModel::TCardChoiceModel(const TEditorLanguage& language, QObject* parent)
    : QAbstractListModel(parent), language_(language) {}

void TCardChoiceModel::SetCards(std::vector<TCardInfoItem*> cards) {
    // The whole list is replaced by a reset rather than row signals, so any selection in the view
    // goes with it.
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

TCardInfoItem* TCardChoiceModel::Card(int row) const {
    // Row 0 and rows past the last card give null. For example, with three cards, rows 1 to 3 map
    // to entries 0 to 2.
    if (row < 1 || row > static_cast<int>(cards_.size()))
        return nullptr;
    return cards_[static_cast<std::size_t>(row - 1)];
}

int TCardChoiceModel::RowOf(const TCardInfoItem* card) const {
    // Pointers are compared, so only that very item matches; a null card ends the loop at once and
    // gives 0.
    for (std::size_t i = 0; card && i < cards_.size(); ++i) {
        if (cards_[i] == card)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void TCardChoiceModel::RefreshTexts() {
    // The card rows are 1 to size, and index(size) is valid because rowCount adds the empty row;
    // row 0 has no text to change.
    if (!cards_.empty())
        emit dataChanged(index(1), index(static_cast<int>(cards_.size())));
}

int TCardChoiceModel::rowCount(const QModelIndex& parent) const {
    // One more than the number of cards, for the leading empty item; the list is flat, so no index
    // has children.
    return parent.isValid() ? 0 : static_cast<int>(cards_.size()) + 1;
}

QVariant TCardChoiceModel::data(const QModelIndex& index, int role) const {
    // Only the three text roles are served; every other role gets an empty value.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    const TCardInfoItem* card = Card(index.row());
    // The empty first row takes the card away; a screen reader says so rather than nothing.
    if (!card)
        return role == Qt::AccessibleTextRole ? QVariant(FromModel(GUIText(kTextNoCardChosen)))
               : role == Qt::ToolTipRole      ? QVariant()
                                              : QVariant(QString());
    if (role == Qt::ToolTipRole)
        return CardFlagsToolTip(*card, language_.CardFrench());
    if (role == Qt::AccessibleTextRole)
        return CardRowAccessibleText(data(index, Qt::DisplayRole).toString(), *card,
                                     language_.CardFrench());
    // Example: collector info "X" and title "T" give "(X)  T", with two spaces before the title.
    return FromModel("(" + card->CollectorInfo + ")  " +
                     DisplayTitle(*card, language_.CardFrench(), true));
}

// --- TCardChoiceDelegate ---------------------------------------------------------------------

TCardChoiceDelegate::TCardChoiceDelegate(const TCardChoiceModel& model,
                                         const TEditorLanguage& language, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), language_(language) {}

QSize TCardChoiceDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The base width is kept, but every row gets the same fixed height.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kChooserItemHeight);
}

void TCardChoiceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QRect cell = option.rect;
    painter->save();
    FillCell(*painter, option);
    if (const TCardInfoItem* card = model_.Card(index.row())) {
        const bool french = language_.CardFrench();
        const int right = cell.x() + cell.width();
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        // Three parts: the collector info in the first kChooserInfoWidth pixels; the title from
        // one pixel further on, stopping kCardFlagsWidth short of the right edge and elided there;
        // and the flags drawn against the right edge.
        const QRect info(cell.left(), cell.top(), kChooserInfoWidth, cell.height());
        painter->drawText(info, flags, FromModel(card->CollectorInfo));
        const QRect title(cell.left() + kChooserInfoWidth + 1, cell.top(),
                          cell.width() - kChooserInfoWidth - 1 - kCardFlagsWidth, cell.height());
        const QString text = FromModel(DisplayTitle(*card, french, true));
        painter->drawText(title, flags,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, title.width()));
        DrawCardFlags(*painter, *card, french, cell.top(), right);
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(CellColours(option).Text, 1, Qt::DotLine));
        // The dotted focus frame is pulled in one pixel at the right and bottom so it stays inside
        // the cell.
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// --- TCardChooser ----------------------------------------------------------------------------

namespace {

// A screen reader asks for a box's interface while the box is being built, so the factory that
// names it by its label is installed before.
QWidget* WithNamedComboBoxes(QWidget* parent) {
    TComboBoxAccessible::Install();
    return parent;
}

} // namespace

TCardChooser::TCardChooser(const TCardInfoList& catalogue, TCardSubList subList,
                           const TEditorLanguage& language, QWidget* parent)
    : QComboBox(WithNamedComboBoxes(parent)), catalogue_(catalogue), subList_(subList),
      model_(new TCardChoiceModel(language, this)) {
    setModel(model_);
    setItemDelegate(new TCardChoiceDelegate(*model_, language, this));
    setFocusPolicy(Qt::StrongFocus);
    // Only a user's choice edits the deck: programmatic selection goes through Select.
    connect(this, &QComboBox::activated, this,
            [this](int row) { emit CardChosen(model_->Card(row)); });
}

void TCardChooser::Refill() {
    model_->SetCards(catalogue_.SubList(subList_));
    // -1 leaves no item current, not even the empty one, until Select sets one.
    setCurrentIndex(-1);
}

void TCardChooser::Select(const TCardInfoItem* card) {
    // A null card and a card missing from the list both end on row 0. setCurrentIndex does not
    // emit activated, so no CardChosen follows.
    setCurrentIndex(card ? model_->RowOf(card) : 0);
}

TCardInfoItem* TCardChooser::CurrentCard() const {
    // Returns null while nothing is current (-1) or while the empty item is current.
    return model_->Card(currentIndex());
}

void TCardChooser::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // Coming back from the chooser's own list is no entering.
    if (event->reason() != Qt::PopupFocusReason)
        emit Entered();
}

} // namespace tallowmere
