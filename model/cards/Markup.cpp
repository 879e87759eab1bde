/*
 * Renders the bracket markup of card texts as plain text and as forum BBCode. One static table,
 * indexed by tag value, holds each tag's name and both renderings; Row guards the index and
 * MarkupTagFromName searches the table by name. Both renderers walk the text byte by byte, drop
 * bytes below 32 and use ReadMarkupTag for each bracketed piece. The BBCode path goes through
 * BBCodeWriter, which holds back the text since the last tag so that a style tag can still wrap
 * it.
 */
#include "Markup.h"

#include "TextUtil.h"

#include <array>
#include <utility>

namespace tallowmere {
namespace {

// One table row: the name as written between brackets, then what the plain-text and BBCode
// renderers write for the tag.
struct TagRow {
    std::string name;
    std::string plain;
    std::string bbcode;
};

// Rows must stay in TMarkupTag order, because Row indexes by the enum value and MarkupTagFromName
// casts the index back. Row 0 is None, and no name lookup returns it. The table is built on the
// first call.
const std::array<TagRow, kMarkupTagCount>& Tags() {
    static const std::array<TagRow, kMarkupTagCount> kTags = {{
        {"", "", ""},
        {"BR", " ", "\r\n"},
        {"BOLD", "", ""},
        {"NORM", "", ""},
        {"COMMA", ";", ";"},
        {"QUOTE", "'", "\""},
        {"HEAD", "", ""},
        {"ITALIC", "", ""},
        {"X", "(X)", "[X]"},
        {"1", "(1)", "[1]"},
        {"2", "(2)", "[2]"},
        {"3", "(3)", "[3]"},
        {"4", "(4)", "[4]"},
        {"5", "(5)", "[5]"},
        {"6", "(6)", "[6]"},
        {"7", "(7)", "[7]"},
        {"8", "(8)", "[8]"},
        {"9", "(9)", "[9]"},
        {"10", "(10)", "[10]"},
        {"11", "(11)", "[11]"},
        {"12", "(12)", "[12]"},
        {"DUN", "[dunland]", "[dunland]"},
        {"DWA", "[dwarven]", "[dwarven]"},
        {"ELV", "[elven]", "[elven]"},
        {"GAN", "[gandalf]", "[gandalf]"},
        {"GOL", "[gollum]", "[gollum]"},
        {"GON", "[gondor]", "[gondor]"},
        {"ISE", "[isengard]", "[isengard]"},
        {"MOR", "[moria]", "[moria]"},
        {"RAI", "[raider]", "[raider]"},
        {"RIN", "[ringwraith]", "[ringwraith]"},
        {"ROH", "[rohan]", "[rohan]"},
        {"SAU", "[sauron]", "[sauron]"},
        {"SHI", "[shire]", "[shire]"},
        {"MEN", "[men]", "[men]"},
        {"ORC", "[orc]", "[orc]"},
        {"URUK", "[uruk-hai]", "[uruk]"},
    }};
    return kTags;
}

const TagRow& Row(TMarkupTag tag) {
    const auto i = static_cast<std::size_t>(tag);
    // A value outside the table, such as one cast from 40, falls back to row 0 and so yields empty
    // strings.
    return Tags()[i < Tags().size() ? i : 0];
}

// Keeps every byte from 32 up, 0x80..0xFF included, and drops the control bytes 0..31, CR and LF
// among them.
void AppendPrintable(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 32) {
            out += c;
        }
    }
}

// The opening and closing BBCode around a styled run.
struct StyleWrap {
    const char* open;
    const char* close;
};

StyleWrap WrapOf(TMarkupTag tag) {
    switch (tag) {
    case TMarkupTag::Bold:
        return {"[b]", "[/b]"};
    case TMarkupTag::Head:
        return {"[color=orange][b]", "[/b][/color]"};
    case TMarkupTag::Italic:
        return {"[i]", "[/i]"};
    default:
        // NORM lands here too, so it closes the run with nothing around it.
        return {"", ""};
    }
}

// Builds the BBCode from the renderer's calls. run_ collects the text since the last tag and out_
// holds what is already emitted. Every call except the two Add methods first flushes run_ into
// out_.
class BBCodeWriter {
public:
    void AddToRun(std::string_view bytes) { run_ += bytes; }
    void AddCharToRun(char c) { run_ += c; }

    // A paragraph break takes effect before the next emitted text, so several in a row give
    // one break and a trailing one gives none.
    void Break() {
        EmitRun("", "");
        afterBreak_ = true;
    }

    void Style(TMarkupTag tag) {
        const StyleWrap wrap = WrapOf(tag);
        // With "Exert Gandalf" pending, BOLD emits "[b]Exert Gandalf[/b]". With nothing pending it
        // emits nothing, so repeated style tags leave no empty wrappers.
        EmitRun(wrap.open, wrap.close);
    }

    // The symbol joins the current line: with nothing pending it even stays on the line
    // before a paragraph break.
    void Symbol(TMarkupTag tag) {
        // Flushing first means the text before a symbol is emitted unstyled: in "Play [GON]
        // card[BOLD]" only " card" becomes bold.
        EmitRun("", "");
        out_ += Row(tag).bbcode;
    }

    std::string Finish() {
        EmitRun("", "");
        return std::move(out_);
    }

private:
    void EmitRun(const char* open, const char* close) {
        if (run_.empty()) {
            return;
        }
        if (afterBreak_) {
            out_ += "\r\n";
            afterBreak_ = false;
        }
        out_ += open;
        out_ += run_;
        out_ += close;
        run_.clear();
    }

    std::string out_;
    std::string run_;
    bool afterBreak_ = false;
};

} // namespace

bool IsSymbolTag(TMarkupTag tag) {
    // Relies on X through Uruk being contiguous (8..36), so the twelve numbers and every culture
    // count as symbols.
    return tag >= TMarkupTag::X && tag <= TMarkupTag::Uruk;
}

bool IsStyleTag(TMarkupTag tag) {
    return tag == TMarkupTag::Bold || tag == TMarkupTag::Norm || tag == TMarkupTag::Head ||
           tag == TMarkupTag::Italic;
}

const std::string& MarkupTagName(TMarkupTag tag) {
    return Row(tag).name;
}
const std::string& MarkupTagPlainText(TMarkupTag tag) {
    return Row(tag).plain;
}
const std::string& MarkupTagBBCode(TMarkupTag tag) {
    return Row(tag).bbcode;
}

TMarkupTag MarkupTagFromName(std::string_view name) {
    if (name.empty()) {
        return TMarkupTag::None;
    }
    // Starts at 1 so that None never matches a name; the first case-insensitive match in table
    // order wins.
    for (std::size_t i = 1; i < Tags().size(); ++i) {
        if (SameTextAscii(Tags()[i].name, name)) {
            return static_cast<TMarkupTag>(i);
        }
    }
    return TMarkupTag::None;
}

TMarkupTagRead ReadMarkupTag(std::string_view text, std::size_t pos) {
    TMarkupTagRead read;
    // Example: in "a[br]b" with pos 1, close is 4, raw is "[br]", next is 5 and the tag is BR.
    // Without a closing bracket, raw runs to the end and the tag stays None.
    const std::size_t close = text.find(']', pos);
    if (close == std::string_view::npos) {
        read.raw = text.substr(pos);
        read.next = text.size();
        return read;
    }
    read.raw = text.substr(pos, close + 1 - pos);
    read.next = close + 1;
    // The size check skips a raw of only "]", which happens when pos itself sits on a closing
    // bracket. "[]" gives an empty name and so None.
    if (read.raw.size() >= 2 && read.raw.front() == '[') {
        // Line breaks mean nothing in markup, also when one falls inside a tag name.
        std::string name;
        AppendPrintable(name, read.raw.substr(1, read.raw.size() - 2));
        read.tag = MarkupTagFromName(name);
    }
    return read;
}

std::string MarkupToPlainText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '[') {
            const TMarkupTagRead read = ReadMarkupTag(text, pos);
            if (read.tag == TMarkupTag::None) {
                AppendPrintable(out, read.raw);
            } else {
                out += MarkupTagPlainText(read.tag);
            }
            pos = read.next;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 32) {
            out += c;
        }
        ++pos;
    }
    return out;
}

std::string MarkupToBBCode(std::string_view text) {
    BBCodeWriter writer;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c != '[') {
            if (static_cast<unsigned char>(c) >= 32) {
                writer.AddCharToRun(c);
            }
            ++pos;
            continue;
        }
        const TMarkupTagRead read = ReadMarkupTag(text, pos);
        pos = read.next;
        // An unknown bracketed name and, in the last branch, COMMA and QUOTE join the pending run,
        // so a style tag that follows wraps them together with the plain text before them.
        if (read.tag == TMarkupTag::None) {
            std::string raw;
            AppendPrintable(raw, read.raw);
            writer.AddToRun(raw);
        } else if (read.tag == TMarkupTag::BR) {
            writer.Break();
        } else if (IsStyleTag(read.tag)) {
            writer.Style(read.tag);
        } else if (IsSymbolTag(read.tag)) {
            writer.Symbol(read.tag);
        } else {
            writer.AddToRun(MarkupTagBBCode(read.tag)); // COMMA, QUOTE
        }
    }
    return writer.Finish();
}

} // namespace tallowmere
