/*
 * Previews the outcome of reading a text list into the collection before anything is applied. The
 * constructor computes the change sets for both adding and replacing, so switching between the
 * radio buttons only swaps which set Changes returns and ShowChanges redraws. Lines the reader
 * could not use are listed in a read-only box that is hidden when there are none. The dialog
 * changes nothing itself: after it is accepted, the caller applies Changes().
 */
#include "CollectionImportDialog.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CollectionTexts.h"
#include "ModelText.h"
#include "TextUtil.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tallowmere {

// Both change sets are built once from the same list and stay fixed for the dialog's life;
// toggling never rereads the file.
TCollectionImportDialog::TCollectionImportDialog(const TTextDecklist& list,
                                                 const TCardInfoList& catalogue, bool frenchTitles,
                                                 QWidget* parent)
    : QDialog(parent), add_(CollectionListChanges(list, catalogue, TCollectionImportMode::Add)),
      replace_(CollectionListChanges(list, catalogue, TCollectionImportMode::Replace)),
      french_(frenchTitles), addMode_(new QRadioButton(this)), replaceMode_(new QRadioButton(this)),
      count_(new QLabel(this)), changes_(new QTableWidget(0, 3, this)),
      unread_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("fmCollectionImport"));
    setWindowTitle(FromModel(GUIText(kTextImportIntoCollection)));
    addMode_->setObjectName(QStringLiteral("RBCollectionAdd"));
    replaceMode_->setObjectName(QStringLiteral("RBCollectionReplace"));
    changes_->setObjectName(QStringLiteral("SGCollectionChanges"));
    unread_->setObjectName(QStringLiteral("MECollectionUnread"));
    addMode_->setText(FromModel(GUIText(kTextAddToCollection)));
    replaceMode_->setText(FromModel(GUIText(kTextReplaceCollection)));
    // Add is checked before toggled is connected, so no redraw happens here; the explicit
    // ShowChanges at the end fills the table.
    addMode_->setChecked(true);
    changes_->setHorizontalHeaderLabels(
        {FromModel(GUIText(192)), FromModel(GUIText(kTextBefore)), FromModel(GUIText(kTextAfter))});
    changes_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    changes_->verticalHeader()->hide();
    // The table is only a preview; counts are edited in the collection window after applying.
    changes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    changes_->setAccessibleName(FromModel(GUIText(kTextImportIntoCollection)));
    unread_->setReadOnly(true);
    unread_->setAccessibleName(FromModel(GUIText(kTextLinesNotRead)));
    QStringList unread;
    for (const TDecklistUnmatchedLine& line : list.Unmatched) {
        const bool counted =
            std::any_of(list.Counts.begin(), list.Counts.end(),
                        [&](const TDecklistCount& c) { return c.LineNumber == line.LineNumber; });
        if (!counted)
            unread << FromModel(UnmatchedLineMessage(line, frenchTitles));
    }
    unread_->setPlainText(unread.join(QLatin1Char('\n')));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addMode_);
    layout->addWidget(replaceMode_);
    layout->addWidget(count_);
    // The stretch factors 2 and 1 give the change table two thirds of any spare height and the
    // unread box one third.
    layout->addWidget(changes_, 2);
    auto* unreadLabel = new QLabel(FromModel(GUIText(kTextLinesNotRead)), this);
    unreadLabel->setBuddy(unread_);
    // The label and box are hidden together when every line was read, so no empty box is shown.
    unreadLabel->setVisible(!unread.isEmpty());
    unread_->setVisible(!unread.isEmpty());
    layout->addWidget(unreadLabel);
    layout->addWidget(unread_, 1);
    layout->addWidget(buttons);
    resize(560, 460);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The two radio buttons share a parent and are mutually exclusive. Connecting only addMode_'s
    // toggled signal still catches every switch, because toggled fires both when it turns on and
    // when it turns off.
    connect(addMode_, &QRadioButton::toggled, this, &TCollectionImportDialog::ShowChanges);
    ShowChanges();
}

TCollectionImportMode TCollectionImportDialog::Mode() const {
    // Only the replace button is read; any other state counts as Add.
    return replaceMode_->isChecked() ? TCollectionImportMode::Replace : TCollectionImportMode::Add;
}

// Checking one button unchecks the other, which fires toggled and redraws the table.
void TCollectionImportDialog::SetMode(TCollectionImportMode mode) {
    (mode == TCollectionImportMode::Replace ? replaceMode_ : addMode_)->setChecked(true);
}

const std::vector<TCollectionChange>& TCollectionImportDialog::Changes() const {
    return Mode() == TCollectionImportMode::Replace ? replace_ : add_;
}

void TCollectionImportDialog::ShowChanges() {
    const auto& changes = Changes();
    // An empty change set shows the no-change text instead of a count of zero.
    count_->setText(changes.empty()
                        ? FromModel(GUIText(kTextNoChange))
                        : FromModel(FormatInts(GUIText(kTextCardsWillChange),
                                               {static_cast<long long>(changes.size())})));
    // The row count is set first so setItem can fill each row. The table takes ownership of each
    // new item and deletes the ones it replaces.
    changes_->setRowCount(static_cast<int>(changes.size()));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const int row = static_cast<int>(i);
        const TCollectionChange& change = changes[i];
        // The ID follows the title in parentheses, so cards sharing a title can be told apart.
        changes_->setItem(row, 0,
                          new QTableWidgetItem(FromModel(DisplayTitle(*change.Card, french_, true) +
                                                         " (" + change.Card->ID + ")")));
        changes_->setItem(row, 1, new QTableWidgetItem(QString::number(change.Before)));
        changes_->setItem(row, 2, new QTableWidgetItem(QString::number(change.After)));
    }
}

} // namespace tallowmere
