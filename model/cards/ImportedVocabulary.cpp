/*
 * Answers the Imported* lookups from tables that map normalized names to our vocabulary values.
 * Every key, stored or looked up, passes through ImportedNameKey, so "Free Peoples" and
 * "free-peoples" both become "freepeoples". Each table is a function-local static built on the
 * first call. Build fills it from our codes and English names, then lets the listed aliases
 * override them. ImportedFieldText turns one UTF-8 value into Windows-1252 text with control bytes
 * blanked.
 */
#include "ImportedVocabulary.h"

#include "Codec.h"
#include "TextUtil.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>

namespace tallowmere {
namespace {

template <typename E> using NameTable = std::unordered_map<std::string, E>;

// Codes and English names of values 1..count-1, then the community's own spellings.
template <typename E, typename CodeFn, typename NameFn>
NameTable<E> Build(int count, CodeFn code, NameFn name,
                   std::initializer_list<std::pair<std::string_view, E>> aliases) {
    NameTable<E> table;
    // Starting at 1 means value 0 (None or Unknown) is never a lookup result.
    for (int i = 1; i < count; ++i) {
        const E value = static_cast<E>(i);
        // emplace keeps the first entry, so when two values share a key the lower value wins;
        // aliases below use operator[] and replace.
        table.emplace(ImportedNameKey(code(value)), value);
        table.emplace(ImportedNameKey(name(value)), value);
    }
    for (const auto& [alias, value] : aliases) {
        table[ImportedNameKey(alias)] = value;
    }
    return table;
}

template <typename E> std::optional<E> Look(const NameTable<E>& table, std::string_view name) {
    const auto it = table.find(ImportedNameKey(name));
    if (it == table.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace

std::string ImportedNameKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (const char c : name) {
        if (c == ' ' || c == '-' || c == '_' || c == '.' || c == '\t') {
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            key += static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xE9' || c == '\xC9') {
            key += 'e';
        } else {
            // Digits, '+' and other bytes are kept, so "Damage+1" gives "damage+1".
            key += c;
        }
    }
    return key;
}

std::string ImportedFieldText(std::string_view utf8) {
    std::string text = Utf8ToCp1252(utf8);
    for (char& c : text) {
        // Control bytes become spaces, and the trim then removes any at either end.
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return std::string(Trim(text));
}

std::optional<TCardSide> ImportedSide(std::string_view name) {
    // These literal keys skip Build, so each must already be in key form: lower case, with no
    // spaces or hyphens.
    static const NameTable<TCardSide> table = {
        {"freepeoples", TCardSide::FP}, {"freepeople", TCardSide::FP}, {"fp", TCardSide::FP},
        {"shadow", TCardSide::Shadow},  {"s", TCardSide::Shadow},
    };
    return Look(table, name);
}

std::optional<TCulture> ImportedCulture(std::string_view name) {
    static const NameTable<TCulture> table = Build<TCulture>(
        kCultureCount, [](TCulture v) { return CultureCode(v); },
        [](TCulture v) { return CultureName(v, false); },
        {{"Uruk-hai", TCulture::Uruk},
         {"Wraith", TCulture::Ringwraith},
         {"Dwarf", TCulture::Dwarven},
         {"Elf", TCulture::Elven},
         {"Site", TCulture::Sites}});
    return Look(table, name);
}

std::optional<TCardType> ImportedCardType(std::string_view name) {
    static const NameTable<TCardType> table = {
        {"ally", TCardType::Ally},           {"artifact", TCardType::Artifact},
        {"companion", TCardType::Companion}, {"condition", TCardType::Condition},
        {"event", TCardType::Event},         {"follower", TCardType::Follower},
        {"minion", TCardType::Minion},       {"theonering", TCardType::OneRing},
        {"onering", TCardType::OneRing},     {"possession", TCardType::Possession},
        {"site", TCardType::Site},
    };
    return Look(table, name);
}

std::optional<TCardSubType> ImportedSubType(std::string_view name) {
    // The data writes Nazgul and Palantir without our accents, which their codes match; only
    // its British "Armour" needs a word of its own.
    static const NameTable<TCardSubType> table = [] {
        NameTable<TCardSubType> t = Build<TCardSubType>(
            kCardSubTypeCount, [](TCardSubType v) { return CardSubTypeCode(v); },
            [](TCardSubType v) { return CardSubTypeName(v, false); }, {});
        // Needs some subtype whose code or English name gives the key "armor"; otherwise at throws
        // std::out_of_range on the first call.
        t.emplace("armour", t.at("armor"));
        return t;
    }();
    return Look(table, name);
}

std::optional<TKeyword> ImportedKeyword(std::string_view name) {
    static const NameTable<TKeyword> table = Build<TKeyword>(
        kKeywordCount, [](TKeyword v) { return KeywordCode(v); },
        [](TKeyword v) { return KeywordName(v, false); }, {});
    // The exact match comes first, so a keyword ending in a digit or '+' is found whole.
    if (auto found = Look(table, name)) {
        return found;
    }
    // "Toil 2", "Ambush 1": our keyword stands without its number.
    std::string_view base = name;
    // Strips trailing digits, spaces and '+': "Toil 2" becomes "Toil".
    while (!base.empty() && ((base.back() >= '0' && base.back() <= '9') || base.back() == ' ' ||
                             base.back() == '+')) {
        base.remove_suffix(1);
    }
    // If nothing was stripped, the exact lookup has already failed; if everything was stripped, as
    // in "12", there is no word left to look up.
    if (base.size() == name.size() || base.empty()) {
        return std::nullopt;
    }
    return Look(table, base);
}

std::optional<TSignet> ImportedSignet(std::string_view name) {
    // "theoden" also matches "Théoden", because ImportedNameKey reads é as e.
    static const NameTable<TSignet> table = {
        {"aragorn", TSignet::Aragorn},
        {"frodo", TSignet::Frodo},
        {"gandalf", TSignet::Gandalf},
        {"theoden", TSignet::Theoden},
    };
    return Look(table, name);
}

} // namespace tallowmere
