/*
 * Builds one set of advanced filter criteria as a tab control and keeps that set's
 * TAdvancedCriteria in step with it. The constructor lays out the tabs through AddTab, AddCombo
 * and AddSpin. These record each control in labelled_, lists_ and buttons_, so ApplyLanguage can
 * later refresh captions and list items from those tables alone. Every user change goes through
 * Changed, or through the game text and AND handlers, to Store, which rewrites the whole criteria
 * record from the controls and then signals the window. suspended_ closes that path while the code
 * itself moves the controls: during construction, language switches and Reset.
 */
#include "AdvancedFiltersPage.h"

#include "AdvancedFiltersTree.h"
#include "AppLanguages.h"
#include "ComboBoxAccessible.h"
#include "FilterComposition.h"
#include "ModelText.h"
#include "ModelTextInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace tallowmere {

namespace {

// The interface texts of one set; 0 where the set has no such control.
struct TSetTexts {
    // Each field holds an interface text entry for Text. The initializers below are positional, so
    // the order of these fields is the order of their values.
    int Tabs[3];
    int Rarity, Unicity, SubType, Keywords, Invert, Signet;
    int Cost, Strength, Vitality, StrengthBonus, VitalityBonus, Quantity;
    int GameText, Effects, And, Or;
};

constexpr TSetTexts kFreePeoplesTexts{{224, 225, 226},
                                      227,
                                      228,
                                      229,
                                      203,
                                      289,
                                      230,
                                      231,
                                      232,
                                      233,
                                      234,
                                      235,
                                      302,
                                      236,
                                      237,
                                      238,
                                      239};
constexpr TSetTexts kShadowTexts{{240, 241, 242},
                                 243,
                                 244,
                                 245,
                                 204,
                                 290,
                                 246,
                                 247,
                                 248,
                                 249,
                                 250,
                                 251,
                                 303,
                                 252,
                                 253,
                                 254,
                                 255};
// The sites set has no unicity, sub-type, signet, strength, vitality or bonus controls, hence its
// zeros. Its third tab entry is never read, because the sites page builds only two tabs.
constexpr TSetTexts kSitesTexts{{319, 320, 0}, 321, 0,   0,   322, 323, 0, 324, 0, 0, 0, 0,
                                325,           326, 327, 328, 329};

// Any page other than Free Peoples and Shadow falls through to the sites texts.
const TSetTexts& TextsOf(TFilterPage page) {
    return page == TFilterPage::FreePeoples ? kFreePeoplesTexts
           : page == TFilterPage::Shadow    ? kShadowTexts
                                            : kSitesTexts;
}

// Any entry 0 that reaches here gets the phase caption, so a control whose set text is 0 must not
// be given a label.
QString Text(int entry) {
    // The phase labels keep the one caption they were designed with.
    return entry ? FromModel(GUIText(entry)) : QStringLiteral("Phase");
}

// A control that a page does not build stays null and reads as code 0, the empty item, so Store
// writes "no condition" for it. On the sites page, for example, unicity, sub-type and signet
// always come out as 0.
int Code(const QComboBox* combo) {
    return combo ? SelectedCode(*combo) : 0;
}

// The combo's code is one of the comparison codes 0..3, and a missing spin edit gives the value 0.
// On the sites page cost_ and costValue_ are null, so Cost becomes comparison 0 with value 0.
TValueCriterion Value(const QComboBox* combo, const QSpinBox* spin) {
    return {static_cast<TFilterComparison>(Code(combo)), spin ? spin->value() : 0};
}

// For bonus and site cost lists the criterion is the shown item text, converted for the model. A
// missing list gives the empty string.
std::string ItemText(const QComboBox* combo) {
    return combo ? ToModel(combo->currentText()) : std::string();
}

} // namespace

// Object names follow the page: prefix FP gives tab names TSFPFilter1..3 and list names such as
// CBFPRarity.
TCriteriaPages::TCriteriaPages(TFilterPage page, TAdvancedCriteria& criteria, QWidget* parent)
    : QTabWidget(parent), page_(page), criteria_(criteria) {
    prefix_ = page == TFilterPage::FreePeoples ? QStringLiteral("FP")
              : page == TFilterPage::Shadow    ? QStringLiteral("S")
                                               : QStringLiteral("Sites");
    setObjectName(page == TFilterPage::FreePeoples ? QStringLiteral("PCFP")
                  : page == TFilterPage::Shadow    ? QStringLiteral("PCShadow")
                                                   : QStringLiteral("PCSites"));
    const TSetTexts& texts = TextsOf(page);
    // Kept suspended while building, so signals from filling the lists reach neither Store nor the
    // window before every control exists.
    suspended_ = true;
    if (page == TFilterPage::Sites) {
        BuildListsTab(AddTab(texts.Tabs[0], 1));
        BuildTextTab(AddTab(texts.Tabs[1], 2));
    } else {
        BuildListsTab(AddTab(texts.Tabs[0], 1));
        BuildValuesTab(AddTab(texts.Tabs[1], 2));
        BuildTextTab(AddTab(texts.Tabs[2], 3));
    }
    // Captions and list items are filled only here; until this call the tabs and lists are empty.
    ApplyLanguage();
    suspended_ = false;
    // One Store writes the initial selections into the criteria. No refresh is requested at
    // construction.
    Store();
}

