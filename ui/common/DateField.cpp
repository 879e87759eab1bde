/*
 * Handles the date field's keys. Tab goes to the plain widget focus chain. Left and Right step
 * between the date's sections and select the new section whole. A screen reader then hears the
 * section's interface name followed by its current text.
 */
#include "DateField.h"

#include "Announcement.h"
#include "AppLanguages.h"
#include "ModelText.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tallowmere {

namespace {

constexpr int kTextDay = 1200;
constexpr int kTextMonth = 1201;
constexpr int kTextYear = 1202;

int SectionName(QDateTimeEdit::Section section) {
    switch (section) {
    case QDateTimeEdit::DaySection:
        return kTextDay;
    case QDateTimeEdit::MonthSection:
        return kTextMonth;
    case QDateTimeEdit::YearSection:
        return kTextYear;
    default:
        return 0;
    }
}

} // namespace

TDateField::TDateField(QWidget* parent) : QDateEdit(parent) {}

// Calls QWidget's version, not QDateEdit's. QDateEdit's own Tab handling steps through sections,
// so skipping it makes Tab and Backtab always leave the field.
bool TDateField::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

void TDateField::keyPressEvent(QKeyEvent* event) {
    const bool left = event->key() == Qt::Key_Left;
    // Only a bare arrow moves sections; the keypad flag is allowed. With Shift or Ctrl the key
    // goes to QDateEdit. At the first or last section the key is still accepted, so nothing
    // happens and the selection stays.
    if ((left || event->key() == Qt::Key_Right) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && sectionCount() > 0) {
        const int section = currentSectionIndex() + (left ? -1 : 1);
        if (section >= 0 && section < sectionCount()) {
            setCurrentSectionIndex(section);
            setSelectedSection(currentSection());
            AnnounceSection();
        }
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void TDateField::AnnounceSection() {
    // A section with no interface name, where SectionName gives 0, is not announced.
    const int name = SectionName(currentSection());
    if (name == 0)
        return;
    Announce(*this, FromModel(GUIText(name)) + QLatin1String(" ") + sectionText(currentSection()));
}

} // namespace tallowmere
