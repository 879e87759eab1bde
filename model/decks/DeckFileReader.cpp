// Reading a deck file: key by key through the INI rules, every card looked up in the catalogue,
// stopping with a numbered interface message at the first bad value.
#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "DeckFileFormat.h"
#include "DeckList.h"
#include "DecklistSitePaths.h"
#include "Errors.h"
#include "IniFile.h"
#include "TextUtil.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tallowmere {
namespace {

// Interface texts of the reading errors.
constexpr int kTextBadEventDate = 83;
constexpr int kTextUnknownRingBearer = 84;
constexpr int kTextBadRingBearer = 85;
constexpr int kTextUnknownOneRing = 86;
constexpr int kTextBadOneRing = 87;
constexpr int kTextUnknownSite = 88;
constexpr int kTextBadSite = 89;

[[noreturn]] void Fail(int text) {
    throw TmError(GUIText(text));
}

[[noreturn]] void Fail(int text, int number) {
    throw TmError(FormatInts(GUIText(text), {number}));
}

// Four cards were printed with a collector's number that the catalogue later corrected; files
// written before still hold the old IDs.
std::string_view CorrectedID(std::string_view id) {
    struct Correction {
        std::string_view read;
        std::string_view lookedUp;
    };
    static constexpr Correction kCorrections[] = {
        {"4C13", "4U13"}, {"4U25", "4C25"}, {"4U52", "4R52"}, {"4R57", "4U57"}};
    if (id.size() != 4 || id[0] != '4') {
        return id;
    }
    for (const auto& c : kCorrections) {
        if (id == c.read) {
            return c.lookedUp;
        }
    }
    return id;
}

// "CardID12" and the like: a deck asks for a hundred keys. The names of the usual numbers are
// made once and kept, which also spares the lookup reading back a name written byte by byte
// just before, a slow path of the processor.
class NumberedKey {
public:
    std::string_view operator()(std::string_view prefix, int number) {
        if (number >= 0 && number < kKept) {
            if (const Names* names = KeptNames(prefix)) {
                return (*names)[static_cast<std::size_t>(number)];
            }
        }
        prefix.copy(text_, prefix.size());
        char* const end = std::to_chars(text_ + prefix.size(), std::end(text_), number).ptr;
        return {text_, static_cast<std::size_t>(end - text_)};
    }

private:
    static constexpr int kKept = 128;
    using Names = std::vector<std::string>;

    static const Names* KeptNames(std::string_view prefix) {
        static const Names kCardIDs = Make("CardID");
        static const Names kQuantities = Make("Qty");
        static const Names kNoteLines = Make("Line");
        static const Names kSites = Make("Site");
        return prefix == "CardID" ? &kCardIDs
               : prefix == "Qty"  ? &kQuantities
               : prefix == "Line" ? &kNoteLines
               : prefix == "Site" ? &kSites
                                  : nullptr;
    }

    static Names Make(std::string_view prefix) {
        Names names;
        for (int n = 0; n < kKept; ++n) {
            names.push_back(std::string(prefix) + std::to_string(n));
        }
        return names;
    }

    char text_[32];
};

// Asks the processor for the part of a card the reader checks (its side and type) ahead of the
// checks. The empty volatile asm keeps the compiler from taking a function that only prefetches
// for one without effect and dropping calls to it.
void PrefetchCard(const TCardInfoItem* card) {
#if defined(__GNUC__)
    if (card) {
        __builtin_prefetch(&card->CardType);
        __asm__ volatile("" : : "r"(card));
    }
#else
    (void)card;
#endif
}

// A numbered key present in a section: its number and its value.
struct NumberedValue {
    int index;
    std::string_view value;
};

// Up to this limit a count's keys are looked up one by one.
constexpr int kProbedKeys = 256;
// Empty note lines a small file may leave out before its last line.
constexpr std::size_t kNoteLineAllowance = std::size_t{1} << 16;

// The number of a key name made of `prefix` (in any letter case) and the decimal digits a
// lookup of prefix + number would spell: no sign, no leading zero.
std::optional<int> KeyNumber(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || !SameTextAscii(name.substr(0, prefix.size()), prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '-') {
        return std::nullopt;
    }
    return number;
}

class DeckReader {
public:
    // `found` is storage for the reader's use, kept between decks.
    DeckReader(TDeckList& deck, const IniFile& ini, const TCardInfoList& catalogue,
               std::size_t fileSize, std::vector<TCardInfoItem*>& found)
        : deck_(deck), ini_(ini), catalogue_(catalogue), fileSize_(fileSize),
          general_(ini.LookupSection("General")), found_(found) {}

