// A date input that takes one Tab stop, as every other field does. Qt's date field gives its
// day, month and year a Tab stop each, silently for a screen reader, so a name typed after one
// Tab would change the month. Here Tab leaves the field; Left and Right move between the day,
// month and year, each chosen whole so that the Up and Down keys or typed digits change it, and
// a screen reader hears which part it is on and what it holds.
#pragma once

#include <QDateEdit>

namespace tallowmere {

class TDateField : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateField(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AnnounceSection();
};

} // namespace tallowmere
