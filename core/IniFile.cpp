/*
 * Reads, queries and edits INI text while keeping every untouched byte, so saving writes the file
 * back as it was apart from the changes. The bytes are split once into Line records that hold
 * offsets, not copies: into bytes_ for lines as read, into edits_ for lines written since, and
 * edits_ only ever grows. From the lines come sections_ (each section's header line and the line
 * after its last) and keyIndex_, an open-addressing hash table from section and key name to the
 * key's line. Every edit changes lines_ and then either leaves both indexes valid or calls Reindex
 * to rebuild them. A section lookup takes the first section of that name, ASCII case folded, and a
 * key lookup the first line of that name within it.
 */
#include "IniFile.h"

#include "Errors.h"
#include "FileIO.h"
#include "TextUtil.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tallowmere {

namespace {

// Only space and tab are blanks, so trimming leaves any other whitespace in names and values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanksSlowly(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsBlank(s[b])) {
        ++b;
    }
    while (e > b && IsBlank(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

// Names asked for rarely have blanks around them: that case costs no call.
inline std::string_view TrimBlanks(std::string_view s) {
    if (s.empty() || (!IsBlank(s.front()) && !IsBlank(s.back()))) {
        return s;
    }
    return TrimBlanksSlowly(s);
}

// Section names, and key names too long for their words to tell them apart; equal bytes skip
// the case folding.
bool SameName(std::string_view a, std::string_view b) {
    // Bytes are upper-cased only where they differ: "Deck" and "DECK" match, while "Deck" and
    // "Decks" fail on length before any byte is read.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Marks the line breaks (CR, LF) and the "=" signs of up to 64 bytes, bit i for byte i. Deck
// archives are read by the thousand and their lines are short: finding the lines of a block at
// once costs far less than looking for the end of each line. Sixteen bytes are compared at a
// time where the processor allows it, the bytes of a last short block one at a time.
void MarkBlock(const char* p, std::size_t n, std::uint64_t& breaks, std::uint64_t& signs) {
    // Bits for bytes past n stay zero, so a short last block reports no breaks or signs beyond the
    // text.
    breaks = 0;
    signs = 0;
#if defined(__SSE2__)
    // Only a full block takes the vector path, since its four loads read 64 bytes from p.
    if (n == 64) {
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i eq = _mm_set1_epi8('=');
        for (int k = 0; k < 4; ++k) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            // movemask packs one bit per byte of the 16 compares, and the shift by 16 * k puts
            // them at bits 16k to 16k + 15.
            const auto lineBreaks = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
            const auto equalSigns =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, eq)));
            breaks |= std::uint64_t{lineBreaks} << (16 * k);
            signs |= std::uint64_t{equalSigns} << (16 * k);
        }
        return;
    }
#endif
    for (std::size_t i = 0; i < n; ++i) {
        breaks |= std::uint64_t{p[i] == '\r' || p[i] == '\n'} << i;
        signs |= std::uint64_t{p[i] == '='} << i;
    }
}

// Strips one pair of matching quotes of either kind: "'a b'" gives "a b", while a value opening
// with '"' and closing with '\'' stays as it is, as does a lone quote.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A line break inside a written text would split it into lines of its own, which then read as
// sections and keys that nobody wrote.
std::string OneLine(std::string_view text) {
    // For example "a\r\nb" becomes "a  b", with one space per break byte.
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

// Every line this code writes ends in CR LF, whatever endings the file was read with.
constexpr std::string_view kNewLine = "\r\n";

} // namespace

// The bytes are copied into an owned string because every line keeps offsets into bytes_ for the
// life of the object.
IniFile IniFile::Parse(std::string_view bytes) {
    return FromBytes(std::string(bytes));
}

IniFile IniFile::FromBytes(std::string bytes) {
    IniFile ini;
    ini.bytes_ = std::move(bytes);
    ini.ParseBytes();
    return ini;
}

// edits_ is emptied because after reparsing no line points into it.
void IniFile::Assign(std::string_view bytes) {
    bytes_.assign(bytes);
    edits_.clear();
    ParseBytes();
}

