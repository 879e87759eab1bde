// "Which decks can I build at once": deck files chosen one by one or a whole folder, each said
// buildable alone or not, and the cards they need together against the collection.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace tallowmere {

struct TEditorContext;
class TCollectionKeeper;
class TNeedsTableModel;

class TfmDecksTogether : public QWidget {
    Q_OBJECT
public:
    TfmDecksTogether(TEditorContext& context, TCollectionKeeper& collection,
                     QWidget* parent = nullptr);

    // Adds deck files (a file that cannot be read is listed as such) and recounts.
    void AddDecks(const std::vector<std::string>& paths);
    void Clear();
    void Refresh();

    QTableWidget* Decks() const { return decks_; }
    QTableView* Needs() const { return needs_; }
    QLabel* Summary() const { return summary_; }

private:
    void ApplyLanguage();
    void ChooseDecks();
    void ChooseFolder();

    TEditorContext& context_;
    std::vector<std::string> paths_;
    QPushButton* chooseDecks_;
    QPushButton* chooseFolder_;
    QPushButton* clear_;
    QTableWidget* decks_;
    TNeedsTableModel* model_;
    QTableView* needs_;
    QLabel* summary_;
};

} // namespace tallowmere
