// New, Open, Save, Save as, the recent files menu and the question asked before a modified deck
// is abandoned. Runs on the editor's one deck document.
#pragma once

#include "RecentFiles.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace tallowmere {

class TDeckDocument;
class TdmConfiguration;

class TDeckFileCommands : public QObject {
    Q_OBJECT
public:
    TDeckFileCommands(QWidget* window, TdmConfiguration& config, TDeckDocument& document);
    ~TDeckFileCommands() override;

    // True when the caller may go on: the deck is clean, or was saved, or the user said No.
    bool QuerySaveChanges();
    void New();
    void Open();
    // True when the deck was saved (false: cancelled or failed, the error shown).
    bool Save();
    bool SaveAs();
    // Load-and-show: a failed load resets the deck and shows the loading error; either way the
    // path enters the recent files.
    void LoadAndShow(const std::string& path);
    // Asks the save-changes question first.
    void OpenFile(const std::string& path);

    TMRUController& RecentFiles() { return recent_; }
    QMenu* RecentFilesMenu() const { return menu_; }
    // The folders the open and save dialogs were last used in (empty until used).
    const std::string& LastOpenFile() const { return lastOpen_; }
    const std::string& LastSaveFile() const { return lastSave_; }

    // Called before a file dialog opens (the focus leaves the card grids).
    std::function<void()> BeforeFileDialog;
    // The deck search window: the chosen deck file, or nothing.
    std::function<std::optional<std::string>()> RunDeckSearch;

private:
    class MenuAdapter;

    QWidget* window_;
    TdmConfiguration& config_;
    TDeckDocument& document_;
    QMenu* menu_;
    std::unique_ptr<MenuAdapter> adapter_;
    TMRUController recent_;
    std::string lastOpen_;
    std::string lastSave_;
};

} // namespace tallowmere
