#include "CostCurveChart.h"

#include "AppLanguages.h"
#include "CheckAndStatsTools.h"
#include "ModelText.h"
#include "TextUtil.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>

namespace tallowmere {

namespace {

constexpr int kTextCostAxis = 231;
constexpr int kTextFreePeoplesGroup = 46;
constexpr int kTextShadowGroup = 70;
constexpr int kChartHeight = 132;
constexpr int kLegendSwatch = 8;
constexpr int kBarGap = 2; // between two costs' bar pairs, when a cost has room for it
// The narrowest place a cost takes on the axis: a one-pixel bar for each side.
constexpr int kNarrowestCostSlot = 2;
constexpr int kRightMargin = 4;
// Free pixels between two numbers under the axis.
constexpr int kLabelGap = 4;
constexpr int kNarrowestChart = 160;
// Costs from here on sit after the axis break, each with cards, none without.
constexpr int kFarCost = 100;
// The width of the break between the common and the far costs.
constexpr int kBreakWidth = 10;
constexpr int kTextCostRange = 1250; // "%d" to "%d": the costs the axis spans

// The costs the axis places: every one from 0 to the highest common cost, then the far costs
// that have cards.
std::vector<int> AxisCostsOf(const TCostCurve& curve) {
    std::vector<int> costs;
    const int highest = curve.HighestCost();
    int highestCommon = -1;
    for (int cost = 0; cost <= std::min(highest, kFarCost - 1); ++cost) {
        const auto i = static_cast<std::size_t>(cost);
        if (curve.FreePeoples[i] || curve.Shadow[i] || highest < kFarCost)
            highestCommon = cost;
    }
    for (int cost = 0; cost <= highestCommon; ++cost)
        costs.push_back(cost);
    for (int cost = kFarCost; cost <= highest; ++cost) {
        const auto i = static_cast<std::size_t>(cost);
        if (curve.FreePeoples[i] || curve.Shadow[i])
            costs.push_back(cost);
    }
    return costs;
}

QString Caption(int entry) {
    return FromModel(std::string(Trim(GUIText(entry))));
}

} // namespace

TCostCurveChart::TCostCurveChart(QWidget* parent) : QWidget(parent) {
    setObjectName("PBCostCurve");
    setFocusPolicy(Qt::TabFocus); // a screen reader user reaches the figures with Tab
    setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyLanguage();
}

QColor TCostCurveChart::FreePeoplesColour() {
    return {232, 184, 64};
}
QColor TCostCurveChart::ShadowColour() {
    return {72, 72, 88};
}

QSize TCostCurveChart::sizeHint() const {
    const int places = static_cast<int>(axisCosts_.size());
    const int breakWidth = PlacesBeforeBreak() < places ? kBreakWidth : 0;
    // One more pixel: the bars start right of the axis line.
    const int needed = PlotLeft() + 1 + places * kNarrowestCostSlot + breakWidth + kRightMargin;
    return {std::max(kNarrowestChart, needed), kChartHeight};
}

QSize TCostCurveChart::minimumSizeHint() const {
    return {kNarrowestChart, kChartHeight};
}

void TCostCurveChart::SetCurve(TCostCurve curve) {
    curve_ = std::move(curve);
    axisCosts_ = curve_.Empty() ? std::vector<int>() : AxisCostsOf(curve_);
    Describe();
    updateGeometry();
    update();
}

void TCostCurveChart::ApplyLanguage() {
    setAccessibleName(FromModel(GUIText(kTextCostCurve)));
    Describe();
    update();
}

QString TCostCurveChart::BarText(const TCostCurve& curve, int cost) {
    const auto i = static_cast<std::size_t>(cost);
    return FromModel(
        FormatInts(GUIText(kTextCostCurveBar), {cost, curve.FreePeoples[i], curve.Shadow[i]}));
}

void TCostCurveChart::Describe() {
    if (curve_.Empty()) {
        setAccessibleDescription(FromModel(GUIText(kTextNoCostCurve)));
        return;
    }
    // The costs that have cards, then the range: a card costing 250 must not make the reader
    // recite 250 empty costs.
    QStringList bars;
    for (int cost = 0; cost <= curve_.HighestCost(); ++cost) {
        const auto i = static_cast<std::size_t>(cost);
        if (curve_.FreePeoples[i] || curve_.Shadow[i])
            bars << BarText(curve_, cost);
    }
    bars << FromModel(FormatInts(GUIText(kTextCostRange), {0, curve_.HighestCost()}));
    setAccessibleDescription(bars.join(QStringLiteral("; ")));
}

int TCostCurveChart::SlotOf(int cost) const {
    const auto found = std::lower_bound(axisCosts_.begin(), axisCosts_.end(), cost);
    return found != axisCosts_.end() && *found == cost
               ? static_cast<int>(found - axisCosts_.begin())
               : -1;
}

int TCostCurveChart::PlacesBeforeBreak() const {
    for (std::size_t i = 1; i < axisCosts_.size(); ++i)
        if (axisCosts_[i] != axisCosts_[i - 1] + 1)
            return static_cast<int>(i);
    return static_cast<int>(axisCosts_.size());
}

int TCostCurveChart::PlotLeft() const {
    const QFontMetrics fm = fontMetrics();
    const int ticks = fm.horizontalAdvance(QString::number(std::max(curve_.HighestCount(), 10)));
    return fm.height() + ticks + 4; // the turned axis caption, then the numbers
}

QRect TCostCurveChart::PlotArea() const {
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const int top = line + 4 + fm.ascent() / 2; // the legend, then half a number's height
    const int bottom = height() - 2 * line - 3; // the cost numbers, then the axis caption
    return QRect(QPoint(PlotLeft(), top), QPoint(width() - kRightMargin, bottom));
}

QRect TCostCurveChart::CostSlot(int cost) const {
    const QRect plot = PlotArea();
    const int place = SlotOf(cost);
    if (place < 0)
        return {};
    const int places = static_cast<int>(axisCosts_.size());
    const int beforeBreak = PlacesBeforeBreak();
    const int breakWidth = beforeBreak < places ? kBreakWidth : 0;
    // The bars stand right of the axis line, up to the plot's last pixel, the break between.
    const double slot = static_cast<double>(plot.width() - 1 - breakWidth) / places;
    const int shift = place >= beforeBreak ? breakWidth : 0;
    const int left = plot.left() + 1 + shift + static_cast<int>(place * slot);
    const int right = plot.left() + 1 + shift + static_cast<int>((place + 1) * slot);
    return QRect(left, plot.top(), right - left, plot.height());
}

std::vector<TCostCurveChart::TCostLabel> TCostCurveChart::CostLabels() const {
    std::vector<TCostLabel> labels;
    if (curve_.Empty())
        return labels;
    const QFontMetrics fm = fontMetrics();
    const QRect plot = PlotArea();
    const int places = static_cast<int>(axisCosts_.size());
    const int beforeBreak = PlacesBeforeBreak();
    const int breakWidth = beforeBreak < places ? kBreakWidth : 0;
    const double slot = static_cast<double>(plot.width() - 1 - breakWidth) / places;
    if (slot <= 0)
        return labels;
    // Two neighbouring labels' centres lie a step's width apart, give or take the rounding.
    const int widest =
        fm.horizontalAdvance(QString::number(axisCosts_[beforeBreak - 1])) + kLabelGap + 1;
    int step = 1;
    for (int decade = 1; step * slot < widest; decade *= 10) {
        for (int factor : {1, 2, 5}) {
            step = factor * decade;
            if (step * slot >= widest)
                break;
        }
    }
    auto boxOf = [&](int cost) {
        const QString number = QString::number(cost);
        const int textWidth = fm.horizontalAdvance(number);
        const QRect bars = CostSlot(cost);
        QRect box(bars.left() + (bars.width() - textWidth) / 2, plot.bottom() + 2, textWidth,
                  fm.height());
        // The last numbers may stand out of the plot; never out of the chart.
        if (box.right() > width() - 1)
            box.moveRight(width() - 1);
        return box;
    };
    for (int place = 0; place < places; ++place) {
        const int cost = axisCosts_[static_cast<std::size_t>(place)];
        const bool far = place >= beforeBreak;
        const bool last = place == places - 1;
        if (!far && !last && cost % step != 0)
            continue;
        const QRect box = boxOf(cost);
        // The far costs and the highest come first: the numbers left of them that they would
        // overlap give way, all but the 0.
        while ((far || last) && labels.size() > 1 &&
               box.left() < labels.back().Box.right() + kLabelGap)
            labels.pop_back();
        if (!labels.empty() && box.left() < labels.back().Box.right() + kLabelGap)
            continue;
        labels.push_back({cost, box});
    }
    return labels;
}

int TCostCurveChart::CostAt(QPoint point) const {
    const QRect plot = PlotArea();
    if (curve_.Empty() || point.x() < plot.left() || point.x() > plot.right() ||
        point.y() < plot.top() || point.y() > plot.bottom() + fontMetrics().height())
        return -1;
    for (int cost : axisCosts_) {
        const QRect slot = CostSlot(cost);
        if (point.x() < slot.left())
            return -1; // in the break
        if (point.x() < slot.left() + slot.width())
            return cost;
    }
    return -1;
}

bool TCostCurveChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cost = CostAt(help->pos());
        if (cost >= 0)
            QToolTip::showText(help->globalPos(), BarText(curve_, cost), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TCostCurveChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const QColor text = palette().color(QPalette::WindowText);

    // Legend: a swatch and the side's name for each side.
    int x = 2;
    for (const auto& [colour, entry] : {std::pair{FreePeoplesColour(), kTextFreePeoplesGroup},
                                        std::pair{ShadowColour(), kTextShadowGroup}}) {
        const QRect swatch(x, (line - kLegendSwatch) / 2, kLegendSwatch, kLegendSwatch);
        p.fillRect(swatch, colour);
        p.setPen(text);
        p.drawRect(swatch.adjusted(0, 0, -1, -1));
        const QString name = Caption(entry);
        p.drawText(QRect(swatch.right() + 4, 0, fm.horizontalAdvance(name) + 1, line),
                   Qt::AlignVCenter, name);
        x = swatch.right() + 4 + fm.horizontalAdvance(name) + 10;
    }

    const QRect plot = PlotArea();
    // The vertical axis caption, turned, centred on the plot's height.
    p.save();
    p.translate(0, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
               Caption(kTextCopiesAxis));
    p.restore();
    // The horizontal axis caption under the cost numbers.
    p.drawText(QRect(plot.left(), plot.bottom() + line + 3, plot.width(), line), Qt::AlignCenter,
               Caption(kTextCostAxis));

    const int highest = curve_.HighestCount();
    // Tick numbers and light lines at 0, half way and the tallest bar.
    QColor grid = text;
    grid.setAlpha(48);
    QList<int> ticks{0};
    if (highest >= 2)
        ticks << highest / 2;
    if (highest >= 1)
        ticks << highest;
    for (int value : ticks) {
        const int y = highest ? plot.bottom() - value * plot.height() / highest : plot.bottom();
        p.setPen(grid);
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(text);
        p.drawText(QRect(line, y - line / 2, plot.left() - line - 3, line),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    p.setPen(text);
    p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    p.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());

    if (curve_.Empty()) {
        p.drawText(plot.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                   FromModel(GUIText(kTextNoCostCurve)));
        return;
    }
    if (PlacesBeforeBreak() < static_cast<int>(axisCosts_.size())) {
        // The break: the axis line cut by two slanted strokes.
        const int left =
            CostSlot(axisCosts_[static_cast<std::size_t>(PlacesBeforeBreak()) - 1]).right() + 2;
        p.fillRect(QRect(left + 1, plot.bottom() - 3, kBreakWidth - 4, 7), palette().window());
        for (int stroke : {left + 1, left + kBreakWidth - 5})
            p.drawLine(stroke, plot.bottom() + 3, stroke + 3, plot.bottom() - 3);
    }
    for (int cost : axisCosts_) {
        const QRect slot = CostSlot(cost);
        const int gap = slot.width() > 2 * kBarGap ? kBarGap : 0;
        const int barWidth = std::max(1, (slot.width() - gap) / 2);
        const auto i = static_cast<std::size_t>(cost);
        const int counts[] = {curve_.FreePeoples[i], curve_.Shadow[i]};
        const QColor colours[] = {FreePeoplesColour(), ShadowColour()};
        for (int side = 0; side < 2; ++side) {
            if (!counts[side])
                continue;
            const int h = std::max(1, counts[side] * plot.height() / highest);
            const QRect bar(slot.left() + gap / 2 + side * barWidth, plot.bottom() - h, barWidth,
                            h);
            p.fillRect(bar, colours[side]);
        }
    }
    for (const TCostLabel& label : CostLabels())
        p.drawText(label.Box, Qt::AlignCenter, QString::number(label.Cost));
}

} // namespace tallowmere
