/*
 * Shows the owned cards in an editable table beside totals by set and by culture, with a title
 * filter and an optional restriction to the cards the source lists show. Edits go through
 * TCollectionKeeper::SetOwned, and the keeper's OwnedChanged signal calls Refresh. Refresh
 * rebuilds the model's rows from the catalogue and recomputes the totals, so the table never
 * patches itself after an edit. An application-wide event filter makes the undo and redo keys act
 * on the collection's own undo stack while this window has focus. Importing reads a text list,
 * previews it in TCollectionImportDialog and applies the accepted changes through the keeper.
 * Exporting writes the collection's list text to a file.
 */
#include "CollectionWindow.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "CardText.h"
#include "CardVocabulary.h"
#include "CollectionFile.h"
#include "CollectionImportDialog.h"
#include "CollectionKeeper.h"
#include "CollectionList.h"
#include "CollectionTexts.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "FileDialogs.h"
#include "FileIO.h"
#include "MessageBoxes.h"
#include "ModelText.h"
#include "SearchKey.h"
#include "TextUtil.h"

#include <QAbstractSpinBox>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <map>
#include <unordered_set>

namespace tallowmere {

// The owned cards passing the title filter (and, when given, among the cards the source lists
// show), in catalogue order; the count is edited in place.
class TOwnedCardsModel : public QAbstractTableModel {
public:
    // Owned comes first and is the only editable column; ColumnCount has to stay last.
    enum Column { Owned, Id, Title, Culture, ColumnCount };

    TOwnedCardsModel(TEditorContext& context, TCollectionKeeper& collection, QObject* parent)
        : QAbstractTableModel(parent), context_(context), collection_(collection) {}

    // The filter key is matched against the search key of the title in the card language or
    // against the raw ID, and either match keeps the card. An empty key keeps every owned card. A
    // null set means no restriction, while a non-null empty set hides every card.
    void Rebuild(const std::string& filterKey,
                 const std::unordered_set<const TCardInfoItem*>* shown = nullptr) {
        beginResetModel();
        cards_.clear();
        const TCardInfoList& catalogue = context_.Catalogue;
        for (int i = 0; i < catalogue.Count(); ++i) {
            TCardInfoItem* card = catalogue.Items(i);
            // Cards with zero or negative counts are never listed.
            if (card->CollectionQuantity <= 0 || (shown && !shown->contains(card)))
                continue;
            if (!filterKey.empty() &&
                MakeSearchKey(DisplayTitle(*card, context_.Language.CardFrench(), false))
                        .find(filterKey) == std::string::npos &&
                card->ID.find(filterKey) == std::string::npos)
                continue;
            cards_.push_back(card);
        }
        endResetModel();
    }
    // Only the count column is reported, for every row. The guard avoids building an index at row
    // -1 when the table is empty.
    void CountsChanged() {
        if (!cards_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // The table is flat, so any valid parent has no rows or columns.
        return parent.isValid() ? 0 : static_cast<int>(cards_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        return index.column() == Owned ? flags | Qt::ItemIsEditable : flags;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const TCardInfoItem* card = cards_[static_cast<std::size_t>(index.row())];
        // The edit value is clamped at 0, so the spin box never starts below its range.
        if (role == Qt::EditRole && index.column() == Owned)
            return std::max(card->CollectionQuantity, 0);
        if (role == Qt::TextAlignmentRole && index.column() == Owned)
            return static_cast<int>(Qt::AlignCenter);
        // Display and accessible text share one switch; only the count column gives them different
        // wording.
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        switch (index.column()) {
        case Owned:
            return role == Qt::AccessibleTextRole
                       ? FromModel(FormatInts(GUIText(kTextOwnedCount), {card->CollectionQuantity}))
                       : QString::number(card->CollectionQuantity);
        case Id:
            return FromModel(card->ID);
        case Title:
            return FromModel(DisplayTitle(*card, context_.Language.CardFrench(), true));
        case Culture:
            return FromModel(CultureName(card->Culture, InterfaceLanguage() == kLanguageFrench));
        default:
            return {};
        }
    }
    // Non-numeric values and any column other than Owned are refused. The model emits nothing
    // itself: the keeper's OwnedChanged leads to Refresh, which resets the model.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        bool number = false;
        const int copies = value.toInt(&number);
        if (role != Qt::EditRole || index.column() != Owned || !number || index.row() >= rowCount())
            return false;
        return collection_.SetOwned(cards_[static_cast<std::size_t>(index.row())], copies);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case Owned:
            return FromModel(GUIText(kTextOwnedHeader));
        case Id:
            return QStringLiteral("ID");
        case Title:
            return FromModel(GUIText(192));
        case Culture:
            return FromModel(GUIText(31));
        default:
            return {};
        }
    }
    // Out-of-range rows give nullptr. Refresh relies on this when the current index is invalid and
    // its row is -1.
    TCardInfoItem* Card(int row) const {
        return row >= 0 && row < rowCount() ? cards_[static_cast<std::size_t>(row)] : nullptr;
    }

private:
    TEditorContext& context_;
    TCollectionKeeper& collection_;
    std::vector<TCardInfoItem*> cards_;
};

namespace {

// The count typed into a spin box of the counts a collection holds.
class OwnedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The spin box bounds the count from 0 to kMaxOwnedCopies. It starts from the model's clamped
    // edit value.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* spin = new QSpinBox(parent);
        spin->setRange(0, kMaxOwnedCopies);
        spin->setAccessibleName(FromModel(GUIText(kTextOwnedHeader)));
        return spin;
    }
};

} // namespace

