// The base name proposed for a deck never saved, from the user's file name template.
#include "DeckFileFormat.h"
#include "DeckList.h"
#include "TextUtil.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tallowmere {
namespace {

// Characters a file name cannot hold on the systems decks are shared between.
bool IsForbiddenInFileName(char c) {
    switch (c) {
    case '"':
    case '*':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|':
    case '\xA4':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string TDeckList::BuildFileName(const std::string& templ) const {
    if (templ.empty()) {
        return "*";
    }
    const struct {
        std::string_view name;
        std::string value;
    } tags[] = {
        {"event", EventName},
        {"date", DeckDateText(EventDate)},
        {"player", PlayerName},
        {"title", DeckTitle},
        {"team", Team},
        {"author", Author},
        {"deckformat", DeckFormat},
        {"playerid", PlayerID},
    };

    std::string result;
    const std::string_view text = templ;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '[') {
            if (static_cast<unsigned char>(c) >= 32) {
                result += c;
            }
            ++i;
            continue;
        }
        // A tag runs to the next "]" included, or to the end when it is not closed.
        const std::size_t close = text.find(']', i + 1);
        const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
        const std::string_view name =
            text.substr(i + 1, (close == std::string_view::npos ? text.size() : close) - i - 1);
        const auto* known = std::find_if(std::begin(tags), std::end(tags), [&](const auto& tag) {
            return SameTextAscii(tag.name, name);
        });
        if (known != std::end(tags)) {
            result += known->value;
        } else {
            result += text.substr(i, end - i);
        }
        i = end;
    }
    for (char& c : result) {
        if (IsForbiddenInFileName(c)) {
            c = '_';
        }
    }
    return result.empty() ? "*" : result;
}

} // namespace tallowmere
