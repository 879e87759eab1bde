/*
 * Shows deck statistics in a tool window of fixed width. Each side has a box with copies and
 * distinct titles per card type and a line of four rarity counts, and further boxes hold the draw
 * deck total and a cost curve chart. The constructor builds the labels once and records them in
 * rows_ and rarities_, which point into the figure members freePeoples_, shadow_ and
 * drawDeckTotal_. UpdateFreePeoples and UpdateShadow recount one side and recompute the shared
 * total. Each then refreshes every label through ShowFigures and the chart through ShowCurve.
 * ApplyLanguage rewrites every caption and runs again on each interface language change.
 */
#include "StatisticsWindow.h"

#include "AppLanguages.h"
#include "CheckAndStatsTools.h"
#include "CostCurve.h"
#include "CostCurveChart.h"
#include "DeckList.h"
#include "EditorLanguage.h"
#include "ModelText.h"
#include "TextUtil.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace tallowmere {

namespace {

constexpr int kTextCaption = 172;
// The narrowest the window gets; ShowCurve only ever widens it beyond this.
constexpr int kWindowWidth = 182;

// The three arrays share one index, 0 to 3 for premium, rare, uncommon and common, the same order
// RarityCount uses. The labels are shown as they stand in both languages, and the names go into
// the labels' object names.
const char* const kRarityLabels[4] = {"P :", "R :", "U :", "C :"};
const char* const kRarityNames[4] = {"Premium", "Rare", "Uncommon", "Common"};
constexpr int kRarityTexts[4] = {kTextPremiumClass, kTextRareClass, kTextUncommonClass,
                                 kTextCommonClass};

QString Text(int entry) {
    return FromModel(GUIText(entry));
}

// Group captions carry the padding spaces of their old frames; Qt pads the title itself.
QString GroupTitle(int entry) {
    // Trim's result is copied into a std::string before conversion.
    return FromModel(std::string(Trim(GUIText(entry))));
}

QString Formatted(int entry, int value) {
    return FromModel(FormatInts(GUIText(entry), {value}));
}

QLabel* NewLabel(QWidget* parent, const char* name, Qt::Alignment alignment, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Vertical centring is added to every alignment passed in.
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

int RarityCount(const TRarityFigures& r, int i) {
    // i follows the order of the rarity arrays, and any index past 2 reads Common.
    switch (i) {
    case 0:
        return r.Premium;
    case 1:
        return r.Rare;
    case 2:
        return r.Uncommon;
    default:
        return r.Common;
    }
}

} // namespace

TfmStatistics::TfmStatistics(TEditorLanguage& language, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    setObjectName("fmStatistics");
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);

    // The rows are given pointers into freePeoples_ itself. Later assignments of fresh counts show
    // through those pointers without rebuilding anything.
    const TFreePeoplesFigures& fp = freePeoples_;
    // Each row lists the object names of its caption, titles and copies labels and its text entry.
    // The row with no titles name is the total. The figures list is one shorter than the rows, so
    // figures[i] lines up only while the total stays last.
    freePeoplesBox_ = BuildSide(
        "GBFPStats", kTextFreePeoplesGroup,
        {{"LAFPStatCompanion", "LAFPSTCompanionU", "LAFPSTCompanion", kTextCompanions},
         {"LAFPStatAlly", "LAFPSTAllyU", "LAFPSTAlly", kTextAllies},
         {"LAFPStatFollower", "LAFPSTFollowerU", "LAFPSTFollower", kTextFreePeoplesFollowers},
         {"LAFPStatArtifact", "LAFPSTArtifactU", "LAFPSTArtifact", kTextFreePeoplesArtifacts},
         {"LAFPStatPossession", "LAFPSTPossessionU", "LAFPSTPossession",
          kTextFreePeoplesPossessions},
         {"LAFPStatCondition", "LAFPSTConditionU", "LAFPSTCondition", kTextFreePeoplesConditions},
         {"LAFPStatEvent", "LAFPSTEventU", "LAFPSTEvent", kTextFreePeoplesEvents},
         {"LAFPStatTotal", nullptr, "LAFPSTTotal", kTextFreePeoplesTotal}},
        {&fp.Companions, &fp.Allies, &fp.Followers, &fp.Artifacts, &fp.Possessions, &fp.Conditions,
         &fp.Events},
        &fp.Total, "LAFPST", &fp.Rarity);
    const TShadowFigures& sh = shadow_;
    shadowBox_ = BuildSide(
        "GBSStats", kTextShadowGroup,
        {{"LASStatMinion", "LASSTMinionU", "LASSTMinion", kTextMinions},
         {"LASStatFollower", "LASSTFollowerU", "LASSTFollower", kTextShadowFollowers},
         {"LASStatArtifact", "LASSTArtifactU", "LASSTArtifact", kTextShadowArtifacts},
         {"LASStatPossession", "LASSTPossessionU", "LASSTPossession", kTextShadowPossessions},
         {"LASStatCondition", "LASSTConditionU", "LASSTCondition", kTextShadowConditions},
         {"LASStatEvent", "LASSTEventU", "LASSTEvent", kTextShadowEvents},
         {"LASStatTotal", nullptr, "LASSTTotal", kTextShadowTotal}},
        {&sh.Minions, &sh.Followers, &sh.Artifacts, &sh.Possessions, &sh.Conditions, &sh.Events},
        &sh.Total, "LASST", &sh.Rarity);
    drawDeckBox_ = BuildDrawDeck();