// Splits bytes_ 64 bytes at a time: for each break bit the line runs from lineStart to the break,
// and the first '=' before it, found in this block or an earlier one, goes to ClassifyInto so no
// line is searched twice. For "a=1\r\nb\n" the block marks breaks at 3, 4 and 6 and a sign at 1:
// the break at 3 takes '=' at 1, sees CR LF, drops bit 4 and adds "a=1" with a two-byte ending;
// the break at 6 adds "b" from 5.
void IniFile::ParseBytes() {
    lines_.clear();
    sections_.clear();
    const char* const data = bytes_.data();
    const std::size_t size = bytes_.size();
    // Lines rarely run shorter than this: one allocation as a rule, a few more at worst.
    lines_.reserve(size / 16 + 1);
    // Counted just as IndexKeys inserts them, key lines inside a section only; a lower count could
    // leave the table it sizes from this full, and a probe for a missing name would then never
    // end.
    std::size_t keys = 0;
    std::size_t lineStart = 0;
    const char* equals = nullptr; // the first "=" of the line being read
    auto addLine = [&](std::size_t stop, std::uint8_t eolLength) {
        // Filled where it lies: a line built aside and copied in costs more than classifying it.
        Line& line = lines_.emplace_back();
        ClassifyInto(line, data + lineStart, data + stop, equals);
        line.start = lineStart;
        line.eolLength = eolLength;
        // The sections and the count of keys as Reindex finds them, in the same pass.
        if (line.kind == Kind::Section) {
            const std::size_t index = lines_.size() - 1;
            if (!sections_.empty()) {
                sections_.back().end = index;
            }
            // The end stays 0 until the next header or the end of the text closes the section.
            sections_.push_back({index, 0});
        } else if (line.kind == Kind::Key && !sections_.empty()) {
            ++keys;
        }
        lineStart = stop + eolLength;
        equals = nullptr;
    };
    bool lfEndsLine = false; // a CR ended the last block and an LF starts this one
    for (std::size_t block = 0; block < size; block += 64) {
        std::uint64_t breaks = 0;
        std::uint64_t signs = 0;
        MarkBlock(data + block, std::min<std::size_t>(64, size - block), breaks, signs);
        if (lfEndsLine) {
            breaks &= ~std::uint64_t{1};
            lfEndsLine = false;
        }
        while (breaks != 0) {
            const int bit = std::countr_zero(breaks);
            // Bits 0 through bit; for bit 63 the shift wraps to 0 and subtracting 1 gives all 64
            // bits.
            const std::uint64_t upToBreak = (std::uint64_t{2} << bit) - 1;
            if (equals == nullptr) {
                // Bits of lines already added have been cleared, so any sign left below the break
                // lies in this line.
                if (const std::uint64_t before = signs & (upToBreak >> 1); before != 0) {
                    equals = data + block + std::countr_zero(before);
                }
            }
            signs &= ~upToBreak;
            breaks &= ~upToBreak;
            const std::size_t stop = block + static_cast<std::size_t>(bit);
            std::uint8_t eolLength = 1;
            // CR LF is one two-byte ending; a lone CR or LF is an ending of one, so "a\rb" reads
            // as two lines.
            if (data[stop] == '\r' && stop + 1 < size && data[stop + 1] == '\n') {
                eolLength = 2;
                // When the CR is the block's last byte, its LF is bit 0 of the next block, and the
                // flag clears it there.
                if (bit < 63) {
                    breaks &= ~(std::uint64_t{2} << bit);
                } else {
                    lfEndsLine = true;
                }
            }
            addLine(stop, eolLength);
        }
        // What is left of the block belongs to a line that goes on.
        if (equals == nullptr && signs != 0) {
            equals = data + block + std::countr_zero(signs);
        }
    }
    // A last line without a break gets eolLength 0; text ending in a break adds no empty line
    // after it.
    if (lineStart < size) {
        addLine(size, 0);
    }
    if (!sections_.empty()) {
        sections_.back().end = lines_.size();
    }
    IndexKeys(keys);
}

// A missing or unreadable file reads as an empty one.
IniFile IniFile::Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return {};
    }
    try {
        return FromBytes(ReadWholeFile(path));
    } catch (const TmError&) {
        return {};
    }
}

// Only a file that doesn't exist reads as empty; anything else that isn't a regular file, a status
// error included, throws, as does a failed read, so UpdateIniFile never saves over a file whose
// contents it couldn't read.
IniFile IniFile::LoadForUpdate(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    if (status.type() != std::filesystem::file_type::regular) {
        throw TmError("Cannot read " + path);
    }
    return FromBytes(ReadWholeFile(path));
}

