#include "options/CardDataImportRun.h"

#include "AppLanguages.h"
#include "CardDataInstall.h"
#include "Configuration.h"
#include "DataLocation.h"
#include "FolderChooser.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "options/CardDataImportResultWindow.h"
#include "options/CardDataImportTexts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <optional>

namespace tallowmere {

namespace {

// Follows the files one by one. Modal, so each step lets the Cancel button (and the painting)
// through while the rest of the program stays out of reach.
class TImportProgress {
public:
    explicit TImportProgress(QWidget* parent) : dialog_(parent) {
        const QString caption = FromModel(GUIText(kTextImportingCardData));
        dialog_.setObjectName("fmCardDataProgress");
        dialog_.setWindowTitle(caption);
        dialog_.setLabelText(caption);
        dialog_.setAccessibleName(caption);
        auto* cancel = new QPushButton(FromModel(GUIText(121)), &dialog_);
        cancel->setObjectName("BBCancel");
        dialog_.setCancelButton(cancel);
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumDuration(0);
        dialog_.setMinimumWidth(360);
        dialog_.show();
    }

    // False once the user cancelled: the import stops before the next file.
    bool Step(int done, int total) {
        dialog_.setMaximum(total);
        // A shown modal progress dialog handles the pending events here.
        dialog_.setValue(done);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

} // namespace

TCardDataImportEnd RunCardDataImport(QWidget* parent, TdmConfiguration& config) {
    const std::optional<QString> folder = ChooseFolder(
        parent, FromModel(GUIText(kTextChooseCardDataFolder)), FromNativePath(config.DocumentDir));
    if (!folder)
        return TCardDataImportEnd::Abandoned;
    const std::string source = ToNativePath(*folder);

    std::string dataDir;
    TCardDataInstallResult result;
    try {
        TImportProgress progress(parent);
        // A folder of its own: the catalogue that shipped stays, for a way back.
        dataDir = config.ImportedCardDataDir();
        result = InstallCardData(source, dataDir, [&progress](int done, int total) {
            return progress.Step(done, total);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(parent, e.what());
        return TCardDataImportEnd::Abandoned;
    }
    if (result.cards.cancelled)
        return TCardDataImportEnd::Abandoned;
    if (result.cards.cardCount > 0 && !config.UseImportedCardData) {
        config.UseImportedCardData = true;
        try {
            config.SaveGeneralSettings();
        } catch (const std::exception& e) {
            ShowErrorBox(parent, e.what());
        }
    }

    TfmCardDataImportResult window(result, source, dataDir, parent);
    const bool restart = window.exec() == QDialog::Accepted && window.Imported();
    return restart ? TCardDataImportEnd::RestartChosen : TCardDataImportEnd::Shown;
}

void RestartProgram(QWidget& mainWindow, const TProgramStarter& start) {
    // Closing first: when the user keeps the program open for an unsaved deck, no second copy
    // starts beside it, and the settings this copy writes on leaving are there for the next.
    if (!mainWindow.close())
        return;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString program = QCoreApplication::applicationFilePath();
    if (start)
        start(program, arguments);
    else
        QProcess::startDetached(program, arguments);
}

} // namespace tallowmere
