// The player's collection while the editor runs: the owned counts are changed here only, each
// change saved at once (CollectionStore) and undone on an undo stack of its own, never the
// deck's. One keeper per editor window, made when first asked for.
#pragma once

#include "CollectionList.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QUndoStack;
class QWidget;

namespace tallowmere {

class TCardInfoItem;
class TCollectionStore;
class TdmConfiguration;

class TCollectionKeeper : public QObject {
    Q_OBJECT
public:
    TCollectionKeeper(TdmConfiguration& config, QWidget* window);
    ~TCollectionKeeper() override;

    // The keeper of the editor window `widget` belongs to.
    static TCollectionKeeper& Of(QWidget* widget, TdmConfiguration& config);

    QUndoStack& UndoStack() { return *undo_; }
    // Where the next change is written.
    std::string WritePath();

    // Own `copies` of the card (held to 0..kMaxOwnedCopies): saved, one undo step. False, after
    // an error box saying why, when the file could not be written; nothing changed then.
    bool SetOwned(TCardInfoItem* card, int copies);
    bool StepOwned(TCardInfoItem* card, int delta);
    // Several cards in one save and one undo step named `stepName`.
    bool Apply(const std::vector<TCollectionChange>& changes, const QString& stepName);

    // Writes counts without an undo step (the undo commands' own way in, which may put back
    // counts a hand-written file held, outside the range a user may type).
    bool Write(const std::vector<std::pair<TCardInfoItem*, int>>& counts, bool checkRange = true);

signals:
    // Owned counts changed: views redraw them.
    void OwnedChanged();

private:
    TCollectionStore& Store();

    TdmConfiguration& config_;
    QWidget* window_;
    std::unique_ptr<TCollectionStore> store_;
    QUndoStack* undo_;
};

} // namespace tallowmere
