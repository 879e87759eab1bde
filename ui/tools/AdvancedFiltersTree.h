// The specific effects tree of an advanced filters page: the 17 ability groups, each with its
// abilities, every node with a check mark. A click on a mark (or Space on the current node)
// checks or unchecks the node with everything under it; a group whose abilities differ shows
// the partly checked mark. The captions are the English names whatever the interface language.
#pragma once

#include "CardVocabulary.h"
#include "StateTreeView.h"

class QStandardItem;

namespace tallowmere {

class TAbilityTreeModel;

// The value a group node carries instead of an ability index.
inline constexpr int kAbilityGroupMarker = 64000;
// The role holding a node's ability index, or the group marker.
inline constexpr int kAbilityValueRole = Qt::UserRole + 1;

class TAbilitiesTree : public TStateTreeView {
    Q_OBJECT
public:
    explicit TAbilitiesTree(QWidget* parent = nullptr);

    // The abilities whose nodes are checked.
    TAbilities Abilities() const;
    // Every node unchecked; no signal.
    void ClearMarks();
    // Checks or unchecks `index` as a click on its mark does, then reports the new set.
    void Toggle(const QModelIndex& index);

signals:
    void AbilitiesChanged();

private:
    void SetState(QStandardItem* item, Qt::CheckState state);
    void UpdateAncestors(QStandardItem* item);

    TAbilityTreeModel* model_;
};

} // namespace tallowmere