// Each line's text and ending come from the store that holds them, so unedited lines are written
// back byte for byte, mixed endings included; the first pass sizes the string for a single
// allocation.
std::string IniFile::ToBytes() const {
    std::size_t size = 0;
    for (const Line& line : lines_) {
        size += line.length + line.eolLength;
    }
    std::string out;
    out.reserve(size);
    for (const Line& line : lines_) {
        out += TextOf(line);
        out += EolOf(line);
    }
    return out;
}

void IniFile::Save(const std::string& path) const {
    WriteFileAtomically(path, ToBytes());
}

std::optional<std::string_view> IniFile::FindValue(std::string_view section,
                                                   std::string_view key) const {
    return FindValue(LookupSection(section), key);
}

// Resolves a name once to an index into sections_, for callers reading many keys; an edit that
// erases a section renumbers the ones after it, so a ref is only good until then.
IniFile::SectionRef IniFile::LookupSection(std::string_view section) const {
    SectionRef ref;
    if (const Section* found = FindSection(section)) {
        ref.index_ = static_cast<std::size_t>(found - sections_.data());
    }
    return ref;
}

// The trimmed value without one pair of quotes, cut to at most kMaxValueLength bytes.
std::optional<std::string_view> IniFile::FindValue(SectionRef section, std::string_view key) const {
    if (!section) {
        return std::nullopt;
    }
    const auto index = FindKey(sections_[section.index_], key);
    if (!index) {
        return std::nullopt;
    }
    return Unquote(RawValueOf(lines_[*index])).substr(0, kMaxValueLength);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return std::string(FindValue(section, key).value_or(fallback));
}

// A missing key gives fallback; a present one is handed to ParseIntOr with the same fallback.
int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const auto value = FindValue(section, key);
    return value ? ParseIntOr(*value, fallback) : fallback;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    return found != nullptr && FindKey(*found, key).has_value();
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

// Key names of the first section of that name only, in file order.
std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> names;
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return names;
    }
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
        // A later spelling of a name is not the one the index holds.
        if (lines_[i].kind == Kind::Key && FindKey(*found, NameOf(lines_[i])) == i) {
            names.emplace_back(NameOf(lines_[i]));
        }
    }
    return names;
}

// Names are trimmed and all three texts have their breaks turned to spaces; TrimBlanks returns a
// view into OneLine's temporary, so each is copied into a std::string at once.
void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName(TrimBlanks(OneLine(section)));
    const std::string keyName(TrimBlanks(OneLine(key)));
    const std::string text = OneLine(value);

    if (const Section* found = FindSection(sectionName)) {
        if (const auto index = FindKey(*found, keyName)) {
            // Same kind of line in the same place, under the same name: the section and key
            // indexes stay valid.
            const Line& old = lines_[*index];
            // Copied before MakeLine appends to edits_, which can move its buffer and leave views
            // of the old line dangling.
            const std::string ending(EolOf(old));
            const std::string name(NameOf(old));
            // Classification trims the value again, so writing "  5 " reads back as "5".
            lines_[*index] = MakeLine(name + "=" + text, ending);
            if (lines_[*index].kind != Kind::Key || NameOf(lines_[*index]) != name) {
                Reindex();
            }
            return;
        }
        // A new key goes after the section's last non-blank line, so blank lines before the next
        // header stay below it; with none it goes right after the header.
        std::size_t at = found->header + 1;
        for (std::size_t i = at; i < found->end; ++i) {
            if (lines_[i].kind != Kind::Blank) {
                at = i + 1;
            }
        }
        // The line before may be the file's last, read without an ending, and the new key would
        // otherwise join it.
        EnsureEnding(at - 1);
        const Line added = MakeLine(keyName + "=" + text, kNewLine);
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added);
        Reindex();
        return;
    }

    // A new section goes at the end, after a blank line unless the last line already is one; an
    // empty file gets just the header and the key.
    if (!lines_.empty()) {
        EnsureEnding(lines_.size() - 1);
        if (lines_.back().kind != Kind::Blank) {
            lines_.push_back(MakeLine({}, kNewLine));
        }
    }
    lines_.push_back(MakeLine("[" + sectionName + "]", kNewLine));
    lines_.push_back(MakeLine(keyName + "=" + text, kNewLine));
    Reindex();
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

