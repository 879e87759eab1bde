/*
 * Builds a modal dialog with two radio groups, one for the export format and one for the field
 * separator with a custom separator box, plus OK and Cancel. The constructor builds both groups
 * first, because ApplyLanguage and ShowSettings find each button by the id the builders gave it.
 * Each format button carries its choice id, and each separator button carries its TFileSeparator
 * value. ShowSettings checks one button in each group from the configuration, and only then are
 * tab stops set, since they depend on which button is checked. On OK, accept copies the checked
 * ids and the custom text into the configuration, saves the export options and records the chosen
 * format for Chosen.
 */
#include "export/ExportFormatWindow.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "SaveFailure.h"
#include "export/OutputWindowTexts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// A caption number of zero gets the fixed label "Apprentice"; any other number is looked up in the
// interface texts.
QString ChoiceCaption(int caption) {
    return caption ? FromModel(GUIText(caption)) : QStringLiteral("Apprentice");
}

// A radio group is one stop of the Tab key, on its checked button; the arrow keys move within
// it. Unchecked buttons still take a click.
void TabStopOnChecked(QButtonGroup* group) {
    // Only the checked button takes Tab focus; the others take focus by click only, so Tab lands
    // once in each group.
    auto follow = [group] {
        for (QAbstractButton* button : group->buttons())
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // Applied now for the current check, and again on every toggle, so the tab stop moves with the
    // checked button.
    follow();
    QObject::connect(group, &QButtonGroup::buttonToggled, group, follow);
}

} // namespace

TfmExportFormat::TfmExportFormat(TdmConfiguration& config, std::optional<TExportChoiceId> shown,
                                 QWidget* parent)
    : QDialog(parent), config_(config) {
    setObjectName("fmExportFormat");
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The separator group is aligned to the top so it keeps its own height beside a longer format
    // list instead of stretching.
    auto* groups = new QHBoxLayout;
    groups->addWidget(BuildFormatGroup());
    groups->addWidget(BuildSeparatorGroup(), 0, Qt::AlignTop);

    // OK keeps a fixed English label, and ApplyLanguage only gives it an accessible name; Cancel
    // gets its text there.
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("BBOk");
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("BBCancel");
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so it follows the captions when the
    // language changes them.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This must follow both builders, because it finds every button by the id they assigned.
    ApplyLanguage();
    // A button must be checked in each group before TabStopOnChecked reads the checks and before
    // checkedButton() is asked for focus below.
    ShowSettings(shown);
    TabStopOnChecked(formats_);
    TabStopOnChecked(separators_);
    formats_->checkedButton()->setFocus();
}

QGroupBox* TfmExportFormat::BuildFormatGroup() {
    formatGroup_ = new QGroupBox(this);
    formatGroup_->setObjectName("GBFileFormat");
    formats_ = new QButtonGroup(this);
    auto* column = new QVBoxLayout(formatGroup_);
    for (const TExportChoice& choice : ExportChoices()) {
        auto* button = new QRadioButton(formatGroup_);
        button->setObjectName(choice.ButtonName);
        // The id is the choice's enum value, so checkedId() in accept converts straight back to
        // TExportChoiceId.
        formats_->addButton(button, static_cast<int>(choice.Id));
        column->addWidget(button);
    }
    column->addStretch(1);
    return formatGroup_;
}

