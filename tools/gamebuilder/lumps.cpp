// A Game as the lumps of the current data format.
#include <fmt/core.h>

#include "core/io/bsave.h"
#include "core/util/text.h"
#include "core/video/pages.h"
#include "core/video/tile_layers.h"
#include "data/records/record_sizes.h"
#include "data/records/tile_file.h"
#include "gamebuilder/game.h"
#include "gamebuilder/old_formats.h"
#include "gamebuilder/packing.h"
#include "gamebuilder/string_lump.h"

namespace quendral {
namespace {

constexpr int stored_general_words = 500;
constexpr int song_words = 16;
constexpr int sound_words = 17;

template <class Record>
Bytes record_image(const Record& record, int word_count) {
    // The buffer starts as zeros, so a word that encode does not write is stored as 0.
    std::vector<int> words(word_count);
    encode(record, words);
    return wordstobytes(words);
}

template <class Record>
Bytes table_image(const Table<Record>& table, int word_count) {
    return joined(table, [=](const Record& record) { return record_image(record, word_count); });
}

// A length word and the characters, in a field of `word_count` words.
Bytes counted_text(std::string_view text, int word_count) {
    Bytes bytes = word_bytes({textlength(text)});
    append(bytes, text_bytes(text));
    // With 16 words the field is 32 bytes: 2 for the length and 30 for characters. Shorter text is
    // padded with zeros and longer text is cut, so the next record starts where it should.
    return sized(bytes, 2 * word_count);
}

// Gathers the items of all menus into one flat list, menu by menu. Both the last-item word in
// with_counts and menuitem.bin are made from this list, so the two agree.
std::vector<MenuEntry> stored_menu_items(const Game& game) {
    std::vector<MenuEntry> stored;
    for (int id = 0; id < game.menus.size(); ++id) {
        for (MenuEntry item : game.menus[id].items) {
            // The flat list loses the nesting, so each copy carries the number of its menu. This
            // overwrites a member set by the caller.
            item.member = id;
            if (item.exists) stored.push_back(item);
        }
    }
    return stored;
}

// Works on a copy of the general data and fills in only the words that are still 0, so a test can
// store a count that disagrees with its tables. An explicit 0 cannot be told from an unset word
// and is filled in as well.
GeneralData with_counts(const Game& game) {
    GeneralData general = game.gen;
    const auto fill = [&](Gen word, int value) {
        // Never stores less than 0: without any menu items the value passed below is -1, and 0 is
        // written.
        if (general[word] == 0) general[word] = larger(value, 0);
    };
    fill(Gen::LastMap, game.maps.last());
    for (const SpriteType type : enumerators<SpriteType, sprite_type_count>()) {
        fill(nth(Gen::LastHeroPicture, ordinal(type)), game.pictures[type].last());
    }
    fill(Gen::LastTileset, game.tilesets.last());
    fill(Gen::LastAttack, game.attacks.last());
    fill(Gen::LastHero, game.heroes.last());
    fill(Gen::LastEnemy, game.enemies.last());
    fill(Gen::LastFormation, game.formations.last());
    fill(Gen::LastPalette, game.palettes.last());
    fill(Gen::LastTextBox, game.boxes.last());
    fill(Gen::LastVehicle, game.vehicles.last());
    fill(Gen::LastItem, game.items.last());
    fill(Gen::LastShop, game.shops.last());
    // This word is a count while its neighbours are last indexes: one backdrop gives 1, one map
    // gives 0.
    fill(Gen::BackdropCount, game.backdrops.size());
    // The words below belong to the current format, so an older game keeps them just as the caller
    // left them.
    if (is_old_format(game)) return general;

    fill(Gen::LastSong, game.songs.last());
    fill(Gen::LastSound, game.sounds.last());
    fill(Gen::LastMasterPalette, game.master_palettes.last());
    fill(Gen::LastMenu, game.menus.last());
    fill(Gen::LastMenuItem, static_cast<int>(stored_menu_items(game).size()) - 1);
    fill(Gen::PasswordForm, newest_password_form);
    return general;
}

void add_general(Lumps& lumps, const Game& game) {
    constexpr int browse_record_words = 20;
    constexpr int all_fixes = 0x1FF;
    lumps["archinym.lmp"] = text_bytes(game.archinym + "\r\ngamebuilder\r\n");
    lumps["browse.txt"] = counted_text(game.title, browse_record_words);
    // The title fills the first 40 bytes and the description the next 40, whatever their lengths.
    append(lumps["browse.txt"], counted_text(game.description, browse_record_words));
    lumps[".gen"] =
        bsaveimage(sized(wordstobytes(with_counts(game).values), 2 * stored_general_words));
    lumps["fixbits.bin"] = word_bytes({all_fixes});
    for (const RecordKind kind : enumerators<RecordKind, record_kind_count>()) {
        // One word for each record kind in enum order; the first append creates the lump.
        append(lumps["binsize.bin"], word_bytes({newrecsize(kind)}));
    }
}

// The first elements of a fixed array; the rest stay blank.
template <class Array, class Range>
Array padded(const Range& range) {
    Array all{};
    std::size_t next = 0;
    // The checked at() throws when the range holds more elements than the array, so a map with too
    // many NPCs, links or doors fails here instead of losing some.
    for (const auto& element : range) all.at(next++) = element;
    return all;
}

// Writes six lumps that belong to this map alone, then appends to three that all maps share. The
// shared ones carry no map number, so maps must be added in ascending order without gaps, as
// add_records does.
void add_map(Lumps& lumps, const Game::Map& map, int number) {
    constexpr int name_bytes = 80;
    lumps[map_lump_name(number, MapLump::Tiles)] = tilemapimage(map.tiles);
    lumps[map_lump_name(number, MapLump::Passability)] = tilemapimage(map.passability);
    lumps[map_lump_name(number, MapLump::FormationSets)] = tilemapimage(map.encounters);
    lumps[map_lump_name(number, MapLump::NPCKinds)] = npcdefsimage(map.npc_defs);
    lumps[map_lump_name(number, MapLump::NPCs)] = npcinstsimage(padded<NPCInsts>(map.npcs));
    lumps[map_lump_name(number, MapLump::DoorLinks)] = doorlinksimage(padded<DoorLinks>(map.links));
    append(lumps[".map"], wordstobytes(map.def.values));
    append(lumps[".dox"], record_image(padded<Doors>(map.doors), doors_words));
    // One byte of length and up to 79 of name fill the 80 bytes.
    append(lumps[".mn"], sized(length_byte_text(map.name), name_bytes));
}

// Encodes each attack as one record and splits it over two lumps: the first attack_base_words
// words go to .dt6 and the rest to attack.bin. Both lumps get one piece per attack, in the same
// order, so a piece is found by the attack's number in either.
void add_attacks(Lumps& lumps, const Game& game) {
    for (const AttackDef& attack : game.attacks) {
        const Bytes image = record_image(attack, attack_words);
        constexpr std::size_t base_bytes = std::size_t{2} * attack_base_words;
        append(lumps[".dt6"], std::span(image).first(base_bytes));
        append(lumps["attack.bin"], std::span(image).subspan(base_bytes));
    }
}

void add_shop(Lumps& lumps, const Game::Shop& shop) {
    ShopDef def = shop.def;
    // Only 0 is replaced, so a last offer set by the caller stands even if it does not match the
    // table. The clamp keeps a shop without offers at 0.
    if (def.last_offer == 0) def.last_offer = larger(shop.offers.last(), 0);
    append(lumps[".sho"], record_image(def, shop_words));
    // Every shop writes a full set of offer records, blank ones included, so the offers of shop n
    // start at n times the size of a set.
    for (const ShopStuff& offer : padded<ShopOffers>(shop.offers)) {
        append(lumps[".stf"], record_image(offer, offer_words));
    }
}

void add_records(Lumps& lumps, const Game& game) {
    lumps[".say"] = table_image(game.boxes, text_box_words);
    lumps[".dt0"] = table_image(game.heroes, hero_words);
    lumps[".dt1"] = table_image(game.enemies, enemy_words);
    lumps[".itm"] = table_image(game.items, item_words);
    lumps[".for"] = table_image(game.formations, formation_words);
    lumps[".efs"] = table_image(game.formation_sets, formation_set_words);
    lumps[".veh"] = table_image(game.vehicles, vehicle_words);
    lumps["menus.bin"] = table_image(game.menus, menu_words);
    lumps["menuitem.bin"] = joined(stored_menu_items(game), [](const MenuEntry& item) {
        return record_image(item, menu_item_words);
    });
    add_attacks(lumps, game);
    for (const Game::Shop& shop : game.shops) add_shop(lumps, shop);
    for (int map = 0; map < game.maps.size(); ++map) add_map(lumps, game.maps[map], map);
}

// Four planes, each with every fourth pixel.
Bytes page_image(const Game::PagePainter& paint) {
    constexpr int planes = 4;
    constexpr int pixels = page_width * page_height;
    Bytes bytes(pixels);
    for (int i = 0; i < pixels; ++i) {
        const int color = paint(i % page_width, i / page_width);
        // The remainder picks the plane and the quotient the place in it: pixel 6 has remainder 2
        // and quotient 1, so it becomes byte 1 of plane 2. Colours are reduced to their low eight
        // bits.
        bytes[i % planes * (pixels / planes) + i / planes] = static_cast<std::uint8_t>(color);
    }
    return bytes;
}

Bytes tileset_image(const Game::Tileset& tileset) {
    return page_image([&](int x, int y) {
        // Tiles are numbered row by row, so the first pixel of the second row of tiles belongs to
        // tile number tileset_columns. The painter then gets the position within that tile.
        const int tile = y / tile_size * tileset_columns + x / tile_size;
        return tileset.paint(tile, x % tile_size, y % tile_size);
    });
}

// Column by column, two pixels to a byte with the upper one in the high half.
Bytes sprite_image(const Game::SpritePainter& paint, const SpriteShape& shape) {
    Bytes bytes;
    for (int frame = 0; frame < shape.frames; ++frame) {
        for (int x = 0; x < shape.width; ++x) {
            for (int y = 0; y < shape.height; y += 2) {
                // Colour 3 above colour 10 gives the byte 0x3A. The masks keep a colour over 15
                // from spilling into the other pixel. The painter is also asked for row y + 1, so
                // the height has to be even for it to stay within the frame.
                bytes.push_back((paint(frame, x, y) & 15) << 4 | (paint(frame, x, y + 1) & 15));
            }
        }
    }
    return bytes;
}

void add_pictures(Lumps& lumps, const Game& game) {
    lumps[".fnt"] = bsaveimage(wordstobytes(game.font));
    lumps[".mxs"] = joined(game.backdrops, page_image);
    for (const Game::Tileset& tileset : game.tilesets) {
        append(lumps[".til"], tileset_image(tileset));
        // Goes in step with .til: animation record n belongs to tileset n.
        append(lumps[".tap"], record_image(tileset.animation, tile_anim_words));
    }
    for (const SpriteType type : enumerators<SpriteType, sprite_type_count>()) {
        const SpriteShape shape = spriteshape(type);
        for (const Game::Picture& picture : game.pictures[type]) {
            append(lumps[std::string(shape.extension)], sprite_image(picture.paint, shape));
            // Each sprite type has its own file of default palettes, numbered by its place in the
            // enum, with one word per picture in the order of the pictures.
            append(lumps[fmt::format("defpal{}.bin", ordinal(type))],
                   word_bytes({picture.default_palette}));
        }
    }
}

void add_palettes(Lumps& lumps, const Game& game) {
    // The header is padded to the size of one palette, so palette n starts at (n + 1) *
    // sizeof(Palette16).
    lumps[".pal"] = sized(word_bytes({palette_lump_mark, game.palettes.last()}), sizeof(Palette16));
    for (const Palette16& palette : game.palettes) append(lumps[".pal"], palette);

    constexpr int header_bytes = 4;
    constexpr int record_bytes = 768;
    // The reference stays valid while uicolors.bin is added in the loop, because inserting into a
    // std::map does not move its other elements.
    Bytes& masters = lumps["palettes.bin"] = word_bytes({header_bytes, record_bytes});
    // A copy that may grow: the game is const and can have fewer UI colour tables than master
    // palettes, and indexing the copy supplies the default for a missing one.
    Table<UIColorTable> ui_colors = game.ui_colors;
    for (int n = 0; n < game.master_palettes.size(); ++n) {
        for (const PaletteEntry& color : game.master_palettes[n]) {
            append(masters, Bytes{color.red, color.green, color.blue});
        }
        append(lumps["uicolors.bin"], wordstobytes(ui_colors[n].values));
    }
}

// Answers the lump of their names.
Bytes add_audio(Lumps& lumps, const Table<Game::Audio>& table, std::string_view stem, int words) {
    Bytes names;
    for (int n = 0; n < table.size(); ++n) {
        const Game::Audio& audio = table[n];
        append(names, counted_text(audio.name, words));
        // An entry without contents still takes its place in the list of names, so the numbers of
        // later entries do not shift. With contents, song 2 with extension ".mid" becomes the lump
        // song2.mid.
        if (!audio.contents.empty()) {
            lumps[fmt::format("{}{}{}", stem, n, audio.extension)] = audio.contents;
        }
    }
    return names;
}

Bytes tag_names_image(const std::map<int, std::string>& names) {
    constexpr int record_bytes = 42;
    // Starts with one blank record, which is all that remains when there are no names.
    Bytes bytes(record_bytes);
    for (const auto& [number, name] : names) {
        // Keys come in ascending order, so this pads the gap up to the record: with a first name
        // at number 3 it starts at byte 126. For number 0 it drops the blank record made above.
        bytes = sized(bytes, number * record_bytes);
        append(bytes, word_bytes({textlength(name)}));
        // Letters take a word each, so a record holds the length and 20 letters. Reading them as
        // unsigned char keeps those above 127 from turning into negative words.
        for (const unsigned char letter : name) append(bytes, word_bytes({letter}));
        bytes = sized(bytes, (number + 1) * record_bytes);
    }
    return bytes;
}

Bytes script_name_record(int id, std::string_view name) {
    Bytes record = word_bytes({id});
    // The id takes one word of the record, which leaves words - 1 for the counted name.
    append(record, counted_text(name, NamedScript::words - 1));
    return record;
}

// Packs the compiled scripts into an archive of their own, which is stored as a single lump. Names
// go to plotscr.lst, and only for scripts that have one; without scripts there is no .vkp lump.
void add_scripts(Lumps& lumps, const Game& game) {
    Lumps package;
    for (const auto& [id, script] : game.scripts) {
        package[fmt::format("{}.vkz", id)] = script.compiled;
        if (!script.name.empty()) append(lumps["plotscr.lst"], script_name_record(id, script.name));
    }
    if (!package.empty()) lumps[".vkp"] = archive_image(package);
    for (const Game::Trigger& trigger : game.triggers) {
        append(lumps["lookup1.bin"], script_name_record(trigger.script, trigger.name));
    }
}

}  // namespace

Lumps build_lumps(const Game& game) {
    Lumps lumps;
    add_general(lumps, game);
    add_records(lumps, game);
    add_pictures(lumps, game);
    add_palettes(lumps, game);
    add_scripts(lumps, game);
    lumps["songdata.bin"] = add_audio(lumps, game.songs, "song", song_words);
    lumps["sfxdata.bin"] = add_audio(lumps, game.sounds, "sfx", sound_words);
    lumps[".stt"] = string_lump(game.strings);
    lumps[".tmn"] = tag_names_image(game.tag_names);
    // The conversion rewrites finished lumps, so it has to follow all the builders above.
    if (is_old_format(game)) convert_to_old_format(lumps, game);

    // Raw lumps come after the conversion, so they replace converted lumps too and are stored byte
    // for byte.
    for (const auto& [name, contents] : game.raw_lumps) lumps[name] = contents;
    Lumps named;
    for (auto& [name, contents] : lumps) {
        // Omitted names are compared before the archinym is put in front, so they are written as
        // ".gen" and not as "game.gen". An omission also wins over a raw lump of the same name.
        if (!game.omitted_lumps.contains(name)) {
            named[name.starts_with('.') ? game.archinym + name : name] = std::move(contents);
        }
    }
    return named;
}

}  // namespace quendral
