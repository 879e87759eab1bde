// The statistics window's bar chart of copies per twilight cost: Free Peoples and Shadow bars
// side by side for each cost on the axis. A screen reader reads the same figures from the
// chart's accessible description (the costs that have cards, then the range); a tooltip gives
// them for the bar under the mouse. Every cost from 0 to the highest below 100 has its own place
// on the axis; costs of 100 and more (rare, and far off) follow a break in the axis, only those
// that have cards, so that they never squash the common costs. The chart asks for the width its
// places need. The numbers under the axis are thinned to every 2nd, 5th, 10th... cost when the
// widest of them would not fit under each; the highest cost and those after the break are
// numbered first.
#pragma once

#include "CostCurve.h"

#include <QRect>
#include <QWidget>
#include <vector>

namespace tallowmere {

class TCostCurveChart : public QWidget {
    Q_OBJECT
public:
    explicit TCostCurveChart(QWidget* parent = nullptr);

    void SetCurve(TCostCurve curve);
    const TCostCurve& Curve() const { return curve_; }
    // Legend, axis and accessible texts from the interface language.
    void ApplyLanguage();

    // What a screen reader reads for one cost, in the interface language.
    static QString BarText(const TCostCurve& curve, int cost);
    // The cost whose bars cover this point, or -1.
    int CostAt(QPoint point) const;

    // A number painted under the axis: its cost and the box of its text.
    struct TCostLabel {
        int Cost;
        QRect Box;
    };
    // The costs that have a place on the axis, from left to right.
    const std::vector<int>& AxisCosts() const { return axisCosts_; }
    // The horizontal extent of a cost's two bars on the axis (top and height of the plot);
    // empty for a cost with no place.
    QRect CostSlot(int cost) const;
    // The numbers under the axis from left to right, none overlapping another.
    std::vector<TCostLabel> CostLabels() const;

    static QColor FreePeoplesColour();
    static QColor ShadowColour();

    // As wide as every cost needs; narrower only when the screen has no more room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where the bars go: the plot area inside the legend, the axis labels and the tick numbers.
    QRect PlotArea() const;
    int PlotLeft() const;
    void Describe();
    // The place of `cost` on the axis, or -1.
    int SlotOf(int cost) const;
    // Where the axis breaks: the number of places before the break (none: every place).
    int PlacesBeforeBreak() const;

    TCostCurve curve_;
    std::vector<int> axisCosts_;
};

} // namespace tallowmere
