/*
 * Implements the item models behind a draw-odds tool and a delegate for their chance cells. One
 * model is a table of per-card chances of drawing at least one, and optionally two, copies after a
 * number of cards seen. Another holds card groups whose chances are recomputed from a draw pile,
 * and a third holds a sample hand. Each model picks between a full reset, row inserts and
 * dataChanged, so views keep their selection and scroll when only figures change. Chance columns
 * give the raw probability under kChanceRole for the delegate's bar, and a formatted percent for
 * display.
 */
#include "DrawOddsModels.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardText.h"
#include "CardVocabulary.h"
#include "DrawOddsTexts.h"
#include "ModelText.h"
#include "TextUtil.h"

#include <QPainter>

namespace tallowmere {

namespace {

// Small helpers that turn a GUI text entry, a formatted entry or a card title into a QString.
QString Text(int entry) {
    return FromModel(GUIText(entry));
}

QString Formatted(int entry, std::initializer_list<long long> values) {
    return FromModel(FormatInts(GUIText(entry), values));
}

QString CardTitle(const TCardInfoItem& card, bool french) {
    return FromModel(DisplayTitle(card, french, true));
}

} // namespace

// The figure follows the interface language, not the card-title language. French gets a decimal
// comma and a no-break space before the percent sign, while other languages get a point and no
// space.
QString ChanceText(double chance) {
    const bool french = InterfaceLanguage() == kLanguageFrench;
    // French sets a space before the percent sign; it must not break from the figure.
    return QString::fromLatin1(PercentText(chance, french ? ',' : '.')) +
           (french ? QStringLiteral("\u00a0%") : QStringLiteral("%"));
}

// The header of a chance column: the seen text, or its at-least-two form, with the number of cards
// seen filled in.
QString SeenHeader(int seen, bool atLeastTwo) {
    return Formatted(atLeastTwo ? kTextOddsSeenTwo : kTextOddsSeen, {seen});
}

// --- Odds table --------------------------------------------------------------------------------

void TOddsTableModel::SetRows(std::vector<TOddsRow> rows, const std::vector<int>& seen,
                              bool atLeastTwo) {
    // The shape is the same only when the seen counts, the at-least-two choice and the card and
    // printing of every row, in order, are all unchanged. Only then can rows be updated in place.
    // Otherwise the columns or the rows move, so the model resets.
    const bool sameShape =
        seen == seen_ && atLeastTwo == atLeastTwo_ && rows.size() == rows_.size() &&
        std::equal(rows.begin(), rows.end(), rows_.begin(), [](const auto& a, const auto& b) {
            return a.Card == b.Card && a.Printing == b.Printing;
        });
    if (!sameShape) {
        beginResetModel();
        rows_ = std::move(rows);
        seen_ = seen;
        atLeastTwo_ = atLeastTwo;
        endResetModel();
        return;
    }
    // Every row is replaced, but dataChanged goes out only for rows whose copies or chances
    // differ. It spans from Copies to the last column, since the card, and so the title, is the
    // same.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool changed = rows[i].Copies != rows_[i].Copies ||
                             rows[i].AtLeastOne != rows_[i].AtLeastOne ||
                             rows[i].AtLeastTwo != rows_[i].AtLeastTwo;
        rows_[i] = std::move(rows[i]);
        if (changed) {
            const int row = static_cast<int>(i);
            emit dataChanged(index(row, Copies), index(row, columnCount() - 1));
        }
    }
}

// The whole Fellowship column is signalled, since any row's tick may have changed; with no rows
// there is no valid index to name.
void TOddsTableModel::SetFellowship(const std::set<const TCardInfoItem*>& fellowship) {
    fellowship_ = fellowship;
    if (!rows_.empty())
        emit dataChanged(index(0, Fellowship), index(rowCount() - 1, Fellowship));
}

void TOddsTableModel::SetCardFrench(bool french) {
    french_ = french;
    TextsChanged();
}

// Every cell and header is redrawn, because titles, percent formats and header texts all depend on
// language. The empty check avoids building an index at row -1.
void TOddsTableModel::TextsChanged() {
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TOddsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// There are FirstChance fixed columns, then one per seen count, doubled when at least two is
// shown. Seen {7, 10} with at least two gives FirstChance + 4 columns: two at-least-one columns,
// then two at-least-two.
int TOddsTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return FirstChance + static_cast<int>(seen_.size()) * (atLeastTwo_ ? 2 : 1);
}

