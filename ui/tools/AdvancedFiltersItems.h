// The items of the advanced filters' drop-down lists. Every item carries its code (the empty
// item code 0, as the filter composition reads "no condition"); the draw-deck and site sets
// offer different sub-types, keywords, signets and phases. The lists that the user searches by
// name are sorted by their text in the interface language.
#pragma once

#include "ToolWindowViews.h"

#include <QString>
#include <vector>

class QComboBox;

namespace tallowmere {

struct TFilterItem {
    int Code = 0;
    QString Text;
};
using TFilterItems = std::vector<TFilterItem>;

TFilterItems RarityItems(bool french);
TFilterItems UnicityItems(bool french);
TFilterItems SubTypeItems(TFilterPage page, bool french); // sorted
TFilterItems KeywordItems(TFilterPage page, bool french); // sorted
// Signets on the Free Peoples page, site numbers on the Shadow page; in the game's order.
TFilterItems SignetItems(TFilterPage page, bool french);
TFilterItems PhaseItems(TFilterPage page, bool french); // sorted
// "", "=", ">=", "<=" with the comparison codes 0..3.
TFilterItems ComparisonItems();
// The bonus and site cost lists: the text of the chosen item is the criterion.
TFilterItems StrengthBonusItems();
TFilterItems VitalityBonusItems();
TFilterItems SiteCostItems();

// Refills a list and selects the item of the code selected before (the first item when the
// code is gone). Signals are the caller's business.
void FillCombo(QComboBox& combo, const TFilterItems& items);
int SelectedCode(const QComboBox& combo);

} // namespace tallowmere
