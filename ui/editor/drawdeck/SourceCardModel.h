// The rows of a source grid: the catalogue cards of one side that pass the filters, in the
// catalogue's order. A plain vector of card pointers, replaced as a whole on every rebuild; the
// cell texts are made when asked, so a rebuild of tens of thousands of cards stays cheap.
#pragma once

#include "DeckDocument.h"

#include <QAbstractTableModel>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TEditorLanguage;

class TSourceCardModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TSourceCardModel(TDeckSide side, const TEditorLanguage& language, QObject* parent = nullptr);

    void SetCards(std::vector<TCardInfoItem*> cards);
    const std::vector<TCardInfoItem*>& Cards() const { return cards_; }
    TCardInfoItem* Card(int row) const;
    int RowOf(const TCardInfoItem* card) const; // -1 when the card is not listed

    // Either language changed: every text cell is to be asked again.
    void TextsChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The owned column takes a count typed in place; the collection keeps it (OwnedEdited).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The owned counts changed: their cells and the quantity colours are to be drawn again.
    void OwnedChanged();

signals:
    void OwnedEdited(tallowmere::TCardInfoItem* card, int copies);

private:
    TDeckSide side_;
    const TEditorLanguage& language_;
    std::vector<TCardInfoItem*> cards_;
};

} // namespace tallowmere
