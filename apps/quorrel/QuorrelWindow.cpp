/*
 * Builds Quorrel's report window, a checkable tree of the folders and deck files under a base
 * folder plus a button that writes one text report of the checked decks. The constructor lays out
 * the controls, loads the card catalogue once and fills the base folder field. The tree is built
 * on the first showing and rebuilt after each folder choice. Every tree item stores an index into
 * nodeData_, which holds its kind, pictures and native path, so model_ and nodeData_ are always
 * cleared together. A check mark click sets a whole subtree and then recomputes every ancestor's
 * mark.
 */
#include "QuorrelWindow.h"

#include "CardDataInUse.h"
#include "CardInfoList.h"
#include "DataLocation.h"
#include "DeckFolderScan.h"
#include "DeckReport.h"
#include "Errors.h"
#include "FileIO.h"
#include "FolderChooser.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "ProgressWindow.h"
#include "StateTreeView.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallowmere::quorrel {
namespace {

// The window's own texts are English and fixed: Quorrel has no language switch.
constexpr const char* kCaption = "Quorrel - V 1.7.0 by Vellacort";
constexpr const char* kBaseDirLabel = "Decklists base directory :";
constexpr const char* kChooseBaseDir = "Choose the decklists base directory";
constexpr const char* kBaseDirName = "Decklists base directory";
constexpr const char* kTreeName = "Folders and decklists";
constexpr const char* kTreeHelp = "Space ticks or unticks a deck, or a folder with all it holds";
constexpr const char* kReportEnglish = "Report in english";
constexpr const char* kReportFrench = "Report in french";
constexpr const char* kProgression = "  Progression";
constexpr const char* kBuildReport = "&Build Report";
constexpr const char* kClose = "&Close";
constexpr const char* kSaveTitle = "Save report to a file";
constexpr const char* kCatalogueError = "Cannot load the card definition list !";
constexpr const char* kNothingChecked = "You must select one or more files to continue !";
// The window starts at this size, centred on the primary screen's available area.
constexpr int kWidth = 744;
constexpr int kHeight = 444;

// The item data role that holds a node's index into nodeData_.
constexpr int kNodeDataRole = Qt::UserRole + 1;

// Gives the first selected file, or nothing when the dialog is cancelled or returns no file. Qt
// adds the default suffix only when the typed name has none.
std::optional<QString> RunSaveDialog(QWidget* parent, const QString& startFolder) {
    QFileDialog dialog(parent, kSaveTitle, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({"Text files (*.txt)", "All files (*.*)"});
    dialog.setDefaultSuffix("TXT");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

// Hides the progress panel on every way out of the report.
class PanelGuard {
public:
    // The panel shows for exactly the guard's lifetime. Copying is deleted so that only one guard
    // can hide it.
    explicit PanelGuard(QWidget* panel) : panel_(panel) { panel_->show(); }
    ~PanelGuard() { panel_->hide(); }
    PanelGuard(const PanelGuard&) = delete;
    PanelGuard& operator=(const PanelGuard&) = delete;

private:
    QWidget* panel_;
};

} // namespace

// A missing trailing '/' is added, and the save folder follows. For example, "/opt/app" becomes
// "/opt/app/", and an empty directory becomes "/".
TfmMain::TfmMain(const std::string& programDir, QWidget* parent)
    : QDialog(parent, Qt::Window), programDir_(programDir), lastReportFolder_(programDir) {
    if (programDir_.empty() || programDir_.back() != '/') {
        programDir_ += '/';
        lastReportFolder_ = programDir_;
    }
    // Both hooks capture this, so they must not outlive the window.
    chooseFolder = [this](const QString& start) { return ChooseFolder(this, QString(), start); };
    chooseReportFile = [this](const QString& start) { return RunSaveDialog(this, start); };

    // The controls must exist first, because a failed load disables BBReport and shows its box
    // over this window.
    CreateControls();
    LoadCatalogue();
    // Only the field is filled here; showEvent builds the tree from it.
    EDBaseDir->setText(FromNativePath(programDir_));
}

TfmMain::~TfmMain() = default;

void TfmMain::CreateControls() {
    setObjectName("fmMain");
    setWindowTitle(kCaption);
    resize(kWidth, kHeight);
    // Without a primary screen, the window keeps the position Qt gives it.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), QSize(kWidth, kHeight));
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }

    Label1 = new QLabel(kBaseDirLabel, this);
    Label1->setObjectName("Label1");
    EDBaseDir = new QLineEdit(this);
    EDBaseDir->setObjectName("EDBaseDir");
    // Read-only, so a new base folder comes only through SBChooseDir, which also rebuilds the
    // tree.
    EDBaseDir->setReadOnly(true);
    EDBaseDir->setAccessibleName(kBaseDirName);
    Label1->setBuddy(EDBaseDir);
    SBChooseDir = new QToolButton(this);
    SBChooseDir->setObjectName("SBChooseDir");
    SBChooseDir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SBChooseDir->setFocusPolicy(Qt::StrongFocus);
    // A picture alone says nothing to a screen reader.
    SBChooseDir->setAccessibleName(kChooseBaseDir);
    SBChooseDir->setToolTip(kChooseBaseDir);
    connect(SBChooseDir, &QToolButton::clicked, this, &TfmMain::SBChooseDirClick);

    RBReportUS = new QRadioButton(kReportEnglish, this);
    RBReportUS->setObjectName("RBReportUS");
    // English is the default. The language is read from RBReportFR only when a report is built.
    RBReportUS->setChecked(true);
    RBReportFR = new QRadioButton(kReportFrench, this);
    RBReportFR->setObjectName("RBReportFR");

    TVMain = new TStateTreeView(this);
    TVMain->setObjectName("TVMain");
    TVMain->setAccessibleName(kTreeName);
    TVMain->setAccessibleDescription(kTreeHelp);
    QFont treeFont = TVMain->font();
    treeFont.setBold(true);
    treeFont.setPixelSize(15);
    TVMain->setFont(treeFont);
    TVMain->setIndentation(19);
    model_ = new QStandardItemModel(this);
    TVMain->setModel(model_);
    // A check mark click is handled by the window, while expanding or collapsing only swaps a
    // folder's picture.
    connect(TVMain, &TStateTreeView::statePictureClicked, this, &TfmMain::TVMainStatePictureClick);
    connect(TVMain, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { TVMainExpandedChanged(index, true); });
    connect(TVMain, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { TVMainExpandedChanged(index, false); });

    PAProgression = new QFrame(this);
    PAProgression->setObjectName("PAProgression");
    PAProgression->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* progressionCaption = new QLabel(kProgression, PAProgression);
    PBMain = new QProgressBar(PAProgression);
    PBMain->setObjectName("PBMain");
    PBMain->setTextVisible(false);
    auto* progressLayout = new QHBoxLayout(PAProgression);
    progressLayout->setContentsMargins(4, 4, 8, 4);
    progressLayout->addWidget(progressionCaption);
    progressLayout->addWidget(PBMain, 1);
    // Hidden until a report runs; PanelGuard shows it and hides it again.
    PAProgression->hide();

    BBReport =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), kBuildReport, this);
    BBReport->setObjectName("BBReport");
    // Enter builds the report. BBClose is not auto-default, so it never takes Enter.
    BBReport->setDefault(true);
    connect(BBReport, &QPushButton::clicked, this, &TfmMain::BBReportClick);
    BBClose = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), kClose, this);
    BBClose->setObjectName("BBClose");
    BBClose->setAutoDefault(false);
    connect(BBClose, &QPushButton::clicked, this, &TfmMain::close);

    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(Label1);
    baseRow->addWidget(EDBaseDir, 1);
    baseRow->addWidget(SBChooseDir);
    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(RBReportUS);
    optionsRow->addSpacing(16);
    optionsRow->addWidget(RBReportFR);
    optionsRow->addStretch(1);
    optionsRow->addWidget(BBReport);
    optionsRow->addWidget(BBClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(baseRow);
    layout->addLayout(optionsRow);
    layout->addWidget(PAProgression);
    layout->addWidget(TVMain, 1);

    // The keys follow the window from top to bottom, as it reads.
    setTabOrder(EDBaseDir, SBChooseDir);
    setTabOrder(SBChooseDir, RBReportUS);
    setTabOrder(RBReportUS, RBReportFR);
    setTabOrder(RBReportFR, BBReport);
    setTabOrder(BBReport, BBClose);
    setTabOrder(BBClose, TVMain);
}

