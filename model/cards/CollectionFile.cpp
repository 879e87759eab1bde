/*
 * Keeps a collection file as a list of lines, each with its own ending, so Bytes can rebuild the
 * input exactly. The constructor splits the bytes and indexes every line ReadLine accepts into
 * lastLine_; a later line for the same ID overwrites an earlier one. Count reads the number back
 * from the indexed line instead of storing it, so Set only has to rewrite text. Set edits the
 * indexed line in place, appends lines for new IDs and removes appended lines set back to 0, using
 * readLines_ and lastReadEnding_ to restore the file's original tail.
 */
#include "CollectionFile.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "TextUtil.h"

#include <algorithm>

namespace tallowmere {
namespace {

// The ID and count of a line the loader takes: two fields at least, the second a number.
bool ReadLine(std::string_view text, std::string_view& id, int& copies,
              std::size_t* countStart = nullptr, std::size_t* countEnd = nullptr) {
    // The ID is everything before the first TAB; a line with no TAB is unreadable and is kept but
    // never indexed.
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return false;
    }
    // The count runs to the next TAB or to the line's end, so "A1\t3\tfoil" gives count 3, and Set
    // rewrites only the "3" and leaves "\tfoil" untouched.
    std::size_t end = text.find('\t', tab + 1);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    // When ParseInt gives no value, the whole line is unreadable, just as for a missing TAB.
    const auto value = ParseInt(text.substr(tab + 1, end - tab - 1));
    if (!value) {
        return false;
    }
    id = text.substr(0, tab);
    copies = *value;
    // The span is reported only when asked; Set needs it to replace the digits and nothing else.
    if (countStart) {
        *countStart = tab + 1;
        *countEnd = end;
    }
    return true;
}

} // namespace

TCollectionFile::TCollectionFile(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        // A lone '\r' or '\n' also ends a line, so mixed endings survive the round trip.
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            // Only the file's last line can have an empty ending; "a\nb" gives {"b", ""} last.
            lines_.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        // "\r\n" is one two-byte ending, but "\r\r" gives two lines.
        const std::size_t endingSize = bytes.substr(end, 2) == "\r\n" ? 2 : 1;
        lines_.push_back({std::string(bytes.substr(start, end - start)),
                          std::string(bytes.substr(end, endingSize))});
        start = end + endingSize;
    }
    // Lines below readLines_ came from the file; Set may erase only lines at or after it.
    readLines_ = lines_.size();
    // Empty when the file does not end with a line break.
    lastReadEnding_ = lines_.empty() ? std::string() : lines_.back().ending;
    // Indexing in file order lets a later duplicate ID win, as the loader reads it.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Index(i);
    }
}

void TCollectionFile::Index(std::size_t i) {
    std::string_view id;
    int copies = 0;
    if (ReadLine(lines_[i].text, id, copies)) {
        lastLine_[std::string(id)] = i;
    }
}

std::string TCollectionFile::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

int TCollectionFile::Count(std::string_view id) const {
    const auto it = lastLine_.find(std::string(id));
    if (it == lastLine_.end()) {
        return 0;
    }
    std::string_view lineId;
    int copies = 0;
    // The return value is not checked: only readable lines are indexed, and Set keeps them
    // readable by writing a number into the count field.
    ReadLine(lines_[it->second].text, lineId, copies);
    return copies;
}

bool TCollectionFile::Set(std::string_view id, int copies) {
    const std::string number = std::to_string(copies);
    const auto it = lastLine_.find(std::string(id));
    if (it != lastLine_.end()) {
        std::string& text = lines_[it->second].text;
        std::string_view lineId;
        int old = 0;
        std::size_t start = 0;
        std::size_t end = 0;
        ReadLine(text, lineId, old, &start, &end);
        // Returns false so callers can tell that the bytes did not change.
        if (old == copies) {
            return false;
        }
        // Only an appended line is removed at 0; a line read from the file keeps its place and
        // gets the count 0.
        if (copies == 0 && it->second >= readLines_) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->second));
            // When the removed line was the only one appended, the last read line gets its own
            // ending back. For example, "a\t1" with no ending gained "\r\n" when "b" was appended;
            // removing "b" restores "" and Bytes equals the input.
            if (lines_.size() == readLines_ && readLines_ > 0) {
                lines_.back().ending = lastReadEnding_;
            }
            // Erasing shifts the indices of later lines, so the index is rebuilt from scratch.
            lastLine_.clear();
            for (std::size_t i = 0; i < lines_.size(); ++i) {
                Index(i);
            }
            return true;
        }
        text.replace(start, end - start, number);
        return true;
    }
    // An unnamed card set to 0 adds no line.
    if (copies == 0) {
        return false;
    }
    // A file whose last line has no ending gets the one the file uses elsewhere.
    std::string ending = "\r\n";
    // Takes the first ending the file has; "\r\n" is used for an empty file or one whose only line
    // has no ending.
    for (const Line& line : lines_) {
        if (!line.ending.empty()) {
            ending = line.ending;
            break;
        }
    }
    if (!lines_.empty() && lines_.back().ending.empty()) {
        if (lines_.back().text.empty()) {
            lines_.pop_back();
        } else {
            // The old last line needs an ending so the new line starts on a line of its own; Set
            // removing that line later gives the old ending back.
            lines_.back().ending = ending;
        }
    }
    lines_.push_back({std::string(id) + '\t' + number, ending});
    Index(lines_.size() - 1);
    return true;
}

// Sorting (line index, ID) pairs puts cards in file order; the indices are distinct, so the ID
// never decides the order.
std::vector<std::pair<std::string, int>> TCollectionFile::Counts() const {
    std::vector<std::pair<std::size_t, std::string>> order;
    order.reserve(lastLine_.size());
    for (const auto& [id, line] : lastLine_) {
        order.emplace_back(line, id);
    }
    std::sort(order.begin(), order.end());
    std::vector<std::pair<std::string, int>> counts;
    counts.reserve(order.size());
    for (auto& [line, id] : order) {
        const int copies = Count(id);
        counts.emplace_back(std::move(id), copies);
    }
    return counts;
}

void TCollectionFile::ApplyTo(TCardInfoList& catalogue) const {
    // Every card is zeroed first, so a card the file does not name keeps no earlier count.
    for (int i = 0; i < catalogue.Count(); ++i) {
        catalogue.Items(i)->CollectionQuantity = 0;
    }
    for (const auto& [id, line] : lastLine_) {
        // IDs the catalogue lacks are skipped, but their lines stay in the file.
        if (TCardInfoItem* card = catalogue.FindByID(id)) {
            card->CollectionQuantity = Count(id);
        }
    }
}

} // namespace tallowmere
