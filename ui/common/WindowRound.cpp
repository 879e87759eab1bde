/*
 * Moves the keyboard between a program's visible windows. InstallWindowRoundKeys puts two
 * application-wide shortcuts on the main window. Each time one fires, it builds the round again
 * from the main window and whatever the tools callback returns, then passes it to
 * ActivateNextWindow, which picks a neighbour of the active window and gives it focus.
 */
#include "WindowRound.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>

namespace tallowmere {

void ActivateNextWindow(const std::vector<QWidget*>& round, bool forward) {
    std::vector<QWidget*> shown;
    for (QWidget* window : round)
        if (window && window->isVisible())
            shown.push_back(window);
    if (shown.empty())
        return;
    // When the active window is not in the round (a dialog, or no window at all), at is 0. Forward
    // then goes to the second shown window and backward to the last.
    const auto found = std::find(shown.begin(), shown.end(), QApplication::activeWindow());
    const std::size_t at =
        found == shown.end() ? 0 : static_cast<std::size_t>(found - shown.begin());
    const std::size_t count = shown.size();
    // Adding count - 1 instead of subtracting 1 keeps the unsigned index from wrapping: with 3
    // windows shown and the first active, backward gives (0 + 2) % 3 = 2.
    QWidget* next = shown[(at + (forward ? 1 : count - 1)) % count];
    next->raise();
    next->activateWindow();
    if (next->focusWidget())
        return;
    // Walks the focus chain once round, stopping when it comes back to the window itself.
    for (QWidget* w = next->nextInFocusChain(); w && w != next; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(next) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void InstallWindowRoundKeys(QWidget* main, std::function<std::vector<QWidget*>()> tools) {
    auto shared = std::make_shared<std::function<std::vector<QWidget*>()>>(std::move(tools));
    for (const bool forward : {true, false}) {
        const QKeySequence keys(forward ? Qt::Key_F6 : Qt::SHIFT | Qt::Key_F6);
        auto* key = new QShortcut(keys, main);
        key->setObjectName(forward ? "SCNextWindow" : "SCPreviousWindow");
        key->setContext(Qt::ApplicationShortcut);
        QObject::connect(key, &QShortcut::activated, main, [main, shared, forward] {
            std::vector<QWidget*> round{main};
            for (QWidget* window : (*shared)())
                round.push_back(window);
            ActivateNextWindow(round, forward);
        });
    }
}

} // namespace tallowmere