void TfmMain::LoadCatalogue() {
    // The catalogue is first built into a local object and moves into catalogue_ only once it has
    // loaded with cards. On any failure catalogue_ stays null, so CatalogueLoaded reports false.
    const std::string path = CardDataFileInUse(programDir_, "CardList.dat");
    auto catalogue = std::make_unique<TCardInfoList>();
    bool loaded = false;
    // A missing file, a load that throws, or a load with no cards all lead to the error box and a
    // disabled BBReport.
    if (FileExists(path)) {
        TfmProgress progress;
        try {
            catalogue->LoadCatalogue(path, &progress);
            // A container with no card lines cannot serve a report either.
            loaded = catalogue->Count() > 0;
        } catch (const std::exception&) {
        }
    }
    if (loaded) {
        catalogue_ = std::move(catalogue);
        return;
    }
    ShowErrorBox(this, kCatalogueError);
    BBReport->setEnabled(false);
}

// Any number other than the expanded folder or the deck file, including kPictureFolderCollapsed,
// gives the closed folder.
QIcon TfmMain::Picture(int index) const {
    switch (index) {
    case kPictureFolderExpanded:
        return style()->standardIcon(QStyle::SP_DirOpenIcon);
    case kPictureDeckFile:
        return style()->standardIcon(QStyle::SP_FileIcon);
    default:
        return style()->standardIcon(QStyle::SP_DirClosedIcon);
    }
}

