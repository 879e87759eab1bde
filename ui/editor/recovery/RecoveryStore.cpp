/*
 * Reads and writes the recovery folder. RecoveryCopyBytes puts ';' info lines (the marker, pid,
 * UTC time and percent-encoded deck path) before the deck's saved bytes, and ReadRecoveryInfo
 * parses them back. A TRecoverySlot ties a copy path to a lock it holds. ClaimRecoverySlot finds a
 * free pid-named slot for this instance. TakeOrphanCopies locks every name whose lock can be
 * taken, clears what was left over, and returns the copies that remain, newest first. The lock
 * file is removed only through RemoveAndRelease, after the copy has been removed or moved.
 * Failures throw TmError naming the path.
 */
#include "RecoveryStore.h"

#include "Codec.h"
#include "DataLocation.h"
#include "DeckList.h"
#include "Errors.h"
#include "FileIO.h"
#include "ModelText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace tallowmere {

namespace fs = std::filesystem;

namespace {

// ReadRecoveryInfo rejects any bytes that do not begin with this marker. Its loop reads only lines
// that start with ';'.
constexpr std::string_view kMarker = "; Tallowmere recovery copy";
constexpr std::string_view kPidKey = "; Pid=";
constexpr std::string_view kTimeKey = "; Time=";
constexpr std::string_view kDeckPathKey = "; DeckPath=";
constexpr std::string_view kCopySuffix = ".tmd";
constexpr std::string_view kLockSuffix = ".lock";

// A text shorter than the ending is never a match; for example, "1234.tmd" ends with ".tmd".
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

[[noreturn]] void FailOn(const std::string& what, const std::string& path,
                         const std::error_code& error) {
    throw TmError(what + " " + Utf8ToCp1252(path) + ": " + error.message());
}

// Converted to UTC so that it sorts alongside the info times. It is used only for a copy that has
// no info.
QDateTime ModificationTime(const std::string& path) {
    return QFileInfo(FromNativePath(path)).lastModified().toUTC();
}

// Files a write interrupted by the end of its process leaves beside the copy.
void RemoveTemporaries(const std::string& folder, const std::string& name) {
    // For the name "1234" this removes every "1234.tmd.tmp-…" file. Listing or removal errors go
    // into `error` and are skipped without a throw.
    const std::string prefix = name + std::string(kCopySuffix) + ".tmp-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().starts_with(prefix))
            fs::remove(entry.path(), error);
}

} // namespace

// --- The copy's bytes ------------------------------------------------------------------------

std::string RecoveryCopyBytes(const TDeckList& deck, const TRecoveryInfo& info) {
    std::string bytes;
    bytes.reserve(4096);
    bytes.append(kMarker).append("\r\n");
    bytes.append(kPidKey).append(std::to_string(info.Pid)).append("\r\n");
    // The milliseconds are kept so that SavedSince compares against the deck file's time without
    // rounding.
    bytes.append(kTimeKey)
        .append(info.Time.toUTC().toString(Qt::ISODateWithMs).toStdString())
        .append("\r\n");
    // Percent-encoded: a path may hold any byte but the line break must not end the comment.
    const QByteArray path = QByteArray::fromStdString(info.DeckPath).toPercentEncoding("/");
    bytes.append(kDeckPathKey)
        .append(path.constData(), static_cast<std::size_t>(path.size()))
        .append("\r\n");
    // The deck bytes follow the last info line directly; the first line not starting with ';' ends
    // the info when it is read back.
    bytes.append(deck.SaveToBytes());
    return bytes;
}

std::optional<TRecoveryInfo> ReadRecoveryInfo(std::string_view bytes) {
    if (!bytes.starts_with(kMarker))
        return std::nullopt;
    // A missing pid stays 0 and a missing path stays empty, but only a valid time makes the bytes
    // count as a copy.
    TRecoveryInfo info;
    bool hasTime = false;
    std::size_t start = 0;
    while (start < bytes.size() && bytes[start] == ';') {
        // A line ends at the first CR or LF. Because the next line starts after all following CR
        // and LF bytes, "\r\n", "\n" and blank lines are all accepted.
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        if (line.starts_with(kPidKey)) {
            // A pid that has no leading digits reads as 0.
            info.Pid = std::strtoll(std::string(line.substr(kPidKey.size())).c_str(), nullptr, 10);
        } else if (line.starts_with(kTimeKey)) {
            info.Time = QDateTime::fromString(QString::fromLatin1(line.substr(kTimeKey.size())),
                                              Qt::ISODateWithMs);
            // When a key appears twice, the last one wins, so a later bad time line makes the
            // whole copy unreadable.
            hasTime = info.Time.isValid();
        } else if (line.starts_with(kDeckPathKey)) {
            const std::string_view encoded = line.substr(kDeckPathKey.size());
            info.DeckPath = QByteArray::fromPercentEncoding(
                                QByteArray(encoded.data(), static_cast<qsizetype>(encoded.size())))
                                .toStdString();
        }
        start = bytes.find_first_not_of("\r\n", end);
        // Bytes that end in line breaks stop the loop here.
        if (start == std::string_view::npos)
            break;
    }
    if (!hasTime)
        return std::nullopt;
    return info;
}

