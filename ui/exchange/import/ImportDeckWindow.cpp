/*
 * Builds the import dialog from either a loaded deck or the bytes of a text list. For a list, the
 * raw lines are kept in listLines_, and each correction rewrites one of them. The whole text is
 * then read again, and the unmatched lines, remarks and model lines are rebuilt from that result.
 * The grid rows live in a TImportLinesModel shown by a TImportListView. Widget texts are filled
 * separately by ApplyLanguage, so any list refill must be followed by it. accept merges the ticked
 * lines into the edited document.
 */
#include "import/ImportDeckWindow.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "ComboBoxAccessible.h"
#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "ExchangeTexts.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "SiteAssignment.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"
#include "import/ImportLinesModel.h"
#include "import/ImportListView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int kTextImportCommand = 304;
constexpr int kTextWindowCaption = 309;
constexpr int kTextCancel = 310;
constexpr int kTextSelectElements = 311;
// Room for a few unmatched lines; more scroll.
constexpr int kUnmatchedListHeight = 96;
constexpr int kRemarksListHeight = 64;

} // namespace

// No reader is created, so Build treats this source as a deck file: there is no correction row and
// no remarks section.
TfmImportDeck::TfmImportDeck(TEditorContext& context, const TDeckList& source,
                             const std::vector<TDecklistUnmatchedLine>& unmatched, QWidget* parent)
    : QDialog(parent), context_(context), unmatched_(unmatched) {
    Build(source);
}

TfmImportDeck::TfmImportDeck(TEditorContext& context, std::string_view listBytes, QWidget* parent)
    : QDialog(parent), context_(context),
      reader_(std::make_unique<TTextDecklistReader>(context.Catalogue)) {
    // The list must be read before Build, because its sites are first moved to the deck's free
    // slots and the lines are built from the moved deck.
    bool utf8 = false;
    listLines_ = SplitDecklistLines(DecodeDecklistText(listBytes, &utf8));
    // The stored lines are joined and read, not the raw bytes, so the line numbers the reader
    // reports count the same lines CorrectLine later indexes.
    TTextDecklist list = reader_->ReadDecoded(JoinedLines());
    // A list's unnumbered sites have no slot of their own: they take the deck's free slots.
    sitesFit_ = MoveListedSitesToFreeSlots(list.Deck, context_.Document.Deck());
    unmatched_ = std::move(list.Unmatched);
    remarks_ = std::move(list.Remarks);
    Build(list.Deck);
}

TfmImportDeck::~TfmImportDeck() = default;

// Each line gets a trailing '\n', the last one too. For example, {"2 A", "B"} gives "2 A\nB\n",
// and no lines give an empty string.
std::string TfmImportDeck::JoinedLines() const {
    std::string text;
    for (const std::string& line : listLines_)
        text += line + '\n';
    return text;
}

