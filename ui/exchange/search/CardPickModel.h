// The two card grids of the deck search window, the catalogue cards that pass the filters and
// the wanted cards: culture, display ID and full title of each card of a vector of card
// pointers, the texts made when asked.
#pragma once

#include <QAbstractTableModel>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TEditorLanguage;

inline constexpr int kPickCulture = 0;
inline constexpr int kPickNumber = 1;
inline constexpr int kPickTitle = 2;
inline constexpr int kPickColumnCount = 3;

class TCardPickModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TCardPickModel(const TEditorLanguage& language, QObject* parent = nullptr);

    void SetCards(std::vector<TCardInfoItem*> cards);
    const std::vector<TCardInfoItem*>& Cards() const { return cards_; }
    TCardInfoItem* Card(int row) const;         // null out of range
    int RowOf(const TCardInfoItem* card) const; // -1 when not listed

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TEditorLanguage& language_;
    std::vector<TCardInfoItem*> cards_;
};

} // namespace tallowmere
