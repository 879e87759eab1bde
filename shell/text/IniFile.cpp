/*
 * Keeps an INI file as its original bytes plus a list of line records that point into them, so
 * untouched lines, comments and line endings are written back byte for byte. Writes never change
 * bytes_: a changed or added line is appended to edits_ and its record is marked edited, so TextOf
 * and EolOf read from the right store. sections_ records, for each section, its header line and
 * the index where it ends. Any change to the shape of the line list must call Reindex before the
 * next lookup. Section and key names match in any ASCII letter case, and the first match wins.
 */
#include "IniFile.h"

#include "Errors.h"
#include "FileIO.h"
#include "TextUtil.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tallowmere {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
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

// Only a matching pair of double or single quotes is removed, and only once: 'x' gives x, while
// 'x" keeps both quotes.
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
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

// A "\r\n" pair counts as one ending of two bytes, a lone '\r' or '\n' as one byte, and the end of
// the text as no ending.
std::string_view LineEndingAt(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) {
        return {};
    }
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
        return bytes.substr(at, 2);
    }
    return bytes.substr(at, 1);
}

constexpr std::string_view kNewLine = "\r\n";

} // namespace

IniFile IniFile::Parse(std::string_view bytes) {
    return FromBytes(std::string(bytes));
}

IniFile IniFile::FromBytes(std::string bytes) {
    IniFile ini;
    ini.bytes_ = std::move(bytes);
    const std::string_view all = ini.bytes_;
    // Reserves one record for each '\n', plus one for a last line that has no ending.
    ini.lines_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = all.size();
        }
        Line line = Classify(all.substr(start, end - start));
        line.start = start;
        // Keeping each line's length and the length of its ending lets ToBytes rebuild the exact
        // bytes; a last line without a newline has eolLength 0.
        line.eolLength = static_cast<std::uint8_t>(LineEndingAt(all, end).size());
        ini.lines_.push_back(line);
        // For "a\r\nb", the first line ends at 1 and takes 2 ending bytes, so the next line starts
        // at 3.
        start = end + line.eolLength;
    }
    ini.Reindex();
    return ini;
}

IniFile IniFile::Load(const std::string& path) {
    std::error_code ec;
    // A missing or unreadable file reads as an empty one, so every lookup falls back to its
    // default.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return {};
    }
    try {
        return FromBytes(ReadWholeFile(path));
    } catch (const TmError&) {
        return {};
    }
}

IniFile IniFile::LoadForUpdate(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Unlike Load, only a missing file starts out empty. Anything else that cannot be read throws,
    // so an update never replaces an unreadable file with one built from nothing.
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    if (status.type() != std::filesystem::file_type::regular) {
        throw TmError("Cannot read " + path);
    }
    return FromBytes(ReadWholeFile(path));
}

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

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return std::string(fallback);
    }
    const auto index = FindKey(*found, key);
    if (!index) {
        return std::string(fallback);
    }
    // After the quotes are removed, a value longer than kMaxValueLength is cut to that length.
    return std::string(Unquote(RawValueOf(lines_[*index])).substr(0, kMaxValueLength));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return fallback;
    }
    const auto index = FindKey(*found, key);
    if (!index) {
        return fallback;
    }
    // A missing section, a missing key and a value that ParseIntOr cannot read all give the
    // fallback.
    return ParseIntOr(Unquote(RawValueOf(lines_[*index])).substr(0, kMaxValueLength), fallback);
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    return found != nullptr && FindKey(*found, key).has_value();
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> names;
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return names;
    }
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
        if (lines_[i].kind != Kind::Key) {
            continue;
        }
        const std::string_view name = NameOf(lines_[i]);
        // Keys repeated in the section, in any letter case, are listed once, with the spelling of
        // their first line.
        const bool seen = std::any_of(names.begin(), names.end(),
                                      [&](const std::string& n) { return SameTextAscii(n, name); });
        if (!seen) {
            names.emplace_back(name);
        }
    }
    return names;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // Line breaks become spaces and outer blanks are trimmed, so the written name matches the way
    // Classify reads it back.
    const std::string sectionName(TrimBlanks(OneLine(section)));
    const std::string keyName(TrimBlanks(OneLine(key)));
    const std::string text = OneLine(value);

    if (const Section* found = FindSection(sectionName)) {
        if (const auto index = FindKey(*found, keyName)) {
            // Same kind of line in the same place: the section index stays valid.
            const Line& old = lines_[*index];
            // The old name's spelling and line ending are kept; only the value text changes.
            const std::string ending(EolOf(old));
            lines_[*index] = MakeLine(std::string(NameOf(old)) + "=" + text, ending);
            return;
        }
        // A new key goes after the section's last non-blank line, so blank lines before the next
        // section stay below it; in an empty section it follows the header.
        std::size_t at = found->header + 1;
        for (std::size_t i = at; i < found->end; ++i) {
            if (lines_[i].kind != Kind::Blank) {
                at = i + 1;
            }
        }
        // The line before the insertion point may be the file's last line, without an ending; it
        // gets one first, or the new key would run on from it.
        EnsureEnding(at - 1);
        const Line added = MakeLine(keyName + "=" + text, kNewLine);
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added);
        Reindex();
        return;
    }

    // One blank line sets a new section apart, unless the file already ends with a blank line; an
    // empty file starts directly with the header.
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