// at() throws std::out_of_range for an index past the end of nodeData_ rather than reading past
// it.
const TFileNodeData& TfmMain::NodeData(const QStandardItem* item) const {
    return *nodeData_.at(item->data(kNodeDataRole).value<std::size_t>());
}

void TfmMain::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first showing builds the tree; coming back from an icon keeps the check marks.
    if (!treeBuilt_) {
        treeBuilt_ = true;
        RebuildTree();
    }
}

// Clearing both lists together keeps every stored index pointing at its own entry. Painting is
// paused while the tree is built.
void TfmMain::RebuildTree() {
    model_->clear();
    nodeData_.clear();
    TVMain->setUpdatesEnabled(false);
    const std::string rootPath = ToNativePath(EDBaseDir->text());
    QStandardItem* root = AddNode(nullptr, EDBaseDir->text(), kPictureFolderCollapsed,
                                  kPictureFolderExpanded, TFileNodeData::Folder, rootPath);
    // An empty base folder gives a lone root with no children.
    if (!rootPath.empty()) {
        FillFolderNode(root, ScanDeckFolder(rootPath));
    }
    // The whole tree is built before the model sees it: one insertion instead of thousands.
    model_->appendRow(root);
    TVMain->setUpdatesEnabled(true);
}

// The item's stored index is the position its data just took at the end of nodeData_. With a null
// parent, the caller must insert the item, as RebuildTree does with the root.
QStandardItem* TfmMain::AddNode(QStandardItem* parent, const QString& caption, int collapsedImage,
                                int expandedImage, unsigned char kind, const std::string& path) {
    auto nodeData = std::make_unique<TFileNodeData>();
    nodeData->NodeKind = kind;
    nodeData->CollapsedImage = collapsedImage;
    nodeData->ExpandedImage = expandedImage;
    nodeData->NodePath = path;
    nodeData_.push_back(std::move(nodeData));

    auto* item = new QStandardItem(Picture(collapsedImage), caption);
    // User-checkable so that a screen reader reads each node as a check box; the tree view
    // itself never flips a mark, the window does.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setData(QVariant::fromValue(nodeData_.size() - 1), kNodeDataRole);
    // Every node starts unchecked, so a rebuild drops all marks.
    item->setData(StateToCheckState(kStateUnchecked), Qt::CheckStateRole);
    if (parent) {
        parent->appendRow(item);
    }
    return item;
}

// Only a folder node with a path is filled. Children are added in the order of folder.Children,
// and subfolders are filled recursively.
void TfmMain::FillFolderNode(QStandardItem* node, const TDeckFolderNode& folder) {
    if (NodeData(node).NodeKind != TFileNodeData::Folder || NodeData(node).NodePath.empty()) {
        return;
    }
    for (const auto& child : folder.Children) {
        if (child.IsFolder) {
            QStandardItem* item =
                AddNode(node, FromNativePath(child.Name), kPictureFolderCollapsed,
                        kPictureFolderExpanded, TFileNodeData::Folder, child.Path);
            FillFolderNode(item, child);
        } else {
            AddNode(node, FromNativePath(child.Name), kPictureDeckFile, kPictureDeckFile,
                    TFileNodeData::DeckFile, child.Path);
        }
    }
}

// Gives the node and its whole subtree the same state, depth first.
void TfmMain::SetNodeState(QStandardItem* node, int state) {
    node->setData(StateToCheckState(state), Qt::CheckStateRole);
    for (int i = 0; i < node->rowCount(); ++i) {
        SetNodeState(node->child(i), state);
    }
}

