// The quick filters above a source grid: title and card number filters, the start-of-word /
// anywhere pair, the culture and type buttons with their "all" buttons. The box writes what the
// user sets into the page's quick filter state and says whether the list is to be refreshed at
// once (buttons) or after the typing pause (the two edits).
#pragma once

#include "DeckDocument.h"

#include <QGroupBox>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tallowmere {

struct TQuickFilterState;

class TQuickFilterBox : public QGroupBox {
    Q_OBJECT
public:
    TQuickFilterBox(TDeckSide side, TQuickFilterState& state, QWidget* parent = nullptr);

    QLineEdit* TitleEdit() const { return titleEdit_; }
    QLineEdit* NumberEdit() const { return numberEdit_; }

    bool StartOfWord() const;
    void SetStartOfWord(bool start); // no refresh: the configuration sets it

    void ApplyLanguage();

signals:
    void Typed();          // a filter edit changed: refresh after the pause
    void ButtonsChanged(); // a button changed the filters: refresh now
    void EnterPressed();   // Enter in one of the two edits

private:
    void TitleEdited(const QString& text);
    void NumberEdited(const QString& text);
    void CulturesClicked();
    void TypesClicked();
    void AllCulturesClicked();
    void AllTypesClicked();

    TDeckSide side_;
    TQuickFilterState& state_;
    QLabel* titleLabel_;
    QLineEdit* titleEdit_;
    QLabel* numberLabel_;
    QLineEdit* numberEdit_;
    QRadioButton* startRadio_;
    QRadioButton* middleRadio_;
    QToolButton* allCultures_;
    QToolButton* allTypes_;
    std::vector<QToolButton*> cultureButtons_; // in the order of the side's culture table
    std::vector<QToolButton*> typeButtons_;    // in the order of the side's type table
};

} // namespace tallowmere
