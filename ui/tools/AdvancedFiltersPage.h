// One set of criteria of the advanced filters window, a page control of its own: the Free
// Peoples set, the Shadow set (both on three tabs) or the sites set (two tabs). The set writes
// its criteria into the filter state the main window composes its lists from, and says when
// the list is to be rebuilt: at once for lists, boxes and the tree, after the typing pause for
// the game text.
#pragma once

#include "AdvancedFiltersItems.h"
#include "ToolWindowViews.h"

#include <QTabWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace tallowmere {

class TAbilitiesTree;
struct TAdvancedCriteria;

class TCriteriaPages : public QTabWidget {
    Q_OBJECT
public:
    TCriteriaPages(TFilterPage page, TAdvancedCriteria& criteria, QWidget* parent = nullptr);

    TFilterPage Page() const { return page_; }
    // Captions and lists in the interface language; the selections and the criteria stay.
    void ApplyLanguage();
    // The reset button: every list back to its first item, the game text and the tree cleared,
    // then one refresh. The invert box, the AND/OR choice and the spin values stay.
    void Reset();

signals:
    void RefreshRequested();
    void TextTyped();

private:
    using TItemsOf = std::function<TFilterItems(bool french)>;
    struct TLabelled {
        QWidget* Control;
        QLabel* Label;
        int Entry; // the label's interface text; 0 for the fixed caption "Phase"
    };

    QGridLayout* AddTab(int entry, int number);
    // A short list (comparisons, bonuses, site costs) keeps the width of its items, with its
    // spin edit, if any, right after it.
    QComboBox* AddCombo(QGridLayout* grid, int entry, const char* role, TItemsOf items,
                        bool shortList = false);
    QSpinBox* AddSpin(QGridLayout* grid, const char* role, int maximum);
    void BuildListsTab(QGridLayout* grid);
    void BuildValuesTab(QGridLayout* grid);
    void BuildTextTab(QGridLayout* grid);
    void Store();
    void Changed();

    TFilterPage page_;
    TAdvancedCriteria& criteria_;
    QString prefix_; // "FP", "S" or "Sites", as the controls are named
    std::vector<int> tabEntries_;
    std::vector<TLabelled> labelled_;
    std::vector<std::pair<QComboBox*, TItemsOf>> lists_;
    std::vector<std::pair<QAbstractButton*, int>> buttons_; // with their captions' entries
    QHBoxLayout* shortRow_ = nullptr;                       // the last short list's row

    QComboBox* rarity_ = nullptr;
    QComboBox* unicity_ = nullptr;
    QComboBox* subType_ = nullptr;
    QComboBox* keyword_ = nullptr;
    QCheckBox* invert_ = nullptr;
    QComboBox* signet_ = nullptr;
    QComboBox* phase_ = nullptr;
    QComboBox* cost_ = nullptr;
    QSpinBox* costValue_ = nullptr;
    QComboBox* strength_ = nullptr;
    QSpinBox* strengthValue_ = nullptr;
    QComboBox* vitality_ = nullptr;
    QSpinBox* vitalityValue_ = nullptr;
    QComboBox* strengthBonus_ = nullptr;
    QComboBox* vitalityBonus_ = nullptr;
    QComboBox* siteCost_ = nullptr;
    QComboBox* quantity_ = nullptr;
    QSpinBox* quantityValue_ = nullptr;
    QLineEdit* gameText_ = nullptr;
    TAbilitiesTree* abilities_ = nullptr;
    QRadioButton* abilitiesAnd_ = nullptr;
    QRadioButton* abilitiesOr_ = nullptr;
    // Set while the window itself changes the controls: no criteria stored, no refresh.
    bool suspended_ = false;
};

} // namespace tallowmere
