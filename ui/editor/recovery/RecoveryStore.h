// The recovery folder: one copy of the deck per running instance, named by its process id, with
// the lock that says whether its writer still runs (RecoveryLock.h).
//
// A copy is a deck file as Save writes it, preceded by comment lines the deck reader skips: the
// deck's own file, the time and the writer's pid. So a copy opens like any deck, and the copy and
// what is needed to restore it are always written together, in one atomic write.
#pragma once

#include "RecoveryLock.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class TDeckList;

struct TRecoveryInfo {
    std::string DeckPath; // the deck's own file (native path); empty for a deck never saved
    QDateTime Time;       // when the copy was written
    long long Pid = 0;    // the instance that wrote it
};

// The info lines, then the deck's file bytes.
std::string RecoveryCopyBytes(const TDeckList& deck, const TRecoveryInfo& info);
// The info of a copy; nothing when the bytes do not start as a copy does.
std::optional<TRecoveryInfo> ReadRecoveryInfo(std::string_view bytes);

// "recovery/" under the user's data folder, with its final slash; empty when the system gives
// no data folder.
std::string RecoveryFolder();

// One copy's place in a recovery folder, held (locked) while this object lives:
// <folder><name>.tmd and its lock <name>.lock.
class TRecoverySlot {
public:
    TRecoverySlot(std::string folder, std::string name, TLockFile lock);

    const std::string& Name() const { return name_; }
    std::string CopyPath() const { return folder_ + name_ + ".tmd"; }
    bool HasCopy() const;
    // Atomic; throws TmError.
    void Write(std::string_view bytes);
    // The copy goes, the slot stays held.
    void RemoveCopy();
    // The copy and the lock file go.
    void Discard();
    // The copy moves to <folder>damaged/ under a free name, which is returned, and the lock file
    // goes. Throws TmError when the move fails; the copy then stays where it was.
    std::string SetAside();

private:
    std::string folder_;
    std::string name_;
    TLockFile lock_;
};

// A slot of this instance's own: the first of "<pid>", "<pid>-2", ... that no one holds and that
// holds no copy (an ended instance may have had the same pid). Makes the folder. Throws TmError
// when the folder cannot be made or no slot taken.
std::unique_ptr<TRecoverySlot> ClaimRecoverySlot(const std::string& folder);

// A copy whose writer has ended, held by the caller until it drops the slot.
struct TOrphanCopy {
    std::unique_ptr<TRecoverySlot> Slot;
    std::optional<TRecoveryInfo> Info; // nothing: the file is no recovery copy
    QDateTime Time;                    // the info's time, or else the file's
};

// The copies in `folder` whose writers have ended, newest first. Lock files and temporaries that
// ended instances left without a copy are removed on the way.
std::vector<TOrphanCopy> TakeOrphanCopies(const std::string& folder);

} // namespace tallowmere
