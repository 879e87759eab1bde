/*
 * Runs the custom format checks on the open deck and shows one coloured, pictured cell per format
 * and block, with the chosen cell's details text underneath. The three option boxes write the
 * configuration and run the checks again. The first run waits for the first show. Until then, and
 * while the constructor builds the window, `updating_` and `checked_` hold back option writes and
 * details. The chosen cell is restored from the configuration on opening and stored again by
 * `done`. `OpenDeckCheck` creates the dialog, centres it, and shows it application modal; the
 * dialog deletes itself when closed.
 */
#include "DeckCheckWindow.h"

#include "AppLanguages.h"
#include "Configuration.h"
#include "DeckCheckText.h"
#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "OnShowCellsView.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace tallowmere {

namespace {

// Entries of the interface text table, turned into QStrings through Text().
constexpr int kTextCaption = 145;
constexpr int kTextLegend = 152;
constexpr int kTextIgnoreWarnings = 168;
constexpr int kTextSitesInternalOnly = 169;
constexpr int kTextCheckAvailability = 170;

// The dialog's fixed size, set at the end of the constructor.
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 566;
constexpr int kOptionsHeight = 28;
constexpr int kColumnWidth = 129;
constexpr int kRowHeight = 24;
// The picture is a 20 px square placed 4 px in and 2 px down in a 24 px row, so it ends at 24 px.
// The label starts at 28 plus the delegate's 2 px margin.
constexpr int kImageWidth = 20;
constexpr int kImageLeft = 4;
constexpr int kImageTop = 2;
constexpr int kLabelIndent = 28; // the label's area starts after the image

QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// The stored cell when it is on the grid, else the first row or column.
int Bounded(int stored, int highest) {
    // The configuration stores 1-based cells: with highest 4, a stored 3 stays 3, while 0 or 5
    // falls back to 1.
    return stored >= 1 && stored <= highest ? stored : 1;
}

// The level's picture: a disc with a tick, an exclamation mark or a cross, so the result reads
// from the shape as well as from the colour.
void PaintLevelImage(QPainter& p, const QRect& area, int level) {
    // Indexed by the level clamped to 0..2, so a level outside that range takes the first or last
    // colour.
    static const QColor discs[] = {QColor(0, 140, 0), QColor(40, 40, 200), QColor(200, 0, 0)};
    // In the delegate's 20×20 area this gives an 18 px disc, centred, with 1 px free on each side.
    const int size = std::min(area.width(), area.height()) - 2;
    const QRectF disc(area.left() + (area.width() - size) / 2.0,
                      area.top() + (area.height() - size) / 2.0, size, size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(discs[std::clamp(level, 0, 2)]);
    p.drawEllipse(disc);
    // The stroke is a seventh of the disc: about 2.6 px for the 18 px disc.
    QPen pen(Qt::white, size / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Maps fractions of the disc's width and height to points, so the marks scale with the disc.
    const auto at = [&disc](double x, double y) {
        return QPointF(disc.left() + x * disc.width(), disc.top() + y * disc.height());
    };
    if (level == kResultCorrect) {
        QPainterPath tick(at(0.27, 0.52));
        tick.lineTo(at(0.44, 0.69));
        tick.lineTo(at(0.74, 0.34));
        p.drawPath(tick);
    } else if (level == kResultWarnings) {
        p.drawLine(at(0.5, 0.24), at(0.5, 0.58));
        p.drawPoint(at(0.5, 0.77));
    } else {
        p.drawLine(at(0.32, 0.32), at(0.68, 0.68));
        p.drawLine(at(0.68, 0.32), at(0.32, 0.68));
    }
    p.restore();
}

class TCheckCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Before the model's first refresh every role is empty, so toInt gives 0 and the label is
        // blank.
        const int level = index.data(kCheckLevelRole).toInt();
        const bool selected = option.state & QStyle::State_Selected;
        const QRect cell = option.rect;
        painter->fillRect(cell, TfmDeckCheck::LevelColour(level, selected));
        // A selected cell gets the stronger shade plus a sunken 2 px panel.
        if (selected)
            qDrawShadePanel(painter, cell, option.palette, true, 2);
        PaintLevelImage(
            *painter,
            QRect(cell.left() + kImageLeft, cell.top() + kImageTop, kImageWidth, kImageWidth),
            level);
        // The label's box starts after the picture: 2 + 28 = 30 px from the cell's left.
        const QRect text = cell.adjusted(2 + kLabelIndent, 1, -2, -1);
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        // Elided on the right to the box's width, so a long label never spills into the next cell.
        const QString label =
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width());
        painter->drawText(text, Qt::AlignCenter | Qt::TextSingleLine, label);
    }
};

} // namespace

