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

namespace tallowmere {

namespace {

constexpr int kTextCostAxis = 231;
constexpr int kTextFreePeoplesGroup = 46;
constexpr int kTextShadowGroup = 70;
constexpr int kChartHeight = 132;
constexpr int kLegendSwatch = 8;
constexpr int kBarGap = 2; // between two costs' bar pairs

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
    return {160, kChartHeight};
}

void TCostCurveChart::SetCurve(TCostCurve curve) {
    curve_ = std::move(curve);
    Describe();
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
    QStringList bars;
    for (int cost = 0; cost <= curve_.HighestCost(); ++cost)
        bars << BarText(curve_, cost);
    setAccessibleDescription(bars.join(QStringLiteral("; ")));
}

QRect TCostCurveChart::PlotArea() const {
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const int ticks = fm.horizontalAdvance(QString::number(std::max(curve_.HighestCount(), 10)));
    const int left = line + ticks + 4;          // the turned axis caption, then the numbers
    const int top = line + 4 + fm.ascent() / 2; // the legend, then half a number's height
    const int bottom = height() - 2 * line - 3; // the cost numbers, then the axis caption
    return QRect(QPoint(left, top), QPoint(width() - 4, bottom));
}

int TCostCurveChart::CostAt(QPoint point) const {
    const QRect plot = PlotArea();
    if (curve_.Empty() || point.x() < plot.left() || point.x() > plot.right() ||
        point.y() < plot.top() || point.y() > plot.bottom() + fontMetrics().height())
        return -1;
    const int costs = curve_.HighestCost() + 1;
    const int cost = (point.x() - plot.left()) * costs / std::max(1, plot.width());
    return cost < costs ? cost : -1;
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
    const int costs = curve_.HighestCost() + 1;
    // Numbers under every cost that has room, else under every second, third...
    const int widest = fm.horizontalAdvance(QString::number(curve_.HighestCost())) + 2;
    const double slot = static_cast<double>(plot.width()) / costs;
    const int labelStep = std::max(1, static_cast<int>(std::ceil(widest / slot)));
    for (int cost = 0; cost < costs; ++cost) {
        const int left = plot.left() + 1 + static_cast<int>(cost * slot);
        const int right = plot.left() + 1 + static_cast<int>((cost + 1) * slot);
        const int barWidth = std::max(1, (right - left - kBarGap) / 2);
        const auto i = static_cast<std::size_t>(cost);
        const int counts[] = {curve_.FreePeoples[i], curve_.Shadow[i]};
        const QColor colours[] = {FreePeoplesColour(), ShadowColour()};
        for (int side = 0; side < 2; ++side) {
            if (!counts[side])
                continue;
            const int h = std::max(1, counts[side] * plot.height() / highest);
            const QRect bar(left + kBarGap / 2 + side * barWidth, plot.bottom() - h, barWidth, h);
            p.fillRect(bar, colours[side]);
        }
        if (cost % labelStep == 0)
            p.drawText(QRect(left - 4, plot.bottom() + 2, right - left + 8, line),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(cost));
    }
}

} // namespace tallowmere