// Every section of that name goes, not only the first; working from the last one back, each erase
// moves only lines after the sections still to erase, so their stored header and end stay right.
void IniFile::EraseSection(std::string_view section) {
    bool erased = false;
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
        if (SameTextAscii(NameOf(lines_[it->header]), TrimBlanks(section))) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->header),
                         lines_.begin() + static_cast<std::ptrdiff_t>(it->end));
            erased = true;
        }
    }
    if (erased) {
        Reindex();
    }
}

// Every key line of that name goes, but only from the first matching section; walking back from
// its end keeps the indexes of lines still to check.
void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return;
    }
    const std::string_view name = TrimBlanks(key);
    bool erased = false;
    for (std::size_t i = found->end; i-- > found->header + 1;) {
        if (lines_[i].kind == Kind::Key && SameTextAscii(NameOf(lines_[i]), name)) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            erased = true;
        }
    }
    if (erased) {
        Reindex();
    }
}

// A line built here is searched whole for its first '='; ParseBytes passes the one it already
// found.
IniFile::Line IniFile::Classify(std::string_view text) {
    Line line;
    if (text.empty()) {
        line.kind = Kind::Blank;
        return line;
    }
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const void* equals = std::memchr(begin, '=', text.size());
    ClassifyInto(line, begin, end, static_cast<const char*>(equals));
    return line;
}

// A first non-blank '[' makes a section, ';' a comment, and otherwise a line with '=' is a key;
// any other line keeps the kind the Line already had. Offsets are relative to text and trimmed: "
// Size = 3 " gives name "Size" and value "3". A section name runs to the first ']' or, without
// one, to the end of the trimmed text, so "[Deck" names "Deck"; anything after ']' is ignored.
void IniFile::ClassifyInto(Line& line, const char* text, const char* end, const char* equals) {
    line.length = static_cast<std::size_t>(end - text);
    const char* first = text;
    while (first < end && IsBlank(*first)) {
        ++first;
    }
    if (first == end) {
        line.kind = Kind::Blank;
        return;
    }
    const char* last = end;
    // first is a non-blank byte before end, so this stops at it at the latest.
    while (IsBlank(last[-1])) {
        --last;
    }
    auto setName = [&line, text](std::string_view name) {
        line.nameStart = static_cast<std::size_t>(name.data() - text);
        line.nameLength = name.size();
    };
    if (*first == '[') {
        const char* close = first + 1;
        while (close < last && *close != ']') {
            ++close;
        }
        line.kind = Kind::Section;
        setName(TrimBlanks({first + 1, static_cast<std::size_t>(close - first - 1)}));
        return;
    }
    if (*first == ';') {
        line.kind = Kind::Comment;
        return;
    }
    // The first "=" of the line is that of its trimmed text: blanks are not "=".
    if (equals == nullptr) {
        return;
    }
    // An '=' as the last non-blank gives an empty value, an '=' first an empty name.
    const std::string_view value =
        TrimBlanks({equals + 1, static_cast<std::size_t>(last - equals - 1)});
    line.kind = Kind::Key;
    setName(TrimBlanks({first, static_cast<std::size_t>(equals - first)}));
    line.valueStart = static_cast<std::size_t>(value.data() - text);
    line.valueLength = value.size();
}

std::string_view IniFile::TextOf(const Line& line) const {
    // edited says which store start indexes; in either store the ending directly follows the text.
    const std::string_view store = line.edited ? edits_ : bytes_;
    return store.substr(line.start, line.length);
}

std::string_view IniFile::EolOf(const Line& line) const {
    const std::string_view store = line.edited ? edits_ : bytes_;
    return store.substr(line.start + line.length, line.eolLength);
}

// The offsets come from Classify and always lie inside the line.
std::string_view IniFile::NameOf(const Line& line) const {
    const char* const store = line.edited ? edits_.data() : bytes_.data();
    return {store + line.start + line.nameStart, line.nameLength};
}

// Meaningful for key lines only; other lines keep whatever value offsets the Line started with.
std::string_view IniFile::RawValueOf(const Line& line) const {
    const char* const store = line.edited ? edits_.data() : bytes_.data();
    return {store + line.start + line.valueStart, line.valueLength};
}

// Linear scan, first match wins, so lookups and writes never reach a repeated section.
const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const std::string_view wanted = TrimBlanks(name);
    for (const Section& section : sections_) {
        if (SameName(NameOf(lines_[section.header]), wanted)) {
            return &section;
        }
    }
    return nullptr;
}

