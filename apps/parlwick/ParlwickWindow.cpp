#include "ParlwickWindow.h"

#include "AccessibleRoles.h"
#include "AddedTexts.h"
#include "Announcement.h"
#include "AppLanguages.h"
#include "CardDisplay.h"
#include "CardFilters.h"
#include "CardInfoList.h"
#include "CardListGrid.h"
#include "CardTextFilters.h"
#include "Configuration.h"
#include "ModelText.h"
#include "ModelTextInput.h"
#include "ParlwickTexts.h"
#include "SortOrders.h"
#include "WindowRound.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

namespace tallowmere::parlwick {
namespace {

// The program's name and author: no interface text, the same in every language.
constexpr const char* kCaption = "Parlwick by Vellacort";
constexpr int kTitleEditWidth = 120;
constexpr int kNumberEditWidth = 48;
constexpr int kGametextMinimumWidth = 60;

QString Text(int entry) {
    return FromModel(GUIText(entry));
}

void Name(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
}

} // namespace

TfmMain::TfmMain(TdmConfiguration& config, TConfigLocation placementFile, QWidget* parent)
    : QWidget(parent), config_(config), placementFile_(std::move(placementFile)) {
    setObjectName("fmMain");
    setWindowTitle(kCaption);
    InstallAccessibleRoles();
    // English first, then French: the order the windows stack in.
    displayVO_ = new TfmCardDisplay(this);
    displayVO_->setObjectName("fmCardDisplayVO");
    displayVO_->SetCardFrench(false);
    displayVF_ = new TfmCardDisplay(this);
    displayVF_->setObjectName("fmCardDisplayVF");
    displayVF_->SetCardFrench(true);
    for (TfmCardDisplay* display : {displayVO_, displayVF_}) {
        display->SetErratumShown(false);
        display->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    // The displays hold check boxes and a copy menu: the keyboard reaches them as the editor's
    // tool windows.
    InstallWindowRoundKeys(this, [this] { return std::vector<QWidget*>{displayVO_, displayVF_}; });
    CreateControls();
    ApplyLanguage();
    PlaceWindows(ReadPlacement(placementFile_.FileName));
}

TfmMain::~TfmMain() = default;

void TfmMain::CreateControls() {
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSize(8);

    GBFilters = new QGroupBox(this);
    GBFilters->setObjectName("GBFilters");
    GBFilters->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    LANameSearch = new QLabel(GBFilters);
    LANameSearch->setObjectName("LANameSearch");
    EDFilterText = new QLineEdit(GBFilters);
    EDFilterText->setObjectName("EDFilterText");
    KeepToModelText(EDFilterText);
    EDFilterText->setFixedWidth(kTitleEditWidth);
    EDFilterText->setClearButtonEnabled(true);
    LANameSearch->setBuddy(EDFilterText);
    RBFilterStart = new QRadioButton(GBFilters);
    RBFilterStart->setObjectName("RBFilterStart");
    RBFilterMiddle = new QRadioButton(GBFilters);
    RBFilterMiddle->setObjectName("RBFilterMiddle");
    RBFilterMiddle->setChecked(true);
    LANumberSearch = new QLabel(GBFilters);
    LANumberSearch->setObjectName("LANumberSearch");
    EDFilterNumber = new QLineEdit(GBFilters);
    EDFilterNumber->setObjectName("EDFilterNumber");
    EDFilterNumber->setFixedWidth(kNumberEditWidth);
    // Digits only: a letter typed or pasted never reaches the field.
    EDFilterNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    LANumberSearch->setBuddy(EDFilterNumber);
    LAGametextVO = new QLabel(GBFilters);
    LAGametextVO->setObjectName("LAGametextVO");
    EDGametextVO = new QLineEdit(GBFilters);
    EDGametextVO->setObjectName("EDGametextVO");
    KeepToModelText(EDGametextVO);
    EDGametextVO->setClearButtonEnabled(true);
    EDGametextVO->setMinimumWidth(kGametextMinimumWidth);
    LAGametextVO->setBuddy(EDGametextVO);

    // The title search, then the number and game text searches: side by side when the window
    // has room, else one under the other.
    auto* titleSearch = new QHBoxLayout;
    titleSearch->setSpacing(4);
    titleSearch->addWidget(LANameSearch);
    titleSearch->addWidget(EDFilterText);
    titleSearch->addWidget(RBFilterStart);
    titleSearch->addWidget(RBFilterMiddle);
    titleSearch->addStretch(1);
    auto* otherSearches = new QHBoxLayout;
    otherSearches->setSpacing(4);
    otherSearches->addWidget(LANumberSearch);
    otherSearches->addWidget(EDFilterNumber);
    otherSearches->addSpacing(8);
    otherSearches->addWidget(LAGametextVO);
    otherSearches->addWidget(EDGametextVO, 1);
    filterRows_ = new QBoxLayout(QBoxLayout::LeftToRight, GBFilters);
    filterRows_->setContentsMargins(6, 2, 6, 4);
    filterRows_->setSpacing(4);
    filterRows_->addLayout(titleSearch);
    filterRows_->addSpacing(8);
    filterRows_->addLayout(otherSearches, 1);

    LASourceAction = new QLabel(this);
    LASourceAction->setObjectName("LASourceAction");
    LASourceCount = new QLabel(this);
    LASourceCount->setObjectName("LASourceCount");
    LASourceCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model_ = new TCardListModel(this);
    SGSource = new TCardListView(this);
    SGSource->setObjectName("SGSource");
    SGSource->setFont(gridFont);
    SGSource->setModel(model_);
    SGSource->SetUpColumns();

    auto* captions = new QHBoxLayout;
    captions->addWidget(LASourceAction);
    captions->addStretch(1);
    captions->addWidget(LASourceCount);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(GBFilters);
    layout->addLayout(captions);
    layout->addWidget(SGSource, 1);

    setTabOrder(EDFilterText, RBFilterStart);
    setTabOrder(RBFilterStart, RBFilterMiddle);
    setTabOrder(RBFilterMiddle, EDFilterNumber);
    setTabOrder(EDFilterNumber, EDGametextVO);
    setTabOrder(EDGametextVO, SGSource);

    connect(EDFilterText, &QLineEdit::textChanged, this, &TfmMain::EDFilterTextChange);
    connect(EDFilterNumber, &QLineEdit::textChanged, this, &TfmMain::EDFilterNumberChange);
    connect(EDGametextVO, &QLineEdit::textChanged, this, &TfmMain::FiltersChanged);
    for (QRadioButton* button : {RBFilterStart, RBFilterMiddle}) {
        connect(button, &QRadioButton::clicked, this, &TfmMain::FiltersChanged);
    }
    connect(SGSource->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfmMain::SGSourceSelectCell);
}

void TfmMain::ApplyLanguage() {
    GBFilters->setTitle(Text(kTextFilters));
    Name(GBFilters, Text(kTextFilters).trimmed());
    LANameSearch->setText(Text(kTextTitleSearch));
    Name(EDFilterText, Text(kTextTitleSearch));
    RBFilterStart->setText(Text(kTextStartOfWord));
    Name(RBFilterStart, RBFilterStart->text());
    RBFilterMiddle->setText(Text(kTextAnywhere));
    Name(RBFilterMiddle, RBFilterMiddle->text());
    LANumberSearch->setText(Text(kTextNumberSearch));
    Name(EDFilterNumber, Text(kTextNumberSearch));
    LAGametextVO->setText(Text(kTextGametextVO) + QStringLiteral(" :"));
    Name(EDGametextVO, Text(kTextGametextVO));
    LASourceAction->setText(Text(kTextSourceAction));
    Name(SGSource, Text(kTextCardList));
    // The clear buttons Qt puts in the two text fields are read out too, each with its field.
    for (QLineEdit* edit : {EDFilterText, EDGametextVO}) {
        QString field = edit->accessibleName();
        while (field.endsWith(QLatin1Char(':')) || field.endsWith(QLatin1Char(' ')))
            field.chop(1);
        for (QToolButton* clear : edit->findChildren<QToolButton*>())
            Name(clear, Text(kTextDelete) + QStringLiteral(" - ") + field);
    }

    // The two displays share a caption; each says which language it shows.
    const std::pair<TfmCardDisplay*, int> displays[] = {{displayVO_, kTextEnglishDisplay},
                                                        {displayVF_, kTextFrenchDisplay}};
    for (const auto& [display, suffix] : displays) {
        display->ApplyLanguage();
        const QString caption = display->windowTitle() + QStringLiteral(" - ") + Text(suffix);
        display->setWindowTitle(caption);
        display->setAccessibleName(caption);
    }
    MeasureFilterRows();
}

void TfmMain::MeasureFilterRows() {
    // The group box's least width is that of two rows, so the window can be narrowed to it.
    GBFilters->setMinimumWidth(0);
    filterRows_->setDirection(QBoxLayout::TopToBottom);
    filterRows_->activate();
    const int twoRows = GBFilters->minimumSizeHint().width();
    filterRows_->setDirection(QBoxLayout::LeftToRight);
    filterRows_->activate();
    oneRowWidth_ = GBFilters->minimumSizeHint().width();
    GBFilters->setMinimumWidth(twoRows);
    ArrangeFilterRows(width());
}

void TfmMain::ArrangeFilterRows(int windowWidth) {
    const QMargins margins = layout()->contentsMargins();
    const bool oneRow = windowWidth - margins.left() - margins.right() >= oneRowWidth_;
    const auto direction = oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (filterRows_->direction() != direction)
        filterRows_->setDirection(direction);
}

void TfmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeFilterRows(event->size().width());
}

void TfmMain::PlaceWindows(const TPlacement& placement) {
    // The least size the controls need is known before the saved size meets it.
    layout()->activate();
    move(placement.MainLeft, placement.MainTop);
    resize(std::max(placement.MainWidth, 1), std::max(placement.MainHeight, 1));
    BringOnScreen(*this, QPoint(TPlacement{}.MainLeft, TPlacement{}.MainTop));
    read_ = placement;
    placedSize_ = size();
    const std::pair<TfmCardDisplay*, QPoint> displays[] = {
        {displayVO_, QPoint(placement.VOLeft, placement.VOTop)},
        {displayVF_, QPoint(placement.VFLeft, placement.VFTop)}};
    const QPoint fallbacks[] = {QPoint(TPlacement{}.VOLeft, TPlacement{}.VOTop),
                                QPoint(TPlacement{}.VFLeft, TPlacement{}.VFTop)};
    for (std::size_t i = 0; i < std::size(displays); ++i) {
        TfmCardDisplay* display = displays[i].first;
        display->move(displays[i].second);
        BringOnScreen(*display, fallbacks[i]);
    }
}

TPlacement TfmMain::CurrentPlacement() const {
    TPlacement placement;
    placement.MainTop = pos().y();
    placement.MainLeft = pos().x();
    // A size the window was only brought to, to fit the screen, is not the user's choice: what
    // was read goes back, and a default stays unwritten.
    const bool resized = size() != placedSize_;
    placement.MainHeight = resized ? height() : read_.MainHeight;
    placement.MainHeightSaved = resized || read_.MainHeightSaved;
    placement.MainWidth = resized ? width() : read_.MainWidth;
    placement.MainWidthSaved = resized || read_.MainWidthSaved;
    placement.VOTop = displayVO_->pos().y();
    placement.VOLeft = displayVO_->pos().x();
    placement.VFTop = displayVF_->pos().y();
    placement.VFLeft = displayVF_->pos().x();
    return placement;
}

void TfmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    // Brought to the screen again now that the frame around the window is known.
    const bool placed = size() == placedSize_;
    BringOnScreen(*this, QPoint(TPlacement{}.MainLeft, TPlacement{}.MainTop));
    if (placed)
        placedSize_ = size();
    SortCatalogue(*config_.CardList, TSourceListOrder::Number, false);
    for (TfmCardDisplay* display : {displayVO_, displayVF_}) {
        display->show();
        // A display cut by the screen's edge hides the card it is there to show; its size is
        // known once shown.
        KeepWhollyOnScreen(*display);
    }
    FillGrid();
    // The first card is on show from the start rather than two empty displays.
    ShowCard(model_->Card(SGSource->currentIndex().row()));
    EDFilterText->setFocus();
}

