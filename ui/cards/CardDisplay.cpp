/*
 * Shows one card at a time as a drawn face, with an optional errata view, and keeps the picture
 * window and copy menu in step with it. While the window is hidden, ShowCard, ShowSite and
 * RefreshCard only set current_ and renderPending_, and showEvent later draws once through Render.
 * FitErratum sets the fixed height from the erratum check box. RefreshImage shows or hides the
 * picture window from this window's visibility and the picture button.
 */
#include "CardDisplay.h"

#include "AppLanguages.h"
#include "CardFace.h"
#include "CardImageDisplay.h"
#include "CardInfo.h"
#include "CardPicture.h"
#include "CardText.h"
#include "CardTextView.h"
#include "CardTexts.h"
#include "ModelText.h"
#include "PictureSource.h"
#include "Pictures.h"
#include "ScreenArea.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <array>

namespace tallowmere {

namespace {

constexpr int kTextCaption = 198;
constexpr int kTextPictureButton = 271;
constexpr int kTextShowErratum = 299;

// The fixed client size set by FitErratum. The errata place starts at y 231, so the shorter height
// ends exactly where the errata would begin, and the taller height holds its 173 rows.
constexpr int kClientWidth = 287;
constexpr int kClientHeightWithErratum = 407;
constexpr int kClientHeightWithoutErratum = 231;

// The two buttons sit side by side in the card face's coordinates, while the errata place is in
// this window's coordinates.
const QRect kShowImagePlace(0, 186, 18, 20);
const QRect kCopyPlace(18, 186, 18, 20);
const QRect kErrataPlace(4, 231, 280, 173);

// One copy menu row. Separator rows carry a copy field that BuildMenu never reads.
struct TMenuRow {
    const char* name;
    int entry;
    bool separator;
    TCardCopy copy;
};

// Each row, separators included, becomes one menu action in this order, so kMenuRows[i] and
// copyMenu_->actions()[i] are the same entry; ApplyLanguage sets every action's text through that
// match.
constexpr std::array<TMenuRow, 7> kMenuRows{{
    {"MIPlainSeparator", 378, true, TCardCopy::PlainIDTitle},
    {"MIPlainIDTitle", 379, false, TCardCopy::PlainIDTitle},
    {"MIPlainSpoiler", 380, false, TCardCopy::PlainSpoiler},
    {"MIBBCodeSeparator", 381, true, TCardCopy::PlainIDTitle},
    {"MIBBCodeCard", 382, false, TCardCopy::BBCodeCard},
    {"MIBBCodeICard", 383, false, TCardCopy::BBCodeICard},
    {"MIBBCodeSpoiler", 384, false, TCardCopy::BBCodeSpoiler},
}};

// A framed landscape: the picture window's button.
QPixmap PictureGlyph(qreal ratio) {
    // Painted in 14-unit logical coordinates: at ratio 2 the same drawing fills a 28-pixel bitmap.
    constexpr int kSide = 14;
    QPixmap pixmap(QSize(kSide, kSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 1.2));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawRoundedRect(QRectF(1, 2, 12, 10), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf9, 0xa8, 0x25));
    p.drawEllipse(QPointF(9.5, 5), 1.6, 1.6);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawPolygon(QPolygonF({QPointF(1.6, 11.4), QPointF(5.5, 6), QPointF(8, 9), QPointF(9.5, 7.8),
                             QPointF(12.4, 11.4)}));
    return pixmap;
}

// A 1x and a 2x pixmap let the icon pick the sharper one on a high-density screen.
QIcon PictureButtonIcon() {
    QIcon icon;
    icon.addPixmap(PictureGlyph(1.0));
    icon.addPixmap(PictureGlyph(2.0));
    return icon;
}

QToolButton* FaceButton(QWidget* parent, const char* name, QRect place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setIconSize(QSize(14, 14));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

// BuildMenu must run before ApplyLanguage, which indexes the menu's actions. ClearCard hides the
// face before FitErratum runs, so the errata starts hidden.
TfmCardDisplay::TfmCardDisplay(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("fmCardDisplay");
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    face_ = new TCardFace(this);

    showImage_ = FaceButton(face_, "SBShowImage", kShowImagePlace);
    showImage_->setCheckable(true);
    showImage_->setIcon(PictureButtonIcon());
    showImage_->setEnabled(false);
    connect(showImage_, &QToolButton::toggled, this, [this] { RefreshImage(); });

    copyButton_ = FaceButton(face_, "SBExportSpoiler", kCopyPlace);
    copyButton_->setIcon(ToolbarIcon(TToolbarGlyph::Export));
    connect(copyButton_, &QToolButton::clicked, this, &TfmCardDisplay::OpenCopyMenu);
    // The copy menu from the keyboard too, wherever the focus is in the window.
    auto* openMenu = new QAction(this);
    openMenu->setObjectName("ACTOpenCopyMenu");
    openMenu->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    // WidgetWithChildrenShortcut makes Menu or Shift+F10 work from any child of this window, but
    // not from other windows.
    openMenu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(openMenu, &QAction::triggered, this, &TfmCardDisplay::OpenCopyMenu);
    addAction(openMenu);

    // The check box covers the whole erratum strip, so a click anywhere on the strip toggles it,
    // and each toggle resizes the window.
    showErratum_ = new QCheckBox(face_->ErratumStrip());
    showErratum_->setObjectName("CBShowErratum");
    showErratum_->setGeometry(face_->ErratumStrip()->rect());
    connect(showErratum_, &QCheckBox::toggled, this, &TfmCardDisplay::FitErratum);

    errata_ = new TCardTextView(this);
    errata_->setObjectName("RVErrata");
    errata_->setGeometry(kErrataPlace);
    errata_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    errata_->setFocusPolicy(Qt::StrongFocus);

    setTabOrder(face_->GameText(), showErratum_);
    setTabOrder(showErratum_, showImage_);
    setTabOrder(showImage_, copyButton_);
    setTabOrder(copyButton_, errata_);

    BuildMenu();
    errata_->SetBackground(face_->TitleColour());
    ClearCard();
    FitErratum();
    ApplyLanguage();
}

void TfmCardDisplay::BuildMenu() {
    copyMenu_ = new QMenu(this);
    copyMenu_->setObjectName("PMExport");
    for (const TMenuRow& row : kMenuRows) {
        QAction* action = copyMenu_->addAction(QString());
        action->setObjectName(row.name);
        if (row.separator) {
            action->setEnabled(false);
        } else {
            // The copy form is captured by value, so each action copies with its own row's form.
            connect(action, &QAction::triggered, this, [this, copy = row.copy] { Copy(copy); });
        }
    }
}

void TfmCardDisplay::ApplyLanguage() {
    const QString caption = FromModel(GUIText(kTextCaption));
    setWindowTitle(caption);
    setAccessibleName(caption);
    const QString showErratum = FromModel(GUIText(kTextShowErratum));
    showErratum_->setText(showErratum);
    showErratum_->setAccessibleName(showErratum);
    const QString picture = FromModel(GUIText(kTextPictureButton));
    showImage_->setAccessibleName(picture);
    showImage_->setToolTip(picture);
    const QString copy = FromModel(GUIText(kTextCopyCard));
    copyButton_->setAccessibleName(copy);
    copyButton_->setToolTip(copy);
    copyMenu_->setAccessibleName(copy);
    errata_->setAccessibleName(FromModel(GUIText(kTextErrataArea)));
    const QList<QAction*> actions = copyMenu_->actions();
    // Relies on BuildMenu having added exactly one action per row, in row order.
    for (std::size_t i = 0; i < kMenuRows.size(); ++i) {
        actions[static_cast<qsizetype>(i)]->setText(FromModel(GUIText(kMenuRows[i].entry)));
    }
    face_->ApplyLanguage();
    // The available quantity line is an interface text.
    if (current_ != nullptr) {
        renderPending_ = true;
        if (isVisible()) {
            Render();
        }
    }
}

void TfmCardDisplay::SetCardFrench(bool french) {
    if (french == french_) {
        return;
    }
    french_ = french;
    if (current_ != nullptr) {
        renderPending_ = true;
        if (isVisible()) {
            Render();
        }
    }
}

void TfmCardDisplay::SetImageWindow(TfmCardImageDisplay* window) {
    // The filter comes off the previous window, so that window's Close events no longer release
    // the picture button.
    if (imageWindow_ != nullptr) {
        imageWindow_->removeEventFilter(this);
    }
    imageWindow_ = window;
    showImage_->setEnabled(window != nullptr);
    if (window != nullptr) {
        window->installEventFilter(this);
    }
    RefreshImage();
}

void TfmCardDisplay::SetPictureFoldersSource(std::function<std::vector<std::string>()> source) {
    pictureFolders_ = std::move(source);
    RefreshImage();
}

void TfmCardDisplay::SetPictureSource(TPictureSource* source) {
    // Connections to the previous source are dropped, so its arrivals no longer reach this
    // display.
    if (pictureSource_ != nullptr)
        disconnect(pictureSource_, nullptr, this, nullptr);
    pictureSource_ = source;
    if (source != nullptr) {
        // Only the picture window changes: the focus and the errata's scroll stay where they are.
        const auto settled = [this](const std::string& imageFile) {
            // Only an arrival or failure for the shown card's picture file triggers a refresh; one
            // for another file, or with no card shown, is ignored.
            if (current_ != nullptr && current_->ImageFile == imageFile)
                RefreshImage();
        };
        connect(source, &TPictureSource::PictureArrived, this, settled);
        connect(source, &TPictureSource::PictureFailed, this, settled);
    }
    RefreshImage();
}

bool TfmCardDisplay::ErratumShown() const {
    return showErratum_->isChecked();
}

void TfmCardDisplay::SetErratumShown(bool shown) {
    showErratum_->setChecked(shown);
}

bool TfmCardDisplay::ImageShown() const {
    return showImage_->isChecked();
}

void TfmCardDisplay::SetImageShown(bool shown) {
    showImage_->setChecked(shown);
}

void TfmCardDisplay::ShowCard(const TCardInfoItem* card) {
    // Choosing the same card again, or clearing a window that is already empty, does nothing.
    if (card == current_) {
        return;
    }
    current_ = card;
    if (card == nullptr) {
        ClearCard();
        return;
    }
    currentIsSite_ = false;
    renderPending_ = true;
    if (isVisible()) {
        Render();
    }
}

void TfmCardDisplay::ShowSite(const TCardInfoItem* site) {
    if (site == current_) {
        return;
    }
    current_ = site;
    if (site == nullptr) {
        ClearCard();
        return;
    }
    currentIsSite_ = true;
    renderPending_ = true;
    if (isVisible()) {
        Render();
    }
}

// Leaves renderPending_ false so a later showEvent draws nothing, and empties or hides the picture
// window through RefreshImage.
void TfmCardDisplay::ClearCard() {
    face_->hide();
    errata_->hide();
    current_ = nullptr;
    renderPending_ = false;
    RefreshImage();
}

// Unlike ShowCard, this redraws the same pointer, as needed when the card's collection quantity
// changed.
void TfmCardDisplay::RefreshCard() {
    if (current_ == nullptr)
        return;
    if (isVisible())
        Render();
    else
        renderPending_ = true;
}

// Draws the current card. Only a visible window draws: choosing cards while it is hidden (a
// key held down in a long list) costs nothing here.
void TfmCardDisplay::Render() {
    renderPending_ = false;
    if (current_ == nullptr) {
        return;
    }
    const TCardInfoItem& card = *current_;
    if (currentIsSite_) {
        face_->ShowSite(card, french_);
    } else {
        face_->ShowCard(card, french_);
    }
    errata_->SetBackground(face_->TitleColour());
    errata_->SetTextLanguage(french_);
    // The collection quantity is part of the errata text, so a change in owned copies needs this
    // redraw.
    errata_->RenderMarkup(ErratumText(card, french_), card.CollectionQuantity, true);
    face_->show();
    // The errata follows the check box only once a face is drawn, the same rule FitErratum
    // applies.
    errata_->setVisible(showErratum_->isChecked());
    RefreshImage();
}

void TfmCardDisplay::FitErratum() {
    // For example, checked gives 287 by 407 and unchecked gives 287 by 231.
    setFixedSize(kClientWidth, showErratum_->isChecked() ? kClientHeightWithErratum
                                                         : kClientHeightWithoutErratum);
    // Cut off below the window, the errata would still be a Tab stop that says it is showing.
    errata_->setVisible(showErratum_->isChecked() && face_->isVisibleTo(this));
    // Grown near the bottom of the screen (at 200% a display with its errata is most of it),
    // the window moves up rather than past the edge.
    if (isWindow() && isVisible())
        KeepWhollyOnScreen(*this);
}

void TfmCardDisplay::RefreshImage() {
    RefreshImage(isVisible());
}

// Takes visibility as a parameter so showEvent and hideEvent can pass the state they handle
// instead of asking isVisible().
void TfmCardDisplay::RefreshImage(bool displayVisible) {
    if (imageWindow_ == nullptr) {
        return;
    }
    // A visible display with no card still shows the picture window, as an empty strip.
    if (displayVisible && showImage_->isChecked()) {
        if (current_ != nullptr) {
            ShowCurrentPicture();
        } else {
            imageWindow_->ShowNoPicture();
        }
        if (!imageWindow_->isVisible()) {
            imageWindow_->show();
        }
    } else if (imageWindow_->isVisible()) {
        imageWindow_->hide();
    }
}

// Without a source, the path is built from the folders. With no folders callback, the list holds a
// single empty folder name.
void TfmCardDisplay::ShowCurrentPicture() {
    if (pictureSource_ == nullptr) {
        const std::vector<std::string> folders =
            pictureFolders_ ? pictureFolders_() : std::vector<std::string>{std::string()};
        imageWindow_->ShowPicture(CardPicturePath(folders, *current_));
        return;
    }
    // A found path is shown at once. If a cached file cannot be shown, it is fetched again, and
    // that refetch's result decides between the loading note and the no-picture note.
    TPictureSource::TFound found = pictureSource_->Find(*current_);
    if (!found.Path.isEmpty() && !imageWindow_->ShowPicture(found.Path) && found.FromCache)
        found = pictureSource_->Refetch(*current_); // a damaged cached file counts as missing
    // A path that was shown leaves the window as it is; only loading or a missing path changes it.
    if (found.Loading)
        imageWindow_->ShowLoading();
    else if (found.Path.isEmpty())
        imageWindow_->ShowNoPicture();
}

void TfmCardDisplay::OpenCopyMenu() {
    if (current_ == nullptr) {
        return;
    }
    // Pops the menu one pixel below the copy button's bottom-left corner, in screen coordinates.
    copyMenu_->popup(copyButton_->mapToGlobal(QPoint(0, copyButton_->height() + 1)));
}

void TfmCardDisplay::Copy(TCardCopy kind) {
    if (current_ == nullptr) {
        return;
    }
    // The card text passes through FromModel before it reaches the clipboard, in the chosen card
    // language.
    QGuiApplication::clipboard()->setText(FromModel(CardCopyText(*current_, kind, french_)));
}

// FitErratum first sizes and places the window. Then a card chosen while hidden is drawn, and then
// the picture window is shown alongside it.
void TfmCardDisplay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitErratum();
    if (renderPending_) {
        Render();
    }
    RefreshImage(true);
}

void TfmCardDisplay::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    RefreshImage(false);
}

// Returns the base filter's result, so the Close is not consumed and still reaches the picture
// window.
bool TfmCardDisplay::eventFilter(QObject* watched, QEvent* event) {
    // Closing the picture window releases its button.
    if (watched == imageWindow_ && event->type() == QEvent::Close) {
        showImage_->setChecked(false);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallowmere
