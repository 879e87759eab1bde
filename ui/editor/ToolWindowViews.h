// What the main window asks of its tool windows. The tool windows implement these; the main
// window calls them through the pointers it is given and does nothing when a window is absent.
#pragma once

namespace tallowmere {

class TCardInfoItem;
class TDeckList;

class ICardDisplayView {
public:
    virtual ~ICardDisplayView() = default;
    virtual void ShowCard(const TCardInfoItem* card) = 0;
    virtual void ShowSite(const TCardInfoItem* site) = 0;
    virtual void ClearCard() = 0;
};

class IStatisticsView {
public:
    virtual ~IStatisticsView() = default;
    virtual void UpdateFreePeoples(const TDeckList& deck) = 0;
    virtual void UpdateShadow(const TDeckList& deck) = 0;
};

// The page of the advanced filters window that follows the main window's page in front.
enum class TFilterPage { Sites, FreePeoples, Shadow };

class IAdvancedFiltersView {
public:
    virtual ~IAdvancedFiltersView() = default;
    virtual void ShowPage(TFilterPage page) = 0;
    // Every criterion of the page back to none, as its reset button does.
    virtual void ResetPage(TFilterPage page) = 0;
};

class IScratchPadView {
public:
    virtual ~IScratchPadView() = default;
    // Refills the grid and makes `currentLine` (if any) the current row.
    virtual void RefreshGrid(int currentLine) = 0;
};

} // namespace tallowmere