void TfmMain::closeEvent(QCloseEvent* event) {
    if (placementFile_.Kept) {
        try {
            WritePlacement(placementFile_.FileName, CurrentPlacement());
        } catch (const std::exception&) {
            // A placement that cannot be written is not worth keeping the window open for.
        }
    }
    QWidget::closeEvent(event);
}

void TfmMain::FillGrid() {
    TCardFilterList filters;
    bool isNumber = false;
    const int number = EDFilterNumber->text().toInt(&isNumber);
    if (isNumber) {
        filters.Add<TCardFilterNumber>(number);
    }
    if (!EDFilterText->text().isEmpty()) {
        const std::string text = ToModel(EDFilterText->text());
        if (RBFilterStart->isChecked()) {
            filters.Add<TCardFilterTitleStart>(text, false);
        } else {
            filters.Add<TCardFilterTitleMiddle>(text, false);
        }
    }
    if (!EDGametextVO->text().isEmpty()) {
        filters.Add<TCardFilterGameText>(ToModel(EDGametextVO->text()), false);
    }

    const TCardInfoList& catalogue = *config_.CardList;
    std::vector<const TCardInfoItem*> cards;
    for (int i = 0; i < catalogue.Count(); ++i) {
        if (filters.Accepts(*catalogue.Items(i))) {
            cards.push_back(catalogue.Items(i));
        }
    }
    model_->SetCards(std::move(cards));
    // French counts 0 and 1 as one; English only 1.
    const int count = model_->rowCount();
    const bool one = InterfaceLanguage() == kLanguageFrench ? count < 2 : count == 1;
    LASourceCount->setText(QString::number(count) + Text(one ? kTextCardInList : kTextCardsInList));
    Name(LASourceCount, LASourceCount->text().trimmed());
    if (model_->rowCount() > 0) {
        SGSource->setCurrentIndex(model_->index(0, 0));
    }
}