    curveBox_ = new QGroupBox(this);
    curveBox_->setObjectName("GBCostCurve");
    chart_ = new TCostCurveChart(curveBox_);
    auto* curveLayout = new QVBoxLayout(curveBox_);
    curveLayout->setContentsMargins(4, 2, 4, 4);
    curveLayout->addWidget(chart_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // Top to bottom: Free Peoples, Shadow, draw deck, cost curve.
    for (QGroupBox* box : {freePeoplesBox_, shadowBox_, drawDeckBox_, curveBox_})
        layout->addWidget(box);
    // The layout sets the window's size from its contents, and the width is then pinned until
    // ShowCurve changes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFixedWidth(kWindowWidth);

    connect(&language, &TEditorLanguage::InterfaceChanged, this, &TfmStatistics::ApplyLanguage);
    // Run once here, so texts and figures are shown before any language change.
    ApplyLanguage();
}

QGroupBox* TfmStatistics::BuildSide(const char* name, int caption,
                                    const std::vector<RowNames>& rows,
                                    const std::vector<const TTypeFigures*>& figures,
                                    const int* total, const char* rarityPrefix,
                                    const TRarityFigures* rarity) {
    auto* box = new QGroupBox(this);
    box->setObjectName(QString::fromLatin1(name));
    // The text entry rides on the box as a property, so ApplyLanguage can retitle each box from
    // the box alone.
    box->setProperty("captionText", caption);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    // The caption column takes the spare width, which pushes the numbers to the right.
    grid->setColumnStretch(0, 1);
    int gridRow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowNames& names = rows[i];
        // A row with no titles label name is the total row. It gets a separator above it and no
        // titles label, and it reads total instead of a TTypeFigures.
        const bool isTotal = names.titles == nullptr;
        if (isTotal)
            grid->addWidget(Separator(box), gridRow++, 0, 1, 3);
        Row row{NewLabel(box, names.caption, Qt::AlignLeft),
                isTotal ? nullptr : NewLabel(box, names.titles, Qt::AlignRight),
                NewLabel(box, names.copies, Qt::AlignRight, true),
                names.text,
                isTotal ? nullptr : figures[i],
                isTotal ? total : nullptr};
        grid->addWidget(row.caption, gridRow, 0);
        if (row.titles)
            grid->addWidget(row.titles, gridRow, 1);
        grid->addWidget(row.copies, gridRow, 2);
        ++gridRow;
        // rows_ keeps the rows of every box in build order; ShowFigures and ApplyLanguage walk it.
        rows_.push_back(row);
    }
    grid->addWidget(Separator(box), gridRow++, 0, 1, 3);

    // One line of four classes, each a caption and its count.
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    RarityLine rarities{{}, {}, rarity};
    // The caption prefix drops the last two characters of the value prefix and adds Stat. LASST
    // becomes LASStat, which gives caption names such as LASStatRare beside value labels such as
    // LASSTRare.
    const std::string prefix = rarityPrefix;
    const std::string captionPrefix =
        prefix.substr(0, prefix.size() - 2) + "Stat"; // LAFPST -> LAFPStat
    for (int i = 0; i < 4; ++i) {
        rarities.captions[i] =
            NewLabel(box, (captionPrefix + kRarityNames[i]).c_str(), Qt::AlignRight);
        // The captions are fixed letters; only their tooltips and accessible names follow the
        // language.
        rarities.captions[i]->setText(QString::fromLatin1(kRarityLabels[i]));
        rarities.values[i] = NewLabel(box, (prefix + kRarityNames[i]).c_str(), Qt::AlignLeft, true);
        line->addWidget(rarities.captions[i]);
        // The spare width is shared equally among the four value labels.
        line->addWidget(rarities.values[i], 1);
    }
    grid->addLayout(line, gridRow, 0, 1, 3);
    // One RarityLine per side, in the order the sides are built.
    rarities_.push_back(rarities);
    return box;
}

QGroupBox* TfmStatistics::BuildDrawDeck() {
    auto* box = new QGroupBox(this);
    box->setObjectName("GBDDStats");
    box->setProperty("captionText", kTextDrawDeckGroup);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setColumnStretch(0, 1);
    // The draw deck row has no titles label and no type figures, and it reads drawDeckTotal_ as
    // its total.
    Row row{NewLabel(box, "LADDStatTotal", Qt::AlignLeft),
            nullptr,
            NewLabel(box, "LADDSTTotal", Qt::AlignRight, true),
            kTextDrawDeckTotal,
            nullptr,
            &drawDeckTotal_};
    grid->addWidget(row.caption, 0, 0);
    grid->addWidget(row.copies, 0, 1);
    rows_.push_back(row);
    return box;
}