std::optional<std::size_t> IniFile::FindKey(const Section& section, std::string_view key) const {
    // With no keys the table is empty, and its mask would wrap to all ones.
    if (keyIndex_.empty()) {
        return std::nullopt;
    }
    const std::string_view wanted = TrimBlanks(key);
    const TextWords words = WordsOf(wanted, true);
    // Hashed exactly as IndexKeys hashed the name, so the probe starts where insertion did.
    const std::uint64_t hash =
        KeyHash(static_cast<std::size_t>(&section - sections_.data()), words, wanted.size());
    const std::size_t mask = keyIndex_.size() - 1;
    // The table is never full, so an empty slot ends every probe.
    for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
        const KeySlot& slot = keyIndex_[i];
        if (slot.line == kNoLine) {
            return std::nullopt;
        }
        if (Holds(slot, section, words, wanted)) {
            return slot.line;
        }
    }
}

// The section index is mixed in so that the same name in different sections usually starts at
// different slots; Holds still checks the section.
std::uint64_t IniFile::KeyHash(std::size_t section, TextWords words, std::size_t length) {
    return HashWords(words, length) ^ (section * 0x9e3779b97f4a7c15ull);
}

// A slot matches when its line lies between the section's header and end and its length and words
// equal the name's; only names longer than kExactWordsSize are also compared byte by byte with
// SameName.
bool IniFile::Holds(const KeySlot& slot, const Section& section, TextWords words,
                    std::string_view name) const {
    return slot.line > section.header && slot.line < section.end && slot.length == name.size() &&
           slot.words == words &&
           (name.size() <= kExactWordsSize || SameName(NameOf(lines_[slot.line]), name));
}

// Classifies text, then appends text and ending to edits_ and points the line at them; text of
// replaced lines stays in edits_ until Assign.
IniFile::Line IniFile::MakeLine(const std::string& text, std::string_view ending) {
    Line line = Classify(text);
    line.start = edits_.size();
    line.eolLength = static_cast<std::uint8_t>(ending.size());
    line.edited = true;
    edits_ += text;
    edits_ += ending;
    return line;
}

// Only a line without an ending, the last one as read, is rewritten as a copy in edits_ ending in
// CR LF.
void IniFile::EnsureEnding(std::size_t index) {
    if (lines_[index].eolLength == 0) {
        lines_[index] = MakeLine(std::string(TextOf(lines_[index])), kNewLine);
    }
}

// Each section ends at lines_.size() until the next header closes it, as in ParseBytes.
void IniFile::Reindex() {
    sections_.clear();
    std::size_t keys = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) {
            if (!sections_.empty()) {
                sections_.back().end = i;
            }
            sections_.push_back({i, lines_.size()});
        } else if (lines_[i].kind == Kind::Key && !sections_.empty()) {
            ++keys;
        }
    }
    IndexKeys(keys);
}

// The size is the least power of two that is at least 8 and at least twice keys: 3 keys give 8, 5
// give 16. At most half full, the table always has an empty slot to end a probe, and the power of
// two lets a mask stand in for a modulo.
void IniFile::IndexKeys(std::size_t keys) {
    keyIndex_.clear();
    if (keys == 0) {
        return;
    }
    std::size_t size = 8;
    while (size < 2 * keys) {
        size *= 2;
    }
    keyIndex_.assign(size, KeySlot{});
    const std::size_t mask = size - 1;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        for (std::size_t line = section.header + 1; line < section.end; ++line) {
            if (lines_[line].kind != Kind::Key) {
                continue;
            }
            const std::string_view name = NameOf(lines_[line]);
            const TextWords words = WordsOf(name, true);
            const std::uint64_t hash = KeyHash(s, words, name.size());
            for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
                KeySlot& slot = keyIndex_[i];
                if (slot.line == kNoLine) {
                    slot = {words, name.size(), line};
                    break;
                }
                // A later line of a name already held stays out: the first one wins.
                if (Holds(slot, section, words, name)) {
                    break;
                }
            }
        }
    }
}

// Read, change and save run in that order; if change throws, Save never runs and the file stays as
// it was.
void UpdateIniFile(const std::string& path, const std::function<void(IniFile&)>& change) {
    IniFile ini = IniFile::LoadForUpdate(path);
    change(ini);
    ini.Save(path);
}

} // namespace tallowmere
