// The printing options and default values pages of the general options window.
#include "AppLanguages.h"
#include "ComboBoxAccessible.h"
#include "Configuration.h"
#include "DateField.h"
#include "Mnemonic.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "export/DeckExport.h"
#include "options/OptionsPages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tallowmere {

namespace {

// A date that is not ok gives a null QDate, which Load treats as no fixed date and replaces with
// today.
QDate ToQDate(std::chrono::year_month_day date) {
    if (!date.ok())
        return {};
    return QDate(static_cast<int>(date.year()),
                 static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

std::chrono::year_month_day FromQDate(QDate date) {
    // Store calls this only with the date the field shows, which always lies inside the field's
    // range.
    return std::chrono::year{date.year()} / static_cast<unsigned>(date.month()) /
           static_cast<unsigned>(date.day());
}

// The interface text number of a font row's label and the settings member that row edits; entry i
// belongs to fonts_[i] and to kSampleTexts[i].
struct TFontRow {
    int Label;
    std::string TdmConfiguration::*Field;
};
constexpr TFontRow kFontRows[3] = {
    {136, &TdmConfiguration::FixedTitleFont},
    {137, &TdmConfiguration::CardTitleFont},
    {138, &TdmConfiguration::MiscTitleFont},
};
// The sample text of each font row, in the same order as kFontRows.
constexpr int kSampleTexts[3] = {140, 141, 142};

// The default values one under the other, in the order of the file; the date has no text field.
struct TDefaultRow {
    int Label; // 0: the fixed label "Date"
    const char* EditName;
    std::string TdmConfiguration::*Field;
};
// Has exactly as many entries as rows_, and the constructor, Load, Store and ApplyLanguage index
// both with the same i; the row whose Field is null is the date row.
constexpr TDefaultRow kDefaultRows[10] = {
    {21, "EDEvent", &TdmConfiguration::Event},
    {0, "DTPDate", nullptr},
    {22, "EDPlayerName", &TdmConfiguration::PlayerName},
    {23, "EDDeckTitle", &TdmConfiguration::DeckTitle},
    {212, "EDTeam", &TdmConfiguration::Team},
    {213, "EDAuthor", &TdmConfiguration::Author},
    {214, "EDEmail", &TdmConfiguration::Email},
    {215, "EDWebSite", &TdmConfiguration::WebSite},
    {292, "EDDeckFormat", &TdmConfiguration::DeckFormat},
    {293, "EDPlayerID", &TdmConfiguration::PlayerID},
};

} // namespace

// --- Printing options --------------------------------------------------------------------------

TPrintOptionsPage::TPrintOptionsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("TSPrintOptions");
    // Row 0 holds the check box, row 1 the header over the sample column, rows 2 to 4 the fonts,
    // and row 5 takes the spare height.
    auto* grid = new QGridLayout(this);
    withId_ = new QCheckBox(this);
    withId_->setObjectName("CBPrintOptionsWithID");
    grid->addWidget(withId_, 0, 0, 1, 2);
    samples_ = new QLabel(this);
    samples_->setObjectName("LASamples");
    QFont underlined = samples_->font();
    underlined.setUnderline(true);
    samples_->setFont(underlined);
    grid->addWidget(samples_, 1, 2);
    AddFontRow(fonts_[0], "LAFixedTitleFont", "FCBFixedTitleFont", "LAFixedTitleFontSample", 12,
               true);
    AddFontRow(fonts_[1], "LACardTitleFont", "FCBCardTitleFont", "LACardTitleFontSample", 8, false);
    AddFontRow(fonts_[2], "LAMiscTitleFont", "FCBMiscTitleFont", "LAMiscTitleFontSample", 10,
               false);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(fonts_[i].Label, i + 2, 0);
        grid->addWidget(fonts_[i].Chooser, i + 2, 1);
        grid->addWidget(fonts_[i].Sample, i + 2, 2);
    }
    grid->setColumnStretch(1, 1);
    // The sample column keeps at least 160 pixels however narrow the window gets.
    grid->setColumnMinimumWidth(2, 160);
    grid->setRowStretch(5, 1);
}

