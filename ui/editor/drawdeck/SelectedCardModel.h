// The rows of a selected-cards grid: the lines of one draw-deck list of the document. It keeps a
// copy of the lines (card and quantity) taken at each refill, so the view never reads a list the
// document is changing; a refill that only changes quantities keeps the view's rows, selection
// and scroll position.
#pragma once

#include "DeckDocument.h"

#include <QAbstractTableModel>
#include <vector>

namespace tallowmere {

class TEditorLanguage;

class TSelectedCardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TSelectedCardModel(TDeckSide side, const TDeckDocument& document,
                       const TEditorLanguage& language, QObject* parent = nullptr);

    void Refill();
    TCardInfoItem* Card(int row) const;
    int Quantity(int row) const;

    // The interface language changed: headers and culture names.
    void InterfaceTextsChanged();
    // The card text language changed: titles and type lines.
    void CardTextsChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void AllRowsChanged();

    TDeckSide side_;
    const TDeckDocument& document_;
    const TEditorLanguage& language_;
    std::vector<TDeckCardItem> lines_;
};

} // namespace tallowmere
