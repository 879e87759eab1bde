/*
 * Builds the general page as a vertical stack: the information band, a ring-bearer band with two
 * card choosers, and the adventure deck box, which takes all spare height. Choosing a card writes
 * it into the document and then reports it through CardShown or CardCleared for the main window to
 * show. Document signals flow back: each changed field, card or site list refreshes only its own
 * widget, while DeckReset redraws the whole page. A single-shot timer delays site list refreshes,
 * and the two language signals relabel or retitle the widgets.
 */
#include "GeneralPage.h"

#include "AdventureDeckBox.h"
#include "AppLanguages.h"
#include "CardChooser.h"
#include "DeckDocument.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "GeneralInfoBox.h"
#include "ModelText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallowmere {

namespace {

constexpr int kTextRingBearer = 24;
constexpr int kTextOneRing = 25;
constexpr int kGeneralBandHeight = 133;
constexpr int kRingBearerBandHeight = 61;
constexpr int kChooserWidth = 531;
constexpr int kSiteRefreshDelayMs = 250;

} // namespace

TGeneralPage::TGeneralPage(TEditorContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName("PAMainGeneral");
    QFont pageFont(QStringLiteral("Liberation Sans"));
    pageFont.setPointSize(8);
    setFont(pageFont);

    // The information box gets the document itself, so its typing never passes through this page.
    info_ = new TGeneralInfoBox(context_.Document, this);
    info_->setFixedHeight(kGeneralBandHeight);
    QWidget* ringBand = BuildRingBearerBand();
    adventure_ = new TAdventureDeckBox(context_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(info_);
    layout->addWidget(ringBand);
    layout->addWidget(adventure_, 1);

    // Each start() restarts the countdown, so calls at 0 and 200 ms give one refresh at 450 ms.
    siteTimer_.setSingleShot(true);
    siteTimer_.setInterval(kSiteRefreshDelayMs);
    connect(&siteTimer_, &QTimer::timeout, this, [this] { RefreshSiteList(); });

    // Signal-to-signal connections: the adventure box's requests leave as the page's own signals.
    connect(adventure_, &TAdventureDeckBox::SiteShown, this, &TGeneralPage::SiteShown);
    connect(adventure_, &TAdventureDeckBox::CardCleared, this, &TGeneralPage::CardCleared);

    TDeckDocument& document = context_.Document;
    connect(&document, &TDeckDocument::GeneralFieldChanged, info_, &TGeneralInfoBox::ShowField);
    connect(&document, &TDeckDocument::EventDateChanged, info_, &TGeneralInfoBox::ShowDate);
    // The lambdas read the deck again at signal time, so they need no signal arguments.
    connect(&document, &TDeckDocument::RingBearerChanged, this,
            [this] { ringBearer_->Select(context_.Document.Deck().RingBearer); });
    connect(&document, &TDeckDocument::OneRingChanged, this,
            [this] { oneRing_->Select(context_.Document.Deck().OneRing()); });
    connect(&document, &TDeckDocument::SitesChanged, adventure_, &TAdventureDeckBox::FillSiteGrid);
    connect(&document, &TDeckDocument::DeckReset, this, [this] { ShowDeck(); });
    connect(&context_.Language, &TEditorLanguage::InterfaceChanged, this,
            [this] { ApplyLanguage(); });
    connect(&context_.Language, &TEditorLanguage::CardLanguageChanged, this,
            [this] { ApplyCardLanguage(); });

    // The choosers are filled by RefreshChoosers before ShowDeck selects the deck's cards in them.
    ApplyLanguage();
    RefreshChoosers();
    RebuildSiteList();
    ShowDeck();
}

QWidget* TGeneralPage::BuildRingBearerBand() {
    auto* band = new QWidget(this);
    band->setObjectName("PARingBearer");
    band->setFixedHeight(kRingBearerBandHeight);
    auto* layout = new QGridLayout(band);
    layout->setContentsMargins(12, 4, 8, 4);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(5);
    const TCardInfoList& catalogue = context_.Catalogue;
    ringBearerLabel_ = new QLabel(band);
    ringBearerLabel_->setObjectName("LARingBearer");
    ringBearer_ = new TCardChooser(catalogue, TCardSubList::RingBearer, context_.Language, band);
    ringBearer_->setObjectName("CBRingBearer");
    ringBearer_->setMaxVisibleItems(27);
    oneRingLabel_ = new QLabel(band);
    oneRingLabel_->setObjectName("LAOneRing");
    oneRing_ = new TCardChooser(catalogue, TCardSubList::OneRing, context_.Language, band);
    oneRing_->setObjectName("CBOneRing");
    oneRing_->setMaxVisibleItems(20);
    int row = 0;
    // Row 0 holds the ring-bearer pair and row 1 the One Ring pair; each label's buddy is its
    // chooser.
    for (auto [label, chooser] :
         {std::pair{ringBearerLabel_, ringBearer_}, std::pair{oneRingLabel_, oneRing_}}) {
        label->setBuddy(chooser);
        chooser->setMinimumWidth(kChooserWidth);
        chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        layout->addWidget(label, row, 0);
        layout->addWidget(chooser, row, 1);
        ++row;
    }
    // The empty third column takes the extra width, keeping both choosers at their minimum width
    // on the left.
    layout->setColumnStretch(2, 1);

    connect(ringBearer_, &TCardChooser::CardChosen, this, [this](TCardInfoItem* card) {
        context_.Document.SetRingBearer(card);
        ShowChosenCard(card);
    });
    // Entering a chooser shows the card the deck holds, not the highlighted item; if the deck has
    // none, the display is cleared.
    connect(ringBearer_, &TCardChooser::Entered, this,
            [this] { ShowChosenCard(context_.Document.Deck().RingBearer); });
    connect(oneRing_, &TCardChooser::CardChosen, this, [this](TCardInfoItem* card) {
        context_.Document.SetOneRing(card);
        ShowChosenCard(card);
    });
    connect(oneRing_, &TCardChooser::Entered, this,
            [this] { ShowChosenCard(context_.Document.Deck().OneRing()); });
    return band;
}

// A null card clears the display instead of showing nothing.
void TGeneralPage::ShowChosenCard(const TCardInfoItem* card) {
    if (card)
        emit CardShown(card);
    else
        emit CardCleared();
}

void TGeneralPage::RefreshChoosers() {
    ringBearer_->Refill();
    oneRing_->Refill();
    ringBearer_->Select(context_.Document.Deck().RingBearer);
    oneRing_->Select(context_.Document.Deck().OneRing());
}

void TGeneralPage::RebuildSiteList() {
    adventure_->BuildSiteList();
}

void TGeneralPage::RefreshSiteList() {
    // Stopping first drops any pending timeout, so a direct call is not followed by a second
    // refresh.
    siteTimer_.stop();
    adventure_->RefreshSiteList();
}

void TGeneralPage::RestartSiteTimer() {
    siteTimer_.start();
}

void TGeneralPage::FocusEventInput() {
    info_->EventInput()->setFocus(Qt::OtherFocusReason);
}

QWidget* TGeneralPage::EventInput() const {
    return info_->EventInput();
}

void TGeneralPage::ShowDeck() {
    info_->ShowFields();
    ringBearer_->Select(context_.Document.Deck().RingBearer);
    oneRing_->Select(context_.Document.Deck().OneRing());
    adventure_->FillSiteGrid(0);
}

void TGeneralPage::ApplyLanguage() {
    info_->ApplyLanguage();
    ringBearerLabel_->setText(FromModel(GUIText(kTextRingBearer)));
    // The accessible name is copied from the label, so it must come after setText.
    ringBearer_->setAccessibleName(ringBearerLabel_->text());
    oneRingLabel_->setText(FromModel(GUIText(kTextOneRing)));
    oneRing_->setAccessibleName(oneRingLabel_->text());
    adventure_->ApplyLanguage();
}

void TGeneralPage::ApplyCardLanguage() {
    // The choosers and the site list are refilled by the main window once the catalogue is
    // sorted by the new titles; the slots do not depend on that order.
    ringBearer_->RefreshTexts();
    oneRing_->RefreshTexts();
    adventure_->ApplyCardLanguage();
}

} // namespace tallowmere