void TPrintOptionsPage::AddFontRow(TFontChoice& font, const char* labelName,
                                   const char* chooserName, const char* sampleName, int sampleSize,
                                   bool bold) {
    font.Label = new QLabel(this);
    font.Label->setObjectName(labelName);
    TComboBoxAccessible::Install();
    font.Chooser = new QFontComboBox(this);
    font.Chooser->setObjectName(chooserName);
    // The printed sheet is drawn with scalable fonts that hold the Western letters of the decks.
    font.Chooser->setFontFilters(QFontComboBox::ScalableFonts);
    font.Chooser->setWritingSystem(QFontDatabase::Latin);
    // A typed name is never added to the list; AcceptFont alone decides what the name becomes.
    font.Chooser->setInsertPolicy(QComboBox::NoInsert);
    font.Chooser->setMinimumWidth(180);
    font.Label->setBuddy(font.Chooser);
    font.Sample = new QLabel(this);
    font.Sample->setObjectName(sampleName);
    QFont sampleFont = font.Sample->font();
    sampleFont.setPointSize(sampleSize);
    sampleFont.setBold(bold);
    font.Sample->setFont(sampleFont);

    // The sample follows what the chooser shows; its size and style stay.
    connect(font.Chooser, &QComboBox::currentTextChanged, font.Sample,
            [&font](const QString& name) {
                QFont shown = font.Sample->font();
                shown.setFamily(name);
                font.Sample->setFont(shown);
            });
    // Picking from the list and finishing a typed name both go through AcceptFont.
    connect(font.Chooser, &QComboBox::activated, this, [this, &font] { AcceptFont(font); });
    connect(font.Chooser->lineEdit(), &QLineEdit::editingFinished, this,
            [this, &font] { AcceptFont(font); });
}

void TPrintOptionsPage::ShowFont(TFontChoice& font, const std::string& name) {
    font.Kept = FromModel(name);
    // setCurrentFont selects the closest installed family, whose name may differ from the one in
    // the settings.
    font.Chooser->setCurrentFont(QFont(font.Kept));
    // A font of the settings that is not installed here is still the setting: show its name.
    if (font.Chooser->currentText() != font.Kept)
        font.Chooser->setEditText(font.Kept);
}

void TPrintOptionsPage::AcceptFont(TFontChoice& font) {
    const QString typed = font.Chooser->currentText().trimmed();
    // A name equal to the kept one apart from letter case changes nothing; otherwise the list is
    // searched without regard to case: "arial" with "Arial" installed makes Kept "Arial", while a
    // name that matches no entry leaves Kept as it was.
    if (typed.compare(font.Kept, Qt::CaseInsensitive) != 0) {
        for (int i = 0; i < font.Chooser->count(); ++i) {
            if (font.Chooser->itemText(i).compare(typed, Qt::CaseInsensitive) == 0) {
                font.Kept = font.Chooser->itemText(i);
                break;
            }
        }
    }
    // The field is set back to the accepted name, so a refused name disappears from it.
    if (font.Chooser->currentText() != font.Kept)
        font.Chooser->setEditText(font.Kept);
}

void TPrintOptionsPage::Load(const TdmConfiguration& config) {
    withId_->setChecked(config.PrintWithID);
    for (int i = 0; i < 3; ++i)
        ShowFont(fonts_[i], config.*kFontRows[i].Field);
}

void TPrintOptionsPage::Store(TdmConfiguration& config) {
    config.PrintWithID = withId_->isChecked();
    for (int i = 0; i < 3; ++i) {
        // Accepting first means a name still sitting in the field is accepted or refused before
        // the setting is written.
        AcceptFont(fonts_[i]);
        config.*kFontRows[i].Field = ToModel(fonts_[i].Kept);
    }
}

