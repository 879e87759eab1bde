// A deck file dragged over the editor opens as a deck wherever it is dropped: on the window, on
// a text input (which would otherwise type its address into the deck), on a grid or a tool
// window. The source always hears copy (or link), never move, which a file manager would honour
// by deleting the user's file.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QDropEvent;
class QMimeData;
class QWidget;

namespace tallowmere {

// The local deck files (.tmd) a drag carries.
std::vector<std::string> DroppedDecks(const QMimeData* data);

// Accepts a drag of exactly one deck file as a copy (or a link where the source offers no
// copy); refuses anything else. True when accepted.
bool AcceptDeckAsCopy(QDropEvent* event);

// Watches every drag of the application: one carrying a deck file over `window` or a window of
// its own (a tool window) is taken from whatever widget it is over and handed to `open` after
// the drop, outside the drag. While a modal window is open
// a deck cannot open: the drop is refused there, and nothing of it is typed into a field.
class TDeckDropRouter : public QObject {
public:
    TDeckDropRouter(QWidget* window, std::function<void(const std::string&)> open);
    ~TDeckDropRouter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const std::string&)> open_;
};

} // namespace tallowmere