    void Read() {
        deck_.EventName = General("EventName");
        deck_.PlayerName = General("PlayerName");
        deck_.DeckTitle = General("DeckTitle");
        const auto date = ParseDeckDate(General("EventDate"));
        if (!date) {
            Fail(kTextBadEventDate);
        }
        deck_.EventDate = *date;
        deck_.Team = General("Team");
        deck_.Author = General("Author");
        deck_.Email = General("Email");
        deck_.WebSite = General("WebSite");
        deck_.DeckFormat = General("DeckFormat");
        deck_.PlayerID = General("PlayerID");
        ReadAdventureDeck();
        ReadDrawDeck("FreePeopleCount", "FreePeople", TCardSide::FP, kFreePeopleDrawDeckTexts,
                     deck_.FreePeople);
        ReadDrawDeck("ShadowCount", "Shadow", TCardSide::Shadow, kShadowDrawDeckTexts,
                     deck_.Shadow);
        ReadNotes();
        ReadScratchPad();
    }

private:
    // Values are views into the INI's bytes, which outlive the reader.
    std::string_view Value(IniFile::SectionRef section, std::string_view key,
                           std::string_view fallback = {}) const {
        return ini_.FindValue(section, key).value_or(fallback);
    }
    std::string_view General(std::string_view key) const { return Value(general_, key); }

    // The first catalogue card with exactly that (corrected) ID: the one a scan from the first
    // catalogue card would find.
    TCardInfoItem* Find(std::string_view id) const { return catalogue_.FindByID(CorrectedID(id)); }

    void ReadAdventureDeck() {
        // The ring-bearer, The One Ring, then the sites from slot 1; all looked up before any is
        // checked (see ReadDrawDeck).
        constexpr int kSlots = 2 + kSiteSlotCount;
        std::string_view ids[kSlots];
        TCardInfoItem* cards[kSlots];
        ids[0] = General("RingBearer");
        ids[1] = General("OneRing");
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            ids[1 + n] = General(key_("Site", n));
        }
        for (int k = 0; k < kSlots; ++k) {
            cards[k] = ids[k].empty() ? nullptr : Find(ids[k]);
            PrefetchCard(cards[k]);
        }

        if (!ids[0].empty()) {
            if (!cards[0]) {
                Fail(kTextUnknownRingBearer);
            }
            if (cards[0]->CardType != TCardType::RingBearer) {
                Fail(kTextBadRingBearer);
            }
            deck_.RingBearer = cards[0];
        }
        if (!ids[1].empty()) {
            if (!cards[1]) {
                Fail(kTextUnknownOneRing);
            }
            if (cards[1]->CardType != TCardType::OneRing) {
                Fail(kTextBadOneRing);
            }
            deck_.SetOneRing(cards[1]);
        }
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            if (ids[1 + n].empty()) {
                continue;
            }
            TCardInfoItem* card = cards[1 + n];
            if (!card) {
                Fail(kTextUnknownSite, n);
            }
            if (!SiteFitsSlot(*card, n)) {
                Fail(kTextBadSite, n);
            }
            deck_.SetSite(n, card);
        }
    }

    void ReadDrawDeck(std::string_view countKey, std::string_view section, TCardSide side,
                      const TDrawDeckTexts& texts, TDeckCardList& list) {
        const auto count = ParseInt(General(countKey));
        if (!count) {
            Fail(texts.badCount);
        }
        const IniFile::SectionRef lines = ini_.LookupSection(section);
        // Every card is looked up and its memory asked for before any is checked: the cards lie
        // far apart in memory, and reading them one after the other would wait on each in turn.
        // The lookups stop at the first line without a card, where the checks stop too.
        found_.clear();
        for (int i = 0; i < *count; ++i) {
            const std::string_view id = Value(lines, key_("CardID", i));
            TCardInfoItem* card = id.empty() ? nullptr : Find(id);
            if (!card) {
                break;
            }
            PrefetchCard(card);
            found_.push_back(card);
        }
        // Every line must name a card: a line without one has nothing to show, count, check or
        // write, so a missing or empty ID is reported like an unknown one.
        for (int i = 0; i < *count; ++i) {
            if (static_cast<std::size_t>(i) >= found_.size()) {
                Fail(texts.unknownCard, i);
            }
            TCardInfoItem* card = found_[static_cast<std::size_t>(i)];
            if (card->Side != side) {
                Fail(texts.badCard, i);
            }
            const auto quantity = ParseInt(Value(lines, key_("Qty", i), "0"));
            if (!quantity || *quantity < 1) {
                Fail(texts.badQuantity, i);
            }
            list.Add({card, *quantity});
        }
    }

    // The keys `prefix` + index of a section with an index below `limit`, in index order, with
    // their values. A small limit is probed key by key, as a saved deck needs; a larger one is
    // found among the names the section holds, so that a damaged count of two billion costs no
    // more than the section's own lines.
    const std::vector<NumberedValue>& PresentKeys(std::string_view sectionName,
                                                  IniFile::SectionRef section,
                                                  std::string_view prefix, int limit) {
        present_.clear();
        if (!section || limit <= 0) {
            return present_;
        }
        if (limit <= kProbedKeys) {
            for (int i = 0; i < limit; ++i) {
                if (const auto value = ini_.FindValue(section, key_(prefix, i))) {
                    present_.push_back({i, *value});
                }
            }
            return present_;
        }
        for (const std::string& name : ini_.ReadSection(sectionName)) {
            const auto index = KeyNumber(name, prefix);
            if (index && *index < limit) {
                present_.push_back({*index, Value(section, name)});
            }
        }
        std::sort(present_.begin(), present_.end(),
                  [](const NumberedValue& a, const NumberedValue& b) { return a.index < b.index; });
        return present_;
    }

    // The notes run from line 0 to the last line the section holds: a key missing below it is
    // an empty line (hand-edited files leave empty lines out), and nothing is made up past it.
    // A line number beyond both the file size (a saved deck spends bytes on every line) and a
    // generous allowance for such gaps is taken as damage and ignored: it would otherwise cost
    // memory for billions of empty lines.
    void ReadNotes() {
        deck_.Notes.clear();
        const IniFile::SectionRef notes = ini_.LookupSection("Notes");
        const int count = ParseIntOr(Value(notes, "LineCount"), 0);
        const std::size_t reach = std::max(fileSize_, kNoteLineAllowance);
        const int limit = static_cast<int>(
            std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), reach));
        const auto& lines = PresentKeys("Notes", notes, "Line", limit);
        if (lines.empty()) {
            return;
        }
        deck_.Notes.resize(static_cast<std::size_t>(lines.back().index) + 1);
        for (const auto& line : lines) {
            deck_.Notes[static_cast<std::size_t>(line.index)] = line.value;
        }
    }

    // The scratch pad is a memo: an entry whose card cannot be found (a deck made with another
    // card pool) neither fails the deck nor becomes a line without a card; its ID is kept aside
    // as written, to be shown as unknown and saved again.
    void ReadScratchPad() {
        const IniFile::SectionRef pad = ini_.LookupSection("ScratchPad");
        const int count = ParseIntOr(Value(pad, "Count"), 0);
        for (const auto& entry : PresentKeys("ScratchPad", pad, "CardID", count)) {
            if (entry.value.empty()) {
                continue;
            }
            if (TCardInfoItem* card = Find(entry.value)) {
                deck_.ScratchPad.Add({card, 0});
            } else {
                deck_.UnknownScratchPadIDs.emplace_back(entry.value);
            }
        }
    }

    TDeckList& deck_;
    const IniFile& ini_;
    const TCardInfoList& catalogue_;
    std::size_t fileSize_;
    IniFile::SectionRef general_;
    NumberedKey key_;
    std::vector<TCardInfoItem*>& found_;
    std::vector<NumberedValue> present_;
};