// Qt::Tool with its own title and close button gives a separate small window owned by the parent.
TfmCollection::TfmCollection(TEditorContext& context, TCollectionKeeper& collection,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(context), collection_(collection),
      model_(new TOwnedCardsModel(context, collection, this)), filter_(new QLineEdit(this)),
      sourceOnly_(new QCheckBox(this)), table_(new QTableView(this)),
      totals_(new QTreeWidget(this)), summary_(new QLabel(this)), filterLabel_(new QLabel(this)),
      import_(new QPushButton(this)), export_(new QPushButton(this)), undo_(new QPushButton(this)),
      redo_(new QPushButton(this)) {
    setObjectName(QStringLiteral("fmCollection"));
    filter_->setObjectName(QStringLiteral("EDCollectionFilter"));
    sourceOnly_->setObjectName(QStringLiteral("CBCollectionSourceOnly"));
    // The checkbox stays hidden until SetSourceListCards gives it a provider.
    sourceOnly_->hide();
    table_->setObjectName(QStringLiteral("SGCollection"));
    totals_->setObjectName(QStringLiteral("TVCollectionTotals"));
    summary_->setObjectName(QStringLiteral("LACollectionSummary"));
    import_->setObjectName(QStringLiteral("BBCollectionImport"));
    export_->setObjectName(QStringLiteral("BBCollectionExport"));
    undo_->setObjectName(QStringLiteral("BBCollectionUndo"));
    redo_->setObjectName(QStringLiteral("BBCollectionRedo"));
    filterLabel_->setBuddy(filter_);
    filter_->setClearButtonEnabled(true);
    table_->setModel(model_);
    table_->setItemDelegateForColumn(TOwnedCardsModel::Owned, new OwnedDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets a typed digit start editing the count directly.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->hide();
    // The rows are sized from the font with 6 pixels of room for the spin box editor.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(TOwnedCardsModel::Title, QHeaderView::Stretch);
    totals_->setColumnCount(2);
    totals_->setRootIsDecorated(true);

    auto* layout = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel_);
    filterRow->addWidget(filter_, 1);
    filterRow->addWidget(sourceOnly_);
    layout->addLayout(filterRow);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(table_);
    split->addWidget(totals_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    layout->addWidget(summary_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {import_, export_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(undo_);
    buttons->addWidget(redo_);
    layout->addLayout(buttons);
    resize(720, 480);

    // The collection's own undo: inside this window only, never the deck's.
    QUndoStack& stack = collection_.UndoStack();
    // The filter is installed on the application because shortcuts have to be caught before they
    // reach the main window's undo action. eventFilter itself limits what it handles to this
    // window.
    qApp->installEventFilter(this);
    connect(undo_, &QPushButton::clicked, &stack, &QUndoStack::undo);
    connect(redo_, &QPushButton::clicked, &stack, &QUndoStack::redo);
    // The buttons follow the stack's signals, which fire only on change, so their first state is
    // set by hand just after.
    connect(&stack, &QUndoStack::canUndoChanged, undo_, &QPushButton::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo_, &QPushButton::setEnabled);
    undo_->setEnabled(stack.canUndo());
    redo_->setEnabled(stack.canRedo());

    connect(filter_, &QLineEdit::textChanged, this, &TfmCollection::Refresh);
    connect(sourceOnly_, &QCheckBox::toggled, this, &TfmCollection::Refresh);
    // Every count change refreshes the table and totals, whether it comes from this table, from
    // the card display keys, from an import or from undo.
    connect(&collection_, &TCollectionKeeper::OwnedChanged, this, &TfmCollection::Refresh);
    connect(import_, &QPushButton::clicked, this, [this] {
        TFileDialogRequest request;
        request.Title = FromModel(GUIText(kTextImportList));
        request.Filter = FromModel(GUIText(kTextTextFiles));
        // A cancelled dialog returns no path, and nothing is read.
        if (const auto path = RunFileDialog(this, request))
            ImportList(ToNativePath(*path));
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        TFileDialogRequest request;
        request.Save = true;
        request.Title = FromModel(GUIText(kTextExportList));
        request.Filter = FromModel(GUIText(kTextTextFiles));
        request.DefaultSuffix = QStringLiteral("txt");
        if (const auto path = RunFileDialog(this, request))
            ExportList(ToNativePath(*path));
    });
    connect(&context_.Language, &TEditorLanguage::InterfaceChanged, this,
            &TfmCollection::ApplyLanguage);
    // ApplyLanguage ends with Refresh, so this also fills the table for the first time.
    ApplyLanguage();
}

bool TfmCollection::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride is handled as well as KeyPress. Accepting it tells Qt that the key belongs
    // to the focused widget, so the main window's own undo shortcut does not fire.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    QWidget* focus = QApplication::focusWidget();
    // Only the event sent to the focus widget itself is handled, so each key press acts once even
    // though the filter also sees it as it propagates. Nothing is done while a modal dialog or a
    // popup is open.
    if (watched != focus || !focus || focus->window() != this ||
        QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // A count being typed keeps its own keys.
    if (qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QLineEdit*>(focus))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo);
    if (!undo && !redo)
        return false;
    key->accept();
    // The override only claims the key; the step is done on the KeyPress that follows, so it runs
    // once.
    if (event->type() == QEvent::KeyPress) {
        if (undo)
            collection_.UndoStack().undo();
        else
            collection_.UndoStack().redo();
    }
    return true;
}

void TfmCollection::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(kTextMyCollection)));
    filterLabel_->setText(FromModel(GUIText(192)) + QStringLiteral(" :"));
    sourceOnly_->setText(FromModel(GUIText(kTextSourceListCardsOnly)));
    import_->setText(FromModel(GUIText(kTextImportList)));
    export_->setText(FromModel(GUIText(kTextExportList)));
    undo_->setText(FromModel(GUIText(kTextUndo)));
    redo_->setText(FromModel(GUIText(kTextRedo)));
    table_->setAccessibleName(FromModel(GUIText(kTextMyCollection)));
    totals_->setAccessibleName(FromModel(GUIText(kTextBySet)) + QStringLiteral(", ") +
                               FromModel(GUIText(kTextByCulture)));
    totals_->setHeaderLabels({QString(), FromModel(GUIText(kTextOwnedHeader))});
    Refresh();
}

