// Arrays and bit sets indexed by enums, so that no word or bit is known by a bare number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace quendral {

template <class Enum>
constexpr int ordinal(Enum value) {
    return static_cast<int>(value);
}

// The enumerator `steps` places after `first`, for runs such as one bit per element.
template <class Enum>
constexpr Enum nth(Enum first, int steps) {
    return static_cast<Enum>(ordinal(first) + steps);
}

// The first `count` enumerators, to loop over.
template <class Enum, std::size_t count>
constexpr std::array<Enum, count> enumerators() {
    std::array<Enum, count> all{};
    for (std::size_t i = 0; i < count; ++i) all[i] = static_cast<Enum>(i);
    return all;
}

template <std::size_t count, class T>
constexpr std::array<T, count> filled(const T& value) {
    std::array<T, count> all{};
    all.fill(value);
    return all;
}

template <class Enum, class T, std::size_t count>
struct EnumArray {
    std::array<T, count> values{};

    constexpr T& operator[](Enum index) { return values[ordinal(index)]; }
    constexpr const T& operator[](Enum index) const { return values[ordinal(index)]; }
    bool operator==(const EnumArray&) const = default;
};

// Bits as game files store them, 16 to a word. Bits without a name are kept as they came; bits
// beyond the last word read as clear.
template <class Enum, std::size_t word_count = 1>
struct Flags {
    std::array<std::uint16_t, word_count> words{};

    constexpr Flags() = default;
    constexpr Flags(std::initializer_list<Enum> flags) {
        for (Enum flag : flags) set(flag);
    }

    constexpr bool has(Enum flag) const {
        const auto bit = static_cast<std::size_t>(flag);
        return bit / 16 < word_count && (words[bit / 16] >> bit % 16 & 1) != 0;
    }
    constexpr void set(Enum flag, bool on = true) {
        const auto bit = static_cast<std::size_t>(flag);
        if (bit / 16 >= word_count) return;
        const int mask = 1 << bit % 16;
        words[bit / 16] = on ? words[bit / 16] | mask : words[bit / 16] & ~mask;
    }
    constexpr void clear(Enum flag) { set(flag, false); }
    constexpr bool any() const { return *this != Flags{}; }
    constexpr Flags& operator|=(const Flags& other) {
        for (std::size_t i = 0; i < word_count; ++i) words[i] |= other.words[i];
        return *this;
    }
    bool operator==(const Flags&) const = default;
};

}  // namespace quendral
