/*
 * Exposes the import rows to a Qt list view and builds the text of each row. The model owns the
 * rows, and ticks change only through SetChecked, which emits dataChanged for the check state.
 * setData, SetGroupChecked and the view all go through it. The description role carries
 * ImportLineChange against the deck given to SetTarget, so SetTarget and SetAddQuantities refresh
 * every row. Header rows are never checkable.
 */
#include "import/ImportLinesModel.h"

#include "AppLanguages.h"
#include "CardIconTexts.h"
#include "CardInfo.h"
#include "CardText.h"
#include "DrawDeckSides.h"
#include "EditorLanguage.h"
#include "ExchangeTexts.h"
#include "ModelText.h"
#include "Pictures.h"
#include "TextUtil.h"

#include <QStringList>

namespace tallowmere {

namespace {

bool ShowsTypeLine(TImportLineKind kind) {
    return kind != TImportLineKind::RingBearer && kind != TImportLineKind::OneRing;
}

// Only draw-deck rows show a count; site, ring and scratch pad rows hold 0 or 1.
bool ShowsQuantity(TImportLineKind kind) {
    return kind == TImportLineKind::FreePeoples || kind == TImportLineKind::Shadow;
}

} // namespace

// A ring-bearer gets an icon only when its culture is one of the Free Peoples page's cultures.
// Sites, the One Ring, headers and details get -1.
int ImportLineCultureIcon(const TImportGridLine& line) {
    if (!line.Card)
        return -1;
    switch (line.LineKind) {
    case TImportLineKind::RingBearer:
        return IsPageCulture(TDeckSide::FreePeoples, line.Card->Culture)
                   ? CultureIconIndex(line.Card->Culture)
                   : -1;
    case TImportLineKind::FreePeoples:
    case TImportLineKind::Shadow:
    case TImportLineKind::ScratchPad:
        return CultureIconIndex(line.Card->Culture);
    default:
        return -1;
    }
}

// The parts are joined with ", ". Example: a Shadow row with 3 copies gives "3x, culture, type
// line, title", while a site row gives its slot caption, type line and title. The culture is named
// only when an icon is shown, in the interface language; the type line and title use the card
// language.
QString ImportLineText(const TImportGridLine& line, const TEditorLanguage& language) {
    if (line.LineKind == TImportLineKind::Detail)
        return ImportDetailText(line);
    if (!line.Card)
        return {};
    const bool french = language.CardFrench();
    QStringList parts;
    if (line.LineKind == TImportLineKind::Site && line.ImportSiteNumber > 0)
        parts << FromModel(FormatInts(GUIText(kTextImportSiteSlot), {line.ImportSiteNumber}));
    if (ShowsQuantity(line.LineKind))
        parts << QStringLiteral("%1x").arg(line.Quantity);
    if (ImportLineCultureIcon(line) >= 0)
        parts << FromModel(
            CultureName(line.Card->Culture, language.Interface() == kLanguageFrench));
    if (ShowsTypeLine(line.LineKind))
        parts << FromModel(TypeLine(*line.Card, french));
    parts << FromModel(DisplayTitle(*line.Card, french, true));
    return parts.join(QStringLiteral(", "));
}

// Detail rows read the same as their shown text. Site rows and card rows each go through their own
// helper, which builds on ImportLineText.
QString ImportLineAccessibleText(const TImportGridLine& line, const TEditorLanguage& language) {
    if (line.LineKind == TImportLineKind::Detail)
        return ImportDetailText(line);
    if (!line.Card)
        return {};
    if (line.LineKind == TImportLineKind::Site)
        return SiteRowAccessibleText(ImportLineText(line, language), *line.Card,
                                     language.CardFrench());
    return CardRowAccessibleText(ImportLineText(line, language), *line.Card, language.CardFrench());
}

TImportLinesModel::TImportLinesModel(TImportGridLines lines, const TEditorLanguage& language,
                                     QObject* parent)
    : QAbstractListModel(parent), lines_(std::move(lines)), language_(language) {}

int TImportLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

// Rows past the end answer nothing, so an index left over from before ReplaceLines returns empty.
QVariant TImportLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TImportGridLine& line = Line(index.row());
    const bool header = line.LineKind == TImportLineKind::Header;
    switch (role) {
    case Qt::DisplayRole:
        return header ? HeaderCaption(line) : ImportLineText(line, language_);
    case Qt::AccessibleTextRole:
        return header ? HeaderCaption(line) : ImportLineAccessibleText(line, language_);
    // A header with buttons describes its keys, and other headers describe nothing. Element rows
    // describe how they would change the target deck, which is empty while no target is set.
    case Qt::AccessibleDescriptionRole:
        if (line.HasButtons)
            return FromModel(GUIText(kTextImportGroupKeys));
        return header ? QVariant() : QVariant(Change(index.row()));
    case Qt::CheckStateRole:
        if (header)
            return {};
        return line.Checked ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

// Only the check state of non-header rows can be set. Any value other than Qt::Checked, partially
// checked included, unticks the row.
bool TImportLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() ||
        Line(index.row()).LineKind == TImportLineKind::Header)
        return false;
    SetChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags TImportLinesModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Line(index.row()).LineKind != TImportLineKind::Header)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

