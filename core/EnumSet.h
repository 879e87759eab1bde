// A set over the values of a small enumeration, as the card records keep their list fields.
#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace tallowmere {

// N must exceed every enumerator value used, since std::bitset's set, reset and test throw
// std::out_of_range at or beyond N.
template <typename E, std::size_t N> class EnumSet {
public:
    static constexpr std::size_t kSize = N;

    EnumSet() = default;
    EnumSet(std::initializer_list<E> values) {
        for (E v : values) {
            Include(v);
        }
    }

    void Include(E v) { bits_.set(static_cast<std::size_t>(v)); }
    void Exclude(E v) { bits_.reset(static_cast<std::size_t>(v)); }
    bool Contains(E v) const { return bits_.test(static_cast<std::size_t>(v)); }
    bool Empty() const { return bits_.none(); }
    std::size_t Count() const { return bits_.count(); }
    void Clear() { bits_.reset(); }

    // Members in ascending order of value.
    std::vector<E> Values() const {
        std::vector<E> out;
        for (std::size_t i = 0; i < N; ++i) {
            if (bits_.test(i)) {
                out.push_back(static_cast<E>(i));
            }
        }
        return out;
    }

    // True when at least one value is in both sets.
    bool Intersects(const EnumSet& other) const { return (bits_ & other.bits_).any(); }
    // True when every value of `other` is here; an empty `other` always gives true.
    bool ContainsAll(const EnumSet& other) const { return (bits_ & other.bits_) == other.bits_; }
    // Two sets are equal exactly when they hold the same values.
    friend bool operator==(const EnumSet&, const EnumSet&) = default;

private:
    std::bitset<N> bits_;
};

} // namespace tallowmere
