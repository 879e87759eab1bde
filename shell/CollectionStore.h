// The user's collection file: read once, changed count by count, each change saved at once and
// atomically. The file the programs read may be a shipped one in the program folder of an
// installed copy, which the user cannot write: the first change then goes to a copy in the
// user's data folder, which the programs read first from then on.
#pragma once

#include "CollectionFile.h"

#include <string>
#include <utility>
#include <vector>

namespace tallowmere {

class TCardInfoItem;
class TdmConfiguration;

// Where changes to the collection read from `readPath` go: that file when it lies in
// `writableDir` (the folder the suite writes card data into, DataLocation.h), else
// `writableDir` + "Collection.txt".
std::string CollectionFileToWrite(const std::string& readPath, const std::string& writableDir);

class TCollectionStore {
public:
    // `readPath` need not exist (an empty collection).
    TCollectionStore(std::string readPath, std::string writePath);
    // The collection the configured programs read, with the folder changes go to.
    static TCollectionStore ForConfiguration(TdmConfiguration& config);

    // Reads the file again; a missing file is an empty collection. Throws TmError when the file
    // is there but cannot be read.
    void Load();

    const TCollectionFile& File() const { return file_; }
    const std::string& ReadPath() const { return readPath_; }
    const std::string& WritePath() const { return writePath_; }

    // Gives each card its count and saves the file, all or nothing: when the save fails,
    // neither the cards nor the file change and TmError says why. Counts outside
    // 0..kMaxOwnedCopies are refused the same way. Returns false when nothing changed (and
    // nothing was written). `checkRange` false puts back counts read from a file before (an
    // undo), whatever they were.
    bool Set(const std::vector<std::pair<TCardInfoItem*, int>>& counts, bool checkRange = true);

private:
    std::string readPath_;
    std::string writePath_;
    TCollectionFile file_;
};

} // namespace tallowmere
