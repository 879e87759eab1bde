/*
 * Runs the editor's file commands on one deck document. Each command that would replace the deck
 * first calls QuerySaveChanges. LoadAndShow is the shared load path: a failed load falls back to
 * the default deck, and the path enters the recent files list either way. Save first checks
 * whether the file changed on disk and, after a failed write, can fall back to SaveAs. SaveAs
 * repeats itself after each failure the user agrees to retry. The recent files controller fills
 * the pop-up menu through MenuAdapter.
 */
#include "DeckFileCommands.h"

#include "AppLanguages.h"
#include "CardInfoList.h"
#include "Configuration.h"
#include "DeckDocument.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "SaveFailure.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace tallowmere {

// The recent files pop-up menu as the controller sees it.
class TDeckFileCommands::MenuAdapter : public IMRUMenu {
public:
    explicit MenuAdapter(QMenu* menu) : menu_(menu) {}
    void Clear() override { menu_->clear(); }
    void AddItem(const TMRUMenuItem& item, std::function<void()> onClick) override {
        // An item captioned "-" becomes a separator and gets no action.
        if (item.Caption == "-") {
            menu_->addSeparator();
            return;
        }
        QAction* action = menu_->addAction(QString::fromStdString(item.Caption));
        action->setToolTip(QString::fromStdString(item.Hint));
        action->setStatusTip(action->toolTip());
        if (onClick)
            QObject::connect(action, &QAction::triggered, menu_, [onClick] { onClick(); });
    }

private:
    QMenu* menu_;
};

namespace {

std::string FolderOf(const std::string& path) {
    // Only '/' is searched for, and the trailing slash is kept. For example, "/decks/a.tmd" gives
    // "/decks/", and a path with no slash gives an empty string.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

TDeckFileCommands::TDeckFileCommands(QWidget* window, TdmConfiguration& config,
                                     TDeckDocument& document)
    : QObject(window), window_(window), config_(config), document_(document),
      menu_(new QMenu(window)), adapter_(std::make_unique<MenuAdapter>(menu_)) {
    menu_->setObjectName("PMMRUFiles");
    // The first callback serves the deck search entry and the second serves a file entry, whose
    // Hint holds the path.
    recent_.Bind(
        adapter_.get(),
        [this](const TMRUMenuItem&) {
            if (!RunDeckSearch)
                return;
            // The question comes only once a deck was chosen in the search.
            if (const auto chosen = RunDeckSearch(); chosen && QuerySaveChanges())
                LoadAndShow(*chosen);
        },
        [this](const TMRUMenuItem& item) { OpenFile(item.Hint); });
}

TDeckFileCommands::~TDeckFileCommands() = default;

bool TDeckFileCommands::QuerySaveChanges() {
    if (!document_.IsModified())
        return true;
    const auto answer =
        QMessageBox::question(window_, window_->windowTitle(), FromModel(GUIText(209)),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) {
        // The Yes answer goes on only if the save really cleared the modified flag. A cancelled
        // Save as dialog or a failed write leaves it set and stops the caller.
        Save();
        return !document_.IsModified();
    }
    // Cancel, or closing the box, returns false.
    return answer == QMessageBox::No;
}

void TDeckFileCommands::New() {
    if (!QuerySaveChanges())
        return;
    document_.ResetToDefaults(config_);
}

void TDeckFileCommands::Open() {
    if (!QuerySaveChanges())
        return;
    if (BeforeFileDialog)
        BeforeFileDialog();
    TFileDialogRequest request;
    request.Title = FromModel(GUIText(117));
    request.Filter = QtFileFilter(GUIText(116));
    request.DefaultSuffix = QStringLiteral("tmd");
    // The first dialog opens on the configured folder with a "*.tmd" wildcard. After that it opens
    // on the last chosen file.
    request.InitialPath = FromNativePath(lastOpen_.empty() ? config_.OpenDir + "*.tmd" : lastOpen_);
    const auto chosen = RunFileDialog(window_, request);
    if (!chosen)
        return;
    lastOpen_ = ToNativePath(*chosen);
    LoadAndShow(lastOpen_);
}

void TDeckFileCommands::OpenFile(const std::string& path) {
    if (QuerySaveChanges())
        LoadAndShow(path);
}

void TDeckFileCommands::LoadAndShow(const std::string& path) {
    try {
        document_.Load(path, *config_.CardList);
    } catch (const std::exception& e) {
        // A failed load leaves the defaults loaded, never a half-loaded deck, and then shows the
        // error text after message 144.
        document_.ResetToDefaults(config_);
        ShowErrorBox(window_, GUIText(144) + e.what());
    }
    recent_.AddFile(path);
}

namespace {

enum class TNewerFileAnswer { Overwrite, SaveAs, Reload, Cancel };

// Any way of closing the box other than the three named buttons, including Escape or the Cancel
// button, returns Cancel.
TNewerFileAnswer AskAboutNewerFile(QWidget* window, const std::string& path) {
    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    FromModel(GUIText(1150)).arg(FromNativePath(path)), QMessageBox::NoButton,
                    window);
    box.setObjectName("fileChangedBox");
    QPushButton* overwrite = box.addButton(FromModel(GUIText(1151)), QMessageBox::DestructiveRole);
    overwrite->setObjectName("overwriteButton");
    QPushButton* saveAs =
        box.addButton(FromModel(GUIText(kTextSaveAsButton)), QMessageBox::AcceptRole);
    saveAs->setObjectName("saveAsButton");
    QPushButton* reload = box.addButton(FromModel(GUIText(1152)), QMessageBox::ResetRole);
    reload->setObjectName("reloadButton");
    box.addButton(QMessageBox::Cancel);
    // Enter keeps both versions.
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == overwrite)
        return TNewerFileAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return TNewerFileAnswer::SaveAs;
    if (box.clickedButton() == reload)
        return TNewerFileAnswer::Reload;
    return TNewerFileAnswer::Cancel;
}

} // namespace

