/*
 * Keeps the collection file in memory and saves each change atomically to the write path; after
 * the first save, reading switches over to that path.
 */
#include "CollectionStore.h"

#include "AppLanguages.h"
#include "CardInfo.h"
#include "CollectionTexts.h"
#include "Configuration.h"
#include "DataLocation.h"
#include "Errors.h"
#include "FileIO.h"
#include "TextUtil.h"

namespace tallowmere {

std::string CollectionFileToWrite(const std::string& readPath, const std::string& writableDir) {
    const std::string folder = WithSlash(writableDir);
    // The path must be strictly longer than the folder and start with it. A collection already in
    // the writable folder is written in place; any other goes to that folder's Collection.txt.
    if (readPath.size() > folder.size() && readPath.compare(0, folder.size(), folder) == 0) {
        return readPath;
    }
    return folder + "Collection.txt";
}

TCollectionStore::TCollectionStore(std::string readPath, std::string writePath)
    : readPath_(std::move(readPath)), writePath_(std::move(writePath)) {}

TCollectionStore TCollectionStore::ForConfiguration(TdmConfiguration& config) {
    const std::string readPath = config.DataFile("Collection.txt");
    const std::string writable =
        WritableDataDir(config.ProgramDir, config.UserDataFolder, *config.ConfigDisk);
    return TCollectionStore(readPath, CollectionFileToWrite(readPath, writable));
}

void TCollectionStore::Load() {
    file_ = FileExists(readPath_) ? TCollectionFile(ReadWholeFile(readPath_)) : TCollectionFile();
}

bool TCollectionStore::Set(const std::vector<std::pair<TCardInfoItem*, int>>& counts,
                           bool checkRange) {
    // Changes go to a copy, so a range error or a failed write leaves file_, readPath_ and the
    // cards as they were.
    TCollectionFile changed = file_;
    bool any = false;
    for (const auto& [card, copies] : counts) {
        if (checkRange && (copies < 0 || copies > kMaxOwnedCopies)) {
            throw TmError(FormatInts(GUIText(kTextOwnedCopiesRange), {kMaxOwnedCopies}));
        }
        // Set comes first so it runs for every card even after an earlier change.
        any = changed.Set(card->ID, copies) || any;
    }
    if (any) {
        WriteFileAtomically(writePath_, changed.Bytes());
        file_ = std::move(changed);
        // Later Loads read the copy just written, not the shipped file.
        readPath_ = writePath_;
    }
    for (const auto& [card, copies] : counts) {
        card->CollectionQuantity = copies;
    }
    return any;
}

} // namespace tallowmere
