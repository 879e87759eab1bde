// The preview of a list read into the collection: what each card's count becomes, added to the
// collection or replacing it, and the lines the reader could not take.
#pragma once

#include "CollectionList.h"

#include <QDialog>

class QRadioButton;
class QTableWidget;
class QPlainTextEdit;
class QLabel;

namespace tallowmere {

class TCardInfoList;

class TCollectionImportDialog : public QDialog {
    Q_OBJECT
public:
    TCollectionImportDialog(const TTextDecklist& list, const TCardInfoList& catalogue,
                            bool frenchTitles, QWidget* parent = nullptr);

    TCollectionImportMode Mode() const;
    void SetMode(TCollectionImportMode mode);
    // The changes of the chosen mode.
    const std::vector<TCollectionChange>& Changes() const;

private:
    void ShowChanges();

    std::vector<TCollectionChange> add_;
    std::vector<TCollectionChange> replace_;
    bool french_;
    QRadioButton* addMode_;
    QRadioButton* replaceMode_;
    QLabel* count_;
    QTableWidget* changes_;
    QPlainTextEdit* unread_;
};

} // namespace tallowmere