bool TDeckFileCommands::Save() {
    // A deck never saved has no name, so Save becomes Save as.
    if (document_.FileName().empty())
        return SaveAs();
    if (document_.ChangedOnDisk()) {
        switch (AskAboutNewerFile(window_, document_.FileName())) {
        case TNewerFileAnswer::Overwrite:
            break;
        case TNewerFileAnswer::SaveAs:
            return SaveAs();
        case TNewerFileAnswer::Reload: {
            const std::string path = document_.FileName();
            // Reload replaces the edits with the disk version and reports that nothing was saved.
            LoadAndShow(path);
            return false;
        }
        case TNewerFileAnswer::Cancel:
            return false;
        }
    }
    try {
        document_.Save(document_.FileName());
    } catch (const std::exception& e) {
        // After a failed write, OfferSaveAs decides whether to try Save as. Declining it reports
        // the save as failed.
        return OfferSaveAs(window_, e) && SaveAs();
    }
    return true;
}

bool TDeckFileCommands::SaveAs() {
    TFileDialogRequest request;
    request.Save = true;
    request.Title = FromModel(GUIText(119));
    request.Filter = QtFileFilter(GUIText(118));
    request.DefaultSuffix = QStringLiteral("tmd");
    if (!document_.FileName().empty()) {
        request.InitialPath = FromNativePath(document_.FileName());
    } else {
        const std::string folder =
            FolderOf(lastSave_.empty() ? config_.SaveDir + "*.tmd" : lastSave_);
        const std::string name = document_.Deck().BuildFileName(config_.FileNameTemplate);
        // A template that gives no name proposes the wildcard, which the dialog shows as a filter.
        request.InitialPath =
            FromNativePath(folder) + FromModel(name.empty() ? std::string("*") : name) + ".tmd";
    }
    if (BeforeFileDialog)
        BeforeFileDialog();
    const auto chosen = RunFileDialog(window_, request);
    if (!chosen)
        return false;
    const std::string path = ToNativePath(*chosen);
    try {
        document_.Save(path);
    } catch (const std::exception& e) {
        return OfferSaveAs(window_, e) && SaveAs();
    }
    // The last save path and the recent files list change only after a successful write.
    lastSave_ = path;
    recent_.AddFile(path);
    return true;
}

} // namespace tallowmere
