// The deck check window: a modal dialog showing the 40 checks of the deck being edited as a grid
// of eight formats (rows) by five blocks (columns), each cell coloured, pictured and labelled by
// its result level, and under it the details of the selected cell. The three options at the top
// come from the configuration, go back to it when changed and rerun every check at once; the
// selected cell is kept in the configuration when the window closes.
#pragma once

#include "DeckCheck.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace tallowmere {

struct TEditorContext;
class TCheckGridModel;

// The result level (0 correct, 1 warnings, 2 errors) of a grid cell.
inline constexpr int kCheckLevelRole = Qt::UserRole + 1;

class TfmDeckCheck : public QDialog {
    Q_OBJECT
public:
    explicit TfmDeckCheck(TEditorContext& context, QWidget* parent = nullptr);
    ~TfmDeckCheck() override;

    QTableView* Grid() const { return grid_; }
    QPlainTextEdit* Details() const { return details_; }
    const TCheckList& Checks() const { return checks_; }

    // A cell's background for a result level, plain or selected.
    static QColor LevelColour(int level, bool selected);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildOptions();
    void BuildGrid();
    void ApplyLanguage();
    void RunChecks();
    void ShowDetails();
    void OptionsChanged();

    TEditorContext& context_;
    TCheckList checks_;
    TCheckGridModel* model_ = nullptr;
    QCheckBox* ignoreWarnings_ = nullptr;
    QCheckBox* sitesInternalOnly_ = nullptr;
    QCheckBox* checkAvailability_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* legend_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    QPushButton* ok_ = nullptr;
    // Set while the window sets its own controls, so their signals run nothing.
    bool updating_ = false;
    bool checked_ = false;
};

// Creates the dialog over `parent`, application modal and freed when it closes, shows it and
// returns at once; the checks run when it appears.
TfmDeckCheck* OpenDeckCheck(TEditorContext& context, QWidget* parent);

} // namespace tallowmere