void TfmCollection::Refresh() {
    // The current card is remembered by pointer because the model reset loses the current index.
    // It is selected again after the rebuild if it is still listed.
    const QModelIndex current = table_->currentIndex();
    const TCardInfoItem* currentCard = model_->Card(current.row());
    std::unordered_set<const TCardInfoItem*> shown;
    // The restriction applies only when a provider was given and the box is ticked.
    const bool sourceOnly = sourceListCards_ && sourceOnly_->isChecked();
    if (sourceOnly) {
        const std::vector<const TCardInfoItem*> cards = sourceListCards_();
        shown.insert(cards.begin(), cards.end());
    }
    model_->Rebuild(MakeSearchKey(ToModel(filter_->text())), sourceOnly ? &shown : nullptr);
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->Card(row) == currentCard) {
            table_->setCurrentIndex(model_->index(row, current.column()));
            break;
        }
    }

    // Totals of the whole collection, whatever the filter shows.
    std::map<int, long long> bySet;
    std::map<std::string, long long> byCulture;
    long long cards = 0;
    long long copies = 0;
    const bool french = InterfaceLanguage() == kLanguageFrench;
    for (int i = 0; i < context_.Catalogue.Count(); ++i) {
        const TCardInfoItem* card = context_.Catalogue.Items(i);
        if (card->CollectionQuantity <= 0)
            continue;
        ++cards;
        copies += card->CollectionQuantity;
        bySet[card->Serie] += card->CollectionQuantity;
        byCulture[CultureName(card->Culture, french)] += card->CollectionQuantity;
    }
    summary_->setText(FromModel(FormatInts(GUIText(kTextCollectionTotals), {cards, copies})));
    // The tree is rebuilt from scratch each time; clear deletes the old items.
    totals_->clear();
    auto* sets = new QTreeWidgetItem(totals_, {FromModel(GUIText(kTextBySet))});
    for (const auto& [set, count] : bySet)
        new QTreeWidgetItem(
            sets, {FromModel(FormatInts(GUIText(kTextSetNumber), {set})), QString::number(count)});
    auto* cultures = new QTreeWidgetItem(totals_, {FromModel(GUIText(kTextByCulture))});
    for (const auto& [culture, count] : byCulture)
        new QTreeWidgetItem(cultures, {FromModel(culture), QString::number(count)});
    totals_->expandAll();
    totals_->resizeColumnToContents(0);
    table_->resizeColumnToContents(TOwnedCardsModel::Id);
}

