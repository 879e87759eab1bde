// What the main window does with the settings: everything restored when it is first shown, and
// everything stored, group by group, when it closes. A setting that cannot be written never stops
// the close.
#include "MainWindow.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "DeckFileCommands.h"
#include "DrawDeckPage.h"
#include "FilterMenus.h"
#include "GeneralPage.h"
#include "ToolWindowSet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <functional>

namespace tallowmere {

namespace {

// Keeps the trailing slash: "/decks/a.txt" gives "/decks/". A path with no '/' gives an empty
// string, and only '/' is searched for.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Only exceptions derived from std::exception are caught; anything else still propagates.
void Swallow(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        // Ignored: the remaining groups are still written and the window still closes.
    }
}

} // namespace

// The document is reset from the configuration first, before the pages and lists are filled.
void TfmMain::FirstShow() {
    document_.ResetToDefaults(config_);

    // The stored size is never allowed below the window's minimum.
    resize(std::max(config_.MainFormWidth, minimumWidth()), std::max(config_.MainFormHeight, minimumHeight()));
    QPoint kept(config_.MainFormLeft, config_.MainFormTop);
    bool visible = false;
    // The kept position is used only if the window's rectangle there, at its new size, touches the
    // available area of some screen. Otherwise the window stays where the system placed it.
    for (const QScreen* screen : QGuiApplication::screens())
        visible = visible || screen->availableGeometry().intersects(QRect(kept, size()));
    if (visible)
        move(kept);
    freePeoples_->SetTopBandHeight(config_.FPTopHeight);
    shadow_->SetTopBandHeight(config_.ShadowTopHeight);

    toolWindows_->RestoreAll();
    ShowPage(TEditorPage::General);
    config_.LoadRecentFiles(fileCommands_->RecentFiles());
    menus_->LoadFromConfiguration();

    (InterfaceLanguage() == kLanguageEnglish ? guiVO_ : guiVF_)->setChecked(true);
    ApplyLanguage();
    // Any stored value other than English counts as French.
    const bool french = config_.CardLanguage != kLanguageEnglish;
    (french ? titleVF_ : titleVO_)->setChecked(true);
    language_.SetCardFrench(french);
    RefreshCardLists();
    freePeoples_->SetStartOfWord(config_.FPStartOfWord);
    shadow_->SetStartOfWord(config_.ShadowStartOfWord);
    UpdateStatusBar();
}

// Each group is written in its own Swallow, so one failed write does not stop the groups after it.
// SaveAll catches its own failures.
void TfmMain::StoreSettings() {
    // An empty last file leaves the stored folder unchanged.
    if (!fileCommands_->LastOpenFile().empty())
        config_.OpenDir = FolderOf(fileCommands_->LastOpenFile());
    if (!fileCommands_->LastSaveFile().empty())
        config_.SaveDir = FolderOf(fileCommands_->LastSaveFile());
    config_.FPStartOfWord = freePeoples_->StartOfWord();
    config_.ShadowStartOfWord = shadow_->StartOfWord();
    Swallow([this] { config_.SaveGeneralSettings(); });

    // The placement is read from the window before it is written out.
    config_.MainFormHeight = height();
    config_.MainFormWidth = width();
    config_.MainFormLeft = x();
    config_.MainFormTop = y();
    config_.FPTopHeight = freePeoples_->TopBandHeight();
    config_.ShadowTopHeight = shadow_->TopBandHeight();
    Swallow([this] { config_.SaveMainFormPlacement(); });

    toolWindows_->SaveAll();
    Swallow([this] { config_.SaveRecentFiles(fileCommands_->RecentFiles()); });
    Swallow([this] { menus_->SaveToConfiguration(); });
}

} // namespace tallowmere