void TfmImportDeck::Build(const TDeckList& source) {
    setObjectName("fmImportDeck");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    // This is true only for the list constructor, the one that sets reader_. It selects the
    // model's line flags, the correction row and whether OK is the default button.
    const bool list = reader_ != nullptr;

    LASelection = new QLabel(this);
    LASelection->setObjectName("LASelection");
    lines_ = new TImportLinesModel(BuildImportLines(source, list, list), context_.Language, this);
    lines_->SetTarget(&context_.Document.Deck());
    LBMain = new TImportListView(this);
    LBMain->SetLinesModel(lines_);
    LASelection->setBuddy(LBMain);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LASelection);
    layout->addWidget(LBMain, 1);
    // LBUnmatched and LAUnmatched stay null otherwise. The later methods check LBUnmatched or
    // EDLine before touching them.
    if (!unmatched_.empty()) {
        LAUnmatched = new QLabel(this);
        LAUnmatched->setObjectName("LAUnmatched");
        LBUnmatched = new QListWidget(this);
        LBUnmatched->setObjectName("LBUnmatched");
        LBUnmatched->setFixedHeight(kUnmatchedListHeight);
        // An ambiguous title names every card it could mean: the whole reason must be readable.
        LBUnmatched->setWordWrap(true);
        LAUnmatched->setBuddy(LBUnmatched);
        layout->addWidget(LAUnmatched);
        layout->addWidget(LBUnmatched);
        FillUnmatched();
    }
    // A correction needs the reader to read the list again. A deck file's unmatched lines can be
    // shown but not corrected.
    if (list && !unmatched_.empty()) {
        // The line left out, to be corrected and read again, or the card it meant.
        EDLine = new QLineEdit(this);
        EDLine->setObjectName("EDLine");
        BBMatch = new QPushButton(this);
        BBMatch->setObjectName("BBMatch");
        TComboBoxAccessible::Install();
        CBCandidates = new QComboBox(this);
        CBCandidates->setObjectName("CBCandidates");
        auto* correction = new QHBoxLayout;
        correction->addWidget(EDLine, 2);
        correction->addWidget(BBMatch);
        correction->addWidget(CBCandidates, 2);
        layout->addLayout(correction);
        connect(LBUnmatched, &QListWidget::currentRowChanged, this,
                [this] { ShowCurrentUnmatched(); });
        const auto correct = [this] {
            if (LBUnmatched->currentRow() >= 0)
                CorrectLine(LBUnmatched->currentRow(), ToModel(EDLine->text()));
        };
        connect(BBMatch, &QPushButton::clicked, this, correct);
        connect(EDLine, &QLineEdit::returnPressed, this, correct);
        // Item 0 is the prompt that ShowCurrentUnmatched always adds, so the choices are shifted
        // by one. Choosing item 2, for example, picks candidate 1, and choosing the prompt does
        // nothing.
        connect(CBCandidates, &QComboBox::activated, this, [this](int candidate) {
            if (LBUnmatched->currentRow() >= 0 && candidate > 0)
                PickCandidate(LBUnmatched->currentRow(), candidate - 1);
        });
        // FillUnmatched already selected row 0 before currentRowChanged was connected, so the
        // first line has to be shown explicitly.
        ShowCurrentUnmatched();
    }
    // Only a list fills remarks_. If a later correction produces remarks when there were none,
    // LBRemarks is null and FillRemarks leaves them unshown.
    if (!remarks_.empty()) {
        // Said apart from the cards not found: these lines were understood, as no cards.
        LARemarks = new QLabel(this);
        LARemarks->setObjectName("LARemarks");
        LBRemarks = new QListWidget(this);
        LBRemarks->setObjectName("LBRemarks");
        LBRemarks->setFixedHeight(kRemarksListHeight);
        LBRemarks->setWordWrap(true);
        LARemarks->setBuddy(LBRemarks);
        layout->addWidget(LARemarks);
        layout->addWidget(LBRemarks);
        FillRemarks();
    }

    RBReplace = new QRadioButton(this);
    RBReplace->setObjectName("RBReplace");
    RBReplace->setChecked(true);
    RBAdd = new QRadioButton(this);
    RBAdd->setObjectName("RBAdd");
    // toggled carries the checked state. Because the two radio buttons are exclusive, checking
    // RBReplace also toggles RBAdd off and switches the model back.
    connect(RBAdd, &QRadioButton::toggled, lines_, &TImportLinesModel::SetAddQuantities);

    BBOk = new QPushButton(QStringLiteral("OK"), this);
    BBOk->setObjectName("BBOk");
    // For a list, OK is not the default button, so Enter in the corrected line is left to the
    // correction.
    BBOk->setDefault(!list);
    BBCancel = new QPushButton(this);
    BBCancel->setObjectName("BBCancel");
    connect(BBOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BBCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RBReplace);
    buttons->addWidget(RBAdd);
    buttons->addStretch(1);
    buttons->addWidget(BBOk);
    buttons->addWidget(BBCancel);
    layout->addLayout(buttons);
    setFixedSize(kClientWidth, kClientHeight);
    // From the lists Tab reaches OK first, as before the choice of quantities was there.
    setTabOrder(BBCancel, RBReplace);
    setTabOrder(RBReplace, RBAdd);

    ApplyLanguage();
    LBMain->setFocus();
}

