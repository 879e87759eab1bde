// The band of the ten general information inputs of a deck: event, date, player, title, format
// in the left column; team, author, email, web site and player ID in the right one. Typing goes
// into the deck through the document, one undo step per field visit; the inputs follow the
// document when it changes (undo, a loaded deck) without pushing anything back.
#pragma once

#include "DeckDocument.h"

#include <QWidget>
#include <array>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace tallowmere {

class TGeneralInfoBox : public QWidget {
    Q_OBJECT
public:
    explicit TGeneralInfoBox(TDeckDocument& document, QWidget* parent = nullptr);

    void ShowFields(); // every input from the deck
    void ShowField(TGeneralField field);
    void ShowDate();
    void ApplyLanguage();

    QLineEdit* EventInput() const { return Input(TGeneralField::EventName).edit; }
    QDateEdit* DateInput() const { return date_; }

private:
    struct TInput {
        TGeneralField field;
        int labelText;
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
    };
    const TInput& Input(TGeneralField field) const;
    void AddInput(TInput& input, const char* editName, const char* labelName);

    TDeckDocument& document_;
    std::array<TInput, kGeneralFieldCount> inputs_;
    QLabel* dateLabel_;
    QDateEdit* date_;
    // The program's own setting of the date is no edit.
    bool showingDate_ = false;
};

} // namespace tallowmere
