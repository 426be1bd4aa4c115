// A whole game in memory, for tests and the sample. It starts as the smallest game that plays, so
// its user says only what differs:
//
//     Game game;
//     game.boxes[1].lines[0] = "Hello";
//     game.maps[0].add_npc(6, 5)[NPCField::TextBox] = 1;
//     write_archive(game, "hello.rpg");
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/io/file.h"
#include "core/ui/colors.h"
#include "core/video/font.h"
#include "core/video/palette.h"
#include "core/video/palette16.h"
#include "core/video/sprite_type.h"
#include "core/video/tile_map.h"
#include "data/records/attack.h"
#include "data/records/door.h"
#include "data/records/enemy.h"
#include "data/records/formation.h"
#include "data/records/general.h"
#include "data/records/hero.h"
#include "data/records/item.h"
#include "data/records/map.h"
#include "data/records/menu.h"
#include "data/records/npc.h"
#include "data/records/shop.h"
#include "data/records/text_box.h"
#include "data/records/tile_anim.h"
#include "data/records/vehicle.h"
#include "gamebuilder/table.h"
#include "script/triggers.h"

namespace quendral {

// Lumps by name. In a Game, a name that starts with a point stands for the archinym plus itself.
using Lumps = std::map<std::string, Bytes>;

struct Game {
    // Pictures are given as the colour of each pixel.
    using PagePainter = std::function<int(int x, int y)>;
    using SpritePainter = std::function<int(int frame, int x, int y)>;

    // Paints either kind of picture in one colour.
    struct Solid {
        int color = 0;
        int operator()(int /*x*/, int /*y*/) const { return color; }
        int operator()(int /*frame*/, int /*x*/, int /*y*/) const { return color; }
    };

    struct Picture {
        SpritePainter paint = Solid{1};  // 0..15; 0 is transparent
        int default_palette = 0;
    };

    struct Tileset {
        SpritePainter paint = [](int tile, int /*x*/, int /*y*/) { return tile; };
        TileAnim animation{};
    };

    // Positions are in tiles. A new map is open ground: tile 0, no walls, no encounters.
    struct Map {
        Map() : Map(20, 15) {}
        Map(int width, int height);

        void resize(int width, int height);  // blanks the three grids
        void set_tile(int x, int y, int tile, int layer = 0);
        void set_pass(int x, int y, int bits);
        void set_encounters(int x, int y, int formation_set);
        void set_encounters_everywhere(int formation_set);

        // Places an NPC of the first kind above those placed so far, and answers that kind.
        NPCDef& add_npc(int x, int y, Direction facing = Direction::Down);
        void place_npc(int kind, int x, int y, Direction facing = Direction::Down);
        int add_door(int x, int y);

        std::string name;
        MapDef def;
        TileMap tiles;
        TileMap passability;
        TileMap encounters;  // formation set + 1
        NPCDefs npc_defs{};
        std::vector<NPCInst> npcs;
        Table<Door> doors;
        std::vector<DoorLink> links;
    };

    struct Shop {
        ShopDef def;  // a last offer of 0 is filled in
        Table<ShopStuff> offers;
    };

    // A song or a sound effect. Without contents it is a name only.
    struct Audio {
        std::string name;
        std::string extension;  // ".mid", ".wav", ...
        Bytes contents;
    };

    struct Script {
        Bytes compiled;  // the whole file, header included
        std::string name;
    };

    struct Trigger {
        int script = 0;
        std::string name;
    };

    // Pixel value v of a sprite shows as this colour + v, until `palettes` says otherwise.
    static constexpr int sprite_colors = 160;

    // One map with the party on tile (5, 5), a hero (100 HP, 20 MP, item 0 as a weapon with attack
    // 0), an enemy (10 HP, no attacks) alone in formation 0, the default main menu, and one blank
    // record or picture of everything else. Further heroes, enemies, attacks and vehicles start
    // like the first.
    Game();

    void set_option(GameOption option, bool on = true) { setgameoption(option, on, gen); }
    void start_at(int x, int y, int map = 0);

    std::string archinym = "game";
    std::string title = "Test Game";
    std::string description;

    // Record counts left at 0 are filled in from the tables. With Gen::FormatVersion below 6 the
    // game is written as the editors of that version did, without what they could not store.
    GeneralData gen;

    Table<Map> maps;
    Table<TextBox> boxes;
    Table<HeroDef> heroes;
    Table<ItemDef> items;
    Table<AttackDef> attacks;
    Table<EnemyDef> enemies;
    Table<Formation> formations;
    Table<FormationSet> formation_sets;
    Table<Shop> shops;
    Table<VehicleDef> vehicles;
    Table<MenuDef> menus;  // items that exist are stored, in their order when all sort orders are 0

    Font8x8 font{};
    Table<MasterPalette> master_palettes;
    Table<UIColorTable> ui_colors;  // one per master palette; missing ones are the defaults
    Table<Palette16> palettes;
    Table<Tileset> tilesets;  // tile n starts as a square of colour n
    Table<PagePainter> backdrops;
    EnumArray<SpriteType, Table<Picture>, sprite_type_count> pictures;

    Table<Audio> songs;
    Table<Audio> sounds;

    std::map<int, std::string> strings;  // global strings by index; the rest have their defaults
    std::map<int, std::string> tag_names;

    std::map<int, Script> scripts;  // by id
    Table<Trigger> triggers;        // numbered from first_trigger

    Lumps raw_lumps;  // added, or in place of the lumps built from the above
    std::set<std::string> omitted_lumps;
};

Lumps build_lumps(const Game& game);
Bytes lump_header(const std::string& name, int size);  // what precedes it in an archive
Bytes archive_image(const Lumps& lumps);

// Both throw std::runtime_error when they cannot write.
void write_archive(const Game& game, const std::string& path);
void write_folder(const Game& game, const std::string& path);

}  // namespace quendral
