// The file naming and custom format pages of the general options window.
#include "AppLanguages.h"
#include "CardDataInstall.h"
#include "CardInfoList.h"
#include "Configuration.h"
#include "CustomFormat.h"
#include "FileDialogs.h"
#include "FolderChooser.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "SaveFailure.h"
#include "export/OutputWindowTexts.h"
#include "options/OptionsPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

namespace tallowmere {

namespace {

// Where the custom format chooser opens: among the formats imported with the card data when
// there are some (the formats played today), else at the format in force.
QString CustomFormatStart(const TdmConfiguration& config) {
    // kImportedFormatsFolder is appended to the imported data folder as it is, with no separator
    // added between them.
    const std::string imported = config.ImportedCardDataDir() + kImportedFormatsFolder;
    std::error_code error;
    // rfind at position 0 only tests for a prefix. A format already chosen from the imported
    // folder reopens at itself, and so does any format when that folder is missing or cannot be
    // checked. The error_code overload keeps is_directory from throwing.
    if (config.CustomFormat.rfind(imported, 0) == 0 ||
        !std::filesystem::is_directory(std::filesystem::path(imported), error))
        return FromNativePath(config.CustomFormat);
    return FromNativePath(imported);
}

// Interface texts hold Windows line breaks; a text view wants plain ones.
QString MultiLineText(const std::string& cp1252) {
    // A text holding "a\r\nb" comes out as "a\nb"; lone line feeds are kept.
    return FromModel(cp1252).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QToolButton* MakeFileButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setText(QStringLiteral("..."));
    return button;
}

// The path box is read-only, so the path changes only through the chooser button beside it.
QLineEdit* MakeShownPath(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

constexpr int kTextCustomFormatUnreadable = 386;

} // namespace

// --- File naming -------------------------------------------------------------------------------

TFileNamingPage::TFileNamingPage(QWidget* parent) : QWidget(parent) {
    setObjectName("TSFileNaming");
    info_ = new QLabel(this);
    info_->setObjectName("LAFileNamingInfo");
    info_->setWordWrap(true);
    title_ = new QLabel(this);
    title_->setObjectName("LAFileNameTitle");
    template_ = new QLineEdit(this);
    template_->setObjectName("EDFileNameTemplate");
    // The validator is given the characters file names forbid and a text about them, so the
    // template is checked against them as it is typed.
    template_->setValidator(new TModelTextValidator(template_, FileNameForbiddenCharacters(),
                                                    kTextCharacterNotInFileName));
    title_->setBuddy(template_);
    help_ = new QPlainTextEdit(this);
    help_->setObjectName("MOFileNameInfo");
    help_->setReadOnly(true);
    // Tab moves focus on instead of typing into the read-only help.
    help_->setTabChangesFocus(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(info_);
    auto* row = new QHBoxLayout;
    row->addWidget(title_);
    row->addWidget(template_, 1);
    column->addLayout(row);
    column->addWidget(help_, 1);
}

void TFileNamingPage::Load(const TdmConfiguration& config) {
    // Load and Store only move the template between the box and the configuration; saving is left
    // to the window's accept.
    template_->setText(FromModel(config.FileNameTemplate));
}

void TFileNamingPage::Store(TdmConfiguration& config) const {
    config.FileNameTemplate = ToModel(template_->text());
}

void TFileNamingPage::ApplyLanguage() {
    info_->setText(FromModel(GUIText(219)));
    title_->setText(FromModel(GUIText(220)));
    template_->setAccessibleName(title_->text());
    // The info label also serves as the template box's accessible description.
    template_->setAccessibleDescription(info_->text());
    // MultiLineText turns the text's Windows line breaks into plain ones for the view.
    help_->setPlainText(MultiLineText(GUIText(221)));
    help_->setAccessibleName(FromModel(GUIText(kTextFileNameHelp)));
}

// --- Custom format -----------------------------------------------------------------------------

TCustomFormatPage::TCustomFormatPage(TdmConfiguration& config, QWidget* parent)
    : QWidget(parent), config_(config) {
    setObjectName("TSCustomFormat");
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName("LACFFile");
    file_ = MakeShownPath(this, "EDCFFile");
    open_ = MakeFileButton(this, "SBCFOpen", QStyle::SP_DialogOpenButton);
    fileLabel_->setBuddy(file_);
    detailsLabel_ = new QLabel(this);
    detailsLabel_->setObjectName("LACFDetails");
    details_ = new QPlainTextEdit(this);
    details_->setObjectName("MOCFDetails");
    details_->setReadOnly(true);
    details_->setLineWrapMode(QPlainTextEdit::NoWrap);
    details_->setTabChangesFocus(true);
    detailsLabel_->setBuddy(details_);
    // The open button is the only way the path changes, since the path box is read-only.
    connect(open_, &QToolButton::clicked, this, &TCustomFormatPage::ChooseFile);

    auto* grid = new QGridLayout(this);
    grid->addWidget(fileLabel_, 0, 0, 1, 2);
    grid->addWidget(file_, 1, 0);
    grid->addWidget(open_, 1, 1);
    grid->addWidget(detailsLabel_, 2, 0, 1, 2);
    grid->addWidget(details_, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
}

void TCustomFormatPage::Load() {
    // This shows what config_ holds now, which is why ChooseFile calls it again after a successful
    // load.
    file_->setText(FromNativePath(config_.CustomFormat));
    ShowDetails();
}

void TCustomFormatPage::ShowDetails() {
    QStringList lines;
    // The blank QString entries put an empty line between the title, the per-title limit and the
    // comments heading.
    lines << FromModel(GUIText(395) + config_.CustomFormatTitle()) << QString()
          << FromModel(GUIText(396) + std::to_string(config_.CustomFormatMaxPerTitle()))
          << QString() << FromModel(GUIText(397));
    for (const std::string& comment : config_.CustomFormatComments())
        lines << FromModel(comment);
    details_->setPlainText(lines.join(QLatin1Char('\n')));
    // The cursor goes back to the start, so a long list of comments opens at its top.
    details_->moveCursor(QTextCursor::Start);
    details_->ensureCursorVisible();
}

void TCustomFormatPage::ChooseFile() {
    TFileDialogRequest request;
    request.Title = FromModel(GUIText(399));
    request.Filter = QtFileFilter(GUIText(398));
    // The chooser prefers the imported formats folder; see CustomFormatStart.
    request.InitialPath = CustomFormatStart(config_);
    const auto chosen = RunFileDialog(this, request);
    // Cancelling the chooser leaves the format and the settings as they were.
    if (!chosen)
        return;
    // Choosing the file is the decision: the format is in force and kept at once, whatever
    // becomes of the rest of the window.
    config_.CustomFormat = ToNativePath(*chosen);
    try {
        // The loader works on the card list and the format state the configuration holds. On a
        // throw the user sees the table's error text, not the exception's message.
        LoadCustomFormat(*config_.CardList, config_.CustomFormat, config_.CustomFormatState);
    } catch (const std::exception&) {
        // The loader left no custom format in force, which the details show. The path stays in
        // the store but neither in the file nor in the path box: the file keeps the last format
        // that loaded.
        ShowErrorBox(this, GUIText(kTextCustomFormatUnreadable));
        ShowDetails();
        return;
    }
    // The path is written only after the format has loaded; a failed write is reported, but the
    // format stays in force.
    try {
        config_.SaveCustomFormatPath();
    } catch (const std::exception& e) {
        ShowErrorBox(this, SettingsNotSavedText(e));
    }
    // This refreshes both the path box and the details from the new format.
    Load();
}

void TCustomFormatPage::ApplyLanguage() {
    fileLabel_->setText(FromModel(GUIText(393)));
    file_->setAccessibleName(fileLabel_->text());
    // The chooser's title also serves as the open button's tooltip and accessible name.
    open_->setToolTip(FromModel(GUIText(399)));
    open_->setAccessibleName(open_->toolTip());
    detailsLabel_->setText(FromModel(GUIText(394)));
    details_->setAccessibleName(detailsLabel_->text());
}

} // namespace tallowmere