// The items are added empty. Their texts come from ApplyLanguage, which must run after each fill,
// as CorrectLine does.
void TfmImportDeck::FillUnmatched() {
    LBUnmatched->clear();
    for (std::size_t i = 0; i < unmatched_.size(); ++i)
        LBUnmatched->addItem(QString());
    if (LBUnmatched->count() > 0)
        LBUnmatched->setCurrentRow(0);
}

void TfmImportDeck::FillRemarks() {
    // The remarks list exists only if the first reading found remarks.
    if (!LBRemarks)
        return;
    LBRemarks->clear();
    for (std::size_t i = 0; i < remarks_.size(); ++i)
        LBRemarks->addItem(QString());
    if (LBRemarks->count() > 0)
        LBRemarks->setCurrentRow(0);
}

// The correction row is rebuilt from the current unmatched line. The combo box always holds the
// prompt and then one entry per candidate, so it is enabled only when there is at least one
// candidate. For example, two candidates make three items.
void TfmImportDeck::ShowCurrentUnmatched() {
    if (!EDLine)
        return;
    const int row = LBUnmatched->currentRow();
    const TDecklistUnmatchedLine* line =
        row >= 0 && row < static_cast<int>(unmatched_.size()) ? &unmatched_[row] : nullptr;
    EDLine->setText(line ? FromModel(line->Text) : QString());
    EDLine->setEnabled(line != nullptr);
    BBMatch->setEnabled(line != nullptr);
    CBCandidates->clear();
    CBCandidates->addItem(FromModel(GUIText(kTextChooseCandidate)));
    const bool french = context_.Language.CardFrench();
    if (line) {
        for (const TCardInfoItem* card : line->Candidates)
            CBCandidates->addItem(
                FromModel(DisplayTitle(*card, french, false) + " (" + card->ID + ")"));
    }
    CBCandidates->setEnabled(CBCandidates->count() > 1);
}

// LineNumber is 1-based into listLines_, and out-of-range numbers are ignored. On success, the
// unmatched lines may change both in count and in order, because they come from the new reading.
void TfmImportDeck::CorrectLine(int index, const std::string& text) {
    if (!reader_ || index < 0 || index >= static_cast<int>(unmatched_.size()))
        return;
    const auto number = static_cast<std::size_t>(unmatched_[index].LineNumber);
    if (number < 1 || number > listLines_.size())
        return;
    // The old text is kept so the line can be restored if the new reading is refused.
    const std::string before = listLines_[number - 1];
    listLines_[number - 1] = text;
    TTextDecklist list = reader_->ReadDecoded(JoinedLines());
    // The list's sites would no longer all find a free slot and would land on the ones the user
    // chose: the correction is refused as such a list is, the line left as it was.
    if (!MoveListedSitesToFreeSlots(list.Deck, context_.Document.Deck())) {
        listLines_[number - 1] = before;
        ShowWarningBox(this, GUIText(kTextTooFewFreeSiteSlots));
        return;
    }
    unmatched_ = std::move(list.Unmatched);
    remarks_ = std::move(list.Remarks);
    // The same flags are used as for a list in Build, so the rebuilt lines behave like those first
    // shown.
    lines_->ReplaceLines(BuildImportLines(list.Deck, true, true));
    FillUnmatched();
    FillRemarks();
    ApplyLanguage();
    ShowCurrentUnmatched();
}

