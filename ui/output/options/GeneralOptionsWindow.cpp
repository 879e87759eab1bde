/*
 * Builds the modal general options dialog: five tab pages, a line telling which card data is in
 * use with a button to switch it, and a row with the card data import, OK and Cancel. The pages
 * are loaded from the shared configuration in the constructor. The print, default values and file
 * naming pages are copied back in accept, which then saves the general settings and stays open
 * when that fails. Switching and importing card data can both end in a restart: they set
 * restartRequested_, go through accept so the edits are kept, and clear the flag again when accept
 * did not close the window.
 */
#include "options/GeneralOptionsWindow.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "FileIO.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "SaveFailure.h"
#include "options/CardDataImportRun.h"
#include "options/CardDataImportTexts.h"
#include "options/OptionsPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

// The least client size; the dialog only grows past it.
constexpr int kClientWidth = 618;
constexpr int kClientHeight = 306;

} // namespace

TfmGeneralOptions::TfmGeneralOptions(TdmConfiguration& config, QWidget* parent)
    : QDialog(parent), config_(config) {
    setObjectName("fmGeneralOptions");
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PCMain");
    // Every tab caption in full: the window grows for the longer French ones.
    tabs_->setUsesScrollButtons(false);
    // The image library and custom format pages are handed the configuration itself, while the
    // others receive it in Load and Store.
    print_ = new TPrintOptionsPage(tabs_);
    defaults_ = new TDefaultValuesPage(tabs_);
    naming_ = new TFileNamingPage(tabs_);
    images_ = new TImageLibraryPage(config_, tabs_);
    customFormat_ = new TCustomFormatPage(config_, tabs_);
    // Tabs are added in this order, and the caption list in ApplyLanguage follows it index by
    // index.
    for (QWidget* page :
         std::initializer_list<QWidget*>{print_, defaults_, naming_, images_, customFormat_})
        tabs_->addTab(page, QString());

    importCardData_ = new QPushButton(this);
    importCardData_->setObjectName("BBImportCardData");
    // Not auto-default, so Enter still goes to OK while this button has focus.
    importCardData_->setAutoDefault(false);
    connect(importCardData_, &QPushButton::clicked, this, &TfmGeneralOptions::ImportCardData);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("BBOk");
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("BBCancel");
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    cardDataInUse_ = new QLabel(this);
    cardDataInUse_->setObjectName("LACardDataInUse");
    cardDataInUse_->setWordWrap(true);
    cardDataInUse_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    switchCardData_ = new QPushButton(this);
    switchCardData_->setObjectName("BBSwitchCardData");
    switchCardData_->setAutoDefault(false);
    connect(switchCardData_, &QPushButton::clicked, this, &TfmGeneralOptions::SwitchCardData);
    auto* cardDataRow = new QHBoxLayout;
    cardDataRow->addWidget(cardDataInUse_, 1);
    cardDataRow->addWidget(switchCardData_);

    auto* buttons = new QWidget(this);
    buttons->setObjectName("PAButtons");
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(importCardData_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok_);
    buttonRow->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(cardDataRow);
    layout->addWidget(buttons);

    // Captions come first, then values; the fixed size below is taken from the hint after both, so
    // it fits the texts of the language in use.
    ApplyLanguage();
    print_->Load(config_);
    defaults_->Load(config_);
    naming_->Load(config_);
    images_->Load();
    customFormat_->Load();
    // The window always opens on the first tab.
    tabs_->setCurrentIndex(0);
    // A fixed size, grown only when the texts of a language or the fonts need more.
    setFixedSize(sizeHint().expandedTo(QSize(kClientWidth, kClientHeight)));
}

