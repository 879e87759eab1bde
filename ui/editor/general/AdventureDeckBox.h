// The adventure band of the general page: the site list with its block and number buttons, and
// the nine site slots with the buttons that move an unnumbered site up or down. Double-clicking a
// site (or Enter on it) puts it into the deck by the assignment rules; the delete button of a
// slot (or the Delete key) clears it. Every change goes through the document, and the slots are
// refilled from the document's signal.
#pragma once

#include "CardInfo.h"

#include <QModelIndex>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QListView;
class QToolButton;

namespace tallowmere {

struct TEditorContext;
class TSiteListModel;
class TSiteSlotsModel;
class TSiteSlotsView;

class TAdventureDeckBox : public QWidget {
    Q_OBJECT
public:
    explicit TAdventureDeckBox(TEditorContext& context, QWidget* parent = nullptr);

    // The site list from the catalogue's sorted sites and the site filters.
    void BuildSiteList();
    // The card display cleared, the list rebuilt and, when the band is in view, its first site
    // selected and shown.
    void RefreshSiteList();
    // The slots from the deck; `currentSlot` (1..9) becomes the current row, 0 keeps it.
    void FillSiteGrid(int currentSlot);

    void AssignSite(TCardInfoItem* site);
    void ClearSlot(int slot);
    // Swaps the current slot's site with the slot above (-1) or below (+1).
    void MoveSite(int step);

    void ApplyLanguage();
    // Titles in the card text language (the list itself is rebuilt by its owner).
    void ApplyCardLanguage();

    QListView* SiteList() const { return siteList_; }
    TSiteSlotsView* SlotGrid() const { return slotGrid_; }

signals:
    void SiteShown(const tallowmere::TCardInfoItem* site);
    void CardCleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildBlockButtons();
    QWidget* BuildNumberButtons();
    QWidget* BuildMoveButtons();
    void BlockOrNumberClicked();
    void SiteListCurrentChanged(const QModelIndex& current);
    void SiteListClicked(const QModelIndex& index);
    void SlotSelected();

    TEditorContext& context_;
    QLabel* actionLabel_;
    std::array<QToolButton*, 4> blockButtons_{};   // blocks 1 to 4
    std::array<QToolButton*, 10> numberButtons_{}; // "All", then 1 to 9
    QButtonGroup* blockGroup_;
    QButtonGroup* numberGroup_;
    QWidget* numberPanel_;
    QListView* siteList_;
    TSiteListModel* siteModel_;
    TSiteSlotsView* slotGrid_;
    TSiteSlotsModel* slotModel_;
    QWidget* movePanel_;
    QToolButton* moveUp_;
    QToolButton* moveDown_;
    // The program's own selection changes show no card.
    bool filling_ = false;
    // The site list's current item when the mouse went down: a click on it shows it again.
    QModelIndex currentAtPress_;
};

} // namespace tallowmere