// The grid's cells over the check list: rows are the formats, columns the blocks.
class TCheckGridModel : public QAbstractTableModel {
public:
    // Keeps a reference to the check list, not a copy, so the list must outlive the model.
    TCheckGridModel(const TCheckList& checks, QObject* parent)
        : QAbstractTableModel(parent), checks_(checks) {}

    // A flat table: a valid parent has no children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kCheckKindCount;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kCheckBlockCount;
    }

    // Model indexes are 0-based, while the list's cells are 1-based and column first: row 2,
    // column 0 reads Cell(1, 3).
    const TCustomCheckItem& Check(const QModelIndex& index) const {
        return checks_.Cell(index.column() + 1, index.row() + 1);
    }
    // "Block / Fellowship Of The Ring": the cell a details text belongs to.
    static QString CellName(const QModelIndex& index) {
        return FromModel(DeckCheckRowHeader(index.row() + 1)) + QStringLiteral(" / ") +
               FromModel(DeckCheckColumnHeader(index.column() + 1));
    }

    // Until `ran_` is set, every role of every cell is empty.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || !ran_)
            return {};
        const int level = Check(index).ResultLevel();
        switch (role) {
        case Qt::DisplayRole:
            return FromModel(DeckCheckLevelLabel(level));
        case kCheckLevelRole:
            return level;
        case Qt::BackgroundRole:
            return TfmDeckCheck::LevelColour(level, false);
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            // The tooltip and the accessible text join the cell's name to its level label, e.g.
            // "<row> / <column> : <label>".
            return CellName(index) + QStringLiteral(" : ") + FromModel(DeckCheckLevelLabel(level));
        default:
            return {};
        }
    }

    // Headers answer even before any run, unlike the cells.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        return FromModel(orientation == Qt::Horizontal ? DeckCheckColumnHeader(section + 1)
                                                       : DeckCheckRowHeader(section + 1));
    }

    // Cells can be selected but never edited.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // After a run of the checks: every cell shows its new level.
    void Refresh() {
        ran_ = true;
        // One signal covers the whole grid, from (0,0) to the last format and block.
        emit dataChanged(index(0, 0), index(kCheckKindCount - 1, kCheckBlockCount - 1));
    }
    // After a language switch: the headers and the labels.
    void Retranslate() {
        emit headerDataChanged(Qt::Horizontal, 0, kCheckBlockCount - 1);
        emit headerDataChanged(Qt::Vertical, 0, kCheckKindCount - 1);
        // Refresh also sets `ran_`, so after this the cells show the check list's current levels.
        Refresh();
    }

private:
    const TCheckList& checks_;
    bool ran_ = false;
};

// Correct is green, warnings blue, anything else red; a selected cell takes a stronger shade of
// the same hue. The model's background and the delegate both use this.
QColor TfmDeckCheck::LevelColour(int level, bool selected) {
    switch (level) {
    case kResultCorrect:
        return selected ? QColor(132, 255, 132) : QColor(187, 255, 187);
    case kResultWarnings:
        return selected ? QColor(132, 132, 255) : QColor(187, 187, 255);
    default:
        return selected ? QColor(255, 132, 132) : QColor(255, 187, 187);
    }
}

