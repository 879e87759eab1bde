/*
 * Builds a tool window that weighs a list of deck files against the collection. Each deck is
 * marked as buildable alone or not, and a second table shows what all readable decks need
 * together. Paths come from a file dialog or a scanned folder and are kept in paths_ without
 * duplicates. AddDecks, Clear, a change of owned counts and a change of language all end in
 * Refresh, which rereads every file from disk and rebuilds both tables and the summary from
 * scratch.
 */
#include "DecksTogetherWindow.h"

#include "AppLanguages.h"
#include "CardInfoList.h"
#include "CollectionKeeper.h"
#include "CollectionNeeds.h"
#include "CollectionTexts.h"
#include "DeckFolderScan.h"
#include "DeckList.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "Errors.h"
#include "FileDialogs.h"
#include "FileIO.h"
#include "FolderChooser.h"
#include "ModelText.h"
#include "NeedsTableModel.h"
#include "TextUtil.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallowmere {

// The deck table starts with no rows and two columns, the path and its state; the needs table is a
// view over this window's own TNeedsTableModel.
TfmDecksTogether::TfmDecksTogether(TEditorContext& context, TCollectionKeeper& collection,
                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(context), chooseDecks_(new QPushButton(this)), chooseFolder_(new QPushButton(this)),
      clear_(new QPushButton(this)), decks_(new QTableWidget(0, 2, this)),
      model_(new TNeedsTableModel(this)), needs_(new QTableView(this)), summary_(new QLabel(this)) {
    setObjectName(QStringLiteral("fmDecksTogether"));
    chooseDecks_->setObjectName(QStringLiteral("BBTogetherDecks"));
    chooseFolder_->setObjectName(QStringLiteral("BBTogetherFolder"));
    clear_->setObjectName(QStringLiteral("BBTogetherClear"));
    decks_->setObjectName(QStringLiteral("SGTogetherDecks"));
    needs_->setObjectName(QStringLiteral("SGTogetherNeeds"));
    summary_->setObjectName(QStringLiteral("LATogetherSummary"));
    summary_->setWordWrap(true);
    decks_->verticalHeader()->hide();
    // The path column takes the spare width, while the state column is sized to its text in
    // Refresh.
    decks_->horizontalHeader()->setStretchLastSection(false);
    decks_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    decks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    decks_->setSelectionBehavior(QAbstractItemView::SelectRows);
    needs_->setModel(model_);
    needs_->verticalHeader()->hide();
    needs_->horizontalHeader()->setStretchLastSection(true);
    needs_->setSelectionBehavior(QAbstractItemView::SelectRows);
    needs_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {chooseDecks_, chooseFolder_, clear_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // A vertical splitter holds the deck list above the needs; stretch factor 2 on the needs gives
    // them the larger share as the window grows.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(decks_);
    split->addWidget(needs_);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    layout->addWidget(summary_);
    resize(640, 480);

    connect(chooseDecks_, &QPushButton::clicked, this, &TfmDecksTogether::ChooseDecks);
    connect(chooseFolder_, &QPushButton::clicked, this, &TfmDecksTogether::ChooseFolder);
    connect(clear_, &QPushButton::clicked, this, &TfmDecksTogether::Clear);
    // Only owned counts trigger a recount here; an edit to a deck file on disk is seen at the next
    // Refresh.
    connect(&collection, &TCollectionKeeper::OwnedChanged, this, &TfmDecksTogether::Refresh);
    connect(&context_.Language, &TEditorLanguage::InterfaceChanged, this,
            &TfmDecksTogether::ApplyLanguage);
    ApplyLanguage();
}

void TfmDecksTogether::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(kTextDecksTogether)));
    chooseDecks_->setText(FromModel(GUIText(kTextChooseDecks)));
    chooseFolder_->setText(FromModel(GUIText(kTextChooseFolder)));
    clear_->setText(FromModel(GUIText(kTextClearList)));
    decks_->setHorizontalHeaderLabels(
        {FromModel(GUIText(kTextDeckHeader)), FromModel(GUIText(kTextBuildableAlone))});
    decks_->setAccessibleName(FromModel(GUIText(kTextDecksTogether)));
    needs_->setAccessibleName(FromModel(GUIText(kTextNeededHeader)));
    Refresh();
}

