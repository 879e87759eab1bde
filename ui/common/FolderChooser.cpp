/*
 * Builds Qt's own directory dialog, read-only and with its new-folder button hidden, then runs it
 * modally. Trailing separators are trimmed from the chosen path.
 */
#include "FolderChooser.h"

#include <QFileDialog>
#include <QToolButton>
#include <memory>

namespace tallowmere {

QFileDialog* CreateFolderChooser(QWidget* parent, const QString& title,
                                 const QString& startFolder) {
    auto* dialog = new QFileDialog(parent, title, startFolder);
    dialog->setObjectName("PBFolderDialog");
    dialog->setFileMode(QFileDialog::Directory);
    // The platform dialogs all offer a new-folder button that cannot be taken away, so the
    // chooser is always Qt's own.
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog |
                       QFileDialog::ReadOnly);
    // The button is looked up by its object name inside Qt's dialog; if none is found, nothing is
    // hidden.
    if (auto* button = dialog->findChild<QToolButton*>("newFolderButton")) {
        button->hide();
    }
    return dialog;
}

std::optional<QString> ChooseFolder(QWidget* parent, const QString& title,
                                    const QString& startFolder) {
    // The unique_ptr deletes the dialog on both returns, even though the dialog also has a parent.
    std::unique_ptr<QFileDialog> dialog(CreateFolderChooser(parent, title, startFolder));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString folder = dialog->selectedFiles().first();
    // Stops at one character so the root "/" stays "/", while "/a/b//" becomes "/a/b".
    while (folder.size() > 1 && folder.endsWith('/')) {
        folder.chop(1);
    }
    return folder;
}

} // namespace tallowmere
