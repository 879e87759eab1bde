/*
 * Turns card markup into text for a screen reader, walking it like the other renderers and reading
 * each tag with ReadMarkupTag. A symbol tag becomes a phrase from the interface texts, filled with
 * the twilight number or the culture name. A break tag becomes a newline, and any other tag its
 * plain-text rendering. The append lambda and spaceBeforeWord keep a symbol's words apart from the
 * word that follows.
 */
#include "SpokenMarkup.h"

#include "AppLanguages.h"

namespace tallowmere {

namespace {

constexpr int kTextCultureWords = 715;
constexpr int kTextTwilightWords = 716;

// Puts `value` where the text has "%1".
std::string Fill(const std::string& pattern, std::string_view value) {
    // Only the first "%1" is replaced; a pattern without one comes back unchanged.
    std::string out = pattern;
    const std::size_t at = out.find("%1");
    if (at != std::string::npos)
        out.replace(at, 2, value);
    return out;
}

bool IsWordByte(char c) {
    // Bytes up to 32 and the listed closing punctuation cannot start a word, so "[GON]." gets no
    // space before the period while "[GON]s" gets one. Bytes 0x80..0xFF count as word bytes.
    const auto byte = static_cast<unsigned char>(c);
    return byte > 32 && c != '.' && c != ',' && c != ';' && c != ':' && c != ')' && c != '!' &&
           c != '?';
}

} // namespace

TCulture MarkupSymbolCulture(TMarkupTag tag) {
    switch (tag) {
    case TMarkupTag::Dunland:
        return TCulture::Dunland;
    case TMarkupTag::Dwarven:
        return TCulture::Dwarven;
    case TMarkupTag::Elven:
        return TCulture::Elven;
    case TMarkupTag::Gandalf:
        return TCulture::Gandalf;
    case TMarkupTag::Gollum:
        return TCulture::Gollum;
    case TMarkupTag::Gondor:
        return TCulture::Gondor;
    case TMarkupTag::Isengard:
        return TCulture::Isengard;
    case TMarkupTag::Moria:
        return TCulture::Moria;
    case TMarkupTag::Raider:
        return TCulture::Raider;
    case TMarkupTag::Ringwraith:
        return TCulture::Ringwraith;
    case TMarkupTag::Rohan:
        return TCulture::Rohan;
    case TMarkupTag::Sauron:
        return TCulture::Sauron;
    case TMarkupTag::Shire:
        return TCulture::Shire;
    case TMarkupTag::Men:
        return TCulture::Men;
    case TMarkupTag::Orc:
        return TCulture::Orc;
    case TMarkupTag::Uruk:
        return TCulture::Uruk;
    default:
        return TCulture::Unknown;
    }
}

std::string SymbolWords(TMarkupTag tag, bool french) {
    if (tag == TMarkupTag::X)
        return Fill(LanguageText(kTextTwilightWords, french), "X");
    // X and the numbers share the twilight pattern; a number is filled with its tag name, "1" to
    // "12".
    if (tag >= TMarkupTag::Number1 && tag <= TMarkupTag::Number12)
        return Fill(LanguageText(kTextTwilightWords, french), MarkupTagName(tag));
    const TCulture culture = MarkupSymbolCulture(tag);
    if (culture == TCulture::Unknown)
        return {};
    return Fill(LanguageText(kTextCultureWords, french), CultureName(culture, french));
}

std::string MarkupToSpokenText(std::string_view markup, bool french) {
    std::string out;
    out.reserve(markup.size() + 32);
    // A symbol's words stand apart from the words around them, but not from the punctuation
    // that follows.
    bool spaceBeforeWord = false;
    const auto append = [&](std::string_view bytes) {
        // An empty piece, such as the empty plain text of a style tag, returns before
        // spaceBeforeWord is cleared. A style tag between a symbol and a word therefore keeps the
        // space.
        if (bytes.empty())
            return;
        if (spaceBeforeWord && IsWordByte(bytes.front()))
            out += ' ';
        spaceBeforeWord = false;
        out += bytes;
    };
    std::size_t pos = 0;
    while (pos < markup.size()) {
        const char c = markup[pos];
        if (c != '[') {
            if (static_cast<unsigned char>(c) >= 32)
                append(std::string_view(&markup[pos], 1));
            ++pos;
            continue;
        }
        const TMarkupTagRead read = ReadMarkupTag(markup, pos);
        pos = read.next;
        if (read.tag == TMarkupTag::None) {
            for (char raw : read.raw) {
                if (static_cast<unsigned char>(raw) >= 32)
                    append(std::string_view(&raw, 1));
            }
        } else if (read.tag == TMarkupTag::BR) {
            // Written directly and the flag cleared, so the new line never starts with the space a
            // preceding symbol asked for.
            out += '\n';
            spaceBeforeWord = false;
        } else if (IsSymbolTag(read.tag)) {
            // The symbol's words get a leading space unless they open the text or follow a space,
            // a newline or "(".
            if (!out.empty() && out.back() != ' ' && out.back() != '\n' && out.back() != '(')
                out += ' ';
            out += SymbolWords(read.tag, french);
            spaceBeforeWord = true;
        } else {
            append(MarkupTagPlainText(read.tag));
        }
    }
    return out;
}

} // namespace tallowmere