QGroupBox* TfmExportFormat::BuildSeparatorGroup() {
    separatorGroup_ = new QGroupBox(this);
    separatorGroup_->setObjectName("GBSeparator");
    separators_ = new QButtonGroup(this);
    auto* grid = new QGridLayout(separatorGroup_);
    int row = 0;
    for (const TSeparatorChoice& choice : SeparatorChoices()) {
        auto* button = new QRadioButton(separatorGroup_);
        button->setObjectName(choice.ButtonName);
        // Keyed by the TFileSeparator value itself, so ShowSettings finds a stored separator's
        // button directly.
        separators_->addButton(button, static_cast<int>(choice.Separator));
        grid->addWidget(button, row++, 0);
    }
    customSeparator_ = new QLineEdit(separatorGroup_);
    customSeparator_->setObjectName("EDSepCustom");
    customSeparator_->setValidator(new TModelTextValidator(customSeparator_));
    customSeparator_->setMaximumWidth(120);
    // After the loop, row - 1 is the last button's row, so the custom box sits in the second
    // column beside that button.
    grid->addWidget(customSeparator_, row - 1, 1);
    grid->setColumnStretch(1, 1);
    // Typing a separator means using it.
    connect(customSeparator_, &QLineEdit::textEdited, this, [this] {
        separators_->button(static_cast<int>(TFileSeparator::Custom))->setChecked(true);
    });
    return separatorGroup_;
}

void TfmExportFormat::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(275)));
    formatGroup_->setTitle(FromModel(GUIText(276)));
    formatGroup_->setAccessibleName(formatGroup_->title());
    separatorGroup_->setTitle(FromModel(GUIText(277)));
    separatorGroup_->setAccessibleName(separatorGroup_->title());
    for (const TExportChoice& choice : ExportChoices()) {
        QAbstractButton* button = formats_->button(static_cast<int>(choice.Id));
        button->setText(ChoiceCaption(choice.Caption));
        button->setAccessibleName(button->text());
    }
    for (const TSeparatorChoice& choice : SeparatorChoices()) {
        QAbstractButton* button = separators_->button(static_cast<int>(choice.Separator));
        button->setText(FromModel(GUIText(choice.Caption)));
        button->setAccessibleName(button->text());
    }
    // The custom box has no label of its own, so its accessible name comes from a separate
    // interface text.
    customSeparator_->setAccessibleName(FromModel(GUIText(kTextCustomSeparator)));
    ok_->setAccessibleName(ok_->text());
    cancel_->setText(FromModel(GUIText(286)));
    cancel_->setAccessibleName(cancel_->text());
}

void TfmExportFormat::ShowSettings(std::optional<TExportChoiceId> shown) {
    // A stored value the window does not list checks the delimited text to the clipboard.
    QAbstractButton* format =
        formats_->button(static_cast<int>(shown.value_or(ChoiceOf(config_.FileFormat))));
    (format ? format : formats_->button(static_cast<int>(TExportChoiceId::ClipText)))
        ->setChecked(true);
    // The separator "None" stands for every value the window does not know.
    QAbstractButton* separator = separators_->button(static_cast<int>(config_.FileSeparator));
    (separator ? separator : separators_->button(static_cast<int>(TFileSeparator::None)))
        ->setChecked(true);
    // The custom text is shown whichever separator is checked, so switching to Custom finds it
    // filled in.
    customSeparator_->setText(FromModel(config_.CustomSeparator));
}

void TfmExportFormat::accept() {
    // checkedId() is -1 when no button is checked, and ClipBBCode is then taken.
    const int format = formats_->checkedId();
    chosen_ = format >= 0 ? static_cast<TExportChoiceId>(format) : TExportChoiceId::ClipBBCode;
    // A choice without a stored format leaves config_.FileFormat untouched, while Chosen still
    // reports it.
    if (IsStoredFormat(chosen_))
        config_.FileFormat = StoredFormatOf(chosen_);
    const int separator = separators_->checkedId();
    // Here too, -1 means nothing is checked, and the separator then becomes Custom.
    config_.FileSeparator =
        separator >= 0 ? static_cast<TFileSeparator>(separator) : TFileSeparator::Custom;
    // The custom text is stored even when another separator is checked.
    config_.CustomSeparator = ToModel(customSeparator_->text());
    try {
        config_.SaveExportFileOptions();
    } catch (const std::exception& e) {
        // The choice still holds for this export and the ones after it; only the file missed it.
        ShowErrorBox(this, SettingsNotSavedText(e));
    }
    // The dialog closes as accepted whether or not the save succeeded.
    QDialog::accept();
}

} // namespace tallowmere