// An empty function keeps the checkbox hidden and removes the restriction at the next Refresh.
void TfmCollection::SetSourceListCards(std::function<std::vector<const TCardInfoItem*>()> cards) {
    sourceListCards_ = std::move(cards);
    sourceOnly_->setVisible(static_cast<bool>(sourceListCards_));
    Refresh();
}

bool TfmCollection::ImportList(const std::string& path) {
    TTextDecklist list;
    try {
        // A read error is shown in a box and the import stops with false, before any preview
        // appears.
        list = TTextDecklistReader(context_.Catalogue).ReadFile(path);
    } catch (const std::exception& e) {
        ShowErrorBox(this, e.what());
        return false;
    }
    TCollectionImportDialog preview(list, context_.Catalogue, context_.Language.CardFrench(), this);
    // A cancelled preview or one with no changes returns false and leaves the collection
    // untouched.
    if (preview.exec() != QDialog::Accepted || preview.Changes().empty())
        return false;
    // The chosen mode's changes are applied together with the import caption; the result is the
    // keeper's.
    return collection_.Apply(preview.Changes(), FromModel(GUIText(kTextImportIntoCollection)));
}

void TfmCollection::ExportList(const std::string& path) {
    try {
        // The list is written in the current card language, and a write failure is shown in a box
        // instead of being thrown on.
        WriteFileAtomically(path,
                            CollectionListText(context_.Catalogue, context_.Language.CardFrench()));
    } catch (const std::exception& e) {
        ShowErrorBox(this, e.what());
    }
}

} // namespace tallowmere
