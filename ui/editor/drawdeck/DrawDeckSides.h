// What differs between the Free Peoples page and the Shadow page: control names, the entries of
// the interface text table, the cultures and the type buttons. Everything else is shared.
#pragma once

#include "CardInfoList.h"
#include "CardVocabulary.h"
#include "DeckDocument.h"
#include "FilterComposition.h"
#include "SortOrders.h"

#include <array>
#include <vector>

namespace tallowmere {

struct TCultureButtonInfo {
    TCulture Culture;
    const char* Name; // the object name
};

struct TTypeButtonInfo {
    TTypeButton Button;
    const char* Name;
    int Caption; // interface text entry
};

struct TDrawDeckSideInfo {
    // Object names.
    const char* Page;
    const char* TopBand;
    const char* FilterGroup;
    const char* TitleLabel;
    const char* TitleEdit;
    const char* NumberLabel;
    const char* NumberEdit;
    const char* StartRadio;
    const char* MiddleRadio;
    const char* AllCultures;
    const char* AllTypes;
    const char* SourceAction;
    const char* SourceCount;
    const char* SourceGrid;
    const char* Splitter;
    const char* SelectedBand;
    const char* DestAction;
    const char* SortButton;
    const char* SortMenu;
    const char* SortItemPrefix; // followed by the order's stored name
    const char* SelectedGrid;
    const char* RefreshTimer;

    // Interface text entries.
    std::array<int, 5> Headers;
    int SourceActionText;
    int DestActionText;
    int FilterGroupText;
    int TitleLabelText;
    int NumberLabelText;
    int StartText;
    int MiddleText;
    int SortButtonText;
    std::array<int, kSourceListOrderCount> SortItemTexts;
    int AllCulturesText;
    int AllTypesText;
    int CountText;

    std::vector<TCultureButtonInfo> Cultures;
    std::vector<TTypeButtonInfo> Types;
};

const TDrawDeckSideInfo& DrawDeckSideInfo(TDeckSide side);

// The cultures whose icon a page draws (Gollum belongs to both sides).
bool IsPageCulture(TDeckSide side, TCulture culture);

// The quick filters and the catalogue sub-list of a side.
TQuickFilterState& QuickFilterOf(TFilterState& filters, TDeckSide side);
TCardSubList SourceSubList(TDeckSide side);

} // namespace tallowmere
