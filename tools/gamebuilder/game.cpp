/*
 * Gives a new Game its starting records and lets its maps be edited tile by tile. The helpers at
 * the top make the first hero, enemy and palettes, which the constructor hands to the tables
 * before its body adds records that refer to others by number, such as enemy 0 in formation 0. A
 * map keeps tiles, walls and encounters in separate grids of one size, and resizing it wipes
 * whatever the set calls wrote before.
 */
#include "gamebuilder/game.h"

#include <algorithm>

#include "data/records/palettes.h"
#include "data/records/tile_file.h"

namespace quendral {
namespace {

HeroDef plain_hero() {
    HeroDef hero{.name = "Hero"};
    hero.level0[Stat::HP] = 100;
    hero.level0[Stat::MP] = 20;
    hero.level0[Stat::Attack] = 10;
    hero.level0[Stat::Aim] = 100;
    hero.level0[Stat::Magic] = 10;
    hero.level0[Stat::Speed] = 10;
    hero.level99 = hero.level0;
    return hero;
}

EnemyDef plain_enemy() {
    EnemyDef enemy{.name = "Enemy"};
    enemy.stats[Stat::HP] = 10;
    return enemy;
}

MasterPalette builtin_master_palette() {
    MasterPalette palette;
    builtinpalette(palette);
    return palette;
}

UIColorTable default_ui_colors() {
    UIColorTable table;
    SetDefaultUIColors(table);
    return table;
}

Palette16 plain_palette() {
    Palette16 palette{};
    int color = Game::sprite_colors;
    // The entries run from 160 to 175, so pixel value 3 shows as master colour 163.
    for (std::uint8_t& entry : palette) entry = static_cast<std::uint8_t>(color++);
    return palette;
}

}  // namespace

Game::Map::Map(int width, int height) {
    resize(width, height);
}

void Game::Map::resize(int width, int height) {
    tiles = NewTileMap(width, height, map_layers);
    passability = NewTileMap(width, height, 1);
    // Copies the blank one-layer grid just made, as encounters need the same size and also start
    // at 0.
    encounters = passability;
}

void Game::Map::set_tile(int x, int y, int tile, int layer) {
    writetilebyte(tiles, x, y, layer, tile);
}

void Game::Map::set_pass(int x, int y, int bits) {
    writetilebyte(passability, x, y, 0, bits);
}

void Game::Map::set_encounters(int x, int y, int formation_set) {
    // Zero is kept for "no encounters", so formation set 0 is stored as 1.
    writetilebyte(encounters, x, y, 0, formation_set + 1);
}

void Game::Map::set_encounters_everywhere(int formation_set) {
    std::ranges::fill(encounters.bytes, formation_set + 1);
}

NPCDef& Game::Map::add_npc(int x, int y, Direction facing) {
    int kind = 0;
    // Goes one above the highest kind in use, not by the number of NPCs: with kinds 0 and 3 placed
    // the new kind is 4, and on an empty map it is 0.
    for (const NPCInst& placed : npcs) kind = larger(kind, placed.kind + 1);
    place_npc(kind, x, y, facing);
    return npc_defs.at(kind);
}

void Game::Map::place_npc(int kind, int x, int y, Direction facing) {
    // Instances hold pixels, unlike doors, which stay in tiles.
    npcs.push_back({.x = x * tile_size, .y = y * tile_size, .kind = kind, .direction = facing});
}

int Game::Map::add_door(int x, int y) {
    return doors.add({.x = x, .y = y, .exists = true});
}

Game::Game()
    : maps(1),
      boxes(1),
      heroes(1, plain_hero()),
      attacks(1, {.hits = 1, .name = "Attack"}),
      enemies(1, plain_enemy()),
      formation_sets(1),
      shops(1),
      vehicles(1, {.speed = 4}),
      master_palettes(1, builtin_master_palette()),
      ui_colors(1, default_ui_colors()),
      palettes(1, plain_palette()),
      tilesets(1),
      backdrops(1, Solid{0}) {
    gen[Gen::FormatVersion] = current_format_version;
    start_at(5, 5);
    items.add({.name = "Sword", .weapon_attack = 0, .equip_slot = weapon_slot, .wearers = {0}});
    formations[0].slots[0] = {.enemy = 0, .x = 60, .y = 80};
    menus.add(build_default_menu());
    loaddefaultfont(font);
    for (Table<Picture>& table : pictures.values) table.add({});
}

void Game::start_at(int x, int y, int map) {
    gen[Gen::StartX] = x;
    gen[Gen::StartY] = y;
    gen[Gen::StartMap] = map;
}

}  // namespace quendral
