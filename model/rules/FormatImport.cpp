/*
 * Reads a Hjson list of community formats in two ways. ImportFormats converts each wanted format
 * into the text of a custom format. It resolves the format's set-number keys, ranges and titles
 * against the card catalogue through CardKeys, and reports the keys it could not match and the
 * fields it could not carry over. ReadFormatPool instead returns one format's sets and raw card
 * keys, with ranges spread into single keys but not checked against a catalogue. Both find the
 * list with FormatList and read fields through Text and Texts.
 */
#include "FormatImport.h"

#include "CardInfo.h"
#include "CardInfoList.h"
#include "CustomFormat.h"
#include "Errors.h"
#include "Hjson.h"
#include "ImportedVocabulary.h"
#include "TextUtil.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace tallowmere {
namespace {

// The most card IDs written on one Cards line; longer lists continue on further lines.
constexpr std::size_t kIdsPerLine = 12;

// The formats may be the root list or the first list in a root object.
const HjsonValue* FormatList(const HjsonValue& root) {
    // A root object that holds no list gives null, which both callers turn into an error.
    if (root.IsArray()) {
        return &root;
    }
    if (root.IsObject()) {
        for (const HjsonValue& item : root.items) {
            if (item.IsArray()) {
                return &item;
            }
        }
    }
    return nullptr;
}

std::string Text(const HjsonValue* value) {
    if (!value || !value->IsScalar()) {
        return {};
    }
    return ImportedFieldText(value->text);
}

std::vector<std::string> Texts(const HjsonValue* value) {
    std::vector<std::string> out;
    if (!value) {
        return out;
    }
    // A single scalar is taken as a one-item list; empty items are dropped in both cases.
    if (!value->IsArray()) {
        if (std::string one = Text(value); !one.empty()) {
            out.push_back(std::move(one));
        }
        return out;
    }
    for (const HjsonValue& item : value->items) {
        if (std::string one = Text(&item); !one.empty()) {
            out.push_back(std::move(one));
        }
    }
    return out;
}

std::string FileNameOf(std::string_view code) {
    std::string name;
    for (const char c : code) {
        // Only ASCII letters, digits, '-' and '_' stay; every other byte becomes '_'. So "pc fotr"
        // gives "pc_fotr.txt", and a multi-byte character gives several underscores.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return (name.empty() ? std::string("format") : name) + ".txt";
}

// A text for one field of a tab-separated line: no tab nor line break of its own.
std::string OneField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

class CardKeys {
public:
    explicit CardKeys(const TCardInfoList& catalogue) {
        for (int i = 0; i < catalogue.Count(); ++i) {
            const TCardInfoItem* card = catalogue.Items(i);
            // emplace keeps the first card of a repeated set and number; byTitle_ keeps every card
            // of a title, in catalogue order.
            ids_.emplace(std::pair(card->Serie, card->Number), card->ID);
            byTitle_[UpperAscii(card->TitleVO)].push_back(card->ID);
        }
    }

    // The IDs of every card of the title (letter case ignored); an unknown title goes to
    // `unknown`.
    void ResolveTitle(const std::string& title, std::vector<std::string>& ids,
                      std::vector<std::string>& unknown, std::set<std::string>& seen) const {
        const auto it = byTitle_.find(UpperAscii(title));
        if (it == byTitle_.end()) {
            Unknown(title, unknown, seen);
        } else {
            ids.insert(ids.end(), it->second.begin(), it->second.end());
        }
    }

    // The IDs a key or a range names; the keys not found go to `unknown`.
    void Resolve(const std::string& key, std::vector<std::string>& ids,
                 std::vector<std::string>& unknown, std::set<std::string>& seen) const {
        const std::size_t underscore = key.find('_');
        // The set is the number before the first underscore. A key with no underscore, or with a
        // set that is not an integer, leaves first empty and is reported whole.
        const auto set = underscore == std::string::npos
                             ? std::nullopt
                             : ParseInt(std::string_view(key).substr(0, underscore));
        std::optional<int> first;
        std::optional<int> last;
        if (set) {
            const std::string_view numbers = std::string_view(key).substr(underscore + 1);
            const std::size_t dash = numbers.find('-');
            first = ParseInt(numbers.substr(0, dash));
            // Without a dash the range is the one number: "1_40" looks up set 1, number 40 only.
            last = dash == std::string_view::npos ? first : ParseInt(numbers.substr(dash + 1));
        }
        // Reversed ranges, and ranges spanning more than 10000 numbers, are reported whole rather
        // than expanded.
        if (!first || !last || *last < *first || *last - *first > 10000) {
            Unknown(key, unknown, seen);
            return;
        }
        for (int n = *first; n <= *last; ++n) {
            const auto it = ids_.find(std::pair(*set, n));
            if (it == ids_.end()) {
                // Inside a valid range each missing number is reported as its own key: "0_56-60"
                // with 58 absent reports "0_58".
                Unknown(std::to_string(*set) + "_" + std::to_string(n), unknown, seen);
            } else {
                ids.push_back(it->second);
            }
        }
    }

private:
    static void Unknown(const std::string& key, std::vector<std::string>& unknown,
                        std::set<std::string>& seen) {
        // seen is shared by every list of one format, so a key is reported once however often it
        // recurs.
        if (seen.insert(key).second) {
            unknown.push_back(key);
        }
    }

    std::map<std::pair<int, int>, std::string> ids_;
    std::map<std::string, std::vector<std::string>> byTitle_;
};

void AppendCards(std::string& text, int copies, const std::vector<std::string>& ids) {
    // 25 IDs make three lines of 12, 12 and 1, each starting with the same copy count; no IDs
    // writes nothing.
    for (std::size_t i = 0; i < ids.size(); i += kIdsPerLine) {
        text += "Cards\t" + std::to_string(copies);
        for (std::size_t j = i; j < ids.size() && j < i + kIdsPerLine; ++j) {
            text += '\t' + ids[j];
        }
        text += "\r\n";
    }
}

TImportedFormat Convert(const HjsonValue& format, const CardKeys& keys) {
    TImportedFormat out;
    out.code = Text(format.Find("code"));
    out.name = Text(format.Find("name"));
    // The file name prefers the code and the title prefers the name, each falling back on the
    // other.
    out.fileName = FileNameOf(out.code.empty() ? out.name : out.code);
    std::set<std::string> seen;
    auto resolve = [&](const char* key) {
        std::vector<std::string> ids;
        for (const std::string& cardKey : Texts(format.Find(key))) {
            keys.Resolve(cardKey, ids, out.unknownCards, seen);
        }
        return ids;
    };
    TCustomFormatState state;
    state.Title = OneField(out.name.empty() ? out.code : out.name);
    state.Comments.push_back(
        OneField(out.name + " (" + out.code + "), imported from the community's formats"));
    const int maxSameName = ParseIntOr(Text(format.Find("maximumSameName")), 4);
    // A missing, non-integer or non-positive maximum falls back on 4.
    state.MaxPerTitle = maxSameName > 0 ? maxSameName : 4;
    const std::string sites = Text(format.Find("sites"));
    if (const auto path = SitePathFromName(sites)) {
        state.SitePath = *path;
    } else if (!sites.empty()) {
        out.notImported.push_back("sites " + sites + ": not a site path of ours");
    }
    if (const auto minimum = ParseInt(Text(format.Find("minDeckSize"))); minimum && *minimum >= 0) {
        state.MinDrawDeck = *minimum;
    }
    if (const std::vector<std::string> errata = Texts(format.Find("errataSets")); !errata.empty()) {
        std::string sets;
        for (const std::string& set : errata) {
            sets += (sets.empty() ? "" : ", ") + set;
        }
        out.notImported.push_back("errataSets " + sets +
                                  ": the cards show their Player's Council errata in every "
                                  "format, and a deck names the original cards");
    }
    std::string& t = out.text;
    t += CustomFormatStateLines(state);
    // Everything forbidden, then the format's sets; single cards after, the bans last so that
    // no set or extra can allow a banned card again.
    t += "Sets\t0\r\n";
    // Set entries that are not integers are skipped without a report.
    for (const std::string& set : Texts(format.Find("sets"))) {
        if (const auto n = ParseInt(set)) {
            t += "Sets\t4\t\t" + std::to_string(*n) + "\r\n";
        }
    }
    // Valid cards get 4 copies, banned ones 0 and restricted ones 1; the restricted list also
    // takes every card of each title in restrictedName.
    AppendCards(t, 4, resolve("valid"));
    AppendCards(t, 0, resolve("banned"));
    std::vector<std::string> restricted = resolve("restricted");
    for (const std::string& title : Texts(format.Find("restrictedName"))) {
        keys.ResolveTitle(title, restricted, out.unknownCards, seen);
    }
    AppendCards(t, 1, restricted);
    return out;
}

// "1_40" as itself, "0_56-60" as its five keys; text that is no key as itself.
std::vector<std::string> SpreadKeys(const std::string& key) {
    const std::size_t underscore = key.find('_');
    // The dash is sought from the underscore on, so a dash in the set part is not taken as a
    // range.
    const std::size_t dash = key.find('-', underscore == std::string::npos ? 0 : underscore);
    if (underscore == std::string::npos || dash == std::string::npos) {
        return {key};
    }
    const std::string_view text(key);
    const auto first = ParseInt(text.substr(underscore + 1, dash - underscore - 1));
    const auto last = ParseInt(text.substr(dash + 1));
    // A reversed or too wide range, or bounds that are not integers, leave the key as written:
    // "2_9-3" stays one key.
    if (!first || !last || *last < *first || *last - *first > 10000) {
        return {key};
    }
    std::vector<std::string> keys;
    for (int n = *first; n <= *last; ++n) {
        // The prefix is copied as written, so "01_5-6" gives "01_5" and "01_6"; the set part is
        // never parsed here.
        keys.push_back(key.substr(0, underscore + 1) + std::to_string(n));
    }
    return keys;
}

} // namespace

std::optional<TFormatPool> ReadFormatPool(std::string_view hjson, std::string_view code) {
    const HjsonValue root = ParseHjson(hjson);
    const HjsonValue* list = FormatList(root);
    if (!list) {
        throw TmError("no list of formats");
    }
    for (const HjsonValue& format : list->items) {
        // Only the first object whose code matches is read; later ones with the same code are
        // ignored.
        if (!format.IsObject() || !SameTextAscii(Text(format.Find("code")), code)) {
            continue;
        }
        TFormatPool pool;
        pool.code = Text(format.Find("code"));
        for (const std::string& set : Texts(format.Find("sets"))) {
            if (const auto n = ParseInt(set)) {
                pool.sets.insert(*n);
            }
        }
        const std::pair<const char*, std::set<std::string>*> lists[] = {
            {"banned", &pool.banned}, {"restricted", &pool.restricted}, {"valid", &pool.valid}};
        for (const auto& [name, keys] : lists) {
            for (const std::string& key : Texts(format.Find(name))) {
                for (std::string& one : SpreadKeys(key)) {
                    keys->insert(std::move(one));
                }
            }
        }
        // Keys go in as texts, unresolved, and repeated keys collapse in the sets.
        return pool;
    }
    // No matching format gives nullopt, while a file without a format list throws.
    return std::nullopt;
}

std::vector<TImportedFormat> ImportFormats(std::string_view hjson, const TCardInfoList& catalogue,
                                           const std::vector<std::string>& codes) {
    const HjsonValue root = ParseHjson(hjson);
    const HjsonValue* list = FormatList(root);
    if (!list) {
        throw TmError("no list of formats");
    }
    const CardKeys keys(catalogue);
    std::vector<TImportedFormat> formats;
    for (const HjsonValue& format : list->items) {
        if (!format.IsObject()) {
            continue;
        }
        const std::string code = Text(format.Find("code"));
        // An empty code list wants every format. Otherwise a format is converted once however many
        // codes match it, in file order.
        bool wanted = codes.empty();
        for (const std::string& c : codes) {
            wanted = wanted || SameTextAscii(c, code);
        }
        if (wanted) {
            formats.push_back(Convert(format, keys));
        }
    }
    return formats;
}

} // namespace tallowmere
