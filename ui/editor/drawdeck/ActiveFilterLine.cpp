/*
 * Builds the parts of the active-filter line from the menu state and the advanced criteria, and
 * shows them as a row of clickable buttons followed by "Clear all". ActiveFilterParts turns the
 * state into TFilterPart values with their texts. Show throws away the previous row and builds a
 * new one from those parts on every call. The widget changes no filter itself: a click only emits
 * ClearRequested with the part's kind and item, or ClearAllRequested.
 */
#include "ActiveFilterLine.h"

#include "AppLanguages.h"
#include "FilterMenus.h"
#include "ModelText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace tallowmere {

namespace {

// Looks up a GUIText entry in the interface language and converts it to a QString through
// FromModel.
QString Interface(int entry) {
    return FromModel(GUIText(entry));
}

// Used both between the visible buttons and in the joined text of Text(), so the screen reader's
// line and the row read alike.
const QString kSeparator = QStringLiteral(" \u00B7 ");

} // namespace

// There is one part per selected block and per exclusion, in the order the sets give their values.
// For the advanced criteria there is a single part with the singular text when the count is 1, and
// the plural text with the number filled in otherwise, so 3 gives the kTextAdvancedFilters text
// with "3".
std::vector<TFilterPart> ActiveFilterParts(const TFilterMenuState& menus,
                                           const TAdvancedCriteria& advanced) {
    std::vector<TFilterPart> parts;
    // The All format narrows nothing, so it gets no part.
    if (menus.Format != TFormatMenuItem::All)
        parts.push_back({TFilterPartKind::Format, static_cast<int>(menus.Format),
                         FormatItemCaption(menus.Format)});
    for (TBlockMenuItem block : menus.Blocks.Values())
        parts.push_back({TFilterPartKind::Block, static_cast<int>(block),
                         Interface(kTextBlockPart).arg(BlockItemCaption(block))});
    for (TExcludeMenuItem item : menus.Exclusions.Values())
        parts.push_back({TFilterPartKind::Exclusion, static_cast<int>(item),
                         Interface(kTextExcludedPart).arg(ExcludeItemCaption(item))});
    // A count of zero adds no part. The item is 0 because the advanced part stands for all
    // criteria at once.
    if (const int count = DrawDeckCriteriaCount(advanced))
        parts.push_back({TFilterPartKind::Advanced, 0,
                         count == 1 ? Interface(kTextOneAdvancedFilter)
                                    : Interface(kTextAdvancedFilters).arg(count)});
    return parts;
}

TActiveFilterLine::TActiveFilterLine(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // However many parts there are, they never widen the window: the last ones are cut short,
    // "Clear all" stays in view and the screen reader still reads the whole line.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the Ignored horizontal policy the layout may give the scroll area less than its
    // content's width. The content is then clipped instead of widening the row. The height is
    // fixed later in Show.
    scroller_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The line shows its parent's background instead of the viewport's own.
    scroller_->viewport()->setAutoFillBackground(false);
    auto* partsBox = new QWidget;
    parts_ = new QHBoxLayout(partsBox);
    parts_->setContentsMargins(0, 0, 0, 0);
    parts_->setSpacing(0);
    scroller_->setWidget(partsBox);
    row->addWidget(scroller_, 1);
    // Added after the stretching scroll area, so it keeps its own width at the right end.
    clearAll_ = new QToolButton(this);
    clearAll_->setObjectName("SBClearAllFilters");
    clearAll_->setAutoRaise(true);
    connect(clearAll_, &QToolButton::clicked, this, &TActiveFilterLine::ClearAllRequested);
    row->addWidget(clearAll_);
    // Starts hidden; the first Show decides visibility.
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TActiveFilterLine::Show(const std::vector<TFilterPart>& parts) {
    // A part's button may be the one whose click brought us here: it goes once the click is over.
    while (QLayoutItem* item = parts_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Clearing the name lets a lookup by "SBClearFilterPart" find only the new buttons
            // while the old ones wait for their deferred deletion.
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        // This deletes only the layout item. The widget itself goes through deleteLater above.
        delete item;
    }
    QStringList texts;
    for (const TFilterPart& part : parts) {
        // A separator label goes before every part but the first.
        if (!texts.isEmpty()) {
            auto* dot = new QLabel(kSeparator, parts_->parentWidget());
            dot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            dot->setAccessibleName(QString());
            parts_->addWidget(dot);
            dot->show();
        }
        texts << part.Text;
        auto* button = new QToolButton(parts_->parentWidget());
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        button->setObjectName("SBClearFilterPart");
        button->setAutoRaise(true);
        // The visible caption ends with a cross. The accessible name and tooltip use the longer
        // "remove filter" text instead.
        button->setText(part.Text + QStringLiteral(" \u2715"));
        button->setAccessibleName(Interface(kTextRemoveFilter).arg(part.Text));
        button->setToolTip(button->accessibleName());
        // The lambda captures kind and item by value, so it does not depend on the parts vector.
        connect(button, &QToolButton::clicked, this,
                [this, kind = part.Kind, item = part.Item] { emit ClearRequested(kind, item); });
        parts_->addWidget(button);
        button->show(); // now, so that the size below counts it
    }
    // adjustSize shrinks or grows the parts box to its contents. The scroll area then gets exactly
    // that height, so it never scrolls vertically.
    parts_->parentWidget()->adjustSize();
    scroller_->setFixedHeight(parts_->parentWidget()->height());
    // For parts "A" and "B" this gives "A · B"; with no parts it is empty.
    text_ = texts.join(kSeparator);
    // These texts are set again on each call, so a language change shows on the next Show.
    clearAll_->setText(Interface(kTextClearAllFilters));
    clearAll_->setAccessibleName(clearAll_->text());
    setAccessibleName(Interface(kTextActiveFilters));
    setAccessibleDescription(text_);
    setVisible(!parts.empty());
}

} // namespace tallowmere
