/*
 * Shows the ability groups and their abilities as a two-level check tree whose marks change only
 * through Toggle and ClearMarks. A click on a mark reaches Toggle through statePictureClicked.
 * Toggle sets the node and everything under it with SetState, recomputes the group's mark with
 * UpdateAncestors and emits AbilitiesChanged. Abilities then reads the checked abilities back from
 * the second level.
 */
#include "AdvancedFiltersTree.h"

#include "ModelText.h"

#include <QStandardItemModel>

namespace tallowmere {

// The marks change only through Toggle, which applies the group rules. The items are still
// user-checkable so that a screen reader reads their state; the view's own attempts to flip
// a mark (the release after a click, Space) are refused here.
class TAbilityTreeModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    // Check-state writes that come through the model, as the view's do, are refused unless
    // internal_ is set. Other roles, such as captions, pass through.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role == Qt::CheckStateRole && !internal_)
            return false;
        return QStandardItemModel::setData(index, value, role);
    }

    void SetCheckState(QStandardItem* item, Qt::CheckState state) {
        internal_ = true;
        item->setCheckState(state);
        internal_ = false;
    }

private:
    bool internal_ = false;
};

namespace {

QStandardItem* MakeNode(const QString& caption, int value) {
    auto* item = new QStandardItem(caption);
    item->setData(value, kAbilityValueRole);
    // Without ItemIsEditable the captions cannot be edited. Without automatic tristate, group
    // marks come only from UpdateAncestors.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    return item;
}

} // namespace

TAbilitiesTree::TAbilitiesTree(QWidget* parent)
    : TStateTreeView(parent), model_(new TAbilityTreeModel(this)) {
    // Each group node carries kAbilityGroupMarker instead of an ability index, so Abilities can
    // tell it from its children.
    for (int group = 0; group < kAbilityCategoryCount; ++group) {
        const auto category = static_cast<TAbilityCategory>(group);
        QStandardItem* node =
            MakeNode(FromModel(AbilityCategoryName(category, false)), kAbilityGroupMarker);
        // Ability values start at 1. Every category scans the whole range and takes the abilities
        // that AbilityCategoryOf assigns to it.
        for (int v = 1; v < kAbilityCount; ++v) {
            const auto ability = static_cast<TAbility>(v);
            if (AbilityCategoryOf(ability) == category)
                node->appendRow(MakeNode(FromModel(AbilityName(ability, false)), v));
        }
        model_->appendRow(node);
    }
    setModel(model_);
    setUniformRowHeights(true);
    connect(this, &TStateTreeView::statePictureClicked, this, &TAbilitiesTree::Toggle);
}

TAbilities TAbilitiesTree::Abilities() const {
    TAbilities abilities;
    for (int g = 0; g < model_->rowCount(); ++g) {
        const QStandardItem* group = model_->item(g);
        for (int a = 0; a < group->rowCount(); ++a) {
            const QStandardItem* node = group->child(a);
            const int value = node->data(kAbilityValueRole).toInt();
            // Only the children of the top-level groups are read, so a group's own mark, partly
            // checked or not, adds nothing.
            if (node->checkState() == Qt::Checked && value < kAbilityGroupMarker)
                abilities.Include(static_cast<TAbility>(value));
        }
    }
    return abilities;
}

void TAbilitiesTree::ClearMarks() {
    // Uses SetState rather than Toggle, so no AbilitiesChanged is emitted.
    for (int g = 0; g < model_->rowCount(); ++g)
        SetState(model_->item(g), Qt::Unchecked);
}

void TAbilitiesTree::SetState(QStandardItem* item, Qt::CheckState state) {
    model_->SetCheckState(item, state);
    // Depth first: the node, then each child with the same state.
    for (int row = 0; row < item->rowCount(); ++row)
        SetState(item->child(row), state);
}

void TAbilitiesTree::UpdateAncestors(QStandardItem* item) {
    // A top-level group has no parent, so for a group the loop ends at once. For example, a group
    // with three abilities of which two are checked becomes partly checked.
    for (QStandardItem* parent = item->parent(); parent; parent = parent->parent()) {
        bool allChecked = true;
        bool allUnchecked = true;
        for (int row = 0; row < parent->rowCount(); ++row) {
            const Qt::CheckState state = parent->child(row)->checkState();
            allChecked = allChecked && state == Qt::Checked;
            allUnchecked = allUnchecked && state == Qt::Unchecked;
        }
        model_->SetCheckState(parent, allChecked     ? Qt::Checked
                                      : allUnchecked ? Qt::Unchecked
                                                     : Qt::PartiallyChecked);
    }
}

void TAbilitiesTree::Toggle(const QModelIndex& index) {
    QStandardItem* item = model_->itemFromIndex(index);
    if (!item)
        return;
    // A partly checked group becomes checked, as an unchecked one does.
    SetState(item, item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // The node and its children now share one state, so only the ancestors need recomputing.
    UpdateAncestors(item);
    emit AbilitiesChanged();
}

} // namespace tallowmere