// at() throws on a row out of range. An unchanged tick emits nothing, so SetGroupChecked signals
// only the rows that actually flip.
void TImportLinesModel::SetChecked(int row, bool checked) {
    TImportGridLine& line = lines_.at(static_cast<std::size_t>(row));
    if (line.LineKind == TImportLineKind::Header || line.Checked == checked)
        return;
    line.Checked = checked;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

// Every row is refreshed because every row's change text depends on the target. The rowCount check
// avoids asking for index(-1) on an empty list.
void TImportLinesModel::SetTarget(const TDeckList* target) {
    target_ = target;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void TImportLinesModel::SetAddQuantities(bool add) {
    add_ = add;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QString TImportLinesModel::Change(int row) const {
    return target_ ? ImportLineChange(Line(row), *target_, add_, language_.CardFrench())
                   : QString();
}

// A new row is unticked when an unticked old row has the same kind, card and detail; ticked old
// rows leave the new row as built. The rows are then swapped in with a model reset, since the row
// count can change.
void TImportLinesModel::ReplaceLines(TImportGridLines lines) {
    for (TImportGridLine& line : lines) {
        for (const TImportGridLine& old : lines_) {
            if (!old.Checked && old.LineKind == line.LineKind && old.Card == line.Card &&
                old.Detail == line.Detail && line.LineKind != TImportLineKind::Header)
                line.Checked = false;
        }
    }
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// The group's kind is that of the row just below the header. A header at the end, or one followed
// by another header, gives Header, which means no group.
TImportLineKind TImportLinesModel::GroupKind(int headerRow) const {
    const std::size_t next = static_cast<std::size_t>(headerRow) + 1;
    return next < lines_.size() ? lines_[next].LineKind : TImportLineKind::Header;
}

// Every row of that kind in the whole list changes, not only the rows up to the next header.
void TImportLinesModel::SetGroupChecked(int headerRow, bool checked) {
    const TImportLineKind kind = GroupKind(headerRow);
    if (kind == TImportLineKind::Header)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        if (Line(row).LineKind == kind)
            SetChecked(row, checked);
    }
}

// A header without buttons, or with no group below it, reports false, so Space on it ticks rather
// than unticks.
bool TImportLinesModel::GroupChecked(int headerRow) const {
    const TImportLineKind kind = GroupKind(headerRow);
    if (!Line(headerRow).HasButtons || kind == TImportLineKind::Header)
        return false;
    for (const TImportGridLine& line : lines_) {
        if (line.LineKind == kind && !line.Checked)
            return false;
    }
    return true;
}

} // namespace tallowmere