// The bytes of a regular file into `bytes`, or nothing for a file that is missing, is no
// regular file (a folder, or a pipe that would block the reader) or cannot be read. Checked on
// the open file rather than by name first: one path lookup instead of two, and no window
// between them.
void ReadRegularFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // One byte more than the size, so that the read reaching the end needs no room of its
        // own, unless the file grew meanwhile.
        std::size_t size = 0;
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
        for (;;) {
            if (size == bytes.size()) {
                bytes.resize(bytes.size() * 2);
            }
            const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                bytes.resize(n < 0 ? 0 : size);
                break;
            }
            size += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
}

// Deck archives are read by the thousand: the file's bytes, the INI's tables and the reader's
// list keep their storage from one deck to the next on the same thread, instead of being
// allocated anew for each. A rare big file gives its storage back once read.
struct ReadScratch {
    std::string bytes;
    IniFile ini;
    std::vector<TCardInfoItem*> found;
};

class ScratchLease {
public:
    ScratchLease() = default;
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    ~ScratchLease() {
        if (big_ || scratch_.bytes.capacity() > kKept) {
            scratch_ = ReadScratch();
        }
    }
    void NoteSize(std::size_t size) { big_ = size > kKept; }
    ReadScratch* operator->() { return &scratch_; }

private:
    static constexpr std::size_t kKept = std::size_t{1} << 20;
    static thread_local ReadScratch scratch_;
    bool big_ = false;
};

thread_local ReadScratch ScratchLease::scratch_;

} // namespace

void TDeckList::LoadFromFile(const std::string& fileName, const TCardInfoList& catalogue) {
    Clear();
    FileName = fileName;
    // A file that is missing or cannot be read has no keys, and fails on its event date.
    ScratchLease scratch;
    ReadRegularFile(fileName, scratch->bytes);
    scratch.NoteSize(scratch->bytes.size());
    scratch->ini.Assign(scratch->bytes);
    DeckReader(*this, scratch->ini, catalogue, scratch->bytes.size(), scratch->found).Read();
}

void TDeckList::LoadFromBytes(std::string_view bytes, const TCardInfoList& catalogue) {
    Clear();
    ScratchLease scratch;
    scratch.NoteSize(bytes.size());
    scratch->ini.Assign(bytes);
    DeckReader(*this, scratch->ini, catalogue, bytes.size(), scratch->found).Read();
}

} // namespace tallowmere
