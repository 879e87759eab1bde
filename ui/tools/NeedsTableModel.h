// The rows of a need list: needed, owned and missing copies, the card's ID and title; missing
// cells of cards short are drawn on the light red of the grids' quantity cells.
#pragma once

#include "CollectionNeeds.h"

#include <QAbstractTableModel>

namespace tallowmere {

class TNeedsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Needed, Owned, Missing, Id, Title, ColumnCount };

    explicit TNeedsTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetNeeds(TDeckNeeds needs, bool frenchTitles);
    const TDeckNeeds& Needs() const { return needs_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TDeckNeeds needs_;
    bool french_ = false;
};

} // namespace tallowmere
