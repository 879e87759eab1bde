// File dialogs of every window. Filters come from the interface text table in the form
// "Label (*.ext)|*.ext|Label|*.*"; Qt wants "Label (*.ext);;Label (*.*)". The tests replace the
// dialog by an answer of their own through the hook.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tallowmere {

struct TFileDialogRequest {
    bool Save = false;
    QString Title;
    QString Filter;      // Qt form
    QString InitialPath; // a folder, a file, or a folder followed by a wildcard
    QString DefaultSuffix;
};

// "A (*.a)|*.a|B (*.*)|*.*" (Windows-1252) to "A (*.a);;B (*.*)".
QString QtFileFilter(const std::string& pipeSeparated);

// The chosen path, or nothing when the user cancelled.
std::optional<QString> RunFileDialog(QWidget* parent, const TFileDialogRequest& request);

using TFileDialogHook = std::function<std::optional<QString>(const TFileDialogRequest&)>;
// While set, RunFileDialog asks the hook instead of showing a dialog.
void SetFileDialogHook(TFileDialogHook hook);

} // namespace tallowmere
