// The three menus of the view bar: blocks and formats, exclusions (both narrow the two draw-deck
// source lists) and the sort order of every source list. The check marks live in the menus and
// are copied into the filter state the lists are composed from.
#pragma once

#include "FilterComposition.h"

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace tallowmere {

class TdmConfiguration;

// The menu items' captions in the interface language.
QString FormatItemCaption(TFormatMenuItem item);
QString BlockItemCaption(TBlockMenuItem item);
QString ExcludeItemCaption(TExcludeMenuItem item);

class TFilterMenus : public QObject {
    Q_OBJECT
public:
    TFilterMenus(QWidget* parent, TdmConfiguration& config, TFilterMenuState& state);

    QMenu* Blocks() const { return blocks_; }
    QMenu* Exclude() const { return exclude_; }
    QMenu* SortOrder() const { return sortOrder_; }

    // Check marks from section FilterOptions and the sort order from the settings; emits nothing.
    void LoadFromConfiguration();
    // Every kept check mark into section FilterOptions (the Standard exclusion is not kept).
    void SaveToConfiguration() const;
    void ApplyLanguage();

    // Unchecks one item (the format goes back to All) as the user would, with FiltersChanged.
    void ClearFormat();
    void ClearBlock(TBlockMenuItem item);
    void ClearExclusion(TExcludeMenuItem item);
    // Every format, block and exclusion item, with one FiltersChanged.
    void ClearAll();

signals:
    // A format, block or exclusion item was chosen: both draw-deck lists must be rebuilt.
    void FiltersChanged();
    // A sort order was chosen (already stored in the settings).
    void SortOrderChanged();

private:
    void CopyToState();
    QAction* AddItem(QMenu* menu, const char* name, bool checkable);

    TdmConfiguration& config_;
    TFilterMenuState& state_;
    QMenu* blocks_;
    QMenu* exclude_;
    QMenu* sortOrder_;
    QActionGroup* formatGroup_;
    QActionGroup* sortGroup_;
    std::vector<QAction*> formats_;    // in TFormatMenuItem order
    std::vector<QAction*> blockItems_; // in TBlockMenuItem order
    std::vector<QAction*> exclusions_; // in TExcludeMenuItem order
    std::vector<QAction*> orders_;     // in TSourceListOrder order
};

} // namespace tallowmere
