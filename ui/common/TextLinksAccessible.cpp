/*
 * Exposes each link of a QTextBrowser's document to screen readers as a child of its viewport's
 * accessible object, and moves the reader's focus to the link that Tab frames. ExposeTextLinks
 * marks the viewport with a property and installs a factory that builds a TTextLinksAccessible for
 * marked viewports. That parent creates and registers one TTextLinkAccessible per link index on
 * demand. Links are never stored: each call rebuilds the list from the document and finds a link
 * again by its index. A key and focus watcher, plus the selection signal, re-check the framed link
 * and send a focus event when it changes.
 */
#include "TextLinksAccessible.h"

#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

namespace tallowmere {

namespace {

// Set on the viewport; the factory builds the links' parent only for widgets that carry it.
constexpr const char* kLinksProperty = "tmExposeTextLinks";
// One more than the index of the link last given the reader's focus, 0 for none.
constexpr const char* kFramedProperty = "tmFramedTextLink";

// A link's character span, with Start inclusive and End exclusive, its visible text and its href.
struct TLinkPlace {
    int Start = 0;
    int End = 0;
    QString Text;
    QString Target;
};

// The document's links in reading order; a link split over several formats is one link.
std::vector<TLinkPlace> LinksOf(const QTextDocument& document) {
    std::vector<TLinkPlace> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Anchors without an href are not links.
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            // A fragment that starts where the last link ends, with the same href, extends that
            // link. A link with a bold word inside arrives as three fragments and becomes one.
            if (!links.empty() && links.back().End == fragment.position() &&
                links.back().Target == format.anchorHref()) {
                links.back().End += fragment.length();
                links.back().Text += fragment.text();
                continue;
            }
            links.push_back({fragment.position(), fragment.position() + fragment.length(),
                             fragment.text(), format.anchorHref()});
        }
    }
    return links;
}

// The link the view's keyboard selection frames (Tab and Shift+Tab move it from link to link),
// or -1.
int FramedLink(const QTextBrowser& view) {
    const QTextCursor cursor = view.textCursor();
    // Without a selection no link is framed; otherwise the first link the selection overlaps wins.
    if (!cursor.hasSelection())
        return -1;
    const std::vector<TLinkPlace> links = LinksOf(*view.document());
    for (std::size_t i = 0; i < links.size(); ++i)
        if (cursor.selectionStart() < links[i].End && cursor.selectionEnd() > links[i].Start)
            return static_cast<int>(i);
    return -1;
}

// One link of a view: not a widget of its own, so it is found by its place in the document.
class TTextLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Holds only the view and the index; every answer re-reads the document.
    TTextLinkAccessible(QTextBrowser* view, int index) : view_(view), index_(index) {}

    // Invalid once the view is gone, or when the document has fewer than index_+1 links.
    bool isValid() const override { return view_ && Place().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        // Taken from the viewport's interface, as a link has no window of its own.
        QAccessibleInterface* owner = parent();
        return owner ? owner->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_->viewport()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const auto place = Place();
        if (!place)
            return {};
        // The name is the visible text with outer spaces removed; description and value both give
        // the href.
        if (t == QAccessible::Name)
            return place->Text.trimmed();
        if (t == QAccessible::Description || t == QAccessible::Value)
            return place->Target;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Link; }

    QRect rect() const override {
        const auto place = Place();
        if (!place || !view_)
            return {};
        // The box unites the cursor rectangles at the link's start and end. A link that wraps
        // gives the bounding box of those two points, not the shape of its text.
        QTextCursor cursor(view_->document());
        cursor.setPosition(place->Start);
        QRect area = view_->cursorRect(cursor);
        cursor.setPosition(place->End);
        area = area.united(view_->cursorRect(cursor));
        // Viewport coordinates are mapped to the screen, as accessibility rectangles are global.
        return QRect(view_->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        s.traversed = false;
        // Focused only while the view has the keyboard and its selection frames this very link.
        if (view_ && view_->hasFocus() && FramedLink(*view_) == index_)
            s.focused = true;
        if (!view_ || !view_->isVisible())
            s.invisible = true;
        else {
            // The credits scroll: a link out of the page area is not on show.
            const QRect page(view_->viewport()->mapToGlobal(QPoint(0, 0)),
                             view_->viewport()->size());
            // A link is marked offscreen when its box misses the viewport's visible area.
            if (!page.intersects(rect()))
                s.offscreen = true;
        }
        return s;
    }

    // Only the action interface is offered, with press as its one action.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        const auto place = Place();
        // Any other action name does nothing; the href is handed to the desktop's default handler.
        if (name == pressAction() && place)
            QDesktopServices::openUrl(QUrl(place->Target));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Rebuilds the links on each call and takes the index_-th one, or nothing when it is out of
    // range.
    std::optional<TLinkPlace> Place() const {
        if (!view_)
            return std::nullopt;
        const std::vector<TLinkPlace> links = LinksOf(*view_->document());
        if (index_ < 0 || index_ >= static_cast<int>(links.size()))
            return std::nullopt;
        return links[static_cast<std::size_t>(index_)];
    }

    QPointer<QTextBrowser> view_;
    int index_;
};