// A title line directly followed by a printing line has several printings, so its tick goes on
// those printing lines. A title line with a single printing, or a printing line itself, takes the
// tick when the card is a companion.
bool TOddsTableModel::IsCompanionLine(int row) const {
    const TOddsRow& line = Row(row);
    // A title line of several printings stands for all of them: the printing lines are ticked.
    const bool severalPrintings = !line.Printing && row + 1 < rowCount() && Row(row + 1).Printing;
    return line.Card->CardType == TCardType::Companion && !severalPrintings;
}

// The first seen_.size() chance columns read AtLeastOne and the rest read AtLeastTwo at the same
// seen position. With three seen counts, column FirstChance + 4 reads AtLeastTwo[1].
double TOddsTableModel::Chance(int row, int column) const {
    const TOddsRow& line = Row(row);
    const auto i = static_cast<std::size_t>(column - FirstChance);
    return i < seen_.size() ? line.AtLeastOne[i] : line.AtLeastTwo[i - seen_.size()];
}

QVariant TOddsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TOddsRow& line = Row(index.row());
    const int column = index.column();
    // This role answers for every column, giving the row's card as an untyped pointer.
    if (role == kRowCardRole)
        return QVariant::fromValue(static_cast<const void*>(line.Card));
    if (column == Fellowship) {
        // A line that takes no tick returns nothing for any role, so no check box is drawn.
        if (!IsCompanionLine(index.row()))
            return {};
        const bool in = fellowship_.count(line.Card) > 0;
        if (role == Qt::CheckStateRole)
            return in ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return Text(kTextFellowship);
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return column == Title ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The raw chance is returned before the display roles are checked, so the delegate can read
    // it.
    if (column >= FirstChance && role == kChanceRole)
        return Chance(index.row(), column);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (column) {
    case Title:
        // A printing line sits under its title; its set and number tell the printings apart.
        return line.Printing
                   ? QStringLiteral("    ") + CardTitle(*line.Card, french_) +
                         QStringLiteral(" (") + FromModel(line.Card->ID) + QStringLiteral(")")
                   : CardTitle(*line.Card, french_);
    case Copies:
        return line.Copies;
    default:
        return ChanceText(Chance(index.row(), column));
    }
}

// The fellowship header shows no text but keeps its name for tooltips and accessibility. Chance
// sections split as in Chance, and sections past both groups get nothing.
QVariant TOddsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole))
        return {};
    switch (section) {
    case Fellowship:
        return role == Qt::DisplayRole ? QString() : Text(kTextFellowship);
    case Title:
        return Text(kTextOddsCard);
    case Copies:
        return Text(kTextOddsCopies);
    default: {
        const auto i = static_cast<std::size_t>(section - FirstChance);
        if (i < seen_.size())
            return SeenHeader(seen_[i], false);
        if (i - seen_.size() < seen_.size())
            return SeenHeader(seen_[i - seen_.size()], true);
        return {};
    }
    }
}

// Only companion lines in the Fellowship column are checkable, matching what data returns.
Qt::ItemFlags TOddsTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Fellowship && IsCompanionLine(index.row()))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Returning true does not change fellowship_: the tick moves only when the window calls
// SetFellowship.
bool TOddsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != Fellowship || !IsCompanionLine(index.row()))
        return false;
    // The window decides: it may refuse a fellowship over the twilight limit.
    emit FellowshipToggled(Row(index.row()).Card, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

// --- Groups -------------------------------------------------------------------------------------

void TGroupOddsModel::Add(TCardGroup group, int atLeast) {
    // A new group starts with zero copies and no chances; its figures appear at the next
    // Recompute.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    entries_.push_back({std::move(group), atLeast, 0, {}});
    endInsertRows();
}

// Rows out of range are ignored.
void TGroupOddsModel::Remove(int row) {
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

// When the seen counts differ the columns change, so the whole pass sits inside a reset and no
// per-row signals go out. seen_ is set only after beginResetModel. Otherwise only rows whose
// copies or chances differ are signalled. Each chance is calculator.AtLeast of the pile size, the
// group's copies in the pile, one seen count and the group's at-least figure. A new group's empty
// chances always differ, so it gets filled.
void TGroupOddsModel::Recompute(const TDrawPile& pile, const std::vector<int>& seen,
                                TOddsCalculator& calculator) {
    const bool sameColumns = seen == seen_;
    if (!sameColumns)
        beginResetModel();
    seen_ = seen;
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        Entry& e = entries_[row];
        std::vector<double> chances;
        const int copies = e.group.CopiesIn(pile);
        for (int n : seen_)
            chances.push_back(calculator.AtLeast(pile.Size, copies, n, e.atLeast));
        if (copies == e.copies && chances == e.chances)
            continue;
        e.copies = copies;
        e.chances = std::move(chances);
        if (sameColumns)
            emit dataChanged(index(static_cast<int>(row), Copies),
                             index(static_cast<int>(row), columnCount() - 1));
    }
    if (!sameColumns)
        endResetModel();
}

void TGroupOddsModel::TextsChanged() {
    if (!entries_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TGroupOddsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

// There is one chance column per seen count; groups have no at-least-two columns.
int TGroupOddsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstChance + static_cast<int>(seen_.size());
}

QVariant TGroupOddsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& e = entries_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column == Expression ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // For fixed columns the subtraction goes negative and the cast makes it huge, so the size
    // checks below keep those columns out.
    const auto i = static_cast<std::size_t>(column - FirstChance);
    if (column >= FirstChance && role == kChanceRole && i < e.chances.size())
        return e.chances[i];
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (column) {
    case Expression:
        return FromModel(e.group.Expression());
    case AtLeast:
        return e.atLeast;
    case Copies:
        return e.copies;
    default:
        return i < e.chances.size() ? ChanceText(e.chances[i]) : QVariant();
    }
}

QVariant TGroupOddsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    switch (section) {
    case Expression:
        return Text(kTextOddsGroup);
    case AtLeast:
        // The at-least label text is reused as a header, with its colon removed and its spaces
        // trimmed.
        return Text(kTextGroupAtLeast).remove(QLatin1Char(':')).trimmed();
    case Copies:
        return Text(kTextOddsCopies);
    default: {
        const auto i = static_cast<std::size_t>(section - FirstChance);
        return i < seen_.size() ? SeenHeader(seen_[i], false) : QVariant();
    }
    }
}