// A path already listed is skipped, so choosing one deck twice lists it once. The comparison is on
// the exact string, so two spellings of one file both stay. Refresh runs even when nothing new was
// added.
void TfmDecksTogether::AddDecks(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (std::find(paths_.begin(), paths_.end(), path) == paths_.end())
            paths_.push_back(path);
    Refresh();
}

// With no paths, Refresh leaves no rows, an empty summary and needs of no decks.
void TfmDecksTogether::Clear() {
    paths_.clear();
    Refresh();
}

// Three parallel vectors are kept. decks has one slot per path, null on failure, so slot i always
// matches paths_[i]. read holds only the decks that loaded, in path order, and errors keeps each
// failure's message. For paths A, B and C where B fails, read is {A, C}; rows A and C take
// BuildableAlone[0] and [1], and row B shows its error.
void TfmDecksTogether::Refresh() {
    std::vector<std::unique_ptr<TDeckList>> decks;
    std::vector<const TDeckList*> read;
    std::vector<std::string> errors(paths_.size());
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        auto deck = std::make_unique<TDeckList>();
        try {
            // The reader takes a missing file for an empty one: said as what it is.
            if (!FileExists(paths_[i]))
                throw TmError(GUIText(400) + paths_[i]); // "File not found : "
            deck->LoadFromFile(paths_[i], context_.Catalogue);
            // The pointer kept in read stays valid after the move below, because only the
            // unique_ptr moves, not the deck it owns.
            read.push_back(deck.get());
            decks.push_back(std::move(deck));
        } catch (const std::exception& e) {
            errors[i] = e.what();
            // The null slot keeps decks aligned with paths_, so the row loop below can tell a
            // failed deck apart.
            decks.push_back(nullptr);
        }
    }
    // Counting here is always per printing; TogetherNeeds sees only the loaded decks, so
    // BuildableAlone has one entry per loaded deck.
    const TTogetherNeeds together =
        TogetherNeeds(read, TNeedCounting::PerPrinting, &context_.Catalogue);
    // The row count follows the path count and every cell gets a new item, so rows left from a
    // longer earlier list disappear.
    decks_->setRowCount(static_cast<int>(paths_.size()));
    std::size_t readIndex = 0;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const int row = static_cast<int>(i);
        decks_->setItem(row, 0, new QTableWidgetItem(FromNativePath(paths_[i])));
        QString state;
        if (!decks[i])
            state = FromModel(GUIText(144) + errors[i]); // "Loading error : "
        else
            state = FromModel(GUIText(together.BuildableAlone[readIndex++] ? kTextYes : kTextNo));
        decks_->setItem(row, 1, new QTableWidgetItem(state));
    }
    decks_->resizeColumnToContents(1);
    // The summary is empty when no deck loaded. It shows the buildable text when nothing is
    // missing together, and otherwise the short text with the missing total filled in.
    const int short_ = together.Together.MissingTotal();
    summary_->setText(read.empty()  ? QString()
                      : short_ == 0 ? FromModel(GUIText(kTextTogetherBuildable))
                                    : FromModel(FormatInts(GUIText(kTextTogetherShort), {short_})));
    model_->SetNeeds(together.Together, context_.Language.CardFrench());
    needs_->resizeColumnsToContents();
}

// Adds one file per choice, and a cancelled dialog adds nothing. The path is turned native first,
// so it is stored in the same form as folder-scan paths.
void TfmDecksTogether::ChooseDecks() {
    TFileDialogRequest request;
    request.Title = FromModel(GUIText(kTextChooseDecks));
    request.Filter = FromModel(GUIText(kTextDeckFiles));
    if (const auto path = RunFileDialog(this, request))
        AddDecks({ToNativePath(*path)});
}

// The qualified call reaches the free folder chooser, not this member of the same name. Every deck
// file the scan collects goes into one AddDecks call, so Refresh runs once for the whole folder.
void TfmDecksTogether::ChooseFolder() {
    const auto folder = tallowmere::ChooseFolder(this, FromModel(GUIText(kTextChooseFolder)), {});
    if (!folder)
        return;
    std::vector<std::string> paths;
    CollectDeckFiles(ScanDeckFolder(ToNativePath(*folder)), paths);
    AddDecks(paths);
}

} // namespace tallowmere