// Qt asks with the object's class name, and a viewport is a plain QWidget. Only marked ones with a
// QTextBrowser parent get the links' parent; for every other object nullptr leaves the choice to
// Qt's own interfaces.
QAccessibleInterface* TextLinksFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType() ||
        !object->property(kLinksProperty).toBool())
        return nullptr;
    auto* viewport = static_cast<QWidget*>(object);
    auto* view = qobject_cast<QTextBrowser*>(viewport->parentWidget());
    return view ? new TTextLinksAccessible(viewport, view) : nullptr;
}

} // namespace

void ExposeTextLinks(QTextBrowser* view) {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(TextLinksFactory);
    view->viewport()->setProperty(kLinksProperty, true);
    // Tab frames a link by selecting it, which Qt tells nobody: the reader's focus goes to the
    // link, so that it reads it and can press it.
    const auto follow = [view] {
        // One more than the framed link is stored, so 0 (also what an unset property reads as)
        // means none. An unchanged value sends nothing.
        const int link = view->hasFocus() ? FramedLink(*view) : -1;
        if (view->property(kFramedProperty).toInt() == link + 1)
            return;
        view->setProperty(kFramedProperty, link + 1);
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(view->viewport());
        // Asking the viewport's interface for the child creates and registers that link's
        // interface if needed.
        QAccessibleInterface* framed = link >= 0 && area ? area->child(link) : nullptr;
        // Nothing is sent when no link is framed or no assistive technology is listening.
        if (!framed || !QAccessible::isActive())
            return;
        QAccessibleEvent event(framed, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    };
    // Qt frames a link from the Tab key without a signal: after each Tab, and as the view
    // gets or loses the keyboard, the framed link is looked at anew.
    class TFramingWatcher : public QObject {
    public:
        TFramingWatcher(QTextBrowser* watched, std::function<void()> check)
            : QObject(watched), check_(std::move(check)) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            const auto type = event->type();
            if (type == QEvent::FocusIn || type == QEvent::FocusOut ||
                (type == QEvent::KeyPress &&
                 (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab)))
                QTimer::singleShot(0, this, check_);
            // Events pass on unchanged.
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> check_;
    };
    // The watcher is a child of the view, so it and its queued checks go when the view does.
    view->installEventFilter(new TFramingWatcher(view, follow));
    QObject::connect(view, &QTextEdit::selectionChanged, view, follow);
}

TTextLinksAccessible::TTextLinksAccessible(QWidget* viewport, QTextBrowser* view)
    : QAccessibleWidget(viewport, QAccessible::Client), view_(view) {}

TTextLinksAccessible::~TTextLinksAccessible() {
    // Registered link interfaces are removed along with their parent; slots never asked for hold 0
    // and are skipped.
    for (const QAccessible::Id id : links_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

int TTextLinksAccessible::childCount() const {
    // Counted anew from the document on each call.
    return view_ ? static_cast<int>(LinksOf(*view_->document()).size()) : 0;
}

QAccessibleInterface* TTextLinksAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // The id cache grows to the asked index, with 0 for slots not yet made. An index keeps its
    // interface once registered, even after the document's links change.
    if (links_.size() <= static_cast<std::size_t>(index))
        links_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = links_[static_cast<std::size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TTextLinkAccessible(view_, index));
    return QAccessible::accessibleInterface(id);
}

int TTextLinksAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only interfaces already created can match; any other gives -1.
    for (std::size_t i = 0; i < links_.size(); ++i)
        if (links_[i] && QAccessible::accessibleInterface(links_[i]) == child)
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* TTextLinksAccessible::childAt(int x, int y) const {
    // Walks the links, creating interfaces for any not yet asked for, and returns the first whose
    // screen rectangle holds the point; x and y are global.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* link = child(i);
        if (link && link->rect().contains(x, y))
            return link;
    }
    return nullptr;
}

} // namespace tallowmere
