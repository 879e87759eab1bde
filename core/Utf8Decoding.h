// Strict UTF-8 read one code point at a time: what the codec converts with, for readers that
// must tell well-formed text from bytes of another code page before they convert anything.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tallowmere {

// Decodes the code point at `pos` and moves `pos` past it. Nothing when the sequence is
// malformed (overlong, a surrogate, past U+10FFFF or cut short); `pos` has then moved past the
// bytes it read.
std::optional<char32_t> NextUtf8CodePoint(std::string_view s, std::size_t& pos);

} // namespace tallowmere
