// Parlwick's main window (fmMain): the whole catalogue in one grid under a few search fields,
// and the chosen card shown twice beside it, with its English texts in one card display and
// its French texts in the other. It edits nothing; it writes only Parlwick.ini, at close. On a
// narrow screen the search fields take two rows, so the window is never wider than the screen.
#pragma once

#include "ConfigLocation.h"
#include "Placement.h"

#include <QWidget>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tallowmere {
class TCardInfoItem;
class TdmConfiguration;
class TfmCardDisplay;
} // namespace tallowmere

namespace tallowmere::parlwick {

class TCardListModel;
class TCardListView;

class TfmMain : public QWidget {
    Q_OBJECT
public:
    // `config` holds the loaded catalogue. `placementFile` is where Parlwick.ini is read, and
    // written at close while it is Kept. The two card displays are created and placed here.
    TfmMain(TdmConfiguration& config, TConfigLocation placementFile, QWidget* parent = nullptr);
    ~TfmMain() override;

    TfmCardDisplay& DisplayVO() const { return *displayVO_; }
    TfmCardDisplay& DisplayVF() const { return *displayVF_; }
    const TCardListModel& Cards() const { return *model_; }

    // The grid again from the search fields, over the whole catalogue in file order.
    void FillGrid();
    // Where the three windows stand now, as Parlwick.ini keeps it.
    TPlacement CurrentPlacement() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void ApplyLanguage();
    void PlaceWindows(const TPlacement& placement);
    // The widths the search fields need on one row and on two, from the captions shown.
    void MeasureFilterRows();
    // One row of search fields when the window is wide enough for it, else two.
    void ArrangeFilterRows(int windowWidth);

    void EDFilterTextChange();
    void EDFilterNumberChange();
    void FiltersChanged();
    void SGSourceSelectCell(const QModelIndex& current);
    void ShowCard(const TCardInfoItem* card);

    TdmConfiguration& config_;
    TConfigLocation placementFile_;
    // The placement read at start and the size the main window got from it.
    TPlacement read_;
    QSize placedSize_;
    bool shown_ = false;

    TfmCardDisplay* displayVO_ = nullptr;
    TfmCardDisplay* displayVF_ = nullptr;
    QGroupBox* GBFilters = nullptr;
    QBoxLayout* filterRows_ = nullptr;
    int oneRowWidth_ = 0;
    QLabel* LANameSearch = nullptr;
    QLineEdit* EDFilterText = nullptr;
    QRadioButton* RBFilterStart = nullptr;
    QRadioButton* RBFilterMiddle = nullptr;
    QLabel* LANumberSearch = nullptr;
    QLineEdit* EDFilterNumber = nullptr;
    QLabel* LAGametextVO = nullptr;
    QLineEdit* EDGametextVO = nullptr;
    QLabel* LASourceAction = nullptr;
    QLabel* LASourceCount = nullptr;
    TCardListView* SGSource = nullptr;
    TCardListModel* model_ = nullptr;
};

} // namespace tallowmere::parlwick
