// Quorrel's main window: a tree of the folders and deck files under a base folder, with check
// marks, and one text report of every checked deck.
#pragma once

#include "ExportOptions.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStandardItem;
class QStandardItemModel;
class QToolButton;

namespace tallowmere {
class TCardInfoList;
class TStateTreeView;
struct TDeckFolderNode;
} // namespace tallowmere

namespace tallowmere::quorrel {

// The data of one tree node, owned by the window's list.
struct TFileNodeData {
    enum : unsigned char { Folder = 0, DeckFile = 1 };
    unsigned char NodeKind = Folder;
    int ExpandedImage = 0;
    int CollapsedImage = 0;
    std::string NodePath; // native path; a folder's ends with '/'
};

// Pictures of the tree, numbered as the node data refers to them.
inline constexpr int kPictureFolderCollapsed = 2;
inline constexpr int kPictureFolderExpanded = 3;
inline constexpr int kPictureDeckFile = 4;

class TfmMain : public QDialog {
    Q_OBJECT

public:
    // `programDir` (with a trailing '/') holds the catalogue and is where the tree and the save
    // dialog start. Loads the catalogue behind the progress window.
    explicit TfmMain(const std::string& programDir, QWidget* parent = nullptr);
    ~TfmMain() override;

    // The dialogs the window asks its questions through. They default to the real dialogs;
    // a test puts its own answers here.
    std::function<std::optional<QString>(const QString& startFolder)> chooseFolder;
    std::function<std::optional<QString>(const QString& startFolder)> chooseReportFile;

    bool CatalogueLoaded() const { return catalogue_ != nullptr; }
    const TFileNodeData& NodeData(const QStandardItem* item) const;

    void RebuildTree();
    QStandardItem* AddNode(QStandardItem* parent, const QString& caption, int collapsedImage,
                           int expandedImage, unsigned char kind, const std::string& path);
    void FillFolderNode(QStandardItem* node, const TDeckFolderNode& folder);
    void SetNodeState(QStandardItem* node, int state);
    void UpdateParentStates(QStandardItem* node);
    void WriteReport(const std::vector<std::string>& paths);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void LoadCatalogue();
    QIcon Picture(int index) const;
    void CollectCheckedFiles(const QStandardItem* node, std::vector<std::string>& paths) const;

    void SBChooseDirClick();
    void TVMainStatePictureClick(const QModelIndex& index);
    void TVMainExpandedChanged(const QModelIndex& index, bool expanded);
    void BBReportClick();

    std::string programDir_;
    std::string lastReportFolder_;
    std::unique_ptr<TCardInfoList> catalogue_;
    TExportOptions exportOptions_;
    std::vector<std::unique_ptr<TFileNodeData>> nodeData_;
    bool treeBuilt_ = false;

    QLabel* Label1 = nullptr;
    QLineEdit* EDBaseDir = nullptr;
    QToolButton* SBChooseDir = nullptr;
    QRadioButton* RBReportUS = nullptr;
    QRadioButton* RBReportFR = nullptr;
    QFrame* PAProgression = nullptr;
    QProgressBar* PBMain = nullptr;
    TStateTreeView* TVMain = nullptr;
    QStandardItemModel* model_ = nullptr;
    QPushButton* BBReport = nullptr;
    QPushButton* BBClose = nullptr;
};

} // namespace tallowmere::quorrel
