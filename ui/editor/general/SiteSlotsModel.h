// The nine site slots of the adventure deck as a grid: slot n is row n - 1, its columns the
// collector's information, the title with the site's flags, the cost and a delete button. The
// rows are named "Site 1" to "Site 9". The model reads the deck of the document; whoever shows
// it calls Refresh when the document says the sites changed.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace tallowmere {

class TCardInfoItem;
class TDeckDocument;
class TEditorLanguage;

enum TSiteSlotColumn : int {
    kSlotID = 0,
    kSlotTitle = 1,
    kSlotCost = 2,
    kSlotDelete = 3,
    kSlotColumnCount = 4,
};

inline constexpr int kSlotColumnWidths[kSlotColumnCount] = {43, 253, 37, 21};
inline constexpr int kSlotRowHeight = 21;

class TSiteSlotsModel : public QAbstractTableModel {
public:
    TSiteSlotsModel(const TDeckDocument& document, const TEditorLanguage& language,
                    QObject* parent = nullptr);

    // The site of the slot shown in `row`, or null.
    TCardInfoItem* Site(int row) const;
    // Every cell again (the sites or the card text language changed).
    void Refresh();
    // The column headers follow the interface language.
    void RefreshHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TDeckDocument& document_;
    const TEditorLanguage& language_;
};

// Draws the cells; a release of the left button over the delete button of an occupied slot,
// while the grid has the keyboard focus, asks for that slot to be cleared.
class TSiteSlotsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TSiteSlotsDelegate(const TSiteSlotsModel& model, const TEditorLanguage& language,
                       QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void ClearRequested(int slot);

private:
    const TSiteSlotsModel& model_;
    const TEditorLanguage& language_;
};

// What a screen reader says for the delete button of an occupied slot.
QString SiteDeleteButtonName();

// "Site 3": the slot's row label, and the name a screen reader gives the site number filter.
QString SiteNumberName(int number);

} // namespace tallowmere
