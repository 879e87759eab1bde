// The collection file as the user keeps it: one "ID<TAB>copies" line per card, maybe more fields
// after, maybe lines for cards another catalogue has. The suite changes only the count of the
// lines it edits and appends lines for cards the file did not name, so the rest of the file,
// line endings and lines it cannot read included, stays byte for byte what it was, and every
// older copy of the suite still reads it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallowmere {

class TCardInfoList;

// Copies of one card a person may say they own; more is refused at the input.
inline constexpr int kMaxOwnedCopies = 999;

class TCollectionFile {
public:
    TCollectionFile() = default;
    // The bytes of a collection file (Windows-1252, any line ending).
    explicit TCollectionFile(std::string_view bytes);

    // The file as it is now: the bytes read when nothing was set.
    std::string Bytes() const;

    // The count the file gives a card ID: the last readable line naming it, as the loader reads
    // it; 0 when none does.
    int Count(std::string_view id) const;
    // Sets the count of `id`: the last readable line naming it gets the new number in place (its
    // other fields and its line ending kept); a card not named gets a line "ID<TAB>N" at the
    // end, unless N is 0; such a line set to 0 again goes away, so that undoing every change gives
    // the file read back byte for byte. Returns whether the bytes changed.
    bool Set(std::string_view id, int copies);

    // Every card the file names with a readable count, in the order of their last lines.
    std::vector<std::pair<std::string, int>> Counts() const;

    // Gives every card of `catalogue` the count this file gives it (0 for cards not named).
    void ApplyTo(TCardInfoList& catalogue) const;

private:
    struct Line {
        std::string text;   // without its line ending
        std::string ending; // "\r\n", "\r", "\n" or "" for the last line
    };
    void Index(std::size_t i);

    std::vector<Line> lines_;
    std::size_t readLines_ = 0;  // lines of the file as read; the others were added
    std::string lastReadEnding_; // the ending of the last line read, which an added line may need
    std::unordered_map<std::string, std::size_t> lastLine_; // ID -> its readable line
};

} // namespace tallowmere
