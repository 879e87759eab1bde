// What every part of the editor window works with: the configuration store (settings and the
// catalogue), the one deck document, the two languages and the state of every card filter.
// Owned by the main window; the pages and tool windows hold a reference.
#pragma once

namespace tallowmere {

class TdmConfiguration;
class TCardInfoList;
class TDeckDocument;
class TEditorLanguage;
struct TFilterState;

struct TEditorContext {
    TdmConfiguration& Config;
    TCardInfoList& Catalogue;
    TDeckDocument& Document;
    TEditorLanguage& Language;
    // The controls' filter state: each page fills its own part (quick filters, site buttons),
    // the main window the menus, the advanced filters window the criteria.
    TFilterState& Filters;
};

} // namespace tallowmere
