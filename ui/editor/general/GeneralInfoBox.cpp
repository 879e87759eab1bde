#include "GeneralInfoBox.h"

#include "AppLanguages.h"
#include "DateField.h"
#include "LocaleDate.h"
#include "ModelText.h"
#include "ModelTextInput.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace tallowmere {

namespace {

// Widths of the inputs at the window's smallest size; they grow in this proportion.
constexpr int kLeftInputWidth = 319;
constexpr int kRightInputWidth = 265;
constexpr int kDateWidth = 105;
constexpr int kLabelWidth = 81;
constexpr int kColumnGap = 21;
constexpr int kRows = 5;

struct TInputPlace {
    TGeneralField field;
    int labelText;
    const char* editName;
    const char* labelName;
    int column; // 0 left, 1 right
    int row;
};

// The date sits in row 1 of the left column, between the event and the player.
constexpr TInputPlace kPlaces[kGeneralFieldCount] = {
    {TGeneralField::EventName, 21, "EDEvent", "LAEvent", 0, 0},
    {TGeneralField::PlayerName, 22, "EDPlayerName", "LAPlayerName", 0, 2},
    {TGeneralField::DeckTitle, 23, "EDDeckTitle", "LADeckTitle", 0, 3},
    {TGeneralField::DeckFormat, 292, "EDDeckFormat", "LADeckFormat", 0, 4},
    {TGeneralField::Team, 212, "EDTeam", "LATeam", 1, 0},
    {TGeneralField::Author, 213, "EDAuthor", "LAAuthor", 1, 1},
    {TGeneralField::Email, 214, "EDEmail", "LAEmail", 1, 2},
    {TGeneralField::WebSite, 215, "EDWebSite", "LAWebSite", 1, 3},
    {TGeneralField::PlayerID, 293, "EDPlayerID", "LAPlayerID", 1, 4},
};

QDate ToQDate(std::chrono::year_month_day date) {
    if (!date.ok())
        return {};
    return QDate(static_cast<int>(date.year()),
                 static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

std::chrono::year_month_day FromQDate(QDate date) {
    return std::chrono::year{date.year()} / static_cast<unsigned>(date.month()) /
           static_cast<unsigned>(date.day());
}

} // namespace

TGeneralInfoBox::TGeneralInfoBox(TDeckDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName("PAGeneral");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 6, 21, 4);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(3);
    layout->setColumnMinimumWidth(0, kLabelWidth);
    layout->setColumnMinimumWidth(2, kColumnGap);
    layout->setColumnMinimumWidth(3, kLabelWidth);
    layout->setColumnStretch(1, kLeftInputWidth);
    layout->setColumnStretch(4, kRightInputWidth);

    // Created column by column, so that Tab walks down the left column, then the right one.
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const TInputPlace& place = kPlaces[i];
        inputs_[i].field = place.field;
        inputs_[i].labelText = place.labelText;
        AddInput(inputs_[i], place.editName, place.labelName);
        const int column = place.column * 3;
        layout->addWidget(inputs_[i].label, place.row, column);
        layout->addWidget(inputs_[i].edit, place.row, column + 1);
        inputs_[i].edit->setMinimumWidth(place.column == 0 ? kLeftInputWidth : kRightInputWidth);
        if (i == 0) {
            dateLabel_ = new QLabel(QStringLiteral("Date"), this);
            dateLabel_->setObjectName("Label2");
            date_ = new TDateField(this);
            date_->setObjectName("DTPDate");
            date_->setCalendarPopup(true);
            date_->setDisplayFormat(FullYearShortDateFormat());
            date_->setFixedWidth(kDateWidth);
            date_->setAccessibleName(dateLabel_->text());
            dateLabel_->setBuddy(date_);
            layout->addWidget(dateLabel_, 1, 0);
            layout->addWidget(date_, 1, 1, Qt::AlignLeft);
            connect(date_, &QDateEdit::dateChanged, this, [this](QDate date) {
                if (!showingDate_ && date.isValid())
                    document_.SetEventDate(FromQDate(date));
            });
        }
    }
    for (int row = 0; row < kRows; ++row)
        layout->setRowMinimumHeight(row, 21);
    layout->setRowStretch(kRows, 1);
    ApplyLanguage();
    ShowFields();
}

void TGeneralInfoBox::AddInput(TInput& input, const char* editName, const char* labelName) {
    input.label = new QLabel(this);
    input.label->setObjectName(labelName);
    input.edit = new QLineEdit(this);
    input.edit->setObjectName(editName);
    // Also keeps the value to what the deck file holds, saying so when a paste is cut.
    KeepToModelText(input.edit);
    input.label->setBuddy(input.edit);
    const TGeneralField field = input.field;
    // textEdited, not textChanged: showing a deck is no edit.
    connect(input.edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        document_.SetGeneralField(field, ToModel(text));
    });
    connect(input.edit, &QLineEdit::editingFinished, this, [this] { document_.EndFieldEdit(); });
}

const TGeneralInfoBox::TInput& TGeneralInfoBox::Input(TGeneralField field) const {
    for (const TInput& input : inputs_) {
        if (input.field == field)
            return input;
    }
    return inputs_.front();
}

void TGeneralInfoBox::ShowFields() {
    for (const TInput& input : inputs_)
        ShowField(input.field);
    ShowDate();
}

void TGeneralInfoBox::ShowField(TGeneralField field) {
    QLineEdit* edit = Input(field).edit;
    const QString text = FromModel(GeneralFieldOf(document_.Deck(), field));
    if (edit->text() == text)
        return;
    // An undo or a redo: the caret goes after the part that changed.
    const int cursor = CaretAfterChange(edit->text(), text);
    edit->setText(text);
    if (edit->hasFocus())
        edit->setCursorPosition(cursor);
}

void TGeneralInfoBox::ShowDate() {
    const QDate date = ToQDate(document_.Deck().EventDate);
    if (!date.isValid() || date == date_->date())
        return;
    showingDate_ = true;
    date_->setDate(date);
    showingDate_ = false;
}

void TGeneralInfoBox::ApplyLanguage() {
    for (const TInput& input : inputs_) {
        input.label->setText(FromModel(GUIText(input.labelText)));
        input.edit->setAccessibleName(input.label->text());
    }
    // Month names as the listings and the sheet write them: in the interface language, not
    // the system's (a C locale would show "Sep" beside the outputs' "sept.").
    if (date_)
        date_->setLocale(
            QLocale(InterfaceLanguage() == kLanguageFrench ? QLocale::French : QLocale::English));
}

} // namespace tallowmere
