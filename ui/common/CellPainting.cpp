/*
 * Picks a delegate cell's background and text colours from the option's palette and state, then
 * prepares a painter with them.
 */
#include "CellPainting.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace tallowmere {

TCellColours CellColours(const QStyleOptionViewItem& option) {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // A disabled cell uses the Disabled group even in an active window; otherwise the window's
    // activity chooses Active or Inactive.
    const QPalette::ColorGroup group =
        !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                      : QPalette::Inactive;
    return {option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base),
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text)};
}

void FillCell(QPainter& painter, const QStyleOptionViewItem& option) {
    const TCellColours colours = CellColours(option);
    painter.fillRect(option.rect, colours.Background);
    painter.setPen(colours.Text);
    // The font is set here, so text drawn after FillCell uses the view's font.
    painter.setFont(option.font);
}

} // namespace tallowmere
