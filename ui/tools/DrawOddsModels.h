// The lists of the Draw window: the odds table (a line per title and per printing, a chance per
// number of cards seen), the groups and the sample hand, and the delegate drawing a chance as a
// bar behind its figure. Cell texts are what a screen reader reads.
#pragma once

#include "CardGroup.h"
#include "DrawOdds.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <set>
#include <vector>

namespace tallowmere {

class TCardInfoItem;

// The chance of a cell, 0..1, for the delegate; invalid in other cells.
inline constexpr int kChanceRole = Qt::UserRole + 1;
// The card of a row (const TCardInfoItem*), for the card display.
inline constexpr int kRowCardRole = Qt::UserRole + 2;

// "44.5 %" with the interface language's decimal sign.
QString ChanceText(double chance);
// The column headers of the numbers of cards seen.
QString SeenHeader(int seen, bool atLeastTwo);

class TOddsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Fellowship, Title, Copies, FirstChance };
    using QAbstractTableModel::QAbstractTableModel;

    // New figures. Lines that are the same cards as before only say which cells changed; other
    // lines, or other columns, reset the table.
    void SetRows(std::vector<TOddsRow> rows, const std::vector<int>& seen, bool atLeastTwo);
    void SetFellowship(const std::set<const TCardInfoItem*>& fellowship);
    void SetCardFrench(bool french);
    void TextsChanged();
    const TOddsRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A companion ticked or unticked as part of the starting fellowship.
    void FellowshipToggled(const TCardInfoItem* card, bool in);

private:
    bool IsCompanionLine(int row) const;
    double Chance(int row, int column) const;

    std::vector<TOddsRow> rows_;
    std::vector<int> seen_;
    bool atLeastTwo_ = false;
    bool french_ = false;
    std::set<const TCardInfoItem*> fellowship_;
};

// The groups the player asked about, each with its own least number of copies.
class TGroupOddsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Expression, AtLeast, Copies, FirstChance };
    using QAbstractTableModel::QAbstractTableModel;

    void Add(TCardGroup group, int atLeast);
    void Remove(int row);
    // The chances again against another draw deck or other numbers seen.
    void Recompute(const TDrawPile& pile, const std::vector<int>& seen,
                   TOddsCalculator& calculator);
    void TextsChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Entry {
        TCardGroup group;
        int atLeast;
        int copies = 0;
        std::vector<double> chances;
    };
    std::vector<Entry> entries_;
    std::vector<int> seen_;
};

// The cards of the sample hand in the order dealt.
class THandModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Place, Title, Side, Type };
    using QAbstractTableModel::QAbstractTableModel;

    void SetHand(std::vector<const TCardInfoItem*> cards);
    void SetCardFrench(bool french);
    void TextsChanged();
    const std::vector<const TCardInfoItem*>& Cards() const { return cards_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<const TCardInfoItem*> cards_;
    bool french_ = false;
};

// Draws a chance as a pale bar as wide as the chance behind its right-aligned figure.
class TChanceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace tallowmere
