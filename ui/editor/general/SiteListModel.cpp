/*
 * Lists a given set of sites for a view and draws each row with the site's flags. SetSites
 * replaces the whole list inside a model reset, so views drop every row they held. The model
 * derives three texts from each site: the displayed line, an accessible text built on that line,
 * and a tooltip of the flags. The delegate asks the model for the site of a row and paints the
 * flags at the right edge. The row's text is elided to stop before the flags.
 */
#include "SiteListModel.h"

#include "CardCellPainter.h"
#include "CardIconTexts.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CellPainting.h"
#include "EditorLanguage.h"
#include "ModelText.h"

#include <QPainter>

namespace tallowmere {

// --- TSiteListModel --------------------------------------------------------------------------

TSiteListModel::TSiteListModel(const TEditorLanguage& language, QObject* parent)
    : QAbstractListModel(parent), language_(language) {}

// The vector is taken by value and moved in; beginResetModel must precede the swap so views stop
// reading the old pointers.
void TSiteListModel::SetSites(std::vector<TCardInfoItem*> sites, bool numberPrefix) {
    beginResetModel();
    sites_ = std::move(sites);
    numberPrefix_ = numberPrefix;
    endResetModel();
}

// A row outside the list gives null, so data() and paint() treat a bad index as an empty row.
TCardInfoItem* TSiteListModel::Site(int row) const {
    if (row < 0 || row >= static_cast<int>(sites_.size()))
        return nullptr;
    return sites_[static_cast<std::size_t>(row)];
}

int TSiteListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sites_.size());
}

QVariant TSiteListModel::data(const QModelIndex& index, int role) const {
    const TCardInfoItem* site = Site(index.row());
    if (site && role == Qt::AccessibleTextRole)
        return SiteRowAccessibleText(data(index, Qt::DisplayRole).toString(), *site,
                                     language_.CardFrench());
    if (site && role == Qt::ToolTipRole)
        return SiteFlagsToolTip(*site, language_.CardFrench());
    if (!site || role != Qt::DisplayRole)
        return {};
    std::string text;
    if (numberPrefix_)
        text = " " + SignetCode(site->Signet) + " - ";
    // The collector's information in brackets always comes before the title, which is appended in
    // the card text language.
    text += "(" + site->CollectorInfo + ") ";
    AppendDisplayTitle(text, *site, language_.CardFrench(), true);
    return FromModel(text);
}

// --- TSiteListDelegate -----------------------------------------------------------------------

TSiteListDelegate::TSiteListDelegate(const TSiteListModel& model, const TEditorLanguage& language,
                                     QObject* parent)
    : QStyledItemDelegate(parent), model_(model), language_(language) {}

QSize TSiteListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // Only the height is fixed, at 18 pixels; the width comes from the base delegate.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kSiteListItemHeight);
}

void TSiteListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QRect cell = option.rect;
    // save and restore keep the pen and clip changes below from reaching the next cell.
    painter->save();
    FillCell(*painter, option);
    QRect textArea = cell.adjusted(1, 1, -1, -1);
    if (const TCardInfoItem* site = model_.Site(index.row())) {
        DrawSiteFlags(*painter, *site, language_.CardFrench(), cell.top(), cell.x() + cell.width());
        // The text stops short of the flags instead of running under them.
        textArea.setRight(textArea.right() - kSiteFlagsWidth);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, textArea.width()));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(CellColours(option).Text, 1, Qt::DotLine));
        // The rectangle is shrunk by one pixel at the right and bottom so its outline stays inside
        // the cell.
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

} // namespace tallowmere