void IniFile::EraseSection(std::string_view section) {
    bool erased = false;
    // Every section of that name is erased, duplicates included. Walking from the last section
    // keeps the line indexes of earlier sections valid while later ones are erased.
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

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return;
    }
    const std::string_view name = TrimBlanks(key);
    bool erased = false;
    // Walks back from the section's end to the line after its header, so an erase does not shift
    // the lines still to be checked; every key line of that name is erased.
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

IniFile::Line IniFile::Classify(std::string_view text) {
    Line line;
    line.length = text.size();
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) {
        line.kind = Kind::Blank;
        return line;
    }
    // A header's name is the trimmed text after '[' up to the first ']'. Anything after ']' is
    // ignored, and without a ']' the rest of the line is the name.
    if (trimmed.front() == '[') {
        std::string_view name = trimmed.substr(1);
        name = TrimBlanks(name.substr(0, name.find(']')));
        line.kind = Kind::Section;
        line.nameStart = static_cast<std::size_t>(name.data() - text.data());
        line.nameLength = name.size();
        return line;
    }
    // Only ';' starts a comment, and only as the first non-blank character.
    if (trimmed.front() == ';') {
        line.kind = Kind::Comment;
        return line;
    }
    const std::size_t equals = trimmed.find('=');
    // A line with no '=' keeps the default kind of a new Line and is written back unchanged.
    if (equals == std::string_view::npos) {
        return line;
    }
    // Name and value are split at the first '=', so a value may hold more '=' signs; the stored
    // offsets are counted from the start of the line.
    const std::string_view name = TrimBlanks(trimmed.substr(0, equals));
    const std::string_view value = TrimBlanks(trimmed.substr(equals + 1));
    line.kind = Kind::Key;
    line.nameStart = static_cast<std::size_t>(name.data() - text.data());
    line.nameLength = name.size();
    line.valueStart = static_cast<std::size_t>(value.data() - text.data());
    line.valueLength = value.size();
    return line;
}

std::string_view IniFile::TextOf(const Line& line) const {
    // Edited records point into edits_ and the others into bytes_; neither store is ever
    // shortened, so offsets taken earlier stay valid.
    const std::string_view store = line.edited ? edits_ : bytes_;
    return store.substr(line.start, line.length);
}

std::string_view IniFile::EolOf(const Line& line) const {
    const std::string_view store = line.edited ? edits_ : bytes_;
    return store.substr(line.start + line.length, line.eolLength);
}

std::string_view IniFile::NameOf(const Line& line) const {
    return TextOf(line).substr(line.nameStart, line.nameLength);
}

std::string_view IniFile::RawValueOf(const Line& line) const {
    return TextOf(line).substr(line.valueStart, line.valueLength);
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const std::string_view wanted = TrimBlanks(name);
    for (const Section& section : sections_) {
        // The first section of a name answers, so reads never see the keys of a later duplicate
        // section.
        if (SameTextAscii(NameOf(lines_[section.header]), wanted)) {
            return &section;
        }
    }
    return nullptr;
}

std::optional<std::size_t> IniFile::FindKey(const Section& section, std::string_view key) const {
    const std::string_view wanted = TrimBlanks(key);
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        // The first key line of a name answers, and later duplicates are ignored by reads and by
        // WriteString.
        if (lines_[i].kind == Kind::Key && SameTextAscii(NameOf(lines_[i]), wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

IniFile::Line IniFile::MakeLine(const std::string& text, std::string_view ending) {
    Line line = Classify(text);
    line.start = edits_.size();
    line.eolLength = static_cast<std::uint8_t>(ending.size());
    line.edited = true;
    // The ending is stored right after the text, where EolOf looks for it, at start plus length.
    edits_ += text;
    edits_ += ending;
    return line;
}

void IniFile::EnsureEnding(std::size_t index) {
    // Only a line without an ending is rewritten, as an edited copy of its own text followed by
    // "\r\n".
    if (lines_[index].eolLength == 0) {
        lines_[index] = MakeLine(std::string(TextOf(lines_[index])), kNewLine);
    }
}

void IniFile::Reindex() {
    sections_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) {
            if (!sections_.empty()) {
                // Each section ends where the next header starts, and the last one runs to the end
                // of the file. Lines before the first header belong to no section, so they cannot
                // be reached by name.
                sections_.back().end = i;
            }
            sections_.push_back({i, lines_.size()});
        }
    }
}

void UpdateIniFile(const std::string& path, const std::function<void(IniFile&)>& change) {
    // A file that cannot be read throws here, before change runs, so it is left as it was;
    // otherwise the changed file is saved through WriteFileAtomically.
    IniFile ini = IniFile::LoadForUpdate(path);
    change(ini);
    ini.Save(path);
}

} // namespace tallowmere
