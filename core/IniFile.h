// Windows-style INI files of Windows-1252 bytes, read and written the way the Windows
// private-profile functions do: the deck files and the configuration file both rely on it.
//
// Reading rules
// - Lines end at CR LF, a lone CR or a lone LF.
// - A line whose text, blanks (spaces and tabs) trimmed, starts with "[" is a section header; the
//   name runs to the first "]" (to the end of the line when there is none), blanks trimmed.
// - A line whose trimmed text starts with ";" is a comment and never matches anything.
// - Any other line holding "=" is a key line: the key is the text before the first "=", the value
//   the text after it, both with blanks trimmed. On reading, a value enclosed in a matching pair of
//   quotes (both " or both ') loses that pair, and is then cut to its first 2047 bytes.
// - Lines without "=" never match a key; key lines before the first header belong to no section
//   and cannot be looked up.
// - Section and key names match ignoring ASCII letter case only: other Windows-1252 letters
//   (accented ones included) compare byte for byte.
// - The first matching section wins; a later section of the same name is invisible to lookups and
//   writes. Within a section the first matching key wins.
//
// Writing keeps every untouched line byte for byte, its line ending included; new lines end with
// CR LF. A line that gains a successor but had no line ending gets CR LF.
#pragma once

#include "TextUtil.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

class IniFile {
public:
    // Longest value a lookup returns; longer values are cut.
    static constexpr std::size_t kMaxValueLength = 2047;

    IniFile() = default;

    static IniFile Parse(std::string_view bytes);
    // The same, taking the bytes over instead of copying them.
    static IniFile FromBytes(std::string bytes);
    // Parses `bytes` in place of the whole content, keeping the storage this INI already has:
    // for readers that go through thousands of files.
    void Assign(std::string_view bytes);

    // A file that is missing or cannot be read (a folder, no permission) gives an empty INI: for
    // readers, whose every key then takes its default.
    static IniFile Load(const std::string& path);

    // For read-modify-write: a missing file gives an empty INI, but a file that exists and
    // cannot be read throws TmError, so that saving afterwards never wipes a file we could not
    // see.
    static IniFile LoadForUpdate(const std::string& path);

    // The whole file as bytes: the parsed bytes themselves as long as nothing was written.
    std::string ToBytes() const;

    // Writes ToBytes() atomically: on failure throws TmError and leaves the old file as it was.
    void Save(const std::string& path) const;

    // --- Lookups -----------------------------------------------------------------------------

    // The value, or `fallback` when the section or the key is missing. A key present with an
    // empty value gives the empty text, not the fallback.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // The value as ReadString gives it, but as a view into the INI's own bytes, valid until the
    // next write; nothing when the section or the key is missing.
    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;

    // A section looked up once, for readers that ask it many keys (a deck file takes a hundred
    // lookups): the first section of that name, or none. Valid until the next write.
    class SectionRef {
    public:
        explicit operator bool() const { return index_ != kNone; }

    private:
        friend class IniFile;
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t index_ = kNone;
    };
    SectionRef LookupSection(std::string_view section) const;
    std::optional<std::string_view> FindValue(SectionRef section, std::string_view key) const;

    // A decimal integer with an optional sign that fits in 32 bits. Anything else gives
    // `fallback`: a missing key, an empty value, "0x10", "12abc", and blanks kept inside quotes
    // (" 5" in quotes). Blanks outside quotes are trimmed like for every value.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

    // Whether the key is present in the (first) section, empty value or not.
    bool ValueExists(std::string_view section, std::string_view key) const;

    bool SectionExists(std::string_view section) const;

    // Key names of the (first) section in file order, each name once (its first spelling).
    std::vector<std::string> ReadSection(std::string_view section) const;

    // --- Writes ------------------------------------------------------------------------------
    // CR and LF in a written name or value are turned into blanks: a line break would otherwise
    // put text of the caller's (a file path, say) into the file as new sections and keys. Names
    // holding "=", "]" or starting with "[" or ";" are the caller's mistake and do not read back.

    // Replaces the first matching key line of the first matching section by key=value (the key
    // keeps the spelling found in the file). A missing key is added after the last non-blank line
    // of the section; a missing section is added at the end of the file, after an empty line
    // unless the file is empty or already ends with one.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);

    // Removes every section of that name (header up to the next header), duplicates included, so
    // a stale duplicate cannot surface afterwards.
    void EraseSection(std::string_view section);

    // Removes every line of the key in the first matching section, so that ValueExists is false
    // afterwards.
    void DeleteKey(std::string_view section, std::string_view key);

private:
    enum class Kind : std::uint8_t { Other, Blank, Comment, Section, Key };

    struct Line {
        std::size_t start = 0;     // offset of the text in its store; the ending follows it
        std::size_t length = 0;    // text length, line ending excluded
        std::size_t nameStart = 0; // section or key name, relative to the text
        std::size_t nameLength = 0;
        std::size_t valueStart = 0; // key value (blanks trimmed, quotes kept), relative
        std::size_t valueLength = 0;
        std::uint8_t eolLength = 0; // 0, 1 (CR or LF) or 2 (CR LF)
        bool edited = false;        // text and ending live in edits_ instead of bytes_
        Kind kind = Kind::Other;
    };

    struct Section {
        std::size_t header = 0; // index of the header line
        std::size_t end = 0;    // index one past the section's last line
    };

    // One slot of the key index: an open-addressing table over the key lines of every section,
    // holding only the first line of each name in its section, so that a lookup costs the same
    // whatever the section's length. The name's words (see WordsOf) are kept in the slot: a
    // lookup of a short name reads no line.
    struct KeySlot {
        TextWords words;
        std::size_t length = 0;
        std::size_t line = kNoLine;
    };
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

    std::string_view TextOf(const Line& line) const;
    std::string_view EolOf(const Line& line) const;
    std::string_view NameOf(const Line& line) const;
    std::string_view RawValueOf(const Line& line) const;

    const Section* FindSection(std::string_view name) const;
    std::optional<std::size_t> FindKey(const Section& section, std::string_view key) const;

    static Line Classify(std::string_view text);
    static void ClassifyInto(Line& line, const char* text, const char* end, const char* equals);
    static std::uint64_t KeyHash(std::size_t section, TextWords words, std::size_t length);
    bool Holds(const KeySlot& slot, const Section& section, TextWords words,
               std::string_view name) const;
    Line MakeLine(const std::string& text, std::string_view ending);
    void EnsureEnding(std::size_t index);
    void ParseBytes();
    void Reindex();
    void IndexKeys(std::size_t keys);

    std::string bytes_; // the parsed file
    std::string edits_; // texts of written lines, appended to, never rewritten
    std::vector<Line> lines_;
    std::vector<Section> sections_; // in file order, duplicates included
    std::vector<KeySlot> keyIndex_; // empty or a power of two in size, at most half full
};

// The store's pattern: open the file, let `change` write its keys, save atomically. Throws
// TmError when the existing file cannot be read or the new one cannot be written; the file is
// then unchanged.
void UpdateIniFile(const std::string& path, const std::function<void(IniFile&)>& change);

} // namespace tallowmere