void TfmMain::EDFilterTextChange() {
    if (!EDFilterText->text().isEmpty() && !EDFilterNumber->text().isEmpty()) {
        const QSignalBlocker blocker(EDFilterNumber);
        EDFilterNumber->clear();
    }
    FiltersChanged();
}

void TfmMain::EDFilterNumberChange() {
    if (!EDFilterNumber->text().isEmpty() && !EDFilterText->text().isEmpty()) {
        const QSignalBlocker blocker(EDFilterText);
        EDFilterText->clear();
    }
    FiltersChanged();
}

void TfmMain::FiltersChanged() {
    ShowCard(nullptr);
    FillGrid();
    ShowCard(model_->Card(SGSource->currentIndex().row()));
    // The user typing in a filter hears what the list now holds; the keyboard stays there.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != SGSource && focus->window() == this) {
        const QLocale locale(InterfaceLanguage() == kLanguageFrench ? QLocale::French
                                                                    : QLocale::English);
        Announce(*focus, Text(kTextCountOfTotal)
                             .arg(locale.toString(model_->rowCount()),
                                  locale.toString(config_.CardList->Count())));
    }
}

void TfmMain::SGSourceSelectCell(const QModelIndex& current) {
    // Only the user's own moves in the grid choose a card; refills show theirs themselves.
    if (SGSource->hasFocus()) {
        ShowCard(model_->Card(current.row()));
    }
}

void TfmMain::ShowCard(const TCardInfoItem* card) {
    for (TfmCardDisplay* display : {displayVO_, displayVF_}) {
        if (card != nullptr) {
            display->ShowCard(card);
            // One closed with its window button comes back with the next card, without taking
            // the keyboard from the search.
            if (isVisible() && !display->isVisible())
                display->show();
        } else {
            display->ClearCard();
        }
    }
}

} // namespace tallowmere::parlwick
