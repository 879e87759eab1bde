/*
 * Builds a tool window that lists, for the open deck, how many copies of each card are needed,
 * owned and missing, and turns the missing ones into a want list. The constructor lays out a check
 * box, a table over a TNeedsTableModel, a totals label and four buttons. It then ties every
 * deck-document signal, the collection's owned counts and the interface language to Refresh or
 * ApplyLanguage. Refresh recomputes the needs and hands them to the model; WantListText reads them
 * back from that model, so copying and saving export whatever the last Refresh put there.
 */
#include "DeckNeedsWindow.h"

#include "AppLanguages.h"
#include "CollectionKeeper.h"
#include "CollectionNeeds.h"
#include "CollectionTexts.h"
#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "FileDialogs.h"
#include "FileIO.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "NeedsTableModel.h"
#include "TextUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tallowmere {

// Every child widget is created with this window as its parent, so Qt deletes them with it.
TfmDeckNeeds::TfmDeckNeeds(TEditorContext& context, TCollectionKeeper& collection, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(context), model_(new TNeedsTableModel(this)), table_(new QTableView(this)),
      byTitle_(new QCheckBox(this)), totals_(new QLabel(this)), copy_(new QPushButton(this)),
      saveText_(new QPushButton(this)), saveBBCode_(new QPushButton(this)),
      saveDecklist_(new QPushButton(this)) {
    setObjectName(QStringLiteral("fmDeckNeeds"));
    table_->setObjectName(QStringLiteral("SGDeckNeeds"));
    table_->setModel(model_);
    // Rows are selected whole and never edited: the table only shows what the model holds.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    byTitle_->setObjectName(QStringLiteral("CBNeedsByTitle"));
    totals_->setObjectName(QStringLiteral("LANeedsTotals"));
    copy_->setObjectName(QStringLiteral("BBNeedsCopy"));
    saveText_->setObjectName(QStringLiteral("BBNeedsSaveText"));
    saveBBCode_->setObjectName(QStringLiteral("BBNeedsSaveBBCode"));
    saveDecklist_->setObjectName(QStringLiteral("BBNeedsSaveDecklist"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(byTitle_);
    layout->addWidget(table_, 1);
    layout->addWidget(totals_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {copy_, saveText_, saveBBCode_, saveDecklist_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    resize(620, 420);

    // The check box switches counting between per title and per printing, so toggling it must
    // recount.
    connect(byTitle_, &QCheckBox::toggled, this, &TfmDeckNeeds::Refresh);
    // Copy puts the plain-text want list on the clipboard; the three save buttons write the same
    // list, each in its own shape, through SaveAs.
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(WantListText(TWantListShape::Text)); });
    connect(saveText_, &QPushButton::clicked, this, [this] { SaveAs(TWantListShape::Text); });
    connect(saveBBCode_, &QPushButton::clicked, this, [this] { SaveAs(TWantListShape::BBCode); });
    connect(saveDecklist_, &QPushButton::clicked, this,
            [this] { SaveAs(TWantListShape::Decklist); });
    TDeckDocument& document = context_.Document;
    // Any change to the deck (reset, ring-bearer, One Ring, draw deck or sites) or to the owned
    // counts recounts, so the table follows edits while the window stays open.
    for (auto signal : {&TDeckDocument::DeckReset, &TDeckDocument::RingBearerChanged,
                        &TDeckDocument::OneRingChanged})
        connect(&document, signal, this, &TfmDeckNeeds::Refresh);
    connect(&document, &TDeckDocument::DrawDeckChanged, this, &TfmDeckNeeds::Refresh);
    connect(&document, &TDeckDocument::SitesChanged, this, &TfmDeckNeeds::Refresh);
    connect(&collection, &TCollectionKeeper::OwnedChanged, this, &TfmDeckNeeds::Refresh);
    connect(&context_.Language, &TEditorLanguage::InterfaceChanged, this,
            &TfmDeckNeeds::ApplyLanguage);
    // ApplyLanguage ends with Refresh, so this also fills the table once at construction.
    ApplyLanguage();
}

// The language change also reaches the totals line and the model's card titles, which is why this
// ends by recounting.
void TfmDeckNeeds::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(kTextDeckNeeds)));
    byTitle_->setText(FromModel(GUIText(kTextCountByTitle)));
    copy_->setText(FromModel(GUIText(kTextCopy)));
    saveText_->setText(FromModel(GUIText(kTextSaveAsText)));
    saveBBCode_->setText(FromModel(GUIText(kTextSaveAsBBCode)));
    saveDecklist_->setText(FromModel(GUIText(kTextSaveAsDecklist)));
    table_->setAccessibleName(FromModel(GUIText(kTextDeckNeeds)));
    Refresh();
}

// The base event runs first; the extra Refresh means a shown window never starts from counts older
// than the moment it appeared.
void TfmDeckNeeds::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

// The needs are rebuilt whole from the deck each time, never patched. The totals are read before
// the needs are moved into the model, since they must not be used after the move. They are filled
// in as needed, owned, missing, in that order.
void TfmDeckNeeds::Refresh() {
    const auto counting =
        byTitle_->isChecked() ? TNeedCounting::PerTitle : TNeedCounting::PerPrinting;
    TDeckNeeds needs = DeckNeeds(context_.Document.Deck(), counting, &context_.Catalogue);
    totals_->setText(
        FromModel(FormatInts(GUIText(kTextNeedTotals),
                             {needs.NeededTotal(), needs.OwnedTotal(), needs.MissingTotal()})));
    model_->SetNeeds(std::move(needs), context_.Language.CardFrench());
    table_->resizeColumnsToContents();
}

// The heading is the cards-wanted text, plus " : " and the deck title when the deck has one; a
// title "Test" gives "<cards wanted> : Test". The decklist shape gets an empty heading instead.
QString TfmDeckNeeds::WantListText(TWantListShape shape) const {
    std::string heading = GUIText(kTextCardsWanted);
    const std::string& title = context_.Document.Deck().DeckTitle;
    if (!title.empty())
        heading += " : " + title;
    return FromModel(WantList(model_->Needs(), shape, context_.Language.CardFrench(),
                              shape == TWantListShape::Decklist ? std::string() : heading));
}

// Asks for a save path with a text-file filter and a txt default suffix; a cancelled dialog writes
// nothing. Any std::exception from writing is shown in an error box, so it does not escape the
// button's slot.
void TfmDeckNeeds::SaveAs(TWantListShape shape) {
    TFileDialogRequest request;
    request.Save = true;
    request.Title = FromModel(GUIText(kTextDeckNeeds));
    request.Filter = FromModel(GUIText(kTextTextFiles));
    request.DefaultSuffix = QStringLiteral("txt");
    const auto path = RunFileDialog(this, request);
    if (!path)
        return;
    try {
        WriteFileAtomically(ToNativePath(*path), ToModel(WantListText(shape)));
    } catch (const std::exception& e) {
        ShowErrorBox(this, e.what());
    }
}

} // namespace tallowmere
