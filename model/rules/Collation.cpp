#include "Collation.h"

#include <cstdint>
#include <initializer_list>

namespace tallowmere {
namespace {

// Primary weights: 0 ignorable (control bytes), then punctuation and symbols by byte value,
// then digits, then letters. A ligature or ß has two primary weights.
struct ByteWeight {
    std::uint16_t primary[2];
    std::uint8_t secondary;
};

enum Accent : std::uint8_t {
    kPlain = 0,
    kAcute,
    kGrave,
    kCircumflex,
    kDiaeresis,
    kTilde,
    kRing,
    kCedilla,
    kStroke,
    kCaron,
    kLigature,
    kHook,
};

constexpr std::uint16_t kPunctuationBase = 0x100;
constexpr std::uint16_t kDigitBase = 0x200;
constexpr std::uint16_t kLetterBase = 0x300;

constexpr std::uint16_t Letter(char upper) {
    return static_cast<std::uint16_t>(kLetterBase + (upper - 'A') * 2);
}
constexpr std::uint16_t kThorn = Letter('Z') + 2; // Þ after Z, as in the Nordic alphabets

struct Table {
    std::array<ByteWeight, 256> weights{};

    Table() {
        for (int b = 0; b < 256; ++b) {
            weights[static_cast<std::size_t>(b)] = {
                {b < 32 ? std::uint16_t{0} : static_cast<std::uint16_t>(kPunctuationBase + b), 0},
                kPlain};
        }
        for (int d = 0; d < 10; ++d) {
            Set('0' + d, static_cast<std::uint16_t>(kDigitBase + d), 0, kPlain);
        }
        for (char c = 'A'; c <= 'Z'; ++c) {
            SetBoth(static_cast<unsigned char>(c), Letter(c), 0, kPlain);
        }
        const auto accented = [this](std::initializer_list<int> capitals, char base,
                                     std::initializer_list<std::uint8_t> accents) {
            auto accent = accents.begin();
            for (int capital : capitals) {
                SetBoth(capital, Letter(base), 0, *accent++);
            }
        };
        accented({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5}, 'A',
                 {kGrave, kAcute, kCircumflex, kTilde, kDiaeresis, kRing});
        accented({0xC7}, 'C', {kCedilla});
        accented({0xC8, 0xC9, 0xCA, 0xCB}, 'E', {kGrave, kAcute, kCircumflex, kDiaeresis});
        accented({0xCC, 0xCD, 0xCE, 0xCF}, 'I', {kGrave, kAcute, kCircumflex, kDiaeresis});
        accented({0xD0}, 'D', {kStroke});
        accented({0xD1}, 'N', {kTilde});
        accented({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8}, 'O',
                 {kGrave, kAcute, kCircumflex, kTilde, kDiaeresis, kStroke});
        accented({0xD9, 0xDA, 0xDB, 0xDC}, 'U', {kGrave, kAcute, kCircumflex, kDiaeresis});
        accented({0xDD}, 'Y', {kAcute});
        SetBoth(0xC6, Letter('A'), Letter('E'), kLigature); // Æ æ
        SetBoth(0xDE, kThorn, 0, kPlain);                   // Þ þ
        Set(0xDF, Letter('S'), Letter('S'), kLigature);     // ß
        Set(0x8A, Letter('S'), 0, kCaron);                  // Š
        Set(0x9A, Letter('S'), 0, kCaron);                  // š
        Set(0x8C, Letter('O'), Letter('E'), kLigature);     // Œ
        Set(0x9C, Letter('O'), Letter('E'), kLigature);     // œ
        Set(0x8E, Letter('Z'), 0, kCaron);                  // Ž
        Set(0x9E, Letter('Z'), 0, kCaron);                  // ž
        Set(0x9F, Letter('Y'), 0, kDiaeresis);              // Ÿ
        Set(0xFF, Letter('Y'), 0, kDiaeresis);              // ÿ
        Set(0x83, Letter('F'), 0, kHook);                   // ƒ
    }

    void Set(int b, std::uint16_t p1, std::uint16_t p2, std::uint8_t secondary) {
        weights[static_cast<std::size_t>(b)] = {{p1, p2}, secondary};
    }
    // A capital and its small letter: 'A'/'a' and 0xC0..0xDE / 0xE0..0xFE are 0x20 apart.
    void SetBoth(int capital, std::uint16_t p1, std::uint16_t p2, std::uint8_t secondary) {
        Set(capital, p1, p2, secondary);
        Set(capital + 0x20, p1, p2, secondary);
    }
};

const Table& Weights() {
    static const Table kTable;
    return kTable;
}

// Reads the primary weights of a text one by one, with the secondary weight of their byte.
class Cursor {
public:
    explicit Cursor(const TCollationText& text) : text_(text) {}

    // False at the end of the text.
    bool Next(std::uint16_t& primary, std::uint8_t& secondary) {
        if (pending_) {
            primary = pending_;
            secondary = pendingSecondary_;
            pending_ = 0;
            return true;
        }
        const auto& weights = Weights().weights;
        while (piece_ < text_.Pieces.size()) {
            const std::string_view s = text_.Pieces[piece_];
            if (pos_ >= s.size()) {
                ++piece_;
                pos_ = 0;
                continue;
            }
            const ByteWeight& w = weights[static_cast<unsigned char>(s[pos_++])];
            if (w.primary[0] == 0) {
                continue;
            }
            primary = w.primary[0];
            secondary = w.secondary;
            pending_ = w.primary[1];
            pendingSecondary_ = w.secondary;
            return true;
        }
        return false;
    }

private:
    const TCollationText& text_;
    std::size_t piece_ = 0;
    std::size_t pos_ = 0;
    std::uint16_t pending_ = 0;
    std::uint8_t pendingSecondary_ = 0;
};

} // namespace

int CompareCollated(const TCollationText& a, const TCollationText& b) {
    // Lists hold many equal type labels: equal bytes need no walk.
    if (a.Pieces == b.Pieces) {
        return 0;
    }
    Cursor ca(a);
    Cursor cb(b);
    int accents = 0;
    for (;;) {
        std::uint16_t pa = 0;
        std::uint16_t pb = 0;
        std::uint8_t sa = 0;
        std::uint8_t sb = 0;
        const bool moreA = ca.Next(pa, sa);
        const bool moreB = cb.Next(pb, sb);
        if (!moreA || !moreB) {
            if (moreA != moreB) {
                return moreA ? 1 : -1;
            }
            return accents;
        }
        if (pa != pb) {
            return pa < pb ? -1 : 1;
        }
        if (accents == 0 && sa != sb) {
            accents = sa < sb ? -1 : 1;
        }
    }
}

std::string CollationKey(const TCollationText& text) {
    std::string key;
    std::string accents;
    Cursor cursor(text);
    std::uint16_t primary = 0;
    std::uint8_t secondary = 0;
    while (cursor.Next(primary, secondary)) {
        key.push_back(static_cast<char>(primary >> 8));
        key.push_back(static_cast<char>(primary & 0xFF));
        accents.push_back(static_cast<char>(secondary));
    }
    // Primary weights are at least 0x100, so the zero pair ends a shorter text before any
    // weight of a longer one, as the comparison puts it first.
    key.push_back('\0');
    key.push_back('\0');
    return key + accents;
}

int CompareCollated(std::string_view a, std::string_view b) {
    return CompareCollated(TCollationText{{a, {}, {}}}, TCollationText{{b, {}, {}}});
}

} // namespace tallowmere