// The check list comes from the configuration's custom format state.
TfmDeckCheck::TfmDeckCheck(TEditorContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(context), checks_(context.Config.CustomFormatState) {
    setObjectName("fmDeckCheck");
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);
    // Held until the end of the constructor: setChecked and setCurrentIndex below fire toggled and
    // currentChanged, and those must neither write the configuration nor build details yet.
    updating_ = true;

    QWidget* options = BuildOptions();
    BuildGrid();
    legend_ = new QLabel(this);
    legend_->setObjectName("PALegend");
    legend_->setAlignment(Qt::AlignCenter);
    legend_->setFrameShape(QFrame::Panel);
    legend_->setFrameShadow(QFrame::Raised);
    details_ = new QPlainTextEdit(this);
    details_->setObjectName("MODetail");
    details_->setReadOnly(true);
    details_->setLineWrapMode(QPlainTextEdit::NoWrap);
    details_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    details_->setTabChangesFocus(true);
    // OK accepts the dialog, which goes through done() and stores the chosen cell.
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName("BBOk");
    ok_->setAccessibleName(ok_->text());
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(options);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(legend_);
    layout->addWidget(details_, 1);
    layout->addLayout(buttons);
    // Fixed here, so rect() already has its final size when OpenDeckCheck centres the dialog.
    setFixedSize(kClientWidth, kClientHeight);

    const TdmConfiguration& config = context_.Config;
    // Turns the stored 1-based row and column into the model's 0-based index.
    grid_->setCurrentIndex(model_->index(Bounded(config.Row, kCheckKindCount) - 1,
                                         Bounded(config.Col, kCheckBlockCount) - 1));
    ignoreWarnings_->setChecked(config.IgnoreWarnings);
    sitesInternalOnly_->setChecked(config.SiteInternalOnly);
    checkAvailability_->setChecked(config.CardAvailibility);
    // Runs while `updating_` is still set, so its ShowDetails returns early.
    ApplyLanguage();
    updating_ = false;

    connect(&context_.Language, &TEditorLanguage::InterfaceChanged, this,
            &TfmDeckCheck::ApplyLanguage);
    // A change of card language only rebuilds the details text; the levels stay.
    connect(&context_.Language, &TEditorLanguage::CardLanguageChanged, this,
            &TfmDeckCheck::ShowDetails);
}

TfmDeckCheck::~TfmDeckCheck() = default;

QWidget* TfmDeckCheck::BuildOptions() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setFixedHeight(kOptionsHeight);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    ignoreWarnings_ = new QCheckBox(panel);
    ignoreWarnings_->setObjectName("CBIgnoreWarnings");
    sitesInternalOnly_ = new QCheckBox(panel);
    sitesInternalOnly_->setObjectName("CBSiteInternalOnly");
    checkAvailability_ = new QCheckBox(panel);
    checkAvailability_->setObjectName("CBCheckAvailibility");
    // All three boxes share one handler, which saves all of them together.
    for (QCheckBox* box : {ignoreWarnings_, sitesInternalOnly_, checkAvailability_}) {
        row->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &TfmDeckCheck::OptionsChanged);
    }
    row->addStretch(1);
    return panel;
}

