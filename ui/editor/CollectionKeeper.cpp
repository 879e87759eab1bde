/*
 * Keeps the owned counts for one editor window. Changes go through Apply, which drops the ones
 * that change nothing, saves the rest in one write, and pushes an undo command only after that
 * write succeeds. The store is created on first use and shared by every write, and OwnedChanged
 * follows each successful write. Undo and redo write back through Write with the range check off.
 */
#include "CollectionKeeper.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CollectionStore.h"
#include "CollectionTexts.h"
#include "MessageBoxes.h"
#include "ModelText.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>
#include <algorithm>
#include <exception>

namespace tallowmere {
namespace {

// A change of owned counts; the first redo is the change already saved.
class OwnedCommand : public QUndoCommand {
public:
    OwnedCommand(TCollectionKeeper& keeper, std::vector<TCollectionChange> changes,
                 const QString& text)
        : QUndoCommand(text), keeper_(keeper), changes_(std::move(changes)) {}

    // Apply has already written the change, and QUndoStack::push calls redo at once; skipping that
    // first call keeps the same counts from being written twice.
    void redo() override {
        if (first_) {
            first_ = false;
            return;
        }
        Write(true);
    }
    void undo() override { Write(false); }

private:
    void Write(bool after) {
        std::vector<std::pair<TCardInfoItem*, int>> counts;
        for (const TCollectionChange& change : changes_) {
            counts.emplace_back(change.Card, after ? change.After : change.Before);
        }
        // Passing false writes Before values as they were, unchecked.
        keeper_.Write(counts, false);
    }

    TCollectionKeeper& keeper_;
    std::vector<TCollectionChange> changes_;
    bool first_ = true;
};

} // namespace

TCollectionKeeper::TCollectionKeeper(TdmConfiguration& config, QWidget* window)
    : QObject(window), config_(config), window_(window), undo_(new QUndoStack(this)) {
    setObjectName(QStringLiteral("CollectionKeeper"));
}

TCollectionKeeper::~TCollectionKeeper() = default;

TCollectionKeeper& TCollectionKeeper::Of(QWidget* widget, TdmConfiguration& config) {
    // The keeper is found as a direct child of the top-level window, by object name, so every
    // widget of one window shares it.
    QWidget* window = widget->window();
    if (auto* keeper = window->findChild<TCollectionKeeper*>(QStringLiteral("CollectionKeeper"),
                                                             Qt::FindDirectChildrenOnly)) {
        return *keeper;
    }
    // The new keeper is parented to the window, which owns it. On later calls the keeper is found,
    // so their config argument is not used.
    return *new TCollectionKeeper(config, window);
}

TCollectionStore& TCollectionKeeper::Store() {
    if (!store_) {
        // Read when first changed: what another program wrote since start-up is kept.
        auto store =
            std::make_unique<TCollectionStore>(TCollectionStore::ForConfiguration(config_));
        store->Load();
        store_ = std::move(store);
    }
    return *store_;
}

std::string TCollectionKeeper::WritePath() {
    return TCollectionStore::ForConfiguration(config_).WritePath();
}

bool TCollectionKeeper::Write(const std::vector<std::pair<TCardInfoItem*, int>>& counts,
                              bool checkRange) {
    // If Load throws, store_ stays empty and the next write reads the file again. Any
    // std::exception becomes an error box and false, and OwnedChanged is not emitted.
    try {
        Store().Set(counts, checkRange);
    } catch (const std::exception& e) {
        ShowErrorBox(window_, GUIText(kTextCollectionNotSaved) + e.what());
        return false;
    }
    emit OwnedChanged();
    return true;
}

bool TCollectionKeeper::SetOwned(TCardInfoItem* card, int copies) {
    if (!card) {
        return false;
    }
    // Out-of-range counts are clamped instead of refused: -3 becomes 0.
    copies = std::clamp(copies, 0, kMaxOwnedCopies);
    return Apply({{card, card->CollectionQuantity, copies}}, FromModel(GUIText(kTextChangeOwned)));
}

bool TCollectionKeeper::StepOwned(TCardInfoItem* card, int delta) {
    // A negative stored count counts as 0 before the step: -1 stepped by +1 gives 1.
    return card && SetOwned(card, std::max(card->CollectionQuantity, 0) + delta);
}

bool TCollectionKeeper::Apply(const std::vector<TCollectionChange>& changes,
                              const QString& stepName) {
    std::vector<TCollectionChange> real;
    std::vector<std::pair<TCardInfoItem*, int>> counts;
    for (const TCollectionChange& change : changes) {
        // If every change is dropped, nothing is written and true is returned with no undo step.
        if (change.Before != change.After) {
            real.push_back(change);
            counts.emplace_back(change.Card, change.After);
        }
    }
    if (real.empty()) {
        return true;
    }
    if (!Write(counts)) {
        return false;
    }
    undo_->push(new OwnedCommand(*this, std::move(real), stepName));
    return true;
}

} // namespace tallowmere
