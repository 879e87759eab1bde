// "What this deck still needs": the open deck's cards against the collection, needed, owned and
// missing, kept up to date as the deck or the collection changes; copied or saved as a want list.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tallowmere {

struct TEditorContext;
class TCollectionKeeper;
class TNeedsTableModel;
enum class TWantListShape;

class TfmDeckNeeds : public QWidget {
    Q_OBJECT
public:
    TfmDeckNeeds(TEditorContext& context, TCollectionKeeper& collection, QWidget* parent = nullptr);

    void Refresh();
    // The want list of the missing copies in a shape; the clipboard and the files get this.
    QString WantListText(TWantListShape shape) const;
    QTableView* Table() const { return table_; }
    QLabel* Totals() const { return totals_; }
    QCheckBox* ByTitle() const { return byTitle_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyLanguage();
    void SaveAs(TWantListShape shape);

    TEditorContext& context_;
    TNeedsTableModel* model_;
    QTableView* table_;
    QCheckBox* byTitle_;
    QLabel* totals_;
    QPushButton* copy_;
    QPushButton* saveText_;
    QPushButton* saveBBCode_;
    QPushButton* saveDecklist_;
};

} // namespace tallowmere
