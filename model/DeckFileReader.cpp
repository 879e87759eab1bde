// Reading a deck file: key by key through the INI rules, every card looked up in the catalogue,
// stopping with a numbered interface message at the first bad value.
#include "AppLanguages.h"
#include "CardInfo.h"
#include "CardInfoList.h"
#include "DeckList.h"
#include "Errors.h"
#include "FileIO.h"
#include "IniFile.h"
#include "TextUtil.h"

#include <optional>
#include <string_view>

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

// The four messages of one draw deck, which differ only by side.
struct DrawDeckTexts {
    int badCount;
    int unknownCard;
    int badCard;
    int badQuantity;
};
constexpr DrawDeckTexts kFreePeopleTexts{90, 91, 92, 93};
constexpr DrawDeckTexts kShadowTexts{94, 95, 96, 97};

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
    for (const auto& c : kCorrections) {
        if (id == c.read) {
            return c.lookedUp;
        }
    }
    return id;
}

// Decimal digits only: a sign or a blank in a date part makes the date invalid.
std::optional<int> DatePart(std::string_view value, std::size_t at, std::size_t length) {
    if (at >= value.size()) {
        return std::nullopt;
    }
    const std::string_view part = value.substr(at, length);
    int result = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        result = result * 10 + (c - '0');
    }
    return result;
}

