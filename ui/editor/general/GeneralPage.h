// The general page of the deck editor: the general information of the deck, the ring-bearer
// and One Ring choosers and the adventure deck editor. The page edits the deck only through the
// document and refills itself from the document's signals; it follows both languages itself.
// It knows nothing of the card display: it says which card to show, and the main window routes.
#pragma once

#include "CardInfo.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tallowmere {

struct TEditorContext;
class TAdventureDeckBox;
class TCardChooser;
class TGeneralInfoBox;

class TGeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit TGeneralPage(TEditorContext& context, QWidget* parent = nullptr);

    // Refills both choosers from the catalogue's (sorted) ring-bearer and One Ring sub-lists and
    // selects the deck's cards again.
    void RefreshChoosers();
    // The site list from the catalogue's sorted sites and the site filters.
    void RebuildSiteList();
    // The card display cleared, the site list rebuilt and, when the page is in front, its first
    // site selected and shown.
    void RefreshSiteList();
    // Refreshes the site list 250 ms after the last call (typing in the site filters).
    void RestartSiteTimer();
    void FocusEventInput();
    QWidget* EventInput() const;

signals:
    void CardShown(const tallowmere::TCardInfoItem* card);
    void SiteShown(const tallowmere::TCardInfoItem* site);
    void CardCleared();

private:
    QWidget* BuildRingBearerBand();
    void ShowDeck();
    void ShowChosenCard(const TCardInfoItem* card);
    void ApplyLanguage();
    void ApplyCardLanguage();

    TEditorContext& context_;
    TGeneralInfoBox* info_;
    QLabel* ringBearerLabel_ = nullptr;
    QLabel* oneRingLabel_ = nullptr;
    TCardChooser* ringBearer_ = nullptr;
    TCardChooser* oneRing_ = nullptr;
    TAdventureDeckBox* adventure_;
    QTimer siteTimer_;
};

} // namespace tallowmere
