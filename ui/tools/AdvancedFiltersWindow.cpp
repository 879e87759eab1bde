/*
 * Builds the advanced filters tool window. It creates one TCriteriaPages for each set, bound to
 * that set's Advanced criteria in the editor context, and stacks them so that only the set chosen
 * by ShowPage shows. The window forwards each set's RefreshRequested and TextTyped tagged with the
 * set's page. It places the reset button over the tab bar's corner and fixes its size to fit the
 * largest set.
 */
#include "AdvancedFiltersWindow.h"

#include "AdvancedFiltersPage.h"
#include "AppLanguages.h"
#include "EditorContext.h"
#include "EditorLanguage.h"
#include "FilterComposition.h"
#include "ModelText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QToolButton>

namespace tallowmere {

namespace {

constexpr int kTextCaption = 223;
constexpr int kTextReset = 256;

// The window's design size; a larger font makes it grow, never shrink below it.
constexpr int kDesignWidth = 377;
constexpr int kDesignHeight = 199;

// pages_ is indexed by the page's enum value.
std::size_t IndexOf(TFilterPage page) {
    return static_cast<std::size_t>(page);
}

} // namespace

TfmFilters::TfmFilters(TEditorContext& context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("fmFilters");
    TFilterState& filters = context.Filters;
    pages_[IndexOf(TFilterPage::Sites)] =
        new TCriteriaPages(TFilterPage::Sites, filters.Sites.Advanced, this);
    pages_[IndexOf(TFilterPage::FreePeoples)] =
        new TCriteriaPages(TFilterPage::FreePeoples, filters.FreePeoples.Advanced, this);
    pages_[IndexOf(TFilterPage::Shadow)] =
        new TCriteriaPages(TFilterPage::Shadow, filters.Shadow.Advanced, this);

    auto* pages = new QWidget(this);
    stack_ = new QStackedLayout(pages);
    stack_->setContentsMargins(0, 0, 0, 0);
    for (TCriteriaPages* set : pages_) {
        stack_->addWidget(set);
        // Each lambda captures its set, so the forwarded signal names the page it came from.
        connect(set, &TCriteriaPages::RefreshRequested, this,
                [this, set] { emit RefreshRequested(set->Page()); });
        connect(set, &TCriteriaPages::TextTyped, this,
                [this, set] { emit TextTyped(set->Page()); });
    }

    // The reset button sits in the top-right corner, beside the tabs of whichever set shows.
    auto* panel = new QWidget(this);
    panel->setObjectName("PARAZ");
    reset_ = new QToolButton(panel);
    reset_->setObjectName("SBRAZ");
    reset_->setFocusPolicy(Qt::StrongFocus);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 2, 0);
    panelLayout->addWidget(reset_);
    // Reset acts on whichever set is in front at the moment of the click.
    connect(reset_, &QToolButton::clicked, this, [this] { Pages(CurrentPage()).Reset(); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages, 0, 0);
    // Both widgets share cell 0,0. The panel is aligned top right and raised, so it draws over the
    // tab bar instead of taking a row of its own.
    layout->addWidget(panel, 0, 0, Qt::AlignTop | Qt::AlignRight);
    panel->raise();

    // A language switch relabels every set, not only the one in front.
    connect(&context.Language, &TEditorLanguage::InterfaceChanged, this,
            &TfmFilters::ApplyLanguage);
    ApplyLanguage();
    // The main window starts on its general page.
    ShowPage(TFilterPage::Sites);
}

void TfmFilters::ResetPage(TFilterPage page) {
    Pages(page).Reset();
}

TCriteriaPages& TfmFilters::Pages(TFilterPage page) const {
    return *pages_[IndexOf(page)];
}

TFilterPage TfmFilters::CurrentPage() const {
    // Only TCriteriaPages are ever added to the stack, and the cast relies on this.
    return static_cast<const TCriteriaPages*>(stack_->currentWidget())->Page();
}

void TfmFilters::ShowPage(TFilterPage page) {
    stack_->setCurrentWidget(pages_[IndexOf(page)]);
    FitToPage();
}

void TfmFilters::FitToPage() {
    // Every set gets the same size: the window does not jump when the main window's page
    // changes, and the reset button keeps its corner.
    QSize size(kDesignWidth, kDesignHeight);
    // expandedTo keeps the larger width and the larger height. Size hints of 420×180 and 390×230
    // give 420×230, and sets smaller than 377×199 still get 377×199.
    for (const TCriteriaPages* set : pages_)
        size = size.expandedTo(set->sizeHint());
    setFixedSize(size);
}

void TfmFilters::ApplyLanguage() {
    setWindowTitle(FromModel(GUIText(kTextCaption)));
    setAccessibleName(windowTitle());
    reset_->setText(FromModel(GUIText(kTextReset)));
    reset_->setAccessibleName(reset_->text());
    for (TCriteriaPages* set : pages_) {
        set->ApplyLanguage();
        // Each set's accessible name follows the window title.
        set->setAccessibleName(windowTitle());
    }
    // New captions change the widths, so the size is refit after every language switch.
    FitToPage();
}

} // namespace tallowmere
