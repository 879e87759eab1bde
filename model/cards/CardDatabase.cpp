/*
 * Reads and writes the catalogue container: "TMCAT", a little-endian 32-bit label length, the
 * label bytes, a little-endian 32-bit text length, then one zlib stream holding the text.
 * UnpackCardDatabase checks the header fields in that order and passes the stream and stated
 * length to Inflate. Inflate refuses a stated size the stream could not produce, then grows its
 * buffer only as output actually arrives. The Load and Parse functions add file reading and line
 * splitting on top, and PackCardDatabase writes the same layout that UnpackCardDatabase reads.
 */
#include "CardDatabase.h"

#include "Errors.h"
#include "FileIO.h"
#include "TextUtil.h"

#include <cstdint>
#include <cstring>
#include <zlib.h>

namespace tallowmere {
namespace {

constexpr std::string_view kMagic = "TMCAT";
// Magic plus label length plus text length with an empty label is 5 + 4 + 4 bytes, so anything
// shorter cannot hold a text and UnpackCardDatabase returns empty.
constexpr std::size_t kMinimumSize = 13;
// Deflate cannot expand data by more than about 1032:1; a stated size beyond that is a lie we
// refuse before inflating anything.
constexpr std::uint64_t kMaxInflateRatio = 1032;

[[noreturn]] void Incorrect(const std::string& why) {
    throw TmError("Incorrect card database: " + why);
}

// Little-endian: the byte at at+3 is shifted in first and ends up most significant, so the bytes
// 10 00 00 00 read as 16. Testing at > size first keeps size - at from wrapping around.
std::int32_t ReadInt32(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 4) {
        Incorrect("truncated header");
    }
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return static_cast<std::int32_t>(v);
}

void AppendInt32(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

std::string Inflate(std::string_view stream, std::size_t wanted) {
    // Dividing instead of multiplying avoids overflow. For example, wanted 20000 against a 10-byte
    // stream gives 20000 / 1032 = 19 > 10, which is refused.
    if (wanted / kMaxInflateRatio > stream.size()) {
        Incorrect("stated size larger than the stream can hold");
    }
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        Incorrect("cannot start decompression");
    }
    std::string out;
    // Grow with what actually arrives, never trusting the stated size for the allocation.
    out.resize(std::min<std::size_t>(wanted, std::max<std::size_t>(stream.size() * 4, 1 << 16)));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    zs.avail_in = static_cast<uInt>(std::min<std::size_t>(stream.size(), UINT32_MAX));
    std::size_t produced = 0;
    int rc = Z_OK;
    // The loop stops at the stated size even if the stream holds more, so any extra output is
    // dropped. Once the buffer is full it doubles, capped at wanted.
    while (produced < wanted) {
        if (produced == out.size()) {
            out.resize(std::min(wanted, out.size() * 2));
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        zs.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, UINT32_MAX));
        const uInt before = zs.avail_out;
        rc = inflate(&zs, Z_NO_FLUSH);
        produced += before - zs.avail_out;
        if (rc == Z_STREAM_END) {
            break;
        }
        // A buffer error while input remains lets the loop try again; any other code ends it, and
        // the shortfall check below turns that into an error.
        if (rc != Z_OK && !(rc == Z_BUF_ERROR && zs.avail_in > 0)) {
            break;
        }
    }
    inflateEnd(&zs);
    if (produced < wanted) {
        Incorrect(rc == Z_STREAM_END || rc == Z_BUF_ERROR ? "stream shorter than stated"
                                                          : "damaged stream");
    }
    out.resize(wanted);
    return out;
}

} // namespace

std::string UnpackCardDatabase(std::string_view bytes) {
    if (bytes.size() < kMinimumSize) {
        return {};
    }
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        throw SilentAbort();
    }
    const std::int32_t labelSize = ReadInt32(bytes, 5);
    // The label must fit in what follows the 9 bytes of magic and label length; the 4 bytes of the
    // text length are then checked by ReadInt32.
    if (labelSize < 0 || static_cast<std::size_t>(labelSize) > bytes.size() - 9) {
        Incorrect("truncated label");
    }
    const std::size_t sizeAt = 9 + static_cast<std::size_t>(labelSize);
    const std::int32_t textSize = ReadInt32(bytes, sizeAt);
    if (textSize <= 0) {
        return {};
    }
    return Inflate(bytes.substr(sizeAt + 4), static_cast<std::size_t>(textSize));
}

std::vector<std::string> ParseCardDatabase(std::string_view bytes) {
    return SplitLines(UnpackCardDatabase(bytes));
}

std::string LoadCardDatabaseText(const std::string& fileName) {
    if (!FileExists(fileName)) {
        return {};
    }
    return UnpackCardDatabase(ReadWholeFile(fileName));
}

std::vector<std::string> LoadCardDatabase(const std::string& fileName) {
    return SplitLines(LoadCardDatabaseText(fileName));
}

std::string PackCardDatabase(std::string_view text, std::string_view label) {
    uLongf bound = compressBound(static_cast<uLong>(text.size()));
    std::string compressed(bound, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &bound,
                  reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw TmError("Cannot compress the catalogue text");
    }
    // compress2 sets bound to the bytes it actually wrote, so the buffer sized by compressBound is
    // cut to the real stream length.
    compressed.resize(bound);
    std::string out(kMagic);
    AppendInt32(out, static_cast<std::int32_t>(label.size()));
    out += label;
    AppendInt32(out, static_cast<std::int32_t>(text.size()));
    out += compressed;
    return out;
}

} // namespace tallowmere