void TfmStatistics::UpdateFreePeoples(const TDeckList& deck) {
    freePeoples_ = CountFreePeoples(deck);
    freePeoplesCurve_ = CopiesByCost(deck.FreePeople);
    // The other side's stored total is reused, so the draw deck total stays right whichever side
    // changed. For example, a fresh 30 Free Peoples copies with a stored 32 Shadow copies gives
    // 62.
    drawDeckTotal_ = freePeoples_.Total + shadow_.Total;
    ShowFigures();
    ShowCurve();
}

void TfmStatistics::UpdateShadow(const TDeckList& deck) {
    shadow_ = CountShadow(deck);
    shadowCurve_ = CopiesByCost(deck.Shadow);
    drawDeckTotal_ = freePeoples_.Total + shadow_.Total;
    ShowFigures();
    ShowCurve();
}

void TfmStatistics::ShowCurve() {
    // The side not recounted contributes its stored curve.
    chart_->SetCurve(JoinCostCurves(freePeoplesCurve_, shadowCurve_));
    // A curve whose costs need more room than the usual width widens the window, within the
    // screen.
    int around = 0;
    // The margins summed are those between the window's edge and the chart: the window layout's,
    // the group box's and the box layout's.
    for (const QMargins& margins : {layout()->contentsMargins(), curveBox_->contentsMargins(),
                                    curveBox_->layout()->contentsMargins()})
        around += margins.left() + margins.right();
    // For example, a chart that wants 200 pixels with 16 pixels of margins around it needs 216.
    // That is above 182, so the window grows to 216.
    int width = std::max(kWindowWidth, chart_->sizeHint().width() + around);
    if (const QScreen* shown = screen())
        width = std::min(width, std::max(kWindowWidth, shown->availableGeometry().width()));
    // The fixed width is reset only when it actually changes.
    if (width != this->width())
        setFixedWidth(width);
}

// Every value label shows its number; its accessible name says what the number counts, so a
// screen reader that reads the label alone still makes sense of it.
void TfmStatistics::ShowFigures() {
    for (const Row& row : rows_) {
        const QString caption = Text(row.text);
        // A row reads either its type figures or the total it points at. The side totals and the
        // draw deck total are the rows that point at a total.
        const int copies = row.figures ? row.figures->Copies : *row.total;
        row.copies->setText(QString::number(copies));
        row.copies->setAccessibleName(caption + QLatin1Char(' ') +
                                      Formatted(kTextCopiesCount, copies));
        if (row.titles) {
            // The distinct-title count is shown in brackets, so 12 copies of 5 titles show 12 and
            // (5).
            row.titles->setText(QStringLiteral("(%1)").arg(row.figures->Titles));
            row.titles->setAccessibleName(caption + QLatin1Char(' ') +
                                          Formatted(kTextDifferentTitles, row.figures->Titles));
        }
    }
    for (const RarityLine& line : rarities_) {
        for (int i = 0; i < 4; ++i) {
            // line.figures points at the Rarity inside freePeoples_ or shadow_, so it sees the
            // latest counts.
            const int count = RarityCount(*line.figures, i);
            line.values[i]->setText(QString::number(count));
            line.values[i]->setAccessibleName(Text(kRarityTexts[i]) + QStringLiteral(" : ") +
                                              QString::number(count));
        }
    }
}

void TfmStatistics::ApplyLanguage() {
    setWindowTitle(Text(kTextCaption));
    setAccessibleName(windowTitle());
    for (QGroupBox* box : {freePeoplesBox_, shadowBox_, drawDeckBox_}) {
        // The side and draw deck boxes get trimmed titles through GroupTitle, while the curve box
        // takes its text as it stands.
        box->setTitle(GroupTitle(box->property("captionText").toInt()));
        box->setAccessibleName(box->title());
    }
    curveBox_->setTitle(Text(kTextCostCurve));
    curveBox_->setAccessibleName(curveBox_->title());
    for (const Row& row : rows_) {
        row.caption->setText(Text(row.text));
        row.caption->setAccessibleName(row.caption->text());
    }
    for (const RarityLine& line : rarities_) {
        for (int i = 0; i < 4; ++i) {
            line.captions[i]->setAccessibleName(Text(kRarityTexts[i]));
            // The letter caption and its count share the full class name as their tooltip, so
            // hovering over R : or its number shows the kTextRareClass text.
            line.captions[i]->setToolTip(line.captions[i]->accessibleName());
            line.values[i]->setToolTip(line.captions[i]->accessibleName());
        }
    }
    // The chart retranslates its own texts.
    chart_->ApplyLanguage();
    // The figures are shown again because their accessible names are built from language texts
    // too.
    ShowFigures();
}

} // namespace tallowmere
