#include "SaveFailure.h"

#include "AppLanguages.h"
#include "FileIO.h"
#include "ModelText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>

namespace tallowmere {
namespace {

// The cause the user can do something about, or 0 when the system's text says it all.
int CauseText(const std::exception& error) {
    const auto* write = dynamic_cast<const TFileWriteError*>(&error);
    if (!write)
        return 0;
    switch (write->ErrorNumber) {
    case ENOSPC:
    case EDQUOT:
        return kTextDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return kTextReadOnly;
    default:
        return 0;
    }
}

// Our sentence, the cause when there is one, then the system's text as it came.
std::string Explained(int sentence, const std::exception& error) {
    std::string text = GUIText(sentence);
    if (const int cause = CauseText(error))
        text += " " + GUIText(cause);
    return text + "\n" + error.what();
}

} // namespace

std::string SaveFailureText(const std::exception& error) {
    return Explained(kTextFileNotSaved, error) + "\n\n" + GUIText(kTextTrySaveAs);
}

std::string SettingsNotSavedText(const std::exception& error) {
    return Explained(kTextSettingsNotSaved, error);
}

bool OfferSaveAs(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    FromModel(SaveFailureText(error)), QMessageBox::NoButton, parent);
    box.setObjectName("saveFailureBox");
    QPushButton* saveAs =
        box.addButton(FromModel(GUIText(kTextSaveAsButton)), QMessageBox::AcceptRole);
    saveAs->setObjectName("saveAsButton");
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAs);
    box.exec();
    return box.clickedButton() == saveAs;
}

} // namespace tallowmere
