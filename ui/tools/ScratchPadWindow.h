// The scratch pad window: the candidate cards set aside while the deck is built, saved with the
// deck. A quantity button puts the row's card into its draw deck (the main window brings that
// page to the front), the delete button takes the line off the scratch pad; both through the
// document, so that each is one undo step. The grid follows the document's scratch pad.
#pragma once

#include "DeckDocument.h"
#include "ToolWindowViews.h"

#include <QWidget>

class QAbstractItemView;

namespace tallowmere {

class TCardGridView;
class TCardInfoItem;
class TScratchPadModel;
struct TEditorContext;
enum class TGridHit;

class TfmScratchPad : public QWidget, public IScratchPadView {
    Q_OBJECT
public:
    TfmScratchPad(TEditorContext& context, QWidget* parent = nullptr);

    void RefreshGrid(int currentLine) override;
    QAbstractItemView* Grid() const;

signals:
    // A quantity button: the card into the draw deck of its side with that quantity.
    void PutIntoDeck(tallowmere::TDeckSide side, tallowmere::TCardInfoItem* card, int quantity);
    void CardShown(const tallowmere::TCardInfoItem* card);
    void CardCleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonActivated(int row, TGridHit hit, int quantity);
    void RowChosen(int row);
    void SelectRow(int row);

    TEditorContext& context_;
    TScratchPadModel* model_;
    TCardGridView* grid_;
    // Set while the program moves the current row: only the user's moves show a card.
    bool settingRow_ = false;
};

} // namespace tallowmere
