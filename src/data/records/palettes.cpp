/*
 * Loads and saves the 16-color palettes of sprites and the master palettes, each of which has an
 * older and a newer file format. For sprites the mark in the first record of ".pal" tells the two
 * apart; for master palettes it is whether the newer lump opens. The older formats are read but
 * not written, and SavePalette16 stops with a fatal error when the mark is missing.
 */
#include "data/records/palettes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "core/host.h"
#include "core/io/bsave.h"
#include "core/io/paths.h"
#include "core/ui/fatal.h"
#include "core/util/log.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

constexpr int palette16_size = std::tuple_size_v<Palette16>;
constexpr int master_components = 3 * std::tuple_size_v<MasterPalette>;
constexpr std::string_view master_lump = "palettes.bin";

// The first record of ".pal". Older games have none, and so lack the mark.
struct PalHeader {
    int mark = 0;
    int last = 0;
};

PalHeader read_pal_header(File& file) {
    return {.mark = readshort(file), .last = readshort(file)};
}

std::size_t pal_offset(int palette) {
    // The header takes up one whole record, so palette 0 starts one record in.
    return static_cast<std::size_t>(palette + 1) * palette16_size;
}

Palette16 load_old_palette16(int palette) {
    constexpr int old_palettes = 100;
    std::array<int, old_palettes * palette16_size / 2> words{};
    loadbsave(lumpfile(".pal"), words, "16-color palletes missing from " + lumpprefix);
    Palette16 colors{};
    if (inrange(palette, 0, old_palettes - 1)) {
        std::ranges::copy(readbufstring(words, palette * palette16_size, palette16_size),
                          colors.begin());
    }
    return colors;
}

struct MasterRecord {
    std::int64_t offset = 0;
    int size = 0;

    // A negative offset comes from a negative palette number. A size beyond the color components
    // is accepted, as the colors come first in the record.
    bool usable() const { return offset >= 0 && size >= master_components; }
};

MasterRecord find_master_record(File& file, int n) {
    const int header_size = readshort(file);
    const int size = readshort(file);
    // The product is taken in 64 bits, lest a large n overflow int. With a header of 4 bytes and
    // records of 1000, record 2 starts at 2004.
    return {n < 0 ? none : header_size + std::int64_t{size} * n, size};
}

using Components = std::array<std::uint8_t, master_components>;  // red, green, blue

void set_colors(MasterPalette& palette, const Components& components) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        palette[i] = {components[3 * i], components[3 * i + 1], components[3 * i + 2]};
    }
}

void load_old_master(MasterPalette& palette) {
    std::array<int, master_components> words{};
    loadbsave(lumpfile(".mas"), words, "master palette missing from " + lumpprefix);
    Components components{};
    // Each old component has a word to itself; the conversion takes 63 to 255 and keeps 0 at 0.
    std::ranges::transform(words, components.begin(), convertmaspal);
    set_colors(palette, components);
}

}  // namespace

Palette16 LoadPalette16(int palette, SpriteType type, int picture) {
    File file = File::open_read(lumpfile(".pal"));
    const PalHeader header = read_pal_header(file);
    if (header.mark != palette_lump_mark) return load_old_palette16(palette);

    if (palette == none) palette = defaultpalette(type, picture);
    Palette16 colors{};
    if (inrange(palette, 0, header.last)) {
        file.seek(static_cast<std::int64_t>(pal_offset(palette)));
        file.read(colors);
    }
    return colors;
}

void SavePalette16(const Palette16& colors, int palette) {
    const std::string path = lumpfile(".pal");
    File file = File::open_read(path);
    const PalHeader header = read_pal_header(file);
    if (header.mark != palette_lump_mark) showfatal("16-color palette file may be corrupt");
    if (palette < 0) return;

    // Any palettes between the last one and this are blank.
    const int first = clampint(header.last + 1, 0, palette);
    // Saving 6 when the last is 3 gives first = 4, so two zeroed records go before the colors.
    // Saving 2 gives first = 2 and no padding.
    Bytes records(pal_offset(palette) - pal_offset(first));
    records.insert(records.end(), colors.begin(), colors.end());
    patchlump(path, pal_offset(first), records);
    // Comes after the records, so the header does not announce palettes ahead of their data.
    if (palette > header.last) {
        patchlump(path, 0, wordstobytes(std::array{palette_lump_mark, palette}));
    }
}

void LoadMasterPal(MasterPalette& palette, int n) {
    File file = File::open_read(playfile(master_lump));
    if (!file) {
        load_old_master(palette);
        return;
    }
    const MasterRecord record = find_master_record(file, n);
    // Filled apart from the palette, so a short read leaves the caller's colors whole.
    Components components{};
    file.seek(record.offset);
    if (record.usable() && file.read(components) == components.size()) {
        set_colors(palette, components);
    } else {
        logdebug("LoadMasterPal: invalid record: {}", n);
    }
}

void SaveMasterPal(const MasterPalette& palette, int n) {
    File file = File::open_read(playfile(master_lump));
    const MasterRecord record = find_master_record(file, n);
    if (!record.usable()) return;
    Bytes bytes;
    for (const PaletteEntry& color : palette) {
        bytes.insert(bytes.end(), {color.red, color.green, color.blue});
    }
    // The check above ensures that the record is no smaller than the colors, so this pads with
    // zeros and cuts nothing.
    bytes.resize(record.size);
    patchlump(playfile(master_lump), record.offset, bytes);
}

void dumpcolortable(const MasterPalette& palette) {
    constexpr std::size_t line_limit = 88;
    std::string line;
    for (const PaletteEntry& color : palette) {
        line += fmt::format("{:02X}{:02X}{:02X}", color.red, color.green, color.blue);
        const bool last = &color == &palette.back();
        if (!last) line += ',';
        // A color and its comma take 7 characters, so a line passes the limit at 13 colors, or 91
        // characters. The last color flushes what remains.
        if (last || line.size() > line_limit) {
            logdebug(line);
            line.clear();
        }
    }
}

}  // namespace quendral
