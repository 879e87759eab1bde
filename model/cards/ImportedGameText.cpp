/*
 * Converts the community's HTML-like game text to card markup in one left-to-right pass through
 * Converter. Run looks at each byte: tags go to Tag, bracketed or parenthesized words to Symbol,
 * entities to Entity, and other bytes to Text. Whatever Symbol or Entity does not recognize stays
 * plain text. The only state, pendingText_, records whether visible text has been written since
 * the last tag, so a style tag lands right after that run. For example, "x <b>y</b>" becomes "x
 * [NORM]y[BOLD]".
 */
#include "ImportedGameText.h"

#include "TextUtil.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tallowmere {
namespace {

// The culture words of the community's texts and our culture tags.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kCultureSymbols{{
    {"dunland", "[DUN]"},   {"dwarven", "[DWA]"},    {"elven", "[ELV]"},    {"gandalf", "[GAN]"},
    {"gollum", "[GOL]"},    {"gondor", "[GON]"},     {"isengard", "[ISE]"}, {"moria", "[MOR]"},
    {"raider", "[RAI]"},    {"ringwraith", "[RIN]"}, {"wraith", "[RIN]"},   {"rohan", "[ROH]"},
    {"sauron", "[SAU]"},    {"shire", "[SHI]"},      {"men", "[MEN]"},      {"orc", "[ORC]"},
    {"uruk-hai", "[URUK]"}, {"uruk", "[URUK]"},      {"urukhai", "[URUK]"},
}};

// Matched by exact, case-sensitive prefix. Any other entity, such as "&eacute;", stays as text
// starting with '&'.
constexpr std::array<std::pair<std::string_view, char>, 6> kEntities{{
    {"&amp;", '&'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&quot;", '"'},
    {"&#39;", '\''},
    {"&nbsp;", ' '},
}};

// Only A..Z are lowered, so Windows-1252 letters above 0x7F stay as they are.
std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

class Converter {
public:
    std::string Run(std::string_view s) {
        for (std::size_t i = 0; i < s.size();) {
            const char c = s[i];
            // A '<' with no later '>' falls through and is written as text.
            if (c == '<') {
                const std::size_t close = s.find('>', i);
                if (close != std::string_view::npos) {
                    Tag(LowerAscii(s.substr(i + 1, close - i - 1)));
                    i = close + 1;
                    continue;
                }
            } else if (c == '[' || c == '(') {
                // Symbol returns the bytes it used, or 0 when the bracket is not a symbol; then
                // the bracket is written as text and the bytes after it are scanned again.
                if (const std::size_t used = Symbol(s.substr(i))) {
                    i += used;
                    continue;
                }
            } else if (c == '&') {
                if (const std::size_t used = Entity(s.substr(i))) {
                    i += used;
                    continue;
                }
            } else if (c == '\n') {
                Break();
                ++i;
                continue;
            } else if (c == ';') {
                // Appended directly rather than through EmitTag, so pendingText_ stays as it was
                // and a later style still reaches back over the ';'.
                out_ += "[COMMA]";
                ++i;
                continue;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                // A control byte would break the catalogue line (a NUL would even end the text).
                Text(' ');
                ++i;
                continue;
            }
            Text(c);
            ++i;
        }
        return std::string(Trim(out_));
    }

private:
    // A style tag applies to the text since the previous tag: text before an opening tag is
    // closed as normal so the style does not reach back over it.
    void Tag(const std::string& tag) {
        std::string name = tag;
        // The closing '/' is removed, and then any trailing '/' and spaces, so "br", "br/" and "br
        // /" all match. A tag with attributes such as "b class=x" matches nothing and is dropped.
        const bool closing = !name.empty() && name[0] == '/';
        if (closing) {
            name.erase(0, 1);
        }
        while (!name.empty() && (name.back() == '/' || name.back() == ' ')) {
            name.pop_back();
        }
        if (name == "br") {
            Break();
        } else if (name == "b" || name == "strong" || name == "i" || name == "em") {
            const char* style = (name == "b" || name == "strong") ? "[BOLD]" : "[ITALIC]";
            if (closing) {
                // With no text since the last tag, a closing tag writes nothing, so "<b></b>"
                // leaves no empty style.
                if (pendingText_) {
                    out_ += style;
                    pendingText_ = false;
                }
            } else {
                // An opening tag marks the text before it as normal, so the coming style cannot
                // reach back over that text.
                CloseStyle();
            }
        }
    }

    void CloseStyle() {
        if (pendingText_) {
            out_ += "[NORM]";
            pendingText_ = false;
        }
    }

    // Any tag ends the run a later style applies to.
    void EmitTag(std::string_view tag) {
        out_ += tag;
        // Resetting here means text before a symbol or break is never restyled by a later closing
        // tag.
        pendingText_ = false;
    }

    void Break() { EmitTag("[BR]"); }

    void Text(char c) {
        out_ += c;
        // Spaces alone do not count as text, so "<br> <b>" writes no [NORM].
        if (c != ' ') {
            pendingText_ = true;
        }
    }

    std::size_t Symbol(std::string_view s) {
        const char open = s[0];
        const std::size_t close = s.find(open == '[' ? ']' : ')');
        // The closer must be at offset 14 or less: "[ringwraith]" closes at 11 and is checked,
        // while a longer word stays text.
        if (close == std::string_view::npos || close > 14) {
            return 0;
        }
        // The inner word is trimmed and lowered, so "[ Shire ]" still matches "shire".
        const std::string word = LowerAscii(Trim(s.substr(1, close - 1)));
        if (open == '[') {
            for (const auto& [name, tag] : kCultureSymbols) {
                if (word == name) {
                    EmitTag(tag);
                    return close + 1;
                }
            }
            return 0;
        }
        if (word == "x") {
            EmitTag("[X]");
            return close + 1;
        }
        const auto n = ParseInt(word);
        // The digit check rejects signs that ParseInt might accept: "(3)" and "(03)" give "[3]",
        // while "(+1)", "(0)" and "(13)" stay text.
        if (n && *n >= 1 && *n <= 12 && word.find_first_not_of("0123456789") == std::string::npos) {
            EmitTag("[" + std::to_string(*n) + "]");
            return close + 1;
        }
        return 0;
    }

    std::size_t Entity(std::string_view s) {
        for (const auto& [name, c] : kEntities) {
            if (s.substr(0, name.size()) == name) {
                Text(c);
                return name.size();
            }
        }
        return 0;
    }

    std::string out_;
    bool pendingText_ = false;
};

} // namespace

std::string ImportedGameText(std::string_view html) {
    // A fresh Converter for each call, so no style state carries from one text to the next.
    return Converter().Run(html);
}

} // namespace tallowmere
