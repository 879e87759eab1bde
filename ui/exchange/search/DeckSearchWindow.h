// The deck search window: the user picks wanted cards from the catalogue with the title and
// number filters, searches the deck files under a base folder for the decks holding them all,
// reads the listing of a found deck and chooses one to open. Modal, made for one search; only
// the base folder outlives it (in the configuration file).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTableView;
class QTimer;
class QToolButton;

namespace tallowmere {

class TCardInfoItem;
class TCardPickModel;
struct TEditorContext;

class TfmDeckSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfmDeckSearch(TEditorContext& context, QWidget* parent = nullptr);

    // After OK: the full path of the chosen deck file.
    const std::string& ChosenFile() const { return chosenFile_; }
    const std::vector<TCardInfoItem*>& WantedCards() const;
    // The found decks' full paths, in the order shown.
    const std::vector<std::string>& FoundDecks() const { return foundPaths_; }

    void ApplyLanguage();

    static constexpr int kClientWidth = 792;
    static constexpr int kClientHeight = 566;
    static constexpr int kRefreshMilliseconds = 250;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override;

private:
    QLayout* BuildFolderRow();
    QLayout* BuildFilterRow();
    QLayout* BuildCardGrids();
    QLayout* BuildResults();
    QTableView* MakeCardGrid(TCardPickModel* model, const char* name);

    void TitleEdited();
    void NumberEdited();
    void RefreshSourceGrid();
    void RefreshWantedGrid(int selectRow);
    void AddSelectedCard();
    void RemoveSelectedCard();
    void ChooseBaseFolder();
    void RunSearch();
    void ShowListing(int row);

    TEditorContext& context_;
    std::string chosenFile_;
    std::string searchBase_; // the base folder of the last search
    std::vector<std::string> foundPaths_;

    QLabel* LABaseDir;
    QLineEdit* EDBaseDir;
    QToolButton* SBChooseDir;
    QLabel* LANameSearch;
    QLineEdit* EDFilterText;
    QLabel* LANumberSearch;
    QLineEdit* EDFilterNumber;
    QRadioButton* RBFilterStart;
    QRadioButton* RBFilterMiddle;
    QLabel* LASource;
    QTableView* SGSource;
    QToolButton* SBCardAdd;
    QToolButton* SBCardRemove;
    QLabel* LADest;
    QTableView* SGDest;
    QPushButton* SBSearch;
    QLabel* LAResults;
    QListView* SGResults;
    QLabel* LAStatus;
    QLabel* LADeckContent;
    QPlainTextEdit* MOResult;
    QPushButton* BBOk;
    QPushButton* BBCancel;
    QTimer* TMCardRefresh;

    TCardPickModel* source_;
    TCardPickModel* wanted_;
    QStringListModel* results_;
    bool shown_ = false;
    bool filling_ = false; // results being replaced: no listing shown meanwhile
};

} // namespace tallowmere
