// Parlwick's grid of cards (SGSource): culture picture, English type line, ID and English title,
// one row per card that passes the search fields, in the catalogue's file order. The model
// keeps plain card pointers and makes the texts when asked; the delegate draws the culture
// pictures and the one-line, cut-short texts.
#pragma once

#include "OnShowCellsView.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

namespace tallowmere {
class TCardInfoItem;
}

namespace tallowmere::parlwick {

inline constexpr int kColumnCulture = 0;
inline constexpr int kColumnType = 1;
inline constexpr int kColumnID = 2;
inline constexpr int kColumnTitle = 3;
inline constexpr int kColumnCount = 4;
inline constexpr int kColumnWidths[kColumnCount] = {41, 200, 44, 496};
inline constexpr int kRowHeight = 18;

// The culture picture's index of a row (-1: none).
inline constexpr int kCultureIconRole = Qt::UserRole + 1;

class TCardListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetCards(std::vector<const TCardInfoItem*> cards);
    // The card of a row; null outside the list.
    const TCardInfoItem* Card(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<const TCardInfoItem*> cards_;
};

class TCardListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// The grid: whole rows, 18-pixel lines, fixed columns with the title taking the rest, no
// headers, only a vertical scroll bar.
class TCardListView : public TOnShowCellsView<QTableView> {
    Q_OBJECT
public:
    explicit TCardListView(QWidget* parent = nullptr);
    void SetUpColumns();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace tallowmere::parlwick
