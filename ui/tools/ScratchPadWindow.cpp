/*
 * Builds the scratch pad tool window around a source-kind card grid fed by TScratchPadModel, and
 * connects it both ways. The document's scratch pad and reset signals come in through RefreshGrid,
 * which reloads the model and puts the current row back. The grid's button clicks and the Delete
 * key go out as document edits or as the PutIntoDeck signal. The user's own row moves become
 * CardShown or CardCleared. settingRow_ marks the program's own row changes so they are not taken
 * for the user's.
 */
#include "ScratchPadWindow.h"

#include "AppLanguages.h"
#include "CardGridCells.h"
#include "CardGridView.h"
#include "CardInfo.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "ScratchPadModel.h"

#include <QFrame>
#include <QKeyEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace tallowmere {

namespace {

// The same caption in both interface languages, as the toggle of the main window.
const QString kCaption = QStringLiteral("Scratch pad");

} // namespace

TfmScratchPad::TfmScratchPad(TEditorContext& context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(context), model_(new TScratchPadModel(context.Document, context.Language, this)) {
    setObjectName("fmScratchPad");
    setWindowTitle(kCaption);
    setAccessibleName(kCaption);
    setMinimumSize(800, 100);
    resize(800, 169);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel2");
    panel->setFrameShape(QFrame::Panel);
    panel->setLineWidth(2);
    grid_ = new TCardGridView(TCardGridKind::Source, panel);
    grid_->setObjectName("SGScratch");
    grid_->setAccessibleName(kCaption);
    grid_->setModel(model_);
    // The delegate is parented to the grid, so it lives as long as the view that uses it.
    grid_->setItemDelegate(new TScratchPadDelegate(context.Language, grid_));
    grid_->SetUpColumns();
    grid_->installEventFilter(this);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(grid_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);

    connect(
        grid_, &TCardGridView::ButtonActivated, this,
        [this](int row, TGridHit hit, int quantity, bool) { ButtonActivated(row, hit, quantity); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { RowChosen(current.row()); });

    TDeckDocument& document = context.Document;
    connect(&document, &TDeckDocument::ScratchPadChanged, this, &TfmScratchPad::RefreshGrid);
    // After a reset no line is given, so RefreshGrid falls back to the card under the old current
    // row.
    connect(&document, &TDeckDocument::DeckReset, this, [this] { RefreshGrid(-1); });
    connect(&context.Language, &TEditorLanguage::InterfaceChanged, model_,
            &TScratchPadModel::TextsChanged);
    connect(&context.Language, &TEditorLanguage::CardLanguageChanged, model_,
            &TScratchPadModel::TextsChanged);
    RefreshGrid(-1);
}

QAbstractItemView* TfmScratchPad::Grid() const {
    return grid_;
}

void TfmScratchPad::RefreshGrid(int currentLine) {
    // The card under the old current row is noted before the reload, because rows may shift. A row
    // of -1 or a non-line row gives null.
    const int oldRow = grid_->currentIndex().row();
    const TCardInfoItem* remembered = model_->Card(oldRow);
    // The reset clears the grid's current index, which fires currentRowChanged. settingRow_ keeps
    // RowChosen from treating that as a user move.
    settingRow_ = true;
    model_->Reload();
    settingRow_ = false;
    // A given line wins; otherwise the row where the remembered card now stands.
    int row = currentLine >= 0 ? currentLine : model_->RowOf(remembered);
    // A removed card leaves the current row where it was, so Delete can go on down the list.
    if (row < 0 && oldRow >= 0)
        row = std::min(oldRow, model_->rowCount() - 1);
    SelectRow(row);
}

void TfmScratchPad::SelectRow(int row) {
    // Out-of-range rows, including -1 when nothing was found and no row was current, leave the
    // selection alone.
    if (row < 0 || row >= model_->rowCount())
        return;
    settingRow_ = true;
    const QModelIndex index = model_->index(row, 0);
    grid_->setCurrentIndex(index);
    grid_->scrollTo(index);
    settingRow_ = false;
}

void TfmScratchPad::RowChosen(int row) {
    // Only the user's own moves in the grid show the card.
    if (settingRow_ || !grid_->hasFocus())
        return;
    // The empty row and cardless lines clear the card display.
    if (const TCardInfoItem* card = model_->Card(row))
        emit CardShown(card);
    else
        emit CardCleared();
}

void TfmScratchPad::ButtonActivated(int row, TGridHit hit, int quantity) {
    // A quantity hit needs a card and a draw deck. A scratch pad hit removes the line, but only on
    // a real line, so the empty row and unknown entries ignore it.
    if (hit == TGridHit::Quantity) {
        TCardInfoItem* card = model_->Card(row);
        if (!card)
            return;
        const auto side = model_->DrawDeckOf(row);
        if (!side) {
            // Said where the user looks, for the keys as for the greyed buttons.
            const QRect cell = grid_->visualRect(model_->index(row, kSourceQuantity1));
            QToolTip::showText(grid_->viewport()->mapToGlobal(cell.bottomLeft()),
                               FromModel(GUIText(kTextNoDrawDeck)), grid_);
            return;
        }
        // Only a card that has a draw deck gets this far.
        emit PutIntoDeck(*side, card, quantity);
    } else if (hit == TGridHit::ScratchPad && row < model_->LineCount()) {
        // The last column holds the delete button here.
        context_.Document.RemoveFromScratchPad(row);
    }
}

bool TfmScratchPad::eventFilter(QObject* watched, QEvent* event) {
    // Delete takes the current line off the scratch pad, as its button does.
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = grid_->currentIndex().row();
        // Only a bare Delete on a line row counts. On an unknown entry or the empty row the key
        // goes on to the grid.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && row >= 0 &&
            row < model_->LineCount()) {
            context_.Document.RemoveFromScratchPad(row);
            // Consuming the key keeps the grid from handling Delete as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallowmere
