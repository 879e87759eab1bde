#include "Hjson.h"

#include "Codec.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace tallowmere {

// keys and items are parallel vectors. The backward search makes the last of duplicate keys win;
// nullptr when the key is absent.
const HjsonValue* HjsonValue::Find(std::string_view key) const {
    for (std::size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) {
            return &items[i];
        }
    }
    return nullptr;
}

namespace {

// Bounds the recursion that nested objects and arrays cause.
constexpr int kMaxDepth = 100;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsPunctuator(char c) {
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':';
}

// A JSON number, nothing before or after it.
bool IsNumber(std::string_view s) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (i < s.size() && s[i] == '-') {
        ++i;
    }
    if (!digits()) {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == s.size();
}

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // A text not starting with a bracket is read as braceless members, so "a: 1" yields an object
    // and an empty text an empty object.
    HjsonValue Root() {
        SkipBlank();
        HjsonValue root;
        if (pos_ < s_.size() && (s_[pos_] == '{' || s_[pos_] == '[')) {
            root = Value(0);
        } else {
            root = Members(0, false);
        }
        SkipBlank();
        if (pos_ < s_.size()) {
            Fail("unexpected text after the end");
        }
        return root;
    }

private:
    // Reports line_ as it stands, which callers reset to a start line where that is more useful.
    [[noreturn]] void Fail(const std::string& message) { throw HjsonError(line_, message); }

    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0';
    }

    // Only Advance counts line breaks; the places that move pos_ directly skip text that never
    // holds '\n' at that point.
    void Advance() {
        if (s_[pos_] == '\n') {
            ++line_;
        }
        ++pos_;
    }

    void SkipToLineEnd() {
        while (pos_ < s_.size() && s_[pos_] != '\n') {
            ++pos_;
        }
    }

    // Spaces, line breaks and comments.
    void SkipBlank() {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (IsSpace(c)) {
                Advance();
            } else if (c == '#' || (c == '/' && Peek(1) == '/')) {
                SkipToLineEnd();
            } else if (c == '/' && Peek(1) == '*') {
                // An unterminated comment is reported at the line where it opened.
                const int startLine = line_;
                pos_ += 2;
                while (pos_ < s_.size() && !(s_[pos_] == '*' && Peek(1) == '/')) {
                    Advance();
                }
                if (pos_ >= s_.size()) {
                    line_ = startLine;
                    Fail("unterminated comment");
                }
                pos_ += 2;
            } else {
                return;
            }
        }
    }

    // After a member or an element: a comma, a line break or the closing bracket.
    void SkipSeparator() {
        // Takes at most one comma; a line break alone also separates, since SkipBlank has already
        // consumed it. A second comma then fails as a missing name or value.
        SkipBlank();
        if (Peek() == ',') {
            ++pos_;
        }
    }

    // The members of an object, up to '}' when braced, else to the end of the text.
    HjsonValue Members(int depth, bool braced) {
        HjsonValue object;
        object.kind = HjsonValue::Kind::Object;
        object.line = line_;
        for (;;) {
            SkipBlank();
            if (pos_ >= s_.size()) {
                if (braced) {
                    Fail("missing '}'");
                }
                return object;
            }
            if (s_[pos_] == '}') {
                if (!braced) {
                    Fail("unexpected '}'");
                }
                ++pos_;
                return object;
            }
            // Duplicate keys are kept in order; Find picks the last.
            std::string key = Key();
            SkipBlank();
            if (Peek() != ':') {
                Fail("missing ':' after '" + key + "'");
            }
            ++pos_;
            object.keys.push_back(std::move(key));
            object.items.push_back(Value(depth + 1));
            SkipSeparator();
        }
    }

    HjsonValue Elements(int depth) {
        HjsonValue array;
        array.kind = HjsonValue::Kind::Array;
        array.line = line_;
        for (;;) {
            SkipBlank();
            if (pos_ >= s_.size()) {
                Fail("missing ']'");
            }
            if (s_[pos_] == ']') {
                ++pos_;
                return array;
            }
            array.items.push_back(Value(depth + 1));
            SkipSeparator();
        }
    }

    std::string Key() {
        // An unquoted key stops at a space or punctuator, so "my key: 1" fails with "missing ':'
        // after 'my'".
        const char c = Peek();
        if (c == '"' || c == '\'') {
            return Quoted(c);
        }
        const std::size_t start = pos_;
        while (pos_ < s_.size() && !IsSpace(s_[pos_]) && !IsPunctuator(s_[pos_])) {
            ++pos_;
        }
        if (pos_ == start) {
            Fail(std::string("a name is expected, not '") + c + "'");
        }
        return std::string(s_.substr(start, pos_ - start));
    }

    HjsonValue Value(int depth) {
        // The check comes before any recursion, so nesting deeper than kMaxDepth fails instead of
        // exhausting the stack.
        if (depth > kMaxDepth) {
            Fail("nested too deeply");
        }
        SkipBlank();
        HjsonValue value;
        value.line = line_;
        const char c = Peek();
        if (c == '{') {
            ++pos_;
            value = Members(depth, true);
        } else if (c == '[') {
            ++pos_;
            value = Elements(depth);
        } else if (c == '\'' && Peek(1) == '\'' && Peek(2) == '\'') {
            value.kind = HjsonValue::Kind::String;
            value.text = MultiLine();
        } else if (c == '"' || c == '\'') {
            value.kind = HjsonValue::Kind::String;
            value.text = Quoted(c);
        } else if (c == '\0' || c == '}' || c == ']' || c == ',' || c == ':') {
            Fail(pos_ >= s_.size() ? std::string("a value is expected")
                                   : std::string("a value is expected, not '") + c + "'");
        } else {
            Quoteless(value);
        }
        value.line = value.line ? value.line : line_;
        return value;
    }

    // A literal (number, true, false, null) ends where a separator or a comment starts; any
    // other text runs to the end of the line as a string, in a list too: commas, brackets,
    // colons and comment marks are part of it.
    void Quoteless(HjsonValue& value) {
        // For "a: 5 # note" the number 5 is taken and the comment is skipped later. For "a: 5
        // apples" the word is not alone, so the whole "5 apples" becomes a string.
        const std::size_t start = pos_;
        std::size_t end = start;
        while (end < s_.size() && s_[end] != '\n' && s_[end] != '\r') {
            ++end;
        }
        std::size_t literalEnd = start;
        while (literalEnd < end && !IsSpace(s_[literalEnd]) && s_[literalEnd] != ',' &&
               s_[literalEnd] != ']' && s_[literalEnd] != '}' && s_[literalEnd] != '#' &&
               !(s_[literalEnd] == '/' && literalEnd + 1 < end &&
                 (s_[literalEnd + 1] == '/' || s_[literalEnd + 1] == '*'))) {
            ++literalEnd;
        }
        const std::string_view word = s_.substr(start, literalEnd - start);
        std::size_t after = literalEnd;
        while (after < end && (s_[after] == ' ' || s_[after] == '\t')) {
            ++after;
        }
        const bool literalAlone =
            after == end || s_[after] == ',' || s_[after] == ']' || s_[after] == '}' ||
            s_[after] == '#' ||
            (s_[after] == '/' && after + 1 < end && (s_[after + 1] == '/' || s_[after + 1] == '*'));
        if (literalAlone &&
            (word == "true" || word == "false" || word == "null" || IsNumber(word))) {
            value.kind = word == "null"   ? HjsonValue::Kind::Null
                         : IsNumber(word) ? HjsonValue::Kind::Number
                                          : HjsonValue::Kind::Bool;
            // Null carries empty text; booleans and numbers keep their spelling.
            value.text = word == "null" ? std::string() : std::string(word);
            pos_ = literalEnd;
            return;
        }
        // Trailing blanks are trimmed; leading ones were already skipped by Value.
        std::size_t last = end;
        while (last > start && IsSpace(s_[last - 1])) {
            --last;
        }
        value.kind = HjsonValue::Kind::String;
        value.text = std::string(s_.substr(start, last - start));
        // Stops before the line break so the separator logic sees it.
        pos_ = end;
    }

    std::string Quoted(char quote) {
        const int startLine = line_;
        ++pos_;
        std::string out;
        for (;;) {
            if (pos_ >= s_.size() || s_[pos_] == '\n') {
                line_ = startLine;
                Fail("unterminated string");
            }
            const char c = s_[pos_++];
            if (c == quote) {
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) {
                Fail("unterminated string");
            }
            const char e = s_[pos_++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u':
                // The placeholder stays only when AppendEscape returns early for a lone surrogate.
                out += '?';
                AppendEscape(out);
                break;
            default:
                out += e;
                break;
            }
        }
    }

    // "\uXXXX" (and a surrogate pair) as UTF-8; the '?' already appended stands for a bad one.
    void AppendEscape(std::string& out) {
        // Reads exactly four hex digits and advances only when all four are valid.
        auto hex4 = [&](std::uint32_t& cp) {
            if (pos_ + 4 > s_.size()) {
                return false;
            }
            cp = 0;
            for (int i = 0; i < 4; ++i) {
                const char h = s_[pos_ + static_cast<std::size_t>(i)];
                const int d = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
                if (d < 0) {
                    return false;
                }
                cp = cp * 16 + static_cast<std::uint32_t>(d);
            }
            pos_ += 4;
            return true;
        };
        std::uint32_t cp = 0;
        if (!hex4(cp)) {
            Fail("bad \\u escape");
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && Peek() == '\\' && Peek(1) == 'u') {
            pos_ += 2;
            std::uint32_t low = 0;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                Fail("bad \\u escape");
            }
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            return; // a lone surrogate stays '?'
        }
        // Replaces the placeholder with the code point's UTF-8 bytes.
        out.pop_back();
        AppendUtf8(out, cp);
    }

    // '''...''': the indentation of the opening quotes is removed from every line, a first line
    // break right after the opening quotes and the last one before the closing quotes are not
    // part of the text.
    std::string MultiLine() {
        // The indent is the byte column of the opening quotes, with a tab counting as one. With
        // quotes at column 4, a line of six spaces then "x" keeps two spaces before the x.
        const int startLine = line_;
        std::size_t lineStart = pos_;
        while (lineStart > 0 && s_[lineStart - 1] != '\n') {
            --lineStart;
        }
        const std::size_t indent = pos_ - lineStart;
        pos_ += 3;
        // Blanks after the opening quotes are dropped so that the line break after them is the one
        // removed.
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r')) {
            ++pos_;
        }
        if (Peek() == '\n') {
            Advance();
        }
        std::string out;
        std::size_t column = 0;
        for (;;) {
            if (pos_ >= s_.size()) {
                line_ = startLine;
                Fail("unterminated string");
            }
            const char c = s_[pos_];
            if (c == '\'' && Peek(1) == '\'' && Peek(2) == '\'') {
                pos_ += 3;
                // Only one trailing line break is removed.
                if (!out.empty() && out.back() == '\n') {
                    out.pop_back();
                }
                return out;
            }
            Advance();
            // CR is dropped, so CR LF line ends become LF.
            if (c == '\r') {
                continue;
            }
            if (c == '\n') {
                out += '\n';
                column = 0;
                continue;
            }
            // At most `indent` leading blanks are removed; the first other character sets the
            // column, so later blanks on that line are kept.
            if (column < indent && (c == ' ' || c == '\t')) {
                ++column;
                continue;
            }
            column = indent;
            out += c;
        }
    }

    // A view only: the parsed text must outlive the Parser, while the values it returns own their
    // strings.
    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

// The whole text must form a single value; any trailing text throws.
HjsonValue ParseHjson(std::string_view text) {
    return Parser(text).Root();
}

} // namespace tallowmere
