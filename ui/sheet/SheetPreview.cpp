/*
 * Shows the decklist sheet in Qt's print preview widget, with a tool bar for printing, saving as
 * PDF, zooming and paging, and a status bar that names the page in view. The constructor builds
 * the bar in the order its buttons appear. It hooks the viewer's paint requests to PaintSheet on
 * whichever printer Qt hands over, and fills the preview once at 100 %. Each zoom or page command
 * ends by bringing the checked button, the zoom list or the status text up to date. The shared
 * printer_ is prepared for the sheet before the viewer uses it, and again after the print dialog
 * has changed it.
 */
#include "SheetPreview.h"

#include "AppLanguages.h"
#include "ComboBoxAccessible.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "Mnemonic.h"
#include "ModelText.h"
#include "Pictures.h"
#include "PreviewPageAccessible.h"
#include "SaveFailure.h"
#include "SheetTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

namespace tallowmere {
namespace {

// Indices of the interface table texts read through GUIText: the window caption, the button hints
// and the button captions.
constexpr int kTextCaption = 105;
constexpr int kTextPrint = 106;
constexpr int kTextZoomWhole = 107;
constexpr int kTextFirstPage = 108;
constexpr int kTextPriorPage = 109;
constexpr int kTextNextPage = 110;
constexpr int kTextLastPage = 111;
constexpr int kTextZoomWidth = 112;
constexpr int kTextZoom100 = 113;
constexpr int kTextClose = 114;
constexpr int kTextCancel = 115;

// The choices of the zoom list. Each item keeps its number as item data, which the list's handler
// reads and UpdateZoomControls looks up, so a percentage outside this list leaves the list empty.
constexpr int kZoomPercents[] = {25, 50, 75, 100, 125, 150, 200, 250};

// Qt's own print preview pictures, shipped inside its print support library.
QIcon PreviewIcon(const char* name) {
    // Only the sizes whose file exists are added. With neither, the icon stays null and AddButton
    // falls back to the button's text.
    const QString base = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/") +
                         QLatin1String(name);
    QIcon icon;
    for (const char* size : {"-24.png", "-32.png"}) {
        if (QFile::exists(base + QLatin1String(size)))
            icon.addFile(base + QLatin1String(size));
    }
    return icon;
}

} // namespace

// The printer is prepared for the sheet before the viewer is built on it, so the first preview
// already uses the sheet's paper. The dialog deletes itself once closed.
TfmPrintPreview::TfmPrintPreview(TDecklistSheet sheet, QWidget* parent)
    : QDialog(parent), sheet_(std::move(sheet)), printer_(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("fmPrintPreview"));
    setWindowTitle(FromModel(GUIText(kTextCaption)));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    PrepareSheetPrinter(printer_);

    buttons_ = new QWidget(this);
    buttons_->setObjectName(QStringLiteral("PAButtons"));
    auto* bar = new QHBoxLayout(buttons_);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(2);

    // AddButton gives this button its text, as no Qt picture is asked for; the program's own glyph
    // is then set and the text kept beside it.
    print_ = AddButton("SBPrint", kTextPrint, nullptr);
    print_->setIcon(ToolbarIcon(TToolbarGlyph::Print));
    print_->setText(FromModel(GUIText(kTextPrint)));
    print_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    savePdf_ = AddButton("SBSavePdf", kTextSaveAsPdf, nullptr);
    savePdf_->setIcon(ToolbarIcon(TToolbarGlyph::SaveAs));
    savePdf_->setText(FromModel(GUIText(kTextSaveAsPdf)));
    savePdf_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addSpacing(12);
    zoomWhole_ = AddButton("SBZoomWhole", kTextZoomWhole, "zoom-fit-page");
    zoomWidth_ = AddButton("SBZoomWidth", kTextZoomWidth, "zoom-fit-width");
    zoom100_ = AddButton("SBZoom100Percent", kTextZoom100, nullptr);
    zoom100_->setText(QStringLiteral("100 %"));
    // The three zoom buttons show the zoom mode in force: UpdateZoomControls keeps at most one of
    // them down.
    for (QToolButton* button : {zoomWhole_, zoomWidth_, zoom100_})
        button->setCheckable(true);
    TComboBoxAccessible::Install();
    // The label before its list, so that a screen reader walking the bar meets them in order.
    zoomLabel_ = new QLabel(FromModel(GUIText(kTextZoomLabel)), buttons_);
    zoomLabel_->setObjectName(QStringLiteral("LAZoomValue"));
    zoomValue_ = new QComboBox(buttons_);
    zoomValue_->setObjectName(QStringLiteral("CBZoomValue"));
    for (const int percent : kZoomPercents)
        zoomValue_->addItem(QStringLiteral("%1 %").arg(percent), percent);
    // The buddy lets the label's mnemonic move the focus to the list; the list's accessible name
    // is the label text with its mnemonic marker removed.
    zoomLabel_->setBuddy(zoomValue_);
    zoomValue_->setAccessibleName(WithoutMnemonic(zoomLabel_->text()));
    bar->addSpacing(6);
    bar->addWidget(zoomLabel_);
    bar->addWidget(zoomValue_);
    bar->addSpacing(12);
    QToolButton* first = AddButton("SBFirst", kTextFirstPage, "go-first");
    QToolButton* prior = AddButton("SBPrior", kTextPriorPage, "go-previous");
    QToolButton* next = AddButton("SBNext", kTextNextPage, "go-next");
    QToolButton* last = AddButton("SBLast", kTextLastPage, "go-last");
    // The stretch pushes Close and Cancel to the right end of the bar.
    bar->addStretch(1);
    close_ = AddButton("SBClose", kTextClose, nullptr);
    close_->setText(FromModel(GUIText(kTextClose)));
    cancel_ = AddButton("SBCancel", kTextCancel, nullptr);
    cancel_->setText(FromModel(GUIText(kTextCancel)));
    // Cancel takes Close's place only while PrintSheet is printing.
    cancel_->hide();

