// The advanced filters window: the less frequent card criteria, one set for each source list of
// the main window (sites, Free Peoples, Shadow), of which it shows the set of the page in front.
// The sets write the filter state; the window tells which list to rebuild and when, and the
// main window's wiring (FilterAndNotesTools) does the rebuilding. Criteria are not kept between
// sessions.
#pragma once

#include "ToolWindowViews.h"

#include <QWidget>
#include <array>

class QStackedLayout;
class QToolButton;

namespace tallowmere {

class TCriteriaPages;
struct TEditorContext;

class TfmFilters : public QWidget, public IAdvancedFiltersView {
    Q_OBJECT
public:
    TfmFilters(TEditorContext& context, QWidget* parent = nullptr);

    void ShowPage(TFilterPage page) override;
    void ResetPage(TFilterPage page) override;
    TFilterPage CurrentPage() const;
    TCriteriaPages& Pages(TFilterPage page) const;

signals:
    // A list, box, spin edit or the tree changed: the page's list is rebuilt now.
    void RefreshRequested(tallowmere::TFilterPage page);
    // The game text was typed in: the list waits for the typing pause.
    void TextTyped(tallowmere::TFilterPage page);

private:
    void ApplyLanguage();
    void FitToPage();

    std::array<TCriteriaPages*, 3> pages_{};
    QStackedLayout* stack_ = nullptr;
    QToolButton* reset_ = nullptr;
};

} // namespace tallowmere
