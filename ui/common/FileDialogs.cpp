/*
 * Converts the interface's pipe-separated filters into Qt's filter form and runs a modal file
 * dialog. When a hook has been set through SetFileDialogHook, the request goes to the hook alone
 * and no dialog is built. The hook lives in a function-local static that stays empty until it is
 * set.
 */
#include "FileDialogs.h"

#include "ModelText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace tallowmere {

namespace {

TFileDialogHook& Hook() {
    static TFileDialogHook hook;
    return hook;
}

} // namespace

QString QtFileFilter(const std::string& pipeSeparated) {
    const QStringList parts = FromModel(pipeSeparated).split(QLatin1Char('|'));
    QStringList filters;
    // Reads pairs of label, then patterns; a trailing label with no patterns is dropped. For
    // example "A|*.a;*.b" gives "A (*.a *.b)", and "A|*.a|B" gives "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses of the label; add them when the label has none.
        if (!label.contains(QLatin1Char('(')))
            label += QStringLiteral(" (") + patterns + QLatin1Char(')');
        filters << label;
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> RunFileDialog(QWidget* parent, const TFileDialogRequest& request) {
    if (Hook())
        return Hook()(request);
    QFileDialog dialog(parent, request.Title);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.Filter);
    if (!request.DefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.DefaultSuffix);
    const QFileInfo initial(request.InitialPath);
    const QString name = initial.fileName();
    if (request.InitialPath.endsWith(QLatin1Char('/')) || name.contains(QLatin1Char('*'))) {
        dialog.setDirectory(request.InitialPath.endsWith(QLatin1Char('/')) ? request.InitialPath : initial.path());
    } else if (!request.InitialPath.isEmpty()) {
        dialog.setDirectory(initial.path());
        dialog.selectFile(name);
    }
    // Cancelling, or accepting with no file, gives nothing. Of several selected files only the
    // first is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void SetFileDialogHook(TFileDialogHook hook) { Hook() = std::move(hook); }

} // namespace tallowmere