void TPrintOptionsPage::ApplyLanguage() {
    withId_->setText(FromModel(GUIText(291)));
    withId_->setAccessibleName(withId_->text());
    samples_->setText(FromModel(GUIText(139)));
    for (int i = 0; i < 3; ++i) {
        fonts_[i].Label->setText(FromModel(GUIText(kFontRows[i].Label)));
        // The label text carries a mnemonic marker; the accessible names use it without the
        // marker.
        const QString name = WithoutMnemonic(fonts_[i].Label->text());
        fonts_[i].Chooser->setAccessibleName(name);
        // The field where a font name is typed is read on its own too.
        fonts_[i].Chooser->lineEdit()->setAccessibleName(name);
        fonts_[i].Sample->setText(FromModel(GUIText(kSampleTexts[i])));
        // Each sample is announced together with the header over the sample column.
        fonts_[i].Sample->setAccessibleName(samples_->text() + QLatin1Char(' ') +
                                            fonts_[i].Sample->text());
    }
}

// --- Default values ----------------------------------------------------------------------------

TDefaultValuesPage::TDefaultValuesPage(QWidget* parent) : QWidget(parent) {
    setObjectName("TSDefaultValues");
    auto* grid = new QGridLayout(this);
    // Rows are kept close together, 1 pixel apart.
    grid->setVerticalSpacing(1);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const TDefaultRow& place = kDefaultRows[i];
        TRow& row = rows_[i];
        row.Label = new QLabel(this);
        QWidget* input = nullptr;
        if (place.Field) {
            row.Edit = new QLineEdit(this);
            row.Edit->setObjectName(place.EditName);
            // No extra characters are refused, so only characters the code page lacks and control
            // characters are dropped.
            row.Edit->setValidator(new TModelTextValidator(row.Edit));
            input = row.Edit;
        } else {
            // The date row has no text field, so its Edit stays null and the field is reached
            // through date_.
            date_ = new TDateField(this);
            date_->setObjectName(place.EditName);
            date_->setCalendarPopup(true);
            date_->setDisplayFormat(FullYearShortDateFormat());
            // The file keeps the year in four digits.
            date_->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
            input = date_;
        }
        row.Label->setBuddy(input);
        const int r = static_cast<int>(i);
        grid->addWidget(row.Label, r, 0);
        // Text fields fill the column, while the date field keeps its own width at the left.
        grid->addWidget(input, r, 1, place.Field ? Qt::Alignment() : Qt::AlignLeft);
    }
    grid->setColumnStretch(1, 1);
    // The row after the last one takes the spare height, so the rows stay at the top.
    grid->setRowStretch(static_cast<int>(rows_.size()), 1);
}

void TDefaultValuesPage::Load(const TdmConfiguration& config) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].Edit)
            rows_[i].Edit->setText(FromModel(config.*kDefaultRows[i].Field));
    }
    // A missing or impossible date means "today": the field shows today's date, but loadedFixed_
    // stays false.
    const QDate date = config.Date ? ToQDate(*config.Date) : QDate();
    date_->setDate(date.isValid() ? date : QDate::currentDate());
    loadedFixed_ = date.isValid();
    // Read back from the field, so Store compares against exactly what was shown.
    shownAtLoad_ = date_->date();
}

void TDefaultValuesPage::Store(TdmConfiguration& config) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].Edit)
            config.*kDefaultRows[i].Field = ToModel(rows_[i].Edit->text());
    }
    // Choosing today's date means the day each new deck is made, not this day for ever; a date
    // left as it was keeps its meaning.
    const QDate date = date_->date();
    // Four cases: untouched and not fixed stays "today"; untouched and fixed stays that fixed date
    // even when it equals today; changed to today becomes "today"; changed to any other day
    // becomes fixed. A setting without a date, opened and confirmed untouched, thus stays without
    // one.
    if (date == shownAtLoad_ && !loadedFixed_)
        config.Date.reset();
    else if (date == shownAtLoad_)
        config.Date = FromQDate(date);
    else if (date == QDate::currentDate())
        config.Date.reset();
    else
        config.Date = FromQDate(date);
}

void TDefaultValuesPage::ApplyLanguage() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int text = kDefaultRows[i].Label;
        // The row whose label number is 0 is the date, labelled with the fixed word "Date".
        rows_[i].Label->setText(text ? FromModel(GUIText(text)) : QStringLiteral("Date"));
        QWidget* input = rows_[i].Edit ? static_cast<QWidget*>(rows_[i].Edit) : date_;
        // Each input is announced by its row's label text.
        input->setAccessibleName(rows_[i].Label->text());
    }
}

} // namespace tallowmere