    // The viewer draws on printer_, so the preview shows the same paper setup that printing uses.
    viewer_ = new QPrintPreviewWidget(&printer_, this);
    viewer_->setObjectName(QStringLiteral("PPVMain"));
    viewer_->setAccessibleName(windowTitle());
    TPreviewPageAccessible::Install();
    // page_ is the viewport of the viewer's inner graphics view. If no such view is found, page_
    // stays null and UpdateStatus writes only the status bar.
    if (auto* view = viewer_->findChild<QGraphicsView*>()) {
        page_ = view->viewport();
        page_->setObjectName(QLatin1String(TPreviewPageAccessible::kPageName));
    }
    // Both the preview and viewer_->print() reach PaintSheet through this signal, each with its
    // own target printer.
    connect(viewer_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PaintSheet(sheet_, *printer); });
    // Each rebuilt preview can change the page count, so the status text is refreshed.
    connect(viewer_, &QPrintPreviewWidget::previewChanged, this, [this] { UpdateStatus(); });

    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("SBMain"));
    status_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buttons_);
    layout->addWidget(viewer_, 1);
    layout->addWidget(status_);

    connect(print_, &QToolButton::clicked, this, &TfmPrintPreview::PrintSheet);
    connect(savePdf_, &QToolButton::clicked, this, &TfmPrintPreview::SaveAsPdf);
    connect(zoomWhole_, &QToolButton::clicked, this, &TfmPrintPreview::ZoomWholePage);
    connect(zoomWidth_, &QToolButton::clicked, this, &TfmPrintPreview::ZoomPageWidth);
    connect(zoom100_, &QToolButton::clicked, this, [this] { ZoomPercent(100); });
    connect(zoomValue_, &QComboBox::activated, this,
            [this](int index) { ZoomPercent(zoomValue_->itemData(index).toInt()); });
    connect(first, &QToolButton::clicked, this, [this] { GoToPage(1); });
    // Prior on the first page or Next on the last asks for a page out of range, which GoToPage
    // clamps.
    connect(prior, &QToolButton::clicked, this, [this] { GoToPage(CurrentPage() - 1); });
    connect(next, &QToolButton::clicked, this, [this] { GoToPage(CurrentPage() + 1); });
    connect(last, &QToolButton::clicked, this, [this] { GoToPage(PageCount()); });
    connect(close_, &QToolButton::clicked, this, &QDialog::close);
    connect(cancel_, &QToolButton::clicked, this, [this] { printer_.abort(); });

    const auto shortcut = [this](QKeyCombination keys, auto slot) {
        auto* s = new QShortcut(QKeySequence(keys), this);
        // These keys work only while the focus is inside this dialog.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(Qt::CTRL | Qt::Key_PageUp, [this] { GoToPage(CurrentPage() - 1); });
    shortcut(Qt::CTRL | Qt::Key_PageDown, [this] { GoToPage(CurrentPage() + 1); });
    shortcut(Qt::CTRL | Qt::Key_Home, [this] { GoToPage(1); });
    shortcut(Qt::CTRL | Qt::Key_End, [this] { GoToPage(PageCount()); });

    // The pages are built before the first zoom, so the view opens at 100 % with the list and the
    // 100 % button in step.
    viewer_->updatePreview();
    ZoomPercent(100);
    resize(900, 700);
}

// Buttons join the bar in the order they are created, so the constructor's call order is the bar's
// order. The hint text is always the tool tip and the accessible name, and becomes the caption
// only when no icon could be loaded.
QToolButton* TfmPrintPreview::AddButton(const char* name, int hint, const char* icon) {
    auto* button = new QToolButton(buttons_);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    const QString text = FromModel(GUIText(hint));
    button->setToolTip(text);
    button->setAccessibleName(text);
    if (icon)
        button->setIcon(PreviewIcon(icon));
    if (button->icon().isNull())
        button->setText(text);
    buttons_->layout()->addWidget(button);
    return button;
}

