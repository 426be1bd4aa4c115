// Commands that fade the screen and change the master palette. Most take components of 0..63.
#include "core/video/palette.h"

#include <array>
#include <cstdint>
#include <span>

#include "core/ui/colors.h"
#include "data/records/palettes.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

constexpr int last_color = 255;
constexpr int max_script_component = 63;
constexpr int component_scale = 4;
constexpr std::uint8_t written_mark = 0xFF;  // the spare byte of a colour that a script made

bool is_color(int index) {
    return inrange(index, 0, last_color);
}

// Clamping before the cast keeps a value from wrapping around: 300 becomes 255 and -5 becomes 0.
std::uint8_t clamp_byte(int value) {
    return static_cast<std::uint8_t>(clampint(value, 0, UINT8_MAX));
}

// Clamps twice: first to the 0..63 that scripts use, so that convertmaspal gets a number in its
// range, and then to what a byte holds.
std::uint8_t stored_component(int value) {
    return clamp_byte(convertmaspal(clampint(value, 0, max_script_component)));
}

// Red, green and blue are 0, 1 and 2. Null for other numbers.
std::uint8_t* component_of(PaletteEntry& color, int component) {
    const std::array all{&color.red, &color.green, &color.blue};
    return isindex(component, all) ? all[component] : nullptr;
}

// Works on its own copy of the colour, so the pointer stays good for the length of the call. A
// component other than 0, 1 or 2 reads as 0.
int read_component(PaletteEntry color, int component) {
    const std::uint8_t* byte = component_of(color, component);
    return byte ? *byte : 0;
}

void fade_screen_out(int red, int green, int blue) {
    fadeout(stored_component(red), stored_component(green), stored_component(blue));
}

// The master palette and the interface colours are loaded under the same number, so that the two
// stay matched.
void use_palette(int palette) {
    LoadMasterPal(masterpal, palette);
    LoadUIColors(uicolors, palette);
}

void load_palette(int palette) {
    if (is_record(palette, Gen::LastMasterPalette)) use_palette(palette);
}

// Gives a view into masterpal, so callers change the colours in place. Both ends are included and
// clamped: 250 to 300 covers the six colours 250..255. With the ends reversed, as in 10 to 5, the
// length would be -4, and the 0 turns it into an empty range.
std::span<PaletteEntry> colors_between(int first, int last) {
    first = clampint(first, 0, last_color);
    last = clampint(last, 0, last_color);
    return std::span(masterpal).subspan(first, larger(last - first + 1, 0));
}

void tweak_palette(int red, int green, int blue, int first, int last) {
    const auto tweak = [](std::uint8_t& component, int change) {
        // The change counts in script units of four: 100 with a change of 10 becomes 140, and 200
        // with 20 would be 280 and stops at 255. Limiting the change to 255 either way keeps the
        // product from overflowing and still lets it reach either end.
        component =
            clamp_byte(component + component_scale * clampint(change, -UINT8_MAX, UINT8_MAX));
    };
    for (PaletteEntry& color : colors_between(first, last)) {
        tweak(color.red, red);
        tweak(color.green, green);
        tweak(color.blue, blue);
    }
}

void greyscale_palette(int first, int last) {
    for (PaletteEntry& color : colors_between(first, last)) {
        // The plain average of the three: 10, 20 and 40 give 23.33 and so 23. Dividing by a long
        // double keeps the fraction for the rounding.
        const std::uint8_t grey =
            clamp_byte(roundint((color.red + color.green + color.blue) / 3.0L));
        color = {grey, grey, grey, color.spare};
    }
}

// The rounding answers up to one more than was written, and games count on that.
int read_color(int index, int component) {
    if (!is_color(index)) return 0;
    const long double byte = read_component(masterpal[index], component);
    // A full byte of 255 gives 63.75 and so 64, one above the largest component that write_color
    // accepts.
    return roundint(byte / component_scale);
}

// An index or a component out of range leaves the palette alone, while a value out of range is
// clamped and written.
void write_color(int index, int component, int value) {
    if (!is_color(index)) return;
    if (std::uint8_t* byte = component_of(masterpal[index], component)) {
        *byte = stored_component(value);
    }
}

int read_master_color(int index) {
    return is_color(index) ? static_cast<int>(masterpal[index].word()) : 0;
}

void write_master_color(int index, int color) {
    if (!is_color(index)) return;
    masterpal[index] = PaletteEntry::from_word(color);
    // Has to follow the assignment, which replaces the whole entry, spare byte included. Whatever
    // the script had in that byte gives way to the mark.
    masterpal[index].spare = written_mark;
}

// Components are full bytes of 0..255 here, not 0..63, and nothing is scaled: 300, 0 and -1 become
// 255, 0 and 0.
int rgb(int red, int green, int blue) {
    const PaletteEntry color{clamp_byte(red), clamp_byte(green), clamp_byte(blue), written_mark};
    return static_cast<int>(color.word());
}

// The counterpart of rgb: it answers the byte as it is, without the division by four that
// read_color makes.
int extract_color(int color, int component) {
    return read_component(PaletteEntry::from_word(color), component);
}

constexpr std::array palette_ids{
    Command::FadeScreenOut,    Command::FadeScreenIn,     Command::ResetPalette,
    Command::LoadPalette,      Command::UpdatePalette,    Command::TweakPalette,
    Command::GreyscalePalette, Command::ReadColor,        Command::WriteColor,
    Command::ReadMasterColor,  Command::WriteMasterColor, Command::Rgb,
    Command::ExtractColor};

void run_palette_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case FadeScreenOut: fade_screen_out(args[0], args[1], args[2]); break;
        case FadeScreenIn: fadein(); break;
        case ResetPalette: use_palette(gen[Gen::MasterPalette]); break;
        case LoadPalette: load_palette(args[0]); break;
        // The functions above change masterpal without calling setpalette, so a script can make
        // several changes and then show them together.
        case UpdatePalette: setpalette(masterpal); break;
        case TweakPalette: tweak_palette(args[0], args[1], args[2], args[3], args[4]); break;
        case GreyscalePalette: greyscale_palette(args[0], args[1]); break;
        case ReadColor: cmdresult = read_color(args[0], args[1]); break;
        case WriteColor: write_color(args[0], args[1], args[2]); break;
        case ReadMasterColor: cmdresult = read_master_color(args[0]); break;
        case WriteMasterColor: write_master_color(args[0], args[1]); break;
        case Rgb: cmdresult = rgb(args[0], args[1], args[2]); break;
        case ExtractColor: cmdresult = extract_color(args[0], args[1]); break;
        default: break;
    }
}

}  // namespace

const Theme palette_commands{run_palette_command, palette_ids};

}  // namespace quendral
