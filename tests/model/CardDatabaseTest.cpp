// The catalogue container: faults are built from small byte arrays.
#include "CardDatabase.h"

#include "Errors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace tallowmere;

namespace {

// Writes v as four bytes, least significant first, the integer layout of the container's size
// fields; Int32(6) gives 06 00 00 00 and Int32(-3) gives FD FF FF FF.
std::string Int32(std::int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        s += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    }
    return s;
}

std::string Deflate(std::string_view text) {
    // compressBound gives the worst-case output size; compress then lowers size to the bytes it
    // actually wrote, and the resize trims the rest so nothing follows the zlib stream.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    out.resize(size);
    return out;
}

// Lays out the container in the order the tests parse it: magic, four-byte label length, label,
// four-byte stated size of the inflated text, then the zlib stream. The size is written as given,
// so a test can state a size that disagrees with the stream.
std::string Container(std::string_view magic, std::string_view label, std::int32_t size,
                      std::string_view stream) {
    return std::string(magic) + Int32(static_cast<std::int32_t>(label.size())) +
           std::string(label) + Int32(size) + std::string(stream);
}

// Mixes CRLF, a lone CR and a lone LF so that one text checks all three separators; it is 36 bytes
// long.
const std::string kText = "header\r\nline one\rline two\nline three";

} // namespace

TEST(CardDatabase, PackThenUnpackGivesTheSameBytes) {
    const std::string text = "h\x95\r\n\tcard\xE9\r\n";
    EXPECT_EQ(UnpackCardDatabase(PackCardDatabase(text, "label")), text);
    // Bytes above 0x7F and tabs pass through untouched, and the trailing line break yields no
    // empty last line.
    EXPECT_EQ(ParseCardDatabase(PackCardDatabase(text, "")),
              (std::vector<std::string>{"h\x95", "\tcard\xE9"}));
}

TEST(CardDatabase, SplitsAtEveryKindOfLineBreakAndStopsAtNul) {
    const auto size = static_cast<std::int32_t>(kText.size());
    const auto lines = ParseCardDatabase(Container("TMCAT", "", size, Deflate(kText)));
    EXPECT_EQ(lines, (std::vector<std::string>{"header", "line one", "line two", "line three"}));
    // The explicit length 9 keeps the embedded NUL, which the C-string constructor would cut off;
    // the lines after the NUL, "c" and "d", are dropped.
    const std::string withNul = std::string("a\r\nb\0c\r\nd", 9);
    EXPECT_EQ(ParseCardDatabase(Container("TMCAT", "", 9, Deflate(withNul))),
              (std::vector<std::string>{"a", "b"}));
}

TEST(CardDatabase, ReadsExactlyTheStatedSizeAndIgnoresTheRest) {
    // A stated size of 6 yields only the first six inflated bytes, "header"; the one-byte label
    // "x" is skipped by its length field.
    EXPECT_EQ(UnpackCardDatabase(Container("TMCAT", "x", 6, Deflate(kText))), "header");
    EXPECT_EQ(UnpackCardDatabase(Container("TMCAT", "", 5, Deflate("hello") + "trailing junk")),
              "hello");
}

TEST(CardDatabase, EmptyResults) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A twelve-byte file holding the magic and zeros gives no lines, while the fifteen-byte
    // truncated-size-field case below throws; zero and negative stated sizes also give no lines
    // rather than an error.
    const Case cases[] = {
        {"empty file", ""},
        {"twelve bytes", std::string("TMCAT\0\0\0\0\0\0\0", 12)},
        {"stated size zero", Container("TMCAT", "", 0, Deflate(kText))},
        {"stated size negative", Container("TMCAT", "", -5, Deflate(kText))},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(ParseCardDatabase(c.bytes).empty()) << c.what;
    }
}

TEST(CardDatabase, RejectsDamagedContainers) {
    const std::string stream = Deflate(kText);
    const auto size = static_cast<std::int32_t>(kText.size());
    std::string corrupted = stream;
    // Bytes 4 and 5 lie past the two-byte zlib header, so the stream still starts like zlib and
    // the failure comes from the damaged data.
    corrupted[4] = static_cast<char>(corrupted[4] ^ 0x55);
    corrupted[5] = static_cast<char>(corrupted[5] ^ 0x55);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The negative-label-size case overwrites bytes 5 to 8, the label length right after the
    // five-byte magic, with -3.
    const Case cases[] = {
        {"label longer than the file", std::string("TMCAT") + Int32(1000) + "abcdefgh"},
        {"truncated size field", std::string("TMCAT") + Int32(4) + "abcd" + "\x01\x02"},
        {"negative label size", Container("TMCAT", "", 5, stream).replace(5, 4, Int32(-3))},
        {"damaged stream", Container("TMCAT", "", size, corrupted)},
        {"stream shorter than stated", Container("TMCAT", "", size + 1, stream)},
        {"truncated stream", Container("TMCAT", "", size, stream.substr(0, stream.size() / 2))},
        {"not a zlib stream", Container("TMCAT", "", size, std::string(40, 'z'))},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(ParseCardDatabase(c.bytes), TmError) << c.what;
    }
}

TEST(CardDatabase, WrongMagicIsASilentAbort) {
    // The stated 38 exceeds the 36-byte text, which with good magic throws TmError as in the
    // stream-shorter-than-stated case, so expecting SilentAbort requires the magic to be checked
    // first and case-sensitively.
    EXPECT_THROW(ParseCardDatabase(Container("tmcat", "", 38, Deflate(kText))), SilentAbort);
    EXPECT_THROW(ParseCardDatabase(Container("TMCAX", "", 38, Deflate(kText))), SilentAbort);
}

TEST(CardDatabase, HugeStatedSizeIsRefusedWithoutAllocatingIt) {
    // 2^31 - 1 from a stream of a few bytes: refused as incorrect, not a multi-gigabyte buffer.
    EXPECT_THROW(ParseCardDatabase(Container("TMCAT", "", 0x7FFFFFFF, Deflate(kText))), TmError);
    // A plausible but still too large size fails once the stream runs dry.
    EXPECT_THROW(ParseCardDatabase(Container("TMCAT", "", 20000, Deflate(kText))), TmError);
}

TEST(CardDatabase, MissingFileGivesNoLines) {
    test::TempDir dir;
    // A missing file gives an empty result rather than an exception; the second half writes that
    // same path to show the file is then read.
    EXPECT_TRUE(LoadCardDatabase(dir.File("CardList.dat")).empty());
    test::WriteBytes(dir.File("CardList.dat"), PackCardDatabase("h\r\nc", "l"));
    EXPECT_EQ(LoadCardDatabase(dir.File("CardList.dat")), (std::vector<std::string>{"h", "c"}));
}