void TfmDeckCheck::BuildGrid() {
    model_ = new TCheckGridModel(checks_, this);
    grid_ = new TOnShowCellsView<QTableView>(this);
    grid_->setObjectName("SGMain");
    grid_->setModel(model_);
    grid_->setItemDelegate(new TCheckCellDelegate(grid_));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid instead of stepping through its cells.
    grid_->setTabKeyNavigation(false);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setCornerButtonEnabled(false);
    for (QHeaderView* header : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setTextElideMode(Qt::ElideRight);
    }
    grid_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    grid_->horizontalHeader()->setFixedHeight(kRowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setFixedWidth(kColumnWidth);
    // One extra column and row for the headers, plus the frame on both sides, so every cell shows
    // without scroll bars.
    const int frame = 2 * grid_->frameWidth();
    grid_->setFixedSize(kColumnWidth * (kCheckBlockCount + 1) + frame,
                        kRowHeight * (kCheckKindCount + 1) + frame);

    // The lambda drops the signal's indexes; ShowDetails reads the current index itself.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ShowDetails(); });
    // Clicking the selected cell again rebuilds the same text.
    connect(grid_, &QTableView::clicked, this, [this] { ShowDetails(); });
}

// Accessible names copy the visible texts, and the grid's description is the legend, so a screen
// reader hears the same words.
void TfmDeckCheck::ApplyLanguage() {
    setWindowTitle(Text(kTextCaption));
    legend_->setText(Text(kTextLegend));
    ignoreWarnings_->setText(Text(kTextIgnoreWarnings));
    sitesInternalOnly_->setText(Text(kTextSitesInternalOnly));
    checkAvailability_->setText(Text(kTextCheckAvailability));
    for (QCheckBox* box : {ignoreWarnings_, sitesInternalOnly_, checkAvailability_})
        box->setAccessibleName(box->text());
    grid_->setAccessibleName(windowTitle());
    grid_->setAccessibleDescription(legend_->text());
    model_->Retranslate();
    ShowDetails();
}

// The checks run on the first show only; later shows keep the results.
void TfmDeckCheck::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (checked_)
        return;
    checked_ = true;
    RunChecks();
    // Focus on the grid lets the keyboard move between cells at once.
    grid_->setFocus();
}

// Reads the options from the boxes, not from the configuration.
void TfmDeckCheck::RunChecks() {
    checks_.CheckAll(context_.Document.Deck(), ignoreWarnings_->isChecked(),
                     sitesInternalOnly_->isChecked(), checkAvailability_->isChecked());
    model_->Refresh();
    ShowDetails();
}

// Ignored while the constructor sets the boxes from the configuration.
void TfmDeckCheck::OptionsChanged() {
    if (updating_)
        return;
    TdmConfiguration& config = context_.Config;
    config.IgnoreWarnings = ignoreWarnings_->isChecked();
    config.SiteInternalOnly = sitesInternalOnly_->isChecked();
    config.CardAvailibility = checkAvailability_->isChecked();
    RunChecks();
}

void TfmDeckCheck::ShowDetails() {
    const QModelIndex cell = grid_->currentIndex();
    // Nothing to show while building, before the first run, or without a current cell.
    if (updating_ || !checked_ || !cell.isValid())
        return;
    QStringList lines;
    for (const std::string& line :
         DeckCheckDetails(model_->Check(cell), context_.Language.CardFrench()))
        lines << FromModel(line);
    details_->setPlainText(lines.join(QLatin1Char('\n')));
    // Each new text opens at its top rather than keeping the last scroll position.
    details_->moveCursor(QTextCursor::Start);
    details_->ensureCursorVisible();
    details_->setAccessibleName(TCheckGridModel::CellName(cell));
}

void TfmDeckCheck::done(int result) {
    const QModelIndex cell = grid_->currentIndex();
    if (cell.isValid()) {
        TdmConfiguration& config = context_.Config;
        // Stored 1-based, the form Bounded checks on the next opening.
        config.Row = cell.row() + 1;
        config.Col = cell.column() + 1;
        try {
            // Any write failure is swallowed, so the dialog still closes.
            config.SaveCheckGridSelection();
        } catch (const std::exception&) {
            // A setting that cannot be written never keeps the window open.
        }
    }
    QDialog::done(result);
}

TfmDeckCheck* OpenDeckCheck(TEditorContext& context, QWidget* parent) {
    auto* dialog = new TfmDeckCheck(context, parent);
    // The dialog deletes itself on close, so the returned pointer is only valid until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Centres the dialog on the parent's screen, or on the primary screen without a parent; with
    // no screen at all it stays where it is.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    return dialog;
}

} // namespace tallowmere
