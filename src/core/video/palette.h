// The 256-colour master palette, the colours on screen, and fades between them.
#pragma once

#include <array>
#include <cstdint>

namespace quendral {

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t spare = 0;  // never shown, but scripts can write it and read it back

    // 0xSSRRGGBB
    static constexpr PaletteEntry from_word(std::uint32_t word) {
        return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
    }
    constexpr std::uint32_t word() const {
        return std::uint32_t{spare} << 24 | red << 16 | green << 8 | blue;
    }
    bool operator==(const PaletteEntry&) const = default;
};
using MasterPalette = std::array<PaletteEntry, 256>;

inline MasterPalette masterpal;
inline bool fadedin = false;  // the last fade was inward

// The colours to show from the next presented page on.
void setpalette(const MasterPalette& palette);

// Sends the display those colours if it lacks them. The caller holds `inputlock`.
void flushpalette();

// Each takes about half a second.
void fadetocolor(int red, int green, int blue);
void fadetopalette(const MasterPalette& palette);
void fadein();
void fadeout(int red, int green, int blue);

// Of entries that are equally near, the first.
int nearestcolor(const MasterPalette& palette, int red, int green, int blue);

}  // namespace quendral
