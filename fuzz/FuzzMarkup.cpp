// Arbitrary bytes as card markup through both renderers. Besides memory errors it checks what
// the spoilers and the game text filter rely on: control bytes never reach the output, except
// the CR LF pairs that separate BBCode lines.
#include "Markup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallowmere;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string plain = MarkupToPlainText(text);
    for (const char c : plain) {
        Check(static_cast<unsigned char>(c) >= 32);
    }

    const std::string bbcode = MarkupToBBCode(text);
    for (std::size_t i = 0; i < bbcode.size(); ++i) {
        const auto c = static_cast<unsigned char>(bbcode[i]);
        if (c == '\r') {
            Check(i + 1 < bbcode.size() && bbcode[i + 1] == '\n');
            ++i;
        } else {
            Check(c >= 32);
        }
    }

    // Every tag read moves forward and returns exactly the bytes it consumed.
    for (std::size_t pos = text.find('['); pos != std::string_view::npos;
         pos = text.find('[', pos + 1)) {
        const TMarkupTagRead read = ReadMarkupTag(text, pos);
        Check(read.next > pos && read.next <= text.size());
        Check(read.raw == text.substr(pos, read.next - pos));
        Check(static_cast<int>(read.tag) < kMarkupTagCount);
    }
    return 0;
}
