/*
 * Holds the numbered French and English interface texts and the process-wide interface language.
 * Table() builds, on first use, a vector indexed by text number from three source parts,
 * converting each UTF-8 literal to Windows-1252 through W. LanguageText and GUIText look entries
 * up in it. Language values are folded so that anything other than English means French.
 */
#include "AppLanguages.h"

#include "Codec.h"
#include "InterfaceTexts.h"
#include "TextUtil.h"

#include <array>
#include <cassert>
#include <vector>

namespace tallowmere {

namespace {

struct TextPair {
    // Both texts are Windows-1252.
    std::string french;
    std::string english;
    // Marks numbers that some source filled; the gaps between groups keep false.
    bool used = false;
};

// Entry n sits at index n; unused numbers between groups stay empty.
const std::vector<TextPair>& Table() {
    static const std::vector<TextPair> table = [] {
        // One extra slot so that number n sits at index n; index 0 stays unused.
        std::vector<TextPair> texts(kInterfaceTextCount + 1);
        [[maybe_unused]] int last = 0;
        for (const auto part : {detail::InterfaceTextsPart1(), detail::InterfaceTextsPart2(),
                                detail::InterfaceTextsPart3()}) {
            for (const detail::InterfaceTextSource& source : part) {
                // Numbers must rise strictly across the parts taken in order, so a duplicate or
                // misplaced entry stops a debug build; a release build lets the later entry
                // overwrite.
                assert(source.number > last && source.number <= kInterfaceTextCount);
                last = source.number;
                texts[static_cast<std::size_t>(source.number)] = {W(source.french),
                                                                  W(source.english), true};
            }
        }
        return texts;
    }();
    return table;
}

const std::array<std::string, 2>& Codes() {
    static const std::array<std::string, 2> codes{"FR", "EN"};
    return codes;
}

// Starts in French until SetInterfaceLanguage is called.
int gInterfaceLanguage = kLanguageFrench;

} // namespace

const std::string& LanguageText(int n, bool french) {
    static const std::string empty;
    // Callers pass constants only, so a bad number is a bug in the caller.
    assert(IsInterfaceText(n));
    // In a release build, a bad number yields the shared empty string instead of reading outside
    // the table.
    if (!IsInterfaceText(n)) {
        return empty;
    }
    const TextPair& pair = Table()[static_cast<std::size_t>(n)];
    return french ? pair.french : pair.english;
}

const std::string& GUIText(int n) {
    return LanguageText(n, gInterfaceLanguage != kLanguageEnglish);
}

bool IsInterfaceText(int n) {
    return n >= 1 && n <= kInterfaceTextCount && Table()[static_cast<std::size_t>(n)].used;
}

int StrToLanguage(std::string_view code) {
    // "en" gives 1; "de" or an empty code gives 0.
    return SameTextAscii(code, Codes()[kLanguageEnglish]) ? kLanguageEnglish : kLanguageFrench;
}

const std::string& LanguageCode(int language) {
    return Codes()[language == kLanguageEnglish ? kLanguageEnglish : kLanguageFrench];
}

int InterfaceLanguage() {
    return gInterfaceLanguage;
}

void SetInterfaceLanguage(int language) {
    gInterfaceLanguage = language == kLanguageEnglish ? kLanguageEnglish : kLanguageFrench;
}

} // namespace tallowmere
