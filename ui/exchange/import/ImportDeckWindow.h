// The import window: every element of another deck (a deck file or a card list) as a line to
// tick, grouped under headers with "all" and "none" buttons, and under them the lines of a card
// list that matched no card. OK merges the ticked lines into the edited deck as one undo step;
// a selection that would mix numbered and unnumbered sites is refused and the window stays.
#pragma once

#include "TextDecklist.h"

#include <QDialog>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace tallowmere {

class TDeckList;
class TImportLinesModel;
class TImportListView;
struct TEditorContext;

class TfmImportDeck : public QDialog {
    Q_OBJECT
public:
    // `unmatched`: the lines of a card list left out (empty for a deck file).
    TfmImportDeck(TEditorContext& context, const TDeckList& source,
                  const std::vector<TDecklistUnmatchedLine>& unmatched, QWidget* parent = nullptr);

    TImportLinesModel& Lines() { return *lines_; }

    void ApplyLanguage();

    static constexpr int kClientWidth = 749;
    static constexpr int kClientHeight = 496;

protected:
    void accept() override;

private:
    TEditorContext& context_;
    std::vector<TDecklistUnmatchedLine> unmatched_;
    TImportLinesModel* lines_;
    QLabel* LASelection;
    TImportListView* LBMain;
    QLabel* LAUnmatched = nullptr;
    QListWidget* LBUnmatched = nullptr;
    QPushButton* BBOk;
    QPushButton* BBCancel;
};

} // namespace tallowmere
