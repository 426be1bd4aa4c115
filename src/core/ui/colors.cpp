#include "core/ui/colors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/host.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/video/palette.h"

namespace quendral {
namespace {

struct BuiltInColor {
    int standard = 0;       // in the built-in master palette
    int legacy = 0;         // in the palette of games from before they could choose
    std::uint32_t rgb = 0;  // what to look for in any other
};

// clang-format off
constexpr std::array<BuiltInColor, ui_color_count> built_in_colors{{
    {0, 0, 0x000000},     // Background
    {144, 7, 0xA19CB0},   // MenuText
    {80, 8, 0x4F595A},    // Disabled
    {110, 14, 0xFFFC62},  // Selected
    {240, 15, 0xFFFFFF},  // SelectedBlink
    {102, 6, 0x8E6B00},   // SelectedDisabled
    {144, 7, 0xA19CB0},   // SelectedDisabledBlink
    {244, 1, 0x003B95},   // Highlight
    {215, 2, 0x228B22},   // HighlightBlink
    {242, 18, 0x001D48},  // ReadyMeter
    {67, 21, 0x153289},   // ReadyMeterFull
    {212, 35, 0x154C15},  // HealthMeter
    {215, 37, 0x228B22},  // HealthMeterBlink
    {240, 15, 0xFFFFFF},  // Text
    {0, 240, 0x000000},   // Outline
    {220, 10, 0x6BEB61},  // Description
    {110, 14, 0xFFFC62}, {0, 240, 0x000000},     // box style 0
    {242, 18, 0x001D48}, {40, 28, 0x8084D0},     // box style 1
    {211, 34, 0x123D12}, {221, 44, 0x98FA90},    // box style 2
    {83, 50, 0x500000}, {90, 60, 0xFF7F7F},      // box style 3
    {182, 66, 0x4F7A54}, {173, 76, 0xD3F88E},    // box style 4
    {100, 82, 0x5E4600}, {159, 92, 0xF1EA89},    // box style 5
    {115, 98, 0x471747}, {60, 108, 0xDF90FF},    // box style 6
    {132, 114, 0x76352C}, {156, 124, 0xD3A560},  // box style 7
    {98, 130, 0x2D2200}, {105, 140, 0xD7A100},   // box style 8
    {195, 146, 0x4D3836}, {204, 156, 0xF6D2B6},  // box style 9
    {70, 162, 0x2179D3}, {66, 172, 0x0E2059},    // box style 10
    {217, 178, 0x3CB23A}, {210, 188, 0x0E300E},  // box style 11
    {87, 194, 0xBF0000}, {82, 204, 0x340000},    // box style 12
    {108, 210, 0xFFDD30}, {232, 220, 0xCD8316},  // box style 13
    {54, 226, 0x8236AC}, {116, 236, 0x5F1F5F},   // box style 14
    {48, 242, 0x2F342E}, {160, 252, 0xBAABC1},   // box style 15
}};
// clang-format on

int nearest_in_master_palette(const BuiltInColor& color) {
    const auto wanted = PaletteEntry::from_word(color.rgb);
    return nearestcolor(masterpal, wanted.red, wanted.green, wanted.blue);
}

std::string colors_file() {
    return playfile("uicolors.bin");
}

bool is_game_palette(int palette) {
    return inrange(palette, 0, lastmasterpalette());
}

void seek_record(File& file, int palette) {
    file.seek(std::int64_t{palette} * recsize(RecordKind::UIColors));
}

}  // namespace

void SetDefaultUIColors(UIColorTable& table) {
    std::ranges::transform(built_in_colors, table.values.begin(), &BuiltInColor::standard);
}

void SetLegacyUIColors(UIColorTable& table) {
    std::ranges::transform(built_in_colors, table.values.begin(), &BuiltInColor::legacy);
}

void MatchUIColors(UIColorTable& table) {
    std::ranges::transform(built_in_colors, table.values.begin(), nearest_in_master_palette);
}

void LoadUIColors(UIColorTable& table, int palette) {
    File file = File::open_read(colors_file());
    if (!file || !is_game_palette(palette)) {
        SetDefaultUIColors(table);
        return;
    }
    seek_record(file, palette);
    for (int& color : table.values) color = readshort(file);
}

void SaveUIColors(const UIColorTable& table, int palette) {
    if (!is_game_palette(palette)) {
        logdebug("SaveUIColors: attempt to save colors out of range {}", palette);
        return;
    }
    File file = File::open_update(colors_file());
    seek_record(file, palette);
    file.write(wordstobytes(table.values));
}

}  // namespace quendral