QGridLayout* TCriteriaPages::AddTab(int entry, int number) {
    auto* tab = new QWidget(this);
    // number is 1-based, so the third tab of the Shadow page is named TSSFilter3.
    tab->setObjectName(QStringLiteral("TS%1Filter%2").arg(prefix_).arg(number));
    // The caption stays empty until ApplyLanguage. tabEntries_ grows with the tabs, so its index i
    // holds the entry of tab i.
    addTab(tab, QString());
    tabEntries_.push_back(entry);
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Column 1, the controls' column, takes the spare width.
    grid->setColumnStretch(1, 1);
    return grid;
}

QComboBox* TCriteriaPages::AddCombo(QGridLayout* grid, int entry, const char* role, TItemsOf items,
                                    bool shortList) {
    auto* label = new QLabel(grid->parentWidget());
    label->setObjectName(QStringLiteral("LA%1%2").arg(prefix_, QLatin1String(role)));
    TComboBoxAccessible::Install();
    auto* combo = new QComboBox(grid->parentWidget());
    combo->setObjectName(QStringLiteral("CB%1%2").arg(prefix_, QLatin1String(role)));
    label->setBuddy(combo);
    // Each call appends a row below those already in the grid.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    // A short list sits in a row layout spanning columns 1 and 2, with a stretch after it, so it
    // keeps its content width. shortRow_ remembers that row for an AddSpin call that may follow.
    if (shortList) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        shortRow_ = new QHBoxLayout;
        shortRow_->addWidget(combo);
        shortRow_->addStretch(1);
        grid->addLayout(shortRow_, row, 1, 1, 2);
    } else {
        // Wide enough for the longest item of either language, so that a switch moves nothing.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(16);
        grid->addWidget(combo, row, 1);
    }
    // Recorded so that ApplyLanguage can relabel the control and refill its items through the
    // stored function.
    labelled_.push_back({combo, label, entry});
    lists_.emplace_back(combo, std::move(items));
    // Every index change, including those caused by refilling, ends in Changed, which does nothing
    // while suspended_ is set.
    connect(combo, &QComboBox::currentIndexChanged, this, &TCriteriaPages::Changed);
    return combo;
}

// Must directly follow a short-list AddCombo: the spin goes into shortRow_ and takes the label and
// entry of the last labelled_ record.
QSpinBox* TCriteriaPages::AddSpin(QGridLayout* grid, const char* role, int maximum) {
    auto* spin = new QSpinBox(grid->parentWidget());
    spin->setObjectName(QStringLiteral("SE%1%2").arg(prefix_, QLatin1String(role)));
    // The range refuses what it cannot hold: a typed value beyond it never reaches the filter.
    spin->setRange(0, maximum);
    spin->setMinimumWidth(64);
    // Index 1 places the spin between the combo at index 0 and the stretch.
    shortRow_->insertWidget(1, spin);
    // The spin edit is read by the same label as the comparison before it.
    labelled_.push_back({spin, labelled_.back().Label, labelled_.back().Entry});
    connect(spin, &QSpinBox::valueChanged, this, &TCriteriaPages::Changed);
    return spin;
}

