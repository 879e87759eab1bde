// The statistics window: copies and different titles per card type of each side of the draw
// deck, the totals, copies per rarity class, and the twilight cost curve under the table. The
// main window calls UpdateFreePeoples / UpdateShadow after every change of a side (edits, undo,
// another deck); each side is recounted alone and the draw-deck total joins the last figures of
// the other side.
#pragma once

#include "DeckStatistics.h"
#include "ToolWindowViews.h"

#include <QWidget>
#include <vector>

class QGroupBox;
class QLabel;

namespace tallowmere {

class TCostCurveChart;
class TEditorLanguage;

class TfmStatistics : public QWidget, public IStatisticsView {
    Q_OBJECT
public:
    // Follows the interface language of `language` by itself.
    explicit TfmStatistics(TEditorLanguage& language, QWidget* parent = nullptr);

    void UpdateFreePeoples(const TDeckList& deck) override;
    void UpdateShadow(const TDeckList& deck) override;
    void ApplyLanguage();

    TCostCurveChart* Chart() const { return chart_; }

private:
    // One line of a side's table: the caption, the different titles (none on a total line) and
    // the copies, with the figures it shows.
    struct Row {
        QLabel* caption;
        QLabel* titles;
        QLabel* copies;
        int text;
        const TTypeFigures* figures; // null on a total line
        const int* total;            // the total shown when there are no type figures
    };
    // The four rarity classes of one side, in the window's order P, R, U, C.
    struct RarityLine {
        QLabel* captions[4];
        QLabel* values[4];
        const TRarityFigures* figures;
    };
    struct RowNames {
        const char* caption;
        const char* titles; // null on a total line
        const char* copies;
        int text;
    };

    QGroupBox* BuildSide(const char* name, int caption, const std::vector<RowNames>& rows,
                         const std::vector<const TTypeFigures*>& figures, const int* total,
                         const char* rarityPrefix, const TRarityFigures* rarity);
    QGroupBox* BuildDrawDeck();
    void ShowFigures();
    void ShowCurve();

    std::vector<Row> rows_;
    std::vector<RarityLine> rarities_;
    QGroupBox* freePeoplesBox_ = nullptr;
    QGroupBox* shadowBox_ = nullptr;
    QGroupBox* drawDeckBox_ = nullptr;
    QGroupBox* curveBox_ = nullptr;
    TCostCurveChart* chart_ = nullptr;

    TFreePeoplesFigures freePeoples_;
    TShadowFigures shadow_;
    int drawDeckTotal_ = 0;
    std::vector<int> freePeoplesCurve_;
    std::vector<int> shadowCurve_;
};

} // namespace tallowmere
