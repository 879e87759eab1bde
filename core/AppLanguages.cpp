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
    std::string french;
    std::string english;
};

// Index 0 stays empty so that entry n sits at index n.
const std::vector<TextPair>& Table() {
    static const std::vector<TextPair> table = [] {
        std::vector<TextPair> texts;
        texts.reserve(kInterfaceTextCount + 1);
        texts.emplace_back();
        for (const auto part : {detail::InterfaceTextsPart1(), detail::InterfaceTextsPart2(),
                                 detail::InterfaceTextsPart3()}) {
            for (const detail::InterfaceTextSource& source : part) {
                assert(source.number == static_cast<int>(texts.size()));
                texts.push_back({W(source.french), W(source.english)});
            }
        }
        assert(texts.size() == kInterfaceTextCount + 1);
        return texts;
    }();
    return table;
}

const std::array<std::string, 2>& Codes() {
    static const std::array<std::string, 2> codes{"FR", "EN"};
    return codes;
}

int gInterfaceLanguage = kLanguageFrench;

} // namespace

const std::string& LanguageText(int n, bool french) {
    static const std::string empty;
    // Callers pass constants only, so a bad number is a bug in the caller.
    assert(n >= 1 && n <= kInterfaceTextCount);
    if (n < 1 || n > kInterfaceTextCount) {
        return empty;
    }
    const TextPair& pair = Table()[static_cast<std::size_t>(n)];
    return french ? pair.french : pair.english;
}

const std::string& GUIText(int n) {
    return LanguageText(n, gInterfaceLanguage != kLanguageEnglish);
}

int StrToLanguage(std::string_view code) {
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
