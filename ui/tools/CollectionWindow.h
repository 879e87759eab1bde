// "My collection": the cards owned with their counts (edited in place), totals per set and per
// culture, a title filter and the source lists' own filters (culture, type, block, format,
// advanced filters: the cards the editor's source lists show), the import of a text list and its
// export, and the collection's own undo (Ctrl+Z inside this window; the deck's undo never takes
// these steps).
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;

namespace tallowmere {

class TCardInfoItem;
struct TEditorContext;
class TCollectionKeeper;
class TOwnedCardsModel;

class TfmCollection : public QWidget {
    Q_OBJECT
public:
    TfmCollection(TEditorContext& context, TCollectionKeeper& collection,
                  QWidget* parent = nullptr);

    void Refresh();
    // The cards the editor's source lists show, for "Only the cards the source lists show".
    // Without it the box is hidden.
    void SetSourceListCards(std::function<std::vector<const TCardInfoItem*>()> cards);
    QCheckBox* SourceListOnly() const { return sourceOnly_; }
    // Reads a list file into the collection through the preview; false when nothing changed.
    bool ImportList(const std::string& path);
    void ExportList(const std::string& path);

    QTableView* Table() const { return table_; }
    QTreeWidget* Totals() const { return totals_; }
    QLabel* Summary() const { return summary_; }
    QLineEdit* Filter() const { return filter_; }

protected:
    // Ctrl+Z and its redo keys inside this window undo the collection, not the deck: seen
    // before the editor's router, which sends them to the deck everywhere else.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyLanguage();

    TEditorContext& context_;
    TCollectionKeeper& collection_;
    TOwnedCardsModel* model_;
    QLineEdit* filter_;
    QCheckBox* sourceOnly_;
    std::function<std::vector<const TCardInfoItem*>()> sourceListCards_;
    QTableView* table_;
    QTreeWidget* totals_;
    QLabel* summary_;
    QLabel* filterLabel_;
    QPushButton* import_;
    QPushButton* export_;
    QPushButton* undo_;
    QPushButton* redo_;
};

} // namespace tallowmere