int TfmPrintPreview::CurrentPage() const {
    return viewer_->currentPage();
}

int TfmPrintPreview::PageCount() const {
    return viewer_->pageCount();
}

void TfmPrintPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows keep the scroll position and focus the user left.
    if (shown_)
        return;
    shown_ = true;
    // Once the window has its size: the top of the first page in view, the keys to the viewer.
    QTimer::singleShot(0, this, [this] {
        if (auto* view = viewer_->findChild<QGraphicsView*>()) {
            // The view around the page is a Tab stop of its own: named as the preview.
            view->setAccessibleName(windowTitle());
            // Both scroll bars at their minimum put the top-left corner of the first page in view.
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        }
        viewer_->setFocus();
    });
}

void TfmPrintPreview::GoToPage(int page) {
    // The upper bound is at least 1, so clamp keeps a valid range even with no pages. With 3
    // pages, page 0 becomes 1 and page 4 becomes 3.
    viewer_->setCurrentPage(std::clamp(page, 1, std::max(1, PageCount())));
    UpdateStatus();
}

void TfmPrintPreview::ZoomWholePage() {
    viewer_->fitInView();
    // Fit modes pass 0, which clears the zoom list's choice.
    UpdateZoomControls(zoomWhole_, 0);
}

void TfmPrintPreview::ZoomPageWidth() {
    viewer_->fitToWidth();
    UpdateZoomControls(zoomWidth_, 0);
}

void TfmPrintPreview::ZoomPercent(int percent) {
    // Custom zoom fixes the factor, so it no longer follows the window size as the fit modes do.
    viewer_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    viewer_->setZoomFactor(percent / 100.0);
    // Only 100 % has a button. For 150, no button stays down and the list shows "150 %".
    UpdateZoomControls(percent == 100 ? zoom100_ : nullptr, percent);
}

// The button of the zoom mode in force stays down; the list shows the percentage chosen, or
// nothing for a mode that follows the window's size.
void TfmPrintPreview::UpdateZoomControls(QToolButton* down, int percent) {
    for (QToolButton* button : {zoomWhole_, zoomWidth_, zoom100_})
        button->setChecked(button == down);
    // findData gives -1 for a percentage not in the list, which clears the list as the fit modes
    // do.
    zoomValue_->setCurrentIndex(percent > 0 ? zoomValue_->findData(percent) : -1);
}

void TfmPrintPreview::UpdateStatus() {
    // The interface text takes the current page and the page count as %1 and %2, for example page
    // 2 of 3.
    const QString page = FromModel(GUIText(kTextPreviewPage)).arg(CurrentPage()).arg(PageCount());
    status_->showMessage(page);
    // The name changes, and the screen reader event fires, only when the text differs, so an
    // unchanged page is not announced again.
    if (page_ && page_->accessibleName() != page) {
        page_->setAccessibleName(page);
        QAccessibleEvent changed(page_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TfmPrintPreview::PrintSheet() {
    // The dialog works on printer_ itself.
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The sheet is drawn for A4 from the paper's corner, whatever the dialog left behind.
    PrepareSheetPrinter(printer_);
    // While the print runs, Close gives way to Cancel, which aborts printer_, and the bar, viewer
    // and status bar show a wait cursor. All of these are put back once viewer_->print() returns.
    close_->hide();
    cancel_->show();
    for (QWidget* w : {static_cast<QWidget*>(buttons_), static_cast<QWidget*>(viewer_),
                       static_cast<QWidget*>(status_)})
        w->setCursor(Qt::WaitCursor);
    viewer_->print();
    for (QWidget* w : {static_cast<QWidget*>(buttons_), static_cast<QWidget*>(viewer_),
                       static_cast<QWidget*>(status_)})
        w->unsetCursor();
    cancel_->hide();
    close_->show();
}

void TfmPrintPreview::SaveAsPdf() {
    // The dialog opens on pdfInitialPath_ and adds the pdf suffix when none is typed. With no path
    // chosen, nothing is saved.
    TFileDialogRequest request;
    request.Save = true;
    request.Title = FromModel(GUIText(kTextSaveAsPdf));
    request.Filter = QtFileFilter(GUIText(kTextPdfFileFilter));
    request.InitialPath = pdfInitialPath_;
    request.DefaultSuffix = QStringLiteral("pdf");
    const auto path = RunFileDialog(this, request);
    if (!path)
        return;
    // A failed save shows the error through OfferSaveAs; when that returns true, the whole save
    // starts again with a new file dialog.
    try {
        SaveSheetPdf(sheet_, ToNativePath(*path));
    } catch (const std::exception& e) {
        if (OfferSaveAs(this, e))
            SaveAsPdf();
    }
}

} // namespace tallowmere