// --- Sample hand --------------------------------------------------------------------------------

void THandModel::SetHand(std::vector<const TCardInfoItem*> cards) {
    // Drawing a card adds a row; anything else is a new hand.
    const bool oneMore = cards.size() == cards_.size() + 1 &&
                         std::equal(cards_.begin(), cards_.end(), cards.begin());
    // Seven cards followed by the same seven plus one more inserts row 7 alone.
    if (oneMore) {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        cards_ = std::move(cards);
        endInsertRows();
        return;
    }
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

void THandModel::SetCardFrench(bool french) {
    french_ = french;
    TextsChanged();
}

void THandModel::TextsChanged() {
    if (!cards_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int THandModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

// There are four fixed columns, Place, Title, Side and Type, in the order of the header texts.
int THandModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant THandModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TCardInfoItem& card = *cards_[static_cast<std::size_t>(index.row())];
    if (role == kRowCardRole)
        return QVariant::fromValue(static_cast<const void*>(&card));
    if (role == Qt::TextAlignmentRole && index.column() == Place)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // Type names follow the interface language, while titles follow french_, the card-title
    // language; the two can differ.
    const bool french = InterfaceLanguage() == kLanguageFrench;
    switch (index.column()) {
    case Place:
        // Place counts from 1, so row 0 shows 1.
        return index.row() + 1;
    case Title:
        return CardTitle(card, french_);
    case Side:
        // Any side other than FP is shown as Shadow.
        return Text(card.Side == TCardSide::FP ? kTextSideFreePeoples : kTextSideShadow);
    default:
        return FromModel(CardTypeName(card.CardType, french));
    }
}

QVariant THandModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    // The header texts are indexed by section in column order; sections outside 0 to 3 get
    // nothing.
    constexpr int kHeaders[] = {kTextHandPlace, kTextHandTitle, kTextHandSide, kTextHandType};
    return section >= 0 && section < 4 ? Text(kHeaders[section]) : QVariant();
}

// --- Chance cells -------------------------------------------------------------------------------

void TChanceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // Selected cells get no bar, so the highlight is left alone. The chance is clamped to 0..1 so
    // the bar never passes the cell. A chance of 0.4 fills 40% of the width inside a 1-pixel side
    // margin and a 2-pixel top and bottom margin. The base paint then draws the text over it.
    const QVariant chance = index.data(kChanceRole);
    if (chance.isValid() && !(option.state & QStyle::State_Selected)) {
        // A pale bar of the highlight colour: readable under the figure in light and dark themes.
        QColor bar = option.palette.color(QPalette::Highlight);
        bar.setAlphaF(0.25f);
        QRectF area = QRectF(option.rect).adjusted(1, 2, -1, -2);
        area.setWidth(area.width() * std::clamp(chance.toDouble(), 0.0, 1.0));
        painter->fillRect(area, bar);
    }
    QStyledItemDelegate::paint(painter, option, index);
}

} // namespace tallowmere
