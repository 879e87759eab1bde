// A draw-deck page of the editor's main window (Free Peoples or Shadow, the two are twins): in
// the upper band the quick filters and the source grid of the side's catalogue cards that pass
// them, below a splitter the selected grid of the side's draw-deck lines. Clicks on the drawn
// buttons and the grids' keys edit the deck through the document; the page refills from the
// document's signals and follows both languages itself.
#pragma once

#include "DeckDocument.h"

#include <QTimer>
#include <QWidget>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;

namespace tallowmere {

class TActiveFilterLine;
class TCardGridView;
class TCardGridDelegate;
class TCardInfoItem;
class TQuickFilterBox;
class TSelectedCardModel;
class TSourceCardModel;
struct TEditorContext;
class TCollectionKeeper;
enum class TGridHit;

class TDrawDeckPage : public QWidget {
    Q_OBJECT
public:
    // The source grid stays empty until the first RebuildSource: the main window sorts the
    // catalogue first.
    TDrawDeckPage(TEditorContext& context, TDeckSide side, QWidget* parent = nullptr);

    TDeckSide Side() const { return side_; }

    // Rebuilds the source grid from the filter state and the side's catalogue sub-list, keeping
    // the current card when it is still listed; updates the count label.
    void RebuildSource();
    // Clears the card display, rebuilds, then shows the current card if this page is visible.
    void RefreshSource();
    // Starts the typing pause again (the advanced filters window's text fields use it too).
    void RestartRefreshTimer();

    void FocusTitleFilter();
    void MoveFocusFromGrids();
    // A card put into this draw deck from elsewhere (the scratch pad): the line added or updated,
    // selected and shown; the focus stays where it is.
    void SetQuantityFromOutside(TCardInfoItem* card, int quantity);

    bool StartOfWord() const;
    void SetStartOfWord(bool start); // no rebuild

    int TopBandHeight() const;
    void SetTopBandHeight(int height);

    QAbstractItemView* SourceGrid() const;
    QAbstractItemView* SelectedGrid() const;
    QLineEdit* TitleFilter() const;
    QLineEdit* NumberFilter() const;
    QLabel* SourceCountLabel() const { return sourceCount_; }
    // What narrows the source list besides the quick filters; the main window clears it.
    TActiveFilterLine* FilterLine() const { return filterLine_; }

signals:
    void CardShown(const tallowmere::TCardInfoItem* card);
    void CardCleared();
    void ScratchPadRequested(tallowmere::TCardInfoItem* card);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The editor's collection, watched from the first time it is asked for.
    TCollectionKeeper& Collection();
    bool collectionWatched_ = false;
    void BuildLayout();
    void ConnectSignals();
    void ApplyLanguage();
    void UpdateCount();
    void FillSelected(int currentLine);
    void SelectRow(QAbstractItemView* view, int row);
    void RowChosen(QAbstractItemView* view, int row);
    void SourceButton(int row, TGridHit hit, int quantity, bool byMouse);
    void SelectedButton(int row, TGridHit hit);
    void EnterInFilter();
    void CopyCard(const TCardInfoItem* card);
    void SortList(int order);
    void ApplyTopBandHeight();

    TEditorContext& context_;
    TDeckSide side_;
    TQuickFilterBox* filters_ = nullptr;
    TActiveFilterLine* filterLine_ = nullptr;
    QLabel* sourceAction_ = nullptr;
    QLabel* sourceCount_ = nullptr;
    TSourceCardModel* sourceModel_ = nullptr;
    TCardGridView* sourceView_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* destAction_ = nullptr;
    QPushButton* sortButton_ = nullptr;
    QMenu* sortMenu_ = nullptr;
    TSelectedCardModel* selectedModel_ = nullptr;
    TCardGridView* selectedView_ = nullptr;
    QTimer refreshTimer_;
    int topBandHeight_ = 220;
    bool topBandApplied_ = false;
    // Set while the program moves a grid's current row: only the user's moves show a card.
    bool settingRows_ = false;
};

} // namespace tallowmere
