/*
 * Decides whether a drag carries deck files and routes a deck drop anywhere in the editor to one
 * open callback. DroppedDecks picks out the local .tmd paths, and AcceptDeckAsCopy sets the action
 * the drag source is told. TDeckDropRouter filters events for the whole application and intercepts
 * drag enter, move and drop on the window or any widget under it. Child widgets never see those
 * deck drags. The actual open happens after the drop event has returned.
 */
#include "DeckDrops.h"

#include "ModelText.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace tallowmere {

std::vector<std::string> DroppedDecks(const QMimeData* data) {
    std::vector<std::string> decks;
    if (!data || !data->hasUrls())
        return decks;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".tmd"), Qt::CaseInsensitive))
            decks.push_back(ToNativePath(url.toLocalFile()));
    return decks;
}

bool AcceptDeckAsCopy(QDropEvent* event) {
    const Qt::DropActions possible = event->possibleActions();
    // Copy is preferred and link is the fallback. Move is never chosen, so the source never
    // deletes the file.
    const Qt::DropAction action = possible.testFlag(Qt::CopyAction)   ? Qt::CopyAction
                                  : possible.testFlag(Qt::LinkAction) ? Qt::LinkAction
                                                                      : Qt::IgnoreAction;
    // Several deck files at once are refused, because only one deck can be opened.
    if (action == Qt::IgnoreAction || DroppedDecks(event->mimeData()).size() != 1) {
        event->ignore();
        return false;
    }
    event->setDropAction(action);
    event->accept();
    return true;
}

TDeckDropRouter::TDeckDropRouter(QWidget* window, std::function<void(const std::string&)> open)
    : QObject(window), window_(window), open_(std::move(open)) {
    // The filter sits on the application, so it sees events for every widget, including tool
    // windows.
    qApp->installEventFilter(this);
}

TDeckDropRouter::~TDeckDropRouter() {
    qApp->removeEventFilter(this);
}

bool TDeckDropRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) ||
        !watched->isWidgetType())
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    // Drags without a deck file pass through untouched to their widgets.
    if (DroppedDecks(drop->mimeData()).empty())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // While a modal window is open, the drag is refused and consumed, so the widget under it
    // cannot take the path as text.
    if (QApplication::activeModalWidget()) {
        drop->ignore();
        return true;
    }
    bool ours = false;
    // The walk up the parent chain counts a widget as ours when the window is any of its
    // ancestors.
    for (const QWidget* w = widget; w && !ours; w = w->parentWidget())
        ours = w == window_;
    if (!ours)
        return false;
    // Enter and move events are consumed after setting the accept state, so the widget beneath
    // never sees the drag.
    if (!AcceptDeckAsCopy(drop) || type != QEvent::Drop)
        return true;
    // The question box must not run inside the drop: the drag source is still waiting.
    QTimer::singleShot(0, this,
                       [this, path = DroppedDecks(drop->mimeData()).front()] { open_(path); });
    return true;
}

} // namespace tallowmere
