#include "import/ImportDeckWindow.h"

#include "AppLanguages.h"
#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "SiteAssignment.h"
#include "TextDecklistTexts.h"
#include "TextUtil.h"
#include "import/ImportLinesModel.h"
#include "import/ImportListView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int kTextImportCommand = 304;
constexpr int kTextWindowCaption = 309;
constexpr int kTextCancel = 310;
constexpr int kTextSelectElements = 311;
// Room for a few unmatched lines; more scroll.
constexpr int kUnmatchedListHeight = 96;

} // namespace

TfmImportDeck::TfmImportDeck(TEditorContext& context, const TDeckList& source,
                             const std::vector<TDecklistUnmatchedLine>& unmatched, QWidget* parent)
    : QDialog(parent), context_(context), unmatched_(unmatched) {
    setObjectName("fmImportDeck");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    LASelection = new QLabel(this);
    LASelection->setObjectName("LASelection");
    lines_ = new TImportLinesModel(BuildImportLines(source), context_.Language, this);
    LBMain = new TImportListView(this);
    LBMain->SetLinesModel(lines_);
    LASelection->setBuddy(LBMain);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LASelection);
    layout->addWidget(LBMain, 1);
    if (!unmatched_.empty()) {
        LAUnmatched = new QLabel(this);
        LAUnmatched->setObjectName("LAUnmatched");
        LBUnmatched = new QListWidget(this);
        LBUnmatched->setObjectName("LBUnmatched");
        LBUnmatched->setFixedHeight(kUnmatchedListHeight);
        // An ambiguous title names every card it could mean: the whole reason must be readable.
        LBUnmatched->setWordWrap(true);
        for (std::size_t i = 0; i < unmatched_.size(); ++i)
            LBUnmatched->addItem(QString());
        LAUnmatched->setBuddy(LBUnmatched);
        layout->addWidget(LAUnmatched);
        layout->addWidget(LBUnmatched);
    }

    BBOk = new QPushButton(QStringLiteral("OK"), this);
    BBOk->setObjectName("BBOk");
    BBOk->setDefault(true);
    BBCancel = new QPushButton(this);
    BBCancel->setObjectName("BBCancel");
    connect(BBOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BBCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BBOk);
    buttons->addWidget(BBCancel);
    layout->addLayout(buttons);
    setFixedSize(kClientWidth, kClientHeight);

    ApplyLanguage();
    LBMain->setFocus();
}

void TfmImportDeck::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(kTextWindowCaption)));
    LASelection->setText(FromModel(GUIText(kTextSelectElements)));
    LBMain->setAccessibleName(LASelection->text());
    if (LBUnmatched) {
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
    BBOk->setAccessibleName(BBOk->text());
    BBCancel->setText(FromModel(GUIText(kTextCancel)));
    BBCancel->setAccessibleName(BBCancel->text());
}

void TfmImportDeck::accept() {
    TDeckDocument& document = context_.Document;
    if (ImportMixesSites(document.Sites(), lines_->Lines())) {
        // The user may change the ticks and try again.
        ShowWarningBox(this, GUIText(kTextSitesCannotMix));
        return;
    }
    const int before = document.UndoStack()->index();
    MergeImport(document, lines_->Lines(), context_.Language.CardFrench(),
                FromModel(GUIText(kTextImportCommand)));
    // Confirming the import marks the deck modified even when nothing was ticked.
    if (document.UndoStack()->index() == before)
        document.MarkModified();
    QDialog::accept();
}

} // namespace tallowmere