void TCriteriaPages::BuildListsTab(QGridLayout* grid) {
    const TSetTexts& texts = TextsOf(page_);
    // The page is copied so that the item lambdas capture the enum value rather than this.
    const TFilterPage page = page_;
    rarity_ = AddCombo(grid, texts.Rarity, "Rarity", RarityItems);
    // The sites set has no unicity or sub-type list. Those pointers stay null, and Store writes 0
    // for them.
    if (page != TFilterPage::Sites) {
        unicity_ = AddCombo(grid, texts.Unicity, "Unicity", UnicityItems);
        subType_ = AddCombo(grid, texts.SubType, "Subtype",
                            [page](bool french) { return SubTypeItems(page, french); });
    }
    keyword_ = AddCombo(grid, texts.Keywords, "FilterKeywords",
                        [page](bool french) { return KeywordItems(page, french); });
    invert_ = new QCheckBox(grid->parentWidget());
    invert_->setObjectName(QStringLiteral("CB%1InvertKeywords").arg(prefix_));
    // rowCount() - 1 is the keyword list's row, so the invert box sits beside it in column 2.
    grid->addWidget(invert_, grid->rowCount() - 1, 2);
    buttons_.emplace_back(invert_, texts.Invert);
    connect(invert_, &QCheckBox::toggled, this, &TCriteriaPages::Changed);
    if (page != TFilterPage::Sites)
        signet_ = AddCombo(grid, texts.Signet, "Signet",
                           [page](bool french) { return SignetItems(page, french); });
    // Entry 0 makes Text give the fixed caption Phase.
    phase_ =
        AddCombo(grid, 0, "FilterPhases", [page](bool french) { return PhaseItems(page, french); });
    // Sites have no values tab, so their site cost (an item text) and quantity comparison are
    // built here; the quantity spin goes up to 9999.
    if (page == TFilterPage::Sites) {
        siteCost_ = AddCombo(
            grid, texts.Cost, "FilterCost", [](bool) { return SiteCostItems(); }, true);
        quantity_ = AddCombo(
            grid, texts.Quantity, "Quantity", [](bool) { return ComparisonItems(); }, true);
        quantityValue_ = AddSpin(grid, "Quantity", 9999);
    }
    // An empty stretching row below the last control keeps the rows packed at the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

void TCriteriaPages::BuildValuesTab(QGridLayout* grid) {
    const TSetTexts& texts = TextsOf(page_);
    // The comparison list does not depend on the language, so the flag is ignored.
    const auto comparisons = [](bool) { return ComparisonItems(); };
    // Cost, strength and vitality values range over 0..25.
    cost_ = AddCombo(grid, texts.Cost, "Cost", comparisons, true);
    costValue_ = AddSpin(grid, "Cost", 25);
    strength_ = AddCombo(grid, texts.Strength, "Force", comparisons, true);
    strengthValue_ = AddSpin(grid, "Force", 25);
    vitality_ = AddCombo(grid, texts.Vitality, "Life", comparisons, true);
    vitalityValue_ = AddSpin(grid, "Life", 25);
    strengthBonus_ = AddCombo(
        grid, texts.StrengthBonus, "ForceBonus", [](bool) { return StrengthBonusItems(); }, true);
    vitalityBonus_ = AddCombo(
        grid, texts.VitalityBonus, "LifeBonus", [](bool) { return VitalityBonusItems(); }, true);
    // quantity_ is set either here or in BuildListsTab, never both: only the sites page builds
    // quantity on its lists tab, and it has no values tab.
    quantity_ = AddCombo(grid, texts.Quantity, "Quantity", comparisons, true);
    quantityValue_ = AddSpin(grid, "Quantity", 9999);
    grid->setRowStretch(grid->rowCount(), 1);
}

void TCriteriaPages::BuildTextTab(QGridLayout* grid) {
    const TSetTexts& texts = TextsOf(page_);
    QWidget* tab = grid->parentWidget();

    auto* gameTextLabel = new QLabel(tab);
    gameTextLabel->setObjectName(QStringLiteral("LA%1Gametext").arg(prefix_));
    gameText_ = new QLineEdit(tab);
    gameText_->setObjectName(QStringLiteral("ED%1Gametext").arg(prefix_));
    KeepToModelText(gameText_);
    gameTextLabel->setBuddy(gameText_);
    grid->addWidget(gameTextLabel, 0, 0);
    // The game text field spans columns 1 to 3 of row 0.
    grid->addWidget(gameText_, 0, 1, 1, 3);
    labelled_.push_back({gameText_, gameTextLabel, texts.GameText});
    // textEdited comes only from the user, not from clear() in Reset. The handler emits TextTyped
    // rather than RefreshRequested, so the window can wait for the typing pause.
    connect(gameText_, &QLineEdit::textEdited, this, [this] {
        if (suspended_)
            return;
        Store();
        emit TextTyped();
    });

    auto* abilitiesLabel = new QLabel(tab);
    abilitiesLabel->setObjectName(QStringLiteral("LA%1Abilities").arg(prefix_));
    abilitiesAnd_ = new QRadioButton(tab);
    abilitiesAnd_->setObjectName(QStringLiteral("RB%1AbilitiesAND").arg(prefix_));
    abilitiesOr_ = new QRadioButton(tab);
    abilitiesOr_->setObjectName(QStringLiteral("RB%1AbilitiesOR").arg(prefix_));
    // OR is the starting choice, so AbilitiesAnd starts false. It is checked before any toggled
    // connection exists, so this stores nothing.
    abilitiesOr_->setChecked(true);
    buttons_.emplace_back(abilitiesAnd_, texts.And);
    buttons_.emplace_back(abilitiesOr_, texts.Or);
    grid->addWidget(abilitiesLabel, 1, 0);
    grid->addWidget(abilitiesAnd_, 1, 1, Qt::AlignRight);
    grid->addWidget(abilitiesOr_, 1, 2);

    abilities_ = new TAbilitiesTree(tab);
    abilities_->setObjectName(page_ == TFilterPage::FreePeoples ? QStringLiteral("TVFPAbilities")
                              : page_ == TFilterPage::Shadow ? QStringLiteral("TVShadowAbilities")
                                                             : QStringLiteral("TVSiteAbilities"));
    abilitiesLabel->setBuddy(abilities_);
    // The tree takes the room the other tabs leave; it never makes the window taller.
    abilities_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    abilities_->setMinimumHeight(60);
    grid->addWidget(abilities_, 2, 0, 1, 4);
    // Row 2 takes all spare height, so the tree fills the rest of the tab.
    grid->setRowStretch(2, 1);
    labelled_.push_back({abilities_, abilitiesLabel, texts.Effects});
    connect(abilities_, &TAbilitiesTree::AbilitiesChanged, this, &TCriteriaPages::Changed);
    // Switching AND and OR changes no list while no ability is chosen.
    connect(abilitiesAnd_, &QRadioButton::toggled, this, [this] {
        if (suspended_)
            return;
        Store();
        if (!criteria_.Abilities.Empty())
            emit RefreshRequested();
    });
}

void TCriteriaPages::ApplyLanguage() {
    // The earlier state is restored at the end, so a call from the constructor, which is already
    // suspended, leaves the page suspended.
    const bool wasSuspended = suspended_;
    suspended_ = true;
    // Only French is told apart from the other language; the flag selects the language of the list
    // items.
    const bool french = InterfaceLanguage() == kLanguageFrench;
    for (int i = 0; i < count(); ++i) {
        // tabEntries_ has one entry per tab, in tab order, so the tab index reads it directly.
        setTabText(i, Text(tabEntries_[static_cast<std::size_t>(i)]));
        widget(i)->setAccessibleName(tabText(i));
    }
    for (const TLabelled& labelled : labelled_) {
        labelled.Label->setText(Text(labelled.Entry));
        labelled.Control->setAccessibleName(labelled.Label->text());
    }
    for (const auto& [button, entry] : buttons_) {
        button->setText(Text(entry));
        button->setAccessibleName(button->text());
    }
    // FillCombo keeps each list on its previously selected code, so the criteria stay as they
    // were. The index changes it causes are swallowed by the suspension.
    for (const auto& [combo, items] : lists_)
        FillCombo(*combo, items(french));
    suspended_ = wasSuspended;
}

void TCriteriaPages::Reset() {
    // Suspended so that resetting many controls stores once and refreshes once, rather than once
    // per control.
    suspended_ = true;
    for (const auto& list : lists_)
        list.first->setCurrentIndex(0);
    // clear() does not emit textEdited and ClearMarks emits nothing, so only the final Store and
    // signal take effect.
    gameText_->clear();
    abilities_->ClearMarks();
    suspended_ = false;
    Store();
    emit RefreshRequested();
}

// The common slot for lists, check box, spin edits and the tree.
void TCriteriaPages::Changed() {
    if (suspended_)
        return;
    Store();
    emit RefreshRequested();
}

void TCriteriaPages::Store() {
    // Every field is rewritten from the controls each time rather than patched, so one change
    // anywhere leaves the whole record matching the controls.
    TAdvancedCriteria& c = criteria_;
    c.Rarity = static_cast<TRarity>(Code(rarity_));
    c.Unicity = static_cast<TUnicity>(Code(unicity_));
    c.SubType = static_cast<TCardSubType>(Code(subType_));
    c.Signet = static_cast<TSignet>(Code(signet_));
    c.Cost = Value(cost_, costValue_);
    c.Strength = Value(strength_, strengthValue_);
    c.Vitality = Value(vitality_, vitalityValue_);
    c.Quantity = Value(quantity_, quantityValue_);
    c.StrengthBonus = ItemText(strengthBonus_);
    c.VitalityBonus = ItemText(vitalityBonus_);
    c.Keyword = static_cast<TKeyword>(Code(keyword_));
    // invert_, gameText_, abilities_ and abilitiesAnd_ are read without null checks. Every page
    // builds a lists tab and a text tab, and the constructor first calls Store only after both
    // exist.
    c.InvertKeyword = invert_->isChecked();
    c.Phase = static_cast<TPhase>(Code(phase_));
    c.SiteCost = ItemText(siteCost_);
    c.GameText = ToModel(gameText_->text());
    c.Abilities = abilities_->Abilities();
    c.AbilitiesAnd = abilitiesAnd_->isChecked();
}

} // namespace tallowmere
