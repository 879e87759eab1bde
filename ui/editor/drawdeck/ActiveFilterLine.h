// The line above a draw-deck source list that names what narrows it besides the quick filters
// in view ("Standard tournament · Fellowship Of The Ring block · 2 advanced filters"): each part
// a button that clears it, and "Clear all". It is hidden while nothing narrows the list.
#pragma once

#include "FilterComposition.h"

#include <QString>
#include <QWidget>
#include <vector>

class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace tallowmere {

inline constexpr int kTextCountOfTotal = 562;
inline constexpr int kTextExcludedPart = 563;
inline constexpr int kTextOneAdvancedFilter = 564;
inline constexpr int kTextAdvancedFilters = 565;
inline constexpr int kTextClearAllFilters = 566;
inline constexpr int kTextRemoveFilter = 567;
inline constexpr int kTextActiveFilters = 568;
inline constexpr int kTextBlockPart = 569;

enum class TFilterPartKind { Format, Block, Exclusion, Advanced };

struct TFilterPart {
    TFilterPartKind Kind;
    int Item; // the menu item of its kind; 0 for the advanced filters
    QString Text;
};

// The parts in the order of the menus, the advanced filters last, in the interface language.
std::vector<TFilterPart> ActiveFilterParts(const TFilterMenuState& menus,
                                           const TAdvancedCriteria& advanced);

class TActiveFilterLine : public QWidget {
    Q_OBJECT
public:
    explicit TActiveFilterLine(QWidget* parent = nullptr);

    void Show(const std::vector<TFilterPart>& parts);
    // The parts as one line, as a screen reader reads it.
    QString Text() const { return text_; }

signals:
    void ClearRequested(tallowmere::TFilterPartKind kind, int item);
    void ClearAllRequested();

private:
    QScrollArea* scroller_;
    QHBoxLayout* parts_;
    QToolButton* clearAll_;
    QString text_;
};

} // namespace tallowmere