// "yyyymmdd"; characters after the eighth are ignored and a seven-character value takes its
// day from the seventh alone.
std::optional<std::chrono::year_month_day> ParseEventDate(std::string_view value) {
    const auto year = DatePart(value, 0, 4);
    const auto month = DatePart(value, 4, 2);
    const auto day = DatePart(value, 6, 2);
    if (!year || !month || !day || *year < 1) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

class DeckReader {
public:
    DeckReader(TDeckList& deck, const IniFile& ini, const TCardInfoList& catalogue,
               std::size_t fileSize)
        : deck_(deck), ini_(ini), catalogue_(catalogue), fileSize_(fileSize) {}

    void Read() {
        deck_.EventName = General("EventName");
        deck_.PlayerName = General("PlayerName");
        deck_.DeckTitle = General("DeckTitle");
        const auto date = ParseEventDate(General("EventDate"));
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
        ReadDrawDeck("FreePeopleCount", "FreePeople", TCardSide::FP, kFreePeopleTexts,
                     deck_.FreePeople);
        ReadDrawDeck("ShadowCount", "Shadow", TCardSide::Shadow, kShadowTexts, deck_.Shadow);
        ReadNotes();
        ReadScratchPad();
    }

private:
    std::string General(std::string_view key) const { return ini_.ReadString("General", key, ""); }

    // The first catalogue card with exactly that (corrected) ID. The ID index is sorted stably
    // in file order, so it finds the card a scan from the first catalogue card would find.
    TCardInfoItem* Find(std::string_view id) const { return catalogue_.FindByID(CorrectedID(id)); }

    void ReadAdventureDeck() {
        if (const std::string id = General("RingBearer"); !id.empty()) {
            TCardInfoItem* card = Find(id);
            if (!card) {
                Fail(kTextUnknownRingBearer);
            }
            if (card->CardType != TCardType::RingBearer) {
                Fail(kTextBadRingBearer);
            }
            deck_.RingBearer = card;
        }
        if (const std::string id = General("OneRing"); !id.empty()) {
            TCardInfoItem* card = Find(id);
            if (!card) {
                Fail(kTextUnknownOneRing);
            }
            if (card->CardType != TCardType::OneRing) {
                Fail(kTextBadOneRing);
            }
            deck_.SetOneRing(card);
        }
        for (int n = 1; n <= kSiteSlotCount; ++n) {
            const std::string id = General("Site" + std::to_string(n));
            if (id.empty()) {
                continue;
            }
            TCardInfoItem* card = Find(id);
            if (!card) {
                Fail(kTextUnknownSite, n);
            }
            if (!FitsSlot(*card, n)) {
                Fail(kTextBadSite, n);
            }
            deck_.SetSite(n, card);
        }
    }

    // A numbered site of any block goes to its own slot only; an unnumbered site to any slot.
    static bool FitsSlot(const TCardInfoItem& card, int n) {
        const int type = static_cast<int>(card.CardType);
        const int offset = n - 1;
        return card.CardType == TCardType::Site ||
               type == static_cast<int>(TCardType::Site1) + offset ||
               type == static_cast<int>(TCardType::SiteT1) + offset ||
               type == static_cast<int>(TCardType::SiteR1) + offset;
    }

    void ReadDrawDeck(std::string_view countKey, std::string_view section, TCardSide side,
                      const DrawDeckTexts& texts, TDeckCardList& list) {
        const auto count = ParseInt(General(countKey));
        if (!count) {
            Fail(texts.badCount);
        }
        // Every line must name a card: a line without one has nothing to show, count, check or
        // write, so a missing or empty ID is reported like an unknown one.
        for (int i = 0; i < *count; ++i) {
            const std::string number = std::to_string(i);
            const std::string id = ini_.ReadString(section, "CardID" + number, "");
            TCardInfoItem* card = id.empty() ? nullptr : Find(id);
            if (!card) {
                Fail(texts.unknownCard, i);
            }
            if (card->Side != side) {
                Fail(texts.badCard, i);
            }
            const auto quantity = ParseInt(ini_.ReadString(section, "Qty" + number, "0"));
            if (!quantity || *quantity < 1) {
                Fail(texts.badQuantity, i);
            }
            list.Add({card, *quantity});
        }
    }

    // A count the file cannot hold, since every written line takes bytes of its own, is cut to
    // the file size: a damaged count must not make the reader loop or allocate without end.
    int Bounded(int count) const {
        return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), fileSize_));
    }

    void ReadNotes() {
        deck_.Notes.clear();
        const int count = ParseIntOr(ini_.ReadString("Notes", "LineCount", ""), 0);
        if (count <= 0) {
            return;
        }
        const int lines = Bounded(count);
        deck_.Notes.reserve(static_cast<std::size_t>(lines));
        for (int i = 0; i < lines; ++i) {
            deck_.Notes.push_back(ini_.ReadString("Notes", "Line" + std::to_string(i), ""));
        }
    }

    // The scratch pad is a memo: an entry whose card cannot be found is left out rather than
    // failing the whole deck or keeping a line without a card.
    void ReadScratchPad() {
        const int count = ParseIntOr(ini_.ReadString("ScratchPad", "Count", ""), 0);
        if (count <= 0) {
            return;
        }
        const int entries = Bounded(count);
        for (int i = 0; i < entries; ++i) {
            const std::string id = ini_.ReadString("ScratchPad", "CardID" + std::to_string(i), "");
            if (id.empty()) {
                continue;
            }
            if (TCardInfoItem* card = Find(id)) {
                deck_.ScratchPad.Add({card, 0});
            }
        }
    }

    TDeckList& deck_;
    const IniFile& ini_;
    const TCardInfoList& catalogue_;
    std::size_t fileSize_;
};

} // namespace

void TDeckList::LoadFromFile(const std::string& fileName, const TCardInfoList& catalogue) {
    Clear();
    FileName = fileName;
    // A file that is missing or cannot be read has no keys, and fails on its event date.
    std::string bytes;
    if (FileExists(fileName)) {
        try {
            bytes = ReadWholeFile(fileName);
        } catch (const TmError&) {
            bytes.clear();
        }
    }
    const IniFile ini = IniFile::Parse(bytes);
    DeckReader(*this, ini, catalogue, bytes.size()).Read();
}

void TDeckList::LoadFromBytes(std::string_view bytes, const TCardInfoList& catalogue) {
    Clear();
    const IniFile ini = IniFile::Parse(bytes);
    DeckReader(*this, ini, catalogue, bytes.size()).Read();
}

} // namespace tallowmere