// The choice is written back as a list line and sent through CorrectLine, so the site check and
// the new reading apply to it too.
void TfmImportDeck::PickCandidate(int index, int candidate) {
    if (index < 0 || index >= static_cast<int>(unmatched_.size()))
        return;
    const TDecklistUnmatchedLine& line = unmatched_[index];
    if (candidate < 0 || candidate >= static_cast<int>(line.Candidates.size()))
        return;
    // The card by its ID, with the same quantity and the heading the line began with, which
    // the lines after it stay under.
    std::string text = std::to_string(line.Quantity) + " " + line.Candidates[candidate]->ID;
    if (const auto colon = line.Text.find(':');
        colon != std::string::npos &&
        DecklistHeadingOf(std::string_view(line.Text).substr(0, colon), true) !=
            TDecklistSection::None)
        text = line.Text.substr(0, colon + 1) + " " + text;
    CorrectLine(index, text);
}

// Sets the texts of every widget. Optional sections are skipped while their widgets are null. The
// unmatched loop relies on FillUnmatched having made one item per line.
void TfmImportDeck::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(kTextWindowCaption)));
    LASelection->setText(FromModel(GUIText(kTextSelectElements)));
    LBMain->setAccessibleName(LASelection->text());
    RBReplace->setText(FromModel(GUIText(kTextReplaceQuantities)));
    RBAdd->setText(FromModel(GUIText(kTextAddQuantities)));
    if (BBMatch) {
        BBMatch->setText(FromModel(GUIText(kTextMatchAgain)));
        EDLine->setAccessibleName(FromModel(GUIText(kTextCorrectedLine)));
        CBCandidates->setAccessibleName(FromModel(GUIText(kTextChooseCandidate)));
        if (CBCandidates->count() > 0)
            CBCandidates->setItemText(0, FromModel(GUIText(kTextChooseCandidate)));
    }
    if (LBUnmatched) {
        // For example, 3 unmatched lines fill the count text with 3.
        LAUnmatched->setText(FromModel(FormatInts(GUIText(kTextDecklistUnmatchedCount),
                                                  {static_cast<long long>(unmatched_.size())})));
        LBUnmatched->setAccessibleName(LAUnmatched->text());
        const bool french = context_.Language.CardFrench();
        for (std::size_t i = 0; i < unmatched_.size(); ++i) {
            QListWidgetItem* item = LBUnmatched->item(static_cast<int>(i));
            item->setText(FromModel(UnmatchedLineMessage(unmatched_[i], french)));
            item->setToolTip(item->text());
        }
    }
    if (LBRemarks) {
        LARemarks->setText(FromModel(FormatInts(GUIText(kTextDecklistRemarkCount),
                                                {static_cast<long long>(remarks_.size())})));
        LBRemarks->setAccessibleName(LARemarks->text());
        for (std::size_t i = 0; i < remarks_.size() && i < std::size_t(LBRemarks->count()); ++i) {
            QListWidgetItem* item = LBRemarks->item(static_cast<int>(i));
            item->setText(FromModel(RemarkLineMessage(remarks_[i])));
            item->setToolTip(item->text());
        }
    }
    // OK keeps its fixed text, so only its accessible name follows it.
    BBOk->setAccessibleName(BBOk->text());
    BBCancel->setText(FromModel(GUIText(kTextCancel)));
    BBCancel->setAccessibleName(BBCancel->text());
}

// Returning without QDialog::accept keeps the dialog open.
void TfmImportDeck::accept() {
    TDeckDocument& document = context_.Document;
    if (ImportMixesSites(document.Sites(), lines_->Lines())) {
        // The user may change the ticks and try again.
        ShowWarningBox(this, GUIText(kTextSitesCannotMix));
        return;
    }
    // The undo index is compared before and after the merge to find out whether the merge pushed
    // any step. For example, if it is 5 before and still 5 after, MarkModified runs instead.
    const int before = document.UndoStack()->index();
    MergeImport(document, lines_->Lines(), context_.Language.CardFrench(),
                FromModel(GUIText(kTextImportCommand)), RBAdd->isChecked());
    // Confirming the import marks the deck modified even when nothing was ticked.
    if (document.UndoStack()->index() == before)
        document.MarkModified();
    QDialog::accept();
}

} // namespace tallowmere
