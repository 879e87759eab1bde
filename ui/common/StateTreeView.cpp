#include "StateTreeView.h"

#include "CheckStateAnnouncer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace tallowmere {
namespace {

// The delegate fills the item's style option exactly as it will paint it, which is what the
// hit test needs.
class StateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void Fill(QStyleOptionViewItem* option, const QModelIndex& index) const {
        initStyleOption(option, index);
    }

protected:
    // The view reports clicks and Space; the delegate must not flip a user-checkable mark on
    // its own behind the window's back.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }
};

} // namespace

int ItemState(const QModelIndex& index) {
    switch (index.data(Qt::CheckStateRole).value<Qt::CheckState>()) {
    case Qt::Checked:
        return kStateChecked;
    case Qt::PartiallyChecked:
        return kStatePartly;
    case Qt::Unchecked:
        break;
    }
    return kStateUnchecked;
}

Qt::CheckState StateToCheckState(int state) {
    switch (state) {
    case kStateChecked:
        return Qt::Checked;
    case kStatePartly:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

TStateTreeView::TStateTreeView(QWidget* parent) : TOnShowCellsView<QTreeView>(parent) {
    setItemDelegate(new StateDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHeaderHidden(true);
}

QRect TStateTreeView::StatePictureRect(const QModelIndex& index) const {
    const QRect itemRect = visualRect(index);
    if (!index.isValid() || itemRect.isEmpty() || !index.data(Qt::CheckStateRole).isValid()) {
        return {};
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = itemRect;
    if (const auto* delegate = dynamic_cast<const StateDelegate*>(itemDelegate())) {
        delegate->Fill(&option, index);
    }
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

bool TStateTreeView::OnStatePicture(QMouseEvent* event) const {
    constexpr auto kModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->button() != Qt::LeftButton || (event->modifiers() & kModifiers)) {
        return false;
    }
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    return index.isValid() && StatePictureRect(index).contains(pos);
}

void TStateTreeView::setModel(QAbstractItemModel* model) {
    if (this->model()) {
        disconnect(this->model(), &QAbstractItemModel::dataChanged, this, nullptr);
    }
    TOnShowCellsView<QTreeView>::setModel(model);
    AnnounceCheckStateChanges(this);
}

void TStateTreeView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Space:
            emit statePictureClicked(current);
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter belongs to the tree while it has the focus: it must not press a window's
            // default button with nothing chosen yet.
            setExpanded(current, !isExpanded(current));
            event->accept();
            return;
        default:
            break;
        }
    }
    TOnShowCellsView<QTreeView>::keyPressEvent(event);
}

void TStateTreeView::mousePressEvent(QMouseEvent* event) {
    if (!OnStatePicture(event)) {
        QTreeView::mousePressEvent(event);
        return;
    }
    emit statePictureClicked(indexAt(event->position().toPoint()));
    event->accept();
}

void TStateTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click has already toggled the state as a press of its own;
    // the double click itself must not also expand or collapse the item.
    if (OnStatePicture(event)) {
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

} // namespace tallowmere