void TfmGeneralOptions::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(120)));
    // One caption per tab, in the order of addTab: print, defaults, naming, images, custom format.
    constexpr int kTabTexts[5] = {135, 216, 218, 362, 392};
    for (int i = 0; i < 5; ++i)
        tabs_->setTabText(i, FromModel(GUIText(kTabTexts[i])));
    print_->ApplyLanguage();
    defaults_->ApplyLanguage();
    naming_->ApplyLanguage();
    images_->ApplyLanguage();
    customFormat_->ApplyLanguage();
    tabs_->setAccessibleName(windowTitle());
    importCardData_->setText(FromModel(GUIText(kTextImportCardData)));
    importCardData_->setAccessibleName(importCardData_->text());
    ok_->setAccessibleName(ok_->text());
    cancel_->setText(FromModel(GUIText(121)));
    cancel_->setAccessibleName(cancel_->text());
    // The card data line is rebuilt here too, since its text depends on the language.
    ShowCardDataInUse();
}

void TfmGeneralOptions::ShowCardDataInUse() {
    // The folder is named in the label only when imported data is in use.
    const std::string importedDir = config_.ImportedCardDataDir();
    const bool imported = config_.UseImportedCardData;
    const QString which =
        imported ? FromModel(GUIText(kTextImportedCardData)).arg(FromNativePath(importedDir))
                 : FromModel(GUIText(kTextSampleCardData));
    cardDataInUse_->setText(FromModel(GUIText(kTextCardDataInUse)) + which);
    // The button offers the other choice: the sample while imported data is in use, and the
    // imported data otherwise.
    switchCardData_->setText(
        FromModel(GUIText(imported ? kTextUseSampleCardData : kTextUseImportedCardData)));
    switchCardData_->setAccessibleName(switchCardData_->text());
    switchCardData_->setAccessibleDescription(cardDataInUse_->text());
    // Back to the sample always; on to the imported data once there is some.
    switchCardData_->setEnabled(imported || FileExists(importedDir + "CardList.dat"));
}

void TfmGeneralOptions::SwitchCardData() {
    // The flag flips and is written at once, separately from OK and Cancel.
    config_.UseImportedCardData = !config_.UseImportedCardData;
    try {
        config_.SaveGeneralSettings();
    } catch (const std::exception& e) {
        // On a failed write the flag flips back, so the configuration again matches what was last
        // saved.
        config_.UseImportedCardData = !config_.UseImportedCardData;
        ShowErrorBox(this, SettingsNotSavedText(e));
        return;
    }
    ShowCardDataInUse();
    // NoButton, so only the two buttons added below appear.
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         FromModel(GUIText(kTextRestartForCardDataChoice)), QMessageBox::NoButton,
                         this);
    question.setObjectName("fmRestartForCardData");
    QPushButton* restart =
        question.addButton(FromModel(GUIText(kTextRestart)), QMessageBox::AcceptRole);
    restart->setObjectName("BBRestart");
    question.addButton(FromModel(GUIText(kTextLater)), QMessageBox::RejectRole)
        ->setObjectName("BBLater");
    question.setDefaultButton(restart);
    question.exec();
    // Anything but Restart keeps the window open and the program running.
    if (question.clickedButton() != restart)
        return;
    // The caller reads the flag after the dialog closes. accept stays open when saving fails, and
    // the flag is then cleared so no restart follows.
    restartRequested_ = true;
    accept();
    if (result() != QDialog::Accepted)
        restartRequested_ = false;
}

void TfmGeneralOptions::accept() {
    // Only these three pages are copied back here; the custom format page saves its path as soon
    // as the file is chosen.
    print_->Store(config_);
    defaults_->Store(config_);
    naming_->Store(config_);
    try {
        config_.SaveGeneralSettings();
    } catch (const std::exception& e) {
        ShowErrorBox(this, SettingsNotSavedText(e));
        // Returning without QDialog::accept keeps the dialog open with its edits, so the user can
        // try again or cancel.
        return;
    }
    QDialog::accept();
}

void TfmGeneralOptions::ImportCardData() {
    // The import may turn UseImportedCardData on, so the card data line is rebuilt whatever the
    // outcome.
    const TCardDataImportEnd end = RunCardDataImport(this, config_);
    ShowCardDataInUse();
    if (end != TCardDataImportEnd::RestartChosen)
        return;
    // Leaving for the restart keeps what was edited here, as OK does; when the settings cannot
    // be written the window stays and so does the program.
    restartRequested_ = true;
    accept();
    if (result() != QDialog::Accepted)
        restartRequested_ = false;
}

} // namespace tallowmere
