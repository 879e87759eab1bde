/*
 * Builds the Blocks, Exclude and Sort order popup menus from four row tables and keeps their check
 * marks as the source of the filter state. Each user choice of a format, block or exclusion copies
 * the marks into the shared TFilterMenuState through CopyToState and then emits FiltersChanged,
 * while a sort choice goes straight into the configuration with SortOrderChanged. Loading and
 * saving the configuration walk the same tables, so each table's order must match its enum and the
 * action vector built from it. Format and sort items sit in exclusive action groups; blocks and
 * exclusions are independent check marks.
 */
#include "FilterMenus.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "ModelText.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <string>
#include <utility>

namespace tallowmere {

namespace {

// A caption is an entry of the interface text table, or a fixed text when the entry is 0.
struct MenuRow {
    // The action's object name.
    const char* name;
    // Text-table entry of the caption; 0 selects the fixed text instead.
    int entry;
    // Caption used when the entry is 0, read as Latin-1.
    const char* fixed;
    const char* key; // the FilterOptions key, or null when the item is not kept
};

// Row 0, All, has no key: it stands for no format filter and is never stored, which is why the
// loops that read format keys start at 1.
constexpr MenuRow kFormatRows[] = {
    {"MISetAll", 42, "", nullptr},
    {"MISetStandard", 43, "", "FiltSetStandard"},
    {"MISetExpanded", 64, "", "FiltSetExpanded"},
    {"MISetStandardXList", 0, "Standard X-List", "FiltSetStandardXList"},
    {"MISetStandardRotation", 0, "Standard Rotation", "FiltSetStandardRotation"},
    {"MISetOpenBlockRList", 0, "Open / Block R-List", "FiltSetOpenBlockRList"},
    {"MISetExpandedXList", 0, "Expanded X-List", "FiltSetExpandedXList"},
    {"MISetExpandedRList", 0, "Expanded R-List", "FiltSetExpandedRList"},
    {"MISetCustomFormat", 388, "", "FiltSetCustomFormat"},
};

// Indexed by TBlockMenuItem; kBlockMenuOrder gives the order in the menu.
constexpr MenuRow kBlockRows[] = {
    {"MISetFOTR", 65, "", "FiltBlockFOTR"},
    {"MISetTTT", 66, "", "FiltBlockTTT"},
    {"MISetROTK", 67, "", "FiltBlockROTK"},
    {"MISetWOTR", 315, "", "FiltBlockWOTR"},
    {"MISetTH", 364, "", "FiltBlockTH"},
    {"MISetReflections", 316, "", "FiltBlockReflections"},
    {"MISetMiddleEarth", 353, "", "FiltBlockMiddleEarth"},
    {"MISetWraithCollection", 0, "Wraith Collection", "FiltBlockWraithCollection"},
    {"MISetOutOfBlocks", 354, "", "FiltBlockOutOfBlocks"},
    {"MISetAgesEnd", 0, "Age's End", "FiltBlockAgesEnd"},
};
// The menu shows Out of Blocks before Wraith Collection, while blockItems_ stays in table order,
// so menu placement and indexing are independent.
constexpr TBlockMenuItem kBlockMenuOrder[] = {
    TBlockMenuItem::FOTR,        TBlockMenuItem::TTT,         TBlockMenuItem::ROTK,
    TBlockMenuItem::WOTR,        TBlockMenuItem::TH,          TBlockMenuItem::Reflections,
    TBlockMenuItem::MiddleEarth, TBlockMenuItem::OutOfBlocks, TBlockMenuItem::WraithCollection,
    TBlockMenuItem::AgesEnd,
};

// The Standard X-List exclusion has a null key, so it is never loaded or saved and comes out
// unchecked after each load.
constexpr MenuRow kExcludeRows[] = {
    {"MIExNotLegal", 317, "", "FiltExclNotLegal"},
    {"MIExStandardXList", 318, "", nullptr},
    {"MIExOpenRList", 346, "", "FiltExclOpenRList"},
    {"MIExExpandedXList", 347, "", "FiltExclExpandedXList"},
    {"MIExExpandedRList", 348, "", "FiltExclExpandedRList"},
    {"MIExPromos", 0, "Promos", "FiltExclPromos"},
    {"MIExLegends", 0, "Legends", "FiltExclLegends"},
    {"MIExMasterworks", 0, "Legends Masterworks", "FiltExclMasterworks"},
};

// No sort row is stored by key; the chosen row's index is the TSourceListOrder value kept in the
// settings.
constexpr MenuRow kSortRows[] = {
    {"MISortTitle", 55, "", nullptr},          {"MISortNumber", 259, "", nullptr},
    {"MISortTypeTitle", 56, "", nullptr},      {"MISortTypeNumber", 260, "", nullptr},
    {"MISortTypeCultTitle", 261, "", nullptr}, {"MISortTypeCultNumber", 262, "", nullptr},
    {"MISortCultTitle", 57, "", nullptr},      {"MISortCultNumber", 263, "", nullptr},
    {"MISortCultTypeTitle", 58, "", nullptr},  {"MISortCultTypeNumber", 264, "", nullptr},
};

// An entry of 0 picks the fixed text; any other entry is looked up in the interface language.
QString Caption(const MenuRow& row) {
    return row.entry ? FromModel(GUIText(row.entry)) : QString::fromLatin1(row.fixed);
}

} // namespace

QString FormatItemCaption(TFormatMenuItem item) {
    return Caption(kFormatRows[static_cast<int>(item)]);
}
QString BlockItemCaption(TBlockMenuItem item) {
    return Caption(kBlockRows[static_cast<int>(item)]);
}
QString ExcludeItemCaption(TExcludeMenuItem item) {
    return Caption(kExcludeRows[static_cast<int>(item)]);
}

TFilterMenus::TFilterMenus(QWidget* parent, TdmConfiguration& config, TFilterMenuState& state)
    : QObject(parent), config_(config), state_(state), blocks_(new QMenu(parent)),
      exclude_(new QMenu(parent)), sortOrder_(new QMenu(parent)),
      formatGroup_(new QActionGroup(this)), sortGroup_(new QActionGroup(this)) {
    blocks_->setObjectName("PMBlocks");
    exclude_->setObjectName("PMExclude");
    sortOrder_->setObjectName("PMSortOrder");

    for (const MenuRow& row : kFormatRows) {
        QAction* item = AddItem(blocks_, row.name, true);
        formatGroup_->addAction(item);
        formats_.push_back(item);
    }
    // All starts checked so that the format group always holds one mark.
    formats_.front()->setChecked(true);
    blocks_->addSeparator();
    // Sized first because items are placed by enum value, not in the menu order in which they are
    // added.
    blockItems_.resize(std::size(kBlockRows));
    for (TBlockMenuItem block : kBlockMenuOrder)
        blockItems_[static_cast<std::size_t>(block)] =
            AddItem(blocks_, kBlockRows[static_cast<int>(block)].name, true);
    for (const MenuRow& row : kExcludeRows) {
        // A separator splits the Promos, Legends and Masterworks rows from the list exclusions
        // above them.
        if (std::string_view(row.name) == "MIExPromos")
            exclude_->addSeparator();
        exclusions_.push_back(AddItem(exclude_, row.name, true));
    }
    for (const MenuRow& row : kSortRows) {
        QAction* item = AddItem(sortOrder_, row.name, true);
        sortGroup_->addAction(item);
        orders_.push_back(item);
    }

    // triggered fires on user choices, not on setChecked, so the changes this class makes in code
    // emit FiltersChanged themselves.
    for (QAction* item : formats_)
        connect(item, &QAction::triggered, this, [this] {
            CopyToState();
            emit FiltersChanged();
        });
    for (const auto& list : {blockItems_, exclusions_})
        for (QAction* item : list)
            connect(item, &QAction::triggered, this, [this] {
                CopyToState();
                emit FiltersChanged();
            });
    for (std::size_t i = 0; i < orders_.size(); ++i)
        connect(orders_[i], &QAction::triggered, this, [this, i] {
            // Row index i is cast to TSourceListOrder, so kSortRows must list the orders in that
            // enum's order.
            config_.SourceListOrder = static_cast<TSourceListOrder>(i);
            emit SortOrderChanged();
        });
    // Captions first, then the state, so it matches the initial marks (All, nothing else) without
    // any signal.
    ApplyLanguage();
    CopyToState();
}

QAction* TFilterMenus::AddItem(QMenu* menu, const char* name, bool checkable) {
    // The text is left empty; ApplyLanguage sets every caption.
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

void TFilterMenus::LoadFromConfiguration() {
    // At most one stored format wins: the first true one in table order. With Standard false,
    // Expanded true and Standard X-List true stored, only Expanded is checked, and All is checked
    // only when no format was found.
    bool anyFormat = false;
    for (std::size_t i = 1; i < formats_.size(); ++i) {
        const bool on = !anyFormat && config_.ReadFilterOption(kFormatRows[i].key);
        formats_[i]->setChecked(on);
        anyFormat = anyFormat || on;
    }
    formats_.front()->setChecked(!anyFormat);
    for (std::size_t i = 0; i < blockItems_.size(); ++i)
        blockItems_[i]->setChecked(config_.ReadFilterOption(kBlockRows[i].key));
    for (std::size_t i = 0; i < exclusions_.size(); ++i)
        exclusions_[i]->setChecked(kExcludeRows[i].key &&
                                   config_.ReadFilterOption(kExcludeRows[i].key));
    const int order = static_cast<int>(config_.SourceListOrder);
    // A stored order outside the range of sort rows falls back to the first row.
    orders_[order >= 0 && order < static_cast<int>(orders_.size()) ? static_cast<std::size_t>(order)
                                                                   : 0]
        ->setChecked(true);
    // The state follows the new marks but nothing is emitted, leaving the refresh to the caller.
    CopyToState();
}

void TFilterMenus::SaveToConfiguration() const {
    std::vector<std::pair<std::string, bool>> states;
    // Starting at 1 skips All, whose null key could not build a std::string.
    for (std::size_t i = 1; i < formats_.size(); ++i)
        states.emplace_back(kFormatRows[i].key, formats_[i]->isChecked());
    for (std::size_t i = 0; i < blockItems_.size(); ++i)
        states.emplace_back(kBlockRows[i].key, blockItems_[i]->isChecked());
    for (std::size_t i = 0; i < exclusions_.size(); ++i)
        if (kExcludeRows[i].key)
            states.emplace_back(kExcludeRows[i].key, exclusions_[i]->isChecked());
    // All the states are written in one call.
    config_.SaveFilterOptions(states);
}

void TFilterMenus::ApplyLanguage() {
    for (std::size_t i = 0; i < formats_.size(); ++i)
        formats_[i]->setText(Caption(kFormatRows[i]));
    for (std::size_t i = 0; i < blockItems_.size(); ++i)
        blockItems_[i]->setText(Caption(kBlockRows[i]));
    for (std::size_t i = 0; i < exclusions_.size(); ++i)
        exclusions_[i]->setText(Caption(kExcludeRows[i]));
    for (std::size_t i = 0; i < orders_.size(); ++i)
        orders_[i]->setText(Caption(kSortRows[i]));
}

void TFilterMenus::ClearFormat() {
    // Setting the mark does not fire triggered, so the state copy and the signal follow by hand.
    formats_.front()->setChecked(true);
    CopyToState();
    emit FiltersChanged();
}

void TFilterMenus::ClearBlock(TBlockMenuItem item) {
    // at() throws std::out_of_range for an item beyond the vector.
    blockItems_.at(static_cast<std::size_t>(item))->setChecked(false);
    CopyToState();
    emit FiltersChanged();
}

void TFilterMenus::ClearExclusion(TExcludeMenuItem item) {
    exclusions_.at(static_cast<std::size_t>(item))->setChecked(false);
    CopyToState();
    emit FiltersChanged();
}

void TFilterMenus::ClearAll() {
    formats_.front()->setChecked(true);
    for (const auto& list : {blockItems_, exclusions_})
        for (QAction* item : list)
            item->setChecked(false);
    CopyToState();
    emit FiltersChanged();
}

void TFilterMenus::CopyToState() {
    // The format defaults to All and then takes the index of the last checked item; with the
    // exclusive group one item is normally checked.
    state_.Format = TFormatMenuItem::All;
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i]->isChecked())
            state_.Format = static_cast<TFormatMenuItem>(i);
    // Both sets are emptied before refilling, so marks removed since the last copy do not linger.
    state_.Blocks = {};
    for (std::size_t i = 0; i < blockItems_.size(); ++i)
        if (blockItems_[i]->isChecked())
            state_.Blocks.Include(static_cast<TBlockMenuItem>(i));
    state_.Exclusions = {};
    for (std::size_t i = 0; i < exclusions_.size(); ++i)
        if (exclusions_[i]->isChecked())
            state_.Exclusions.Include(static_cast<TExcludeMenuItem>(i));
}

} // namespace tallowmere
