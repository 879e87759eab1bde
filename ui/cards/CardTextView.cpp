#include "CardTextView.h"

#include "AppLanguages.h"
#include "CardSymbols.h"
#include "CardTextAccessible.h"
#include "MarkupDocument.h"
#include "ModelText.h"
#include "SpokenMarkup.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <string>

namespace tallowmere {

namespace {

constexpr int kTextAvailableQuantity = 300;
constexpr qreal kDocumentMargin = 3;

} // namespace

TCardTextView::TCardTextView(QWidget* parent) : QTextBrowser(parent) {
    TCardTextAccessible::Install();
    setFrameShape(QFrame::NoFrame);
    setOpenLinks(true);
    setOpenExternalLinks(true);
    // Read, not edited or selected; a link, should a text ever hold one, still opens.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDefaultFont(MarkupBaseFont());
    document()->setDocumentMargin(kDocumentMargin);
    document()->setUndoRedoEnabled(false);
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    SetBackground(Qt::white);
}

// The background is painted here rather than set in the palette: a new colour for every card
// would otherwise resolve and send palettes through the view and its scroll bars.
void TCardTextView::SetBackground(QColor colour) {
    if (colour != background_) {
        background_ = colour;
        viewport()->update();
    }
}

void TCardTextView::paintEvent(QPaintEvent* event) {
    {
        QPainter p(viewport());
        p.fillRect(event->rect(), background_);
    }
    QTextBrowser::paintEvent(event);
    // The text reached by Tab shows that it has the keyboard; a read-only text has no caret.
    if (hasFocus()) {
        QPainter p(viewport());
        p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        p.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
}

void TCardTextView::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    viewport()->update();
}

void TCardTextView::focusOutEvent(QFocusEvent* event) {
    QTextBrowser::focusOutEvent(event);
    viewport()->update();
}

void TCardTextView::RenderMarkup(std::string_view markup, int quantity, bool withQuantity) {
    if (!withQuantity) {
        Fill(std::string(markup));
        return;
    }
    std::string text = GUIText(kTextAvailableQuantity);
    text += std::to_string(quantity);
    text += "[br]";
    text += markup;
    Fill(std::move(text));
}

void TCardTextView::Fill(std::string markup) {
    FillMarkupDocument(*document(), markup);
    markup_ = std::move(markup);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, 0, QString(), SpokenText());
        QAccessible::updateAccessibility(&update);
    }
}

QString TCardTextView::SpokenText() const {
    return FromModel(
        MarkupToSpokenText(markup_, textFrench_.value_or(InterfaceLanguage() == kLanguageFrench)));
}

QVariant TCardTextView::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String(kSymbolScheme)) {
        bool number = false;
        const int value = name.path().toInt(&number);
        if (number && value > 0 && value < kMarkupTagCount) {
            return SymbolImage(static_cast<TMarkupTag>(value), devicePixelRatioF());
        }
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace tallowmere
