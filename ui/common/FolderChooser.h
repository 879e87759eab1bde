// Picks an existing file-system folder. The dialog shows the path and offers no way to make,
// rename or delete a folder: choosing a folder must never change the disk.
#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace tallowmere {

// The configured dialog, not yet shown; the caller owns it.
QFileDialog* CreateFolderChooser(QWidget* parent, const QString& title, const QString& startFolder);

// Runs the chooser modally; the chosen folder without a trailing separator, nothing when
// cancelled.
std::optional<QString> ChooseFolder(QWidget* parent, const QString& title,
                                    const QString& startFolder);

} // namespace tallowmere
