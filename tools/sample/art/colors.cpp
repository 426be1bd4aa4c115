/*
 * Numbers the colours that the art is painted with, and makes the palette those numbers point
 * into. Both rest on one layout: sixteen greys, then eight entries for each ramp in the order of
 * the enum, 144 in all. master_palette() writes the entries in that order, shade() computes where
 * they lie, and blend() chooses between two neighbours through dither(). interface_colors() hands
 * out such numbers, not colours.
 */
#include "sample/art/colors.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/util/numbers.h"

namespace quendral::sample {
namespace {

constexpr int greys = 16;
constexpr int shades = brightest + 1;
constexpr int middle_shade = 4;

// Shadows lean to blue and lights to yellow, which keeps the ramps from looking flat.
struct RampKeys {
    std::uint32_t dark;
    std::uint32_t middle;
    std::uint32_t light;
};
// The rows must stand in the order of Ramp, as shade() finds a ramp by its number. A row left out
// at the end would still compile and give a black ramp.
constexpr std::array<RampKeys, Teal + 1> ramp_keys{{
    {0x1C3A2A, 0x5AA048, 0xB8E070},  // Grass
    {0x0C2226, 0x2F7E48, 0x9CD860},  // Leaf
    {0x5A3C2C, 0xC49A62, 0xF8E8B8},  // Sand
    {0x24141A, 0x8E5830, 0xE0B070},  // Wood
    {0x1A1A2A, 0x7C7E92, 0xE4E4E4},  // Stone
    {0x0E1E4A, 0x3480C4, 0xC0F0F8},  // Water
    {0x34101E, 0xC0423A, 0xFFB090},  // Red
    {0x5A2A14, 0xF0A428, 0xFFFCD0},  // Gold
    {0x101434, 0x4060C0, 0xA8D0FF},  // Blue
    {0x1C1030, 0x7C4AA4, 0xF0C0F0},  // Violet
    {0x5A2C28, 0xD8906C, 0xFFE8CC},  // Skin
    {0x0C0A16, 0x504462, 0xA898A8},  // Rock
    {0x06061A, 0x2C2866, 0x8A6A9C},  // Night
    {0x34306C, 0xE0787C, 0xFFE8A8},  // Dawn
    {0x3868C0, 0x84BCEC, 0xF0FAFF},  // Sky
    {0x082830, 0x28A098, 0xC0FFF0},  // Teal
}};

PaletteEntry mix(std::uint32_t from_word, std::uint32_t to_word, int step, int steps) {
    const PaletteEntry from = PaletteEntry::from_word(from_word);
    const PaletteEntry to = PaletteEntry::from_word(to_word);
    // Multiplying before dividing keeps the steps even: from 28 to 90, step 2 of 4 is 28 + 62 * 2
    // / 4 = 59.
    const auto between = [&](int a, int b) {
        return static_cast<std::uint8_t>(a + (b - a) * step / steps);
    };
    return {between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue)};
}

}  // namespace

// Gold is ramp 7, so its level 5 is entry 16 + 7 * 8 + 5 = 77. Without the clamp, level 8 of Grass
// would be the darkest Leaf.
Color shade(Ramp ramp, int level) {
    return greys + ramp * shades + clampint(level, 0, brightest);
}

bool dither(double share, int x, int y) {
    constexpr std::array<int, 16> order{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    // The half keeps both ends exact: a share of 0 covers no pixel and a share of 1 covers all 16
    // of a tile. A share of 0.5 covers the 8 whose order is below 8.
    return share * 16 > order[floormod(y, 4) * 4 + floormod(x, 4)] + 0.5;
}

Color blend(Ramp ramp, double level, int x, int y) {
    // Level 5.25 gives shade 6 to 4 pixels of 16 and shade 5 to the others.
    const int below = static_cast<int>(std::floor(level));
    return shade(ramp, dither(level - below, x, y) ? below + 1 : below);
}

MasterPalette master_palette() {
    MasterPalette palette{};
    for (Color grey = ink; grey <= white; ++grey) {
        palette[grey] = mix(0x140E1C, 0xFFFFFF, grey - ink, white - ink);
    }
    Color color = greys;
    for (const RampKeys& keys : ramp_keys) {
        // Level 4 is the middle key itself, reached by quarters from the dark one. Thirds lead on
        // from there, so level 7 is exactly the light key.
        for (int level = 0; level < shades; ++level) {
            palette[color++] =
                level < middle_shade
                    ? mix(keys.dark, keys.middle, level, middle_shade)
                    : mix(keys.middle, keys.light, level - middle_shade, brightest - middle_shade);
        }
    }
    return palette;
}

UIColorTable interface_colors() {
    UIColorTable colors;
    // Fills come in pairs with the colour after them, so an even number of entries must follow
    // from BoxFill on. This goes first because later lines replace some of what it sets.
    for (int fill = ordinal(Ui::BoxFill); fill < ui_color_count; fill += 2) {
        colors.values[fill] = shade(Night, 2);
        colors.values[fill + 1] = shade(Sand, 5);
    }
    colors[Ui::Background] = ink;
    colors[Ui::MenuText] = shade(Stone, 6);
    colors[Ui::Disabled] = shade(Stone, 4);
    colors[Ui::Selected] = shade(Gold, 5);
    colors[Ui::SelectedBlink] = shade(Gold, 6);
    colors[Ui::SelectedDisabled] = shade(Sand, 2);
    colors[Ui::SelectedDisabledBlink] = shade(Sand, 3);
    colors[Ui::Highlight] = shade(Blue, 2);
    colors[Ui::HighlightBlink] = shade(Blue, 3);
    colors[Ui::ReadyMeter] = shade(Blue, 3);
    colors[Ui::ReadyMeterFull] = shade(Blue, 5);
    colors[Ui::HealthMeter] = shade(Leaf, 4);
    colors[Ui::HealthMeterBlink] = shade(Leaf, 5);
    colors[Ui::Text] = white;
    colors[Ui::Outline] = ink;
    colors[Ui::Description] = shade(Teal, 6);
    colors[Ui::Gold] = shade(Gold, 5);
    colors[Ui::Shadow] = ink;
    colors[Ui::SecondBoxFill] = shade(Blue, 1);

    // The last box style is that of the save slots which the cursor is not on.
    colors.values[ui_color_count - 2] = shade(Night, 1);
    colors.values[ui_color_count - 1] = shade(Stone, 2);
    return colors;
}

}  // namespace quendral::sample