std::string RecoveryFolder() {
    // The suite's one data folder, shared with the card data a user brings.
    const std::string data = UserDataDir();
    // An empty folder makes ClaimRecoverySlot throw and makes TakeOrphanCopies find nothing.
    if (data.empty())
        return {};
    return data + "recovery/";
}

// --- Slots -----------------------------------------------------------------------------------

TRecoverySlot::TRecoverySlot(std::string folder, std::string name, TLockFile lock)
    : folder_(std::move(folder)), name_(std::move(name)), lock_(std::move(lock)) {}

bool TRecoverySlot::HasCopy() const {
    return FileExists(CopyPath());
}

void TRecoverySlot::Write(std::string_view bytes) {
    WriteFileAtomically(CopyPath(), bytes);
}

void TRecoverySlot::RemoveCopy() {
    std::error_code error;
    // A copy that is already gone is no error: fs::remove then returns false and leaves `error`
    // clear.
    fs::remove(CopyPath(), error);
    if (error)
        FailOn("Cannot remove", CopyPath(), error);
}

void TRecoverySlot::Discard() {
    // If the removal throws, the lock file stays and the lock is held until the slot is destroyed.
    RemoveCopy();
    lock_.RemoveAndRelease();
}

std::string TRecoverySlot::SetAside() {
    const fs::path damaged = fs::path(folder_) / "damaged";
    std::error_code error;
    fs::create_directories(damaged, error);
    if (error)
        FailOn("Cannot create", damaged.string(), error);
    // Kept as a deck file, so it still opens in the editor once whatever broke it is mended.
    fs::path target = damaged / (name_ + std::string(kCopySuffix));
    // Existing names are skipped in turn: damaged/1234.tmd, then damaged/1234-2.tmd,
    // damaged/1234-3.tmd, and so on.
    for (int n = 2; fs::exists(target, error); ++n)
        target = damaged / (name_ + "-" + std::to_string(n) + std::string(kCopySuffix));
    fs::rename(CopyPath(), target, error);
    // The throw comes before the lock file is removed, so both the copy and its lock file stay.
    if (error)
        FailOn("Cannot move", CopyPath(), error);
    lock_.RemoveAndRelease();
    return target.string();
}

std::unique_ptr<TRecoverySlot> ClaimRecoverySlot(const std::string& folder) {
    if (folder.empty())
        throw TmError("No folder for the recovery copies");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        FailOn("Cannot create", folder, error);
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    // Tries "1234", "1234-2" … "1234-100". A name whose lock is held elsewhere, including by
    // another slot of this instance, is skipped.
    for (int n = 1; n <= 100; ++n) {
        const std::string name = n == 1 ? pid : pid + "-" + std::to_string(n);
        auto lock = TLockFile::TryTake(folder + name + std::string(kLockSuffix));
        if (!lock)
            continue;
        auto slot = std::make_unique<TRecoverySlot>(folder, name, std::move(*lock));
        // A locked name that already has a copy belongs to an ended instance. The slot's
        // destruction releases the lock and keeps both files.
        if (!slot->HasCopy())
            return slot;
        // An ended instance's copy: the start-up question is for it; the slot is dropped, which
        // releases it untouched.
    }
    throw TmError("No free name for a recovery copy in " + Utf8ToCp1252(folder));
}

// --- Orphans ---------------------------------------------------------------------------------

std::vector<TOrphanCopy> TakeOrphanCopies(const std::string& folder) {
    std::vector<TOrphanCopy> orphans;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return orphans;
    std::set<std::string> names;
    // Names are gathered from both suffixes, so a lock file without a copy and a copy without a
    // lock file are both found. The set merges "1234.tmd" and "1234.lock" into "1234".
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        for (const std::string_view suffix : {kCopySuffix, kLockSuffix})
            if (EndsWith(file, suffix) && entry.is_regular_file(error))
                names.insert(file.substr(0, file.size() - suffix.size()));
    }
    for (const std::string& name : names) {
        std::optional<TLockFile> lock;
        try {
            lock = TLockFile::TryTake(folder + name + std::string(kLockSuffix));
        } catch (const TmError&) {
            continue; // a folder we cannot write in: nothing there can be restored and removed
        }
        if (!lock)
            continue; // its instance runs
        // Temporaries are removed only once the lock is held, so a running instance's write in
        // progress is never touched.
        RemoveTemporaries(folder, name);
        auto slot = std::make_unique<TRecoverySlot>(folder, name, std::move(*lock));
        if (!slot->HasCopy()) {
            // A leftover lock file with no copy is removed along with its lock.
            slot->Discard();
            continue;
        }
        TOrphanCopy orphan;
        try {
            // A read failure leaves Info empty.
            orphan.Info = ReadRecoveryInfo(ReadWholeFile(slot->CopyPath()));
        } catch (const TmError&) {
            // Unreadable: offered as no copy, which sets it aside.
        }
        orphan.Time = orphan.Info ? orphan.Info->Time : ModificationTime(slot->CopyPath());
        orphan.Slot = std::move(slot);
        orphans.push_back(std::move(orphan));
    }
    // Newest first. stable_sort keeps copies with equal times in the set's name order.
    std::stable_sort(orphans.begin(), orphans.end(),
                     [](const TOrphanCopy& a, const TOrphanCopy& b) { return a.Time > b.Time; });
    return orphans;
}

} // namespace tallowmere