// Walks from the node up to the root. A parent is checked only if all its children are checked,
// unchecked only if all are unchecked, and partly otherwise. For example, children checked,
// checked and unchecked give partly, and so does any partly child.
void TfmMain::UpdateParentStates(QStandardItem* node) {
    for (; node; node = node->parent()) {
        if (node->rowCount() == 0) {
            continue;
        }
        int checked = 0;
        int unchecked = 0;
        int other = 0;
        for (int i = 0; i < node->rowCount(); ++i) {
            switch (ItemState(node->child(i)->index())) {
            case kStateChecked:
                ++checked;
                break;
            case kStateUnchecked:
                ++unchecked;
                break;
            default:
                ++other;
            }
        }
        int state = kStatePartly;
        if (other == 0 && checked > 0 && unchecked == 0) {
            state = kStateChecked;
        } else if (other == 0 && checked == 0 && unchecked > 0) {
            state = kStateUnchecked;
        }
        node->setData(StateToCheckState(state), Qt::CheckStateRole);
    }
}

void TfmMain::TVMainStatePictureClick(const QModelIndex& index) {
    QStandardItem* item = model_->itemFromIndex(index);
    if (!item) {
        return;
    }
    // A checked node becomes unchecked, while an unchecked or partly node becomes checked,
    // together with its subtree. For example, clicking a partly folder checks everything under it.
    SetNodeState(item, ItemState(index) == kStateChecked ? kStateUnchecked : kStateChecked);
    UpdateParentStates(item->parent());
}

void TfmMain::TVMainExpandedChanged(const QModelIndex& index, bool expanded) {
    if (QStandardItem* item = model_->itemFromIndex(index)) {
        // A folder without children never shows as open, whatever the view thinks of it.
        const TFileNodeData& nodeData = NodeData(item);
        // A folder with no children keeps its closed picture even when the view reports it
        // expanded.
        const bool open = expanded && item->hasChildren();
        item->setIcon(Picture(open ? nodeData.ExpandedImage : nodeData.CollapsedImage));
    }
}

void TfmMain::SBChooseDirClick() {
    const auto folder = chooseFolder(EDBaseDir->text());
    if (!folder) {
        return;
    }
    QString text = *folder;
    // The trailing '/' matches the convention used in NodePath. Rebuilding the tree then clears
    // every mark.
    if (!text.endsWith('/')) {
        text += '/';
    }
    EDBaseDir->setText(text);
    RebuildTree();
}

// Walks the tree depth first and keeps only deck files whose own mark is checked. A folder's mark
// adds nothing by itself.
void TfmMain::CollectCheckedFiles(const QStandardItem* node,
                                  std::vector<std::string>& paths) const {
    const TFileNodeData& nodeData = NodeData(node);
    if (nodeData.NodeKind == TFileNodeData::DeckFile && ItemState(node->index()) == kStateChecked) {
        paths.push_back(nodeData.NodePath);
    }
    for (int i = 0; i < node->rowCount(); ++i) {
        CollectCheckedFiles(node->child(i), paths);
    }
}

void TfmMain::BBReportClick() {
    std::vector<std::string> paths;
    for (int i = 0; i < model_->rowCount(); ++i) {
        CollectCheckedFiles(model_->item(i), paths);
    }
    // With nothing checked, the error box shows and no save dialog opens.
    if (paths.empty()) {
        ShowErrorBox(this, kNothingChecked);
        return;
    }
    WriteReport(paths);
}

void TfmMain::WriteReport(const std::vector<std::string>& paths) {
    // Without a catalogue nothing happens; the button is disabled in that case anyway.
    if (!catalogue_) {
        return;
    }
    const auto file = chooseReportFile(FromNativePath(lastReportFolder_));
    // Cancelling the dialog leaves the progress panel hidden and changes nothing.
    if (!file) {
        return;
    }
    const std::string reportPath = ToNativePath(*file);
    // The next save dialog opens in this report's folder, even if the report then fails.
    lastReportFolder_ = ToNativePath(QFileInfo(*file).absolutePath()) + "/";

    // The callback sets i + 1, so with 4 decks the bar reads 1 to 4 and is full after the last
    // deck.
    PBMain->setRange(0, static_cast<int>(paths.size()));
    PBMain->setValue(0);
    PanelGuard panel(PAProgression);
    BBReport->setEnabled(false);
    try {
        const auto lines = BuildDeckReport(
            paths, *catalogue_, RBReportFR->isChecked(), exportOptions_, [this](int i) {
                PBMain->setValue(i + 1);
                // Paint only: a click now would land in the middle of the report.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        // The file is written only after every deck is built, so a deck that throws leaves no
        // file.
        WriteFileAtomically(reportPath, DeckReportBytes(lines));
    } catch (const std::exception& e) {
        BBReport->setEnabled(true);
        ShowErrorBox(this, e.what());
        return;
    }
    BBReport->setEnabled(true);
}

} // namespace tallowmere::quorrel
