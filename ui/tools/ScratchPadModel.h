// The rows of the scratch pad grid: the deck's scratch pad lines in list order, then the entries
// naming cards the catalogue lacks (greyed, named as unknown, kept as they are), or one empty row
// when there are none. The columns are those of the source grids (culture, type, number, title,
// the four quantity buttons), the last one holding the delete button instead of the scratch pad
// icon. Cell texts are made when asked: they are what a screen reader reads.
#pragma once

#include "CardGridDelegate.h"
#include "DeckDocument.h"

#include <QAbstractTableModel>
#include <optional>

namespace tallowmere {

class TCardInfoItem;
class TEditorLanguage;

inline constexpr int kScratchPadDelete = 8;
// Why the quantity buttons of a card of no draw deck (a site, The One Ring) do nothing.
inline constexpr int kTextNoDrawDeck = 501;
// True in the cells of a row that holds a scratch pad line (with or without a card).
inline constexpr int kScratchPadLineRole = Qt::UserRole + 20;
// The ID as written of an entry whose card the catalogue lacks; invalid on every other row.
inline constexpr int kUnknownScratchPadIDRole = Qt::UserRole + 21;
// "Unknown card", and why such an entry is greyed.
inline constexpr int kTextUnknownScratchPadCard = 1153;
inline constexpr int kTextUnknownScratchPadHint = 1154;

class TScratchPadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TScratchPadModel(const TDeckDocument& document, const TEditorLanguage& language,
                     QObject* parent = nullptr);

    // The scratch pad list changed: every row is read again.
    void Reload();
    // Either language changed: the texts are asked again.
    void TextsChanged();
    int LineCount() const; // the lines holding a card
    int UnknownCount() const;
    TCardInfoItem* Card(int row) const; // null for the empty row and cardless lines
    // The draw deck the card of `row` may go into; none for a card that belongs in no draw deck.
    std::optional<TDeckSide> DrawDeckOf(int row) const;
    int RowOf(const TCardInfoItem* card) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant UnknownEntryData(int entry, int column, int role) const;

    const TDeckDocument& document_;
    const TEditorLanguage& language_;
};

// The source grids' painting, with every culture's icon and the delete button in the last
// column of the rows that hold a line.
class TScratchPadDelegate : public TCardGridDelegate {
    Q_OBJECT
public:
    explicit TScratchPadDelegate(const TEditorLanguage& language, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace tallowmere
