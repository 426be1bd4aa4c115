/*
 * Turns the lumps of the current format into those of an earlier one. The conversion starts from a
 * complete set, drops the lumps that came later, shortens records that have grown, and rebuilds
 * the master palette and song names from the Game in their old form. The version in the general
 * data then decides on further steps: below 5 the palettes lose their header, and below 2 the
 * doors and tile maps change as well.
 */
#include "gamebuilder/old_formats.h"

#include "core/io/bsave.h"
#include "data/records/record_sizes.h"
#include "gamebuilder/packing.h"

namespace quendral {
namespace {

// The versions that brought them.
constexpr int door_records_version = 2;
constexpr int palette_header_version = 5;

void shorten_records(Bytes& lump, RecordKind kind) {
    Bytes shortened;
    // Steps by the new record size but keeps only the first old-size bytes of each record, so the
    // fields added at the end fall away. The lump must hold whole records of the new size.
    for (std::size_t start = 0; start < lump.size(); start += newrecsize(kind)) {
        append(shortened, std::span(lump).subspan(start, oldrecsize(kind)));
    }
    lump = shortened;
}

// Six bits to a channel, one channel to a word.
Bytes old_master_palette(const MasterPalette& palette) {
    return bsaveimage(joined(palette, [](const PaletteEntry& color) {
        // Dividing by 4 brings 0..255 down to 0..63.
        return word_bytes({color.red / 4, color.green / 4, color.blue / 4});
    }));
}

Bytes old_palettes(const Table<Palette16>& palettes) {
    constexpr int stored_palettes = 100;
    const Bytes colors = joined(palettes, std::identity{});
    // There is no header, and the lump has room for exactly 100 palettes: missing ones are zeros
    // and further ones are cut.
    return bsaveimage(sized(colors, stored_palettes * sizeof(Palette16)));
}

Bytes old_song_names(const Table<Game::Audio>& songs) {
    constexpr int stored_songs = 100;
    std::string text;
    for (int n = 0; n < stored_songs; ++n) {
        // Always writes 100 lines; those past the last song hold a pair of empty quotes.
        text += fmt::format("\"{}\"\r\n", n < songs.size() ? songs[n].name : "");
    }
    return text_bytes(text);
}

void use_old_map_lumps(Lumps& lumps, const Game& game) {
    constexpr int maps_with_doors = 20;
    // Has to read .dox before it is erased below. Doors of maps after the first 20 are cut, and
    // missing maps get blank records.
    lumps[".dor"] = bsaveimage(sized(lumps[".dox"], maps_with_doors * 2 * doors_words));
    lumps.erase(".dox");
    lumps.erase(".tap");
    for (int n = 0; n < game.maps.size(); ++n) {
        const TileMap& tiles = game.maps[n].tiles;
        Bytes ground = word_bytes({tiles.width, tiles.height});
        // Keeps only the first width * height bytes, which is one layer: 300 bytes for a map of 20
        // by 15.
        append(ground, sized(tiles.bytes, tiles.width * tiles.height));
        lumps[map_lump_name(n, MapLump::Tiles)] = bsaveimage(ground);
    }
}

}  // namespace

void convert_to_old_format(Lumps& lumps, const Game& game) {
    for (const char* later :
         {"binsize.bin", "fixbits.bin", "attack.bin", "songdata.bin", "sfxdata.bin", "palettes.bin",
          "uicolors.bin", "menus.bin", "menuitem.bin"}) {
        lumps.erase(later);
    }
    shorten_records(lumps[".map"], RecordKind::Map);
    shorten_records(lumps[".stf"], RecordKind::ShopOffer);
    lumps[".mas"] = old_master_palette(game.master_palettes[0]);
    lumps[".sng"] = old_song_names(game.songs);

    const int version = game.gen[Gen::FormatVersion];
    // The steps add up as the version falls: version 5 keeps the palette header, version 3 loses
    // it but keeps .dox, and version 1 goes through both changes.
    if (version < palette_header_version) lumps[".pal"] = old_palettes(game.palettes);
    if (version < door_records_version) use_old_map_lumps(lumps, game);
}

}  // namespace quendral
