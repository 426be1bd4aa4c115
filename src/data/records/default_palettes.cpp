/*
 * Finds the palette that belongs to a picture, from one table file per sprite type. When
 * LoadDefaultPals meets no file, it has the table built from the game's records: picture_uses
 * lists pairs of picture and palette, and the first pair for a picture decides. The built table is
 * only handed to the caller, and saving it takes a call of SaveDefaultPals. A single lookup
 * through defaultpalette builds nothing and falls back to 0.
 */
#include "data/records/default_palettes.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/host.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/ui/fatal.h"
#include "core/util/log.h"
#include "data/records/attack.h"
#include "data/records/enemy.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/records/hero.h"
#include "data/records/item.h"
#include "data/records/lump_io.h"
#include "data/records/npc.h"

namespace quendral {
namespace {

std::string table_file(SpriteType type) {
    return playfile(fmt::format("defpal{}.bin", ordinal(type)));
}

struct PictureUse {
    int picture = 0;
    int palette = 0;
};

// In order of precedence.
using PictureUses = std::vector<PictureUse>;

PictureUses hero_uses() {
    PictureUses uses;
    // Runs from the last hero down, unlike the other lists, so if heroes 1 and 4 share a picture,
    // hero 4's palette is used.
    for (int n = gen[Gen::LastHero]; n >= 0; --n) {
        const HeroDef hero = LoadHeroDef(n);
        uses.push_back({hero.battle_picture, hero.battle_palette});
    }
    return uses;
}

PictureUses enemy_uses(EnemySize size) {
    PictureUses uses;
    for (int n = 0; n <= gen[Gen::LastEnemy]; ++n) {
        const EnemyDef enemy = LoadEnemyDef(n, EnemySource::Game);
        // Small, medium and large enemies number their pictures separately, so an enemy of another
        // size with the same picture number must not be matched.
        if (enemy.size == size) uses.push_back({enemy.picture, enemy.palette});
    }
    return uses;
}

PictureUses walker_uses() {
    PictureUses uses;
    // Heroes go in ahead of the NPCs, so a hero's palette wins over that of any NPC with the same
    // picture. Among NPCs the lowest map wins.
    for (int n = 0; n <= gen[Gen::LastHero]; ++n) {
        const HeroDef hero = LoadHeroDef(n);
        uses.push_back({hero.walker_picture, hero.walker_palette});
    }
    for (int map = 0; map <= gen[Gen::LastMap]; ++map) {
        const std::string path = mapfilename(map, MapLump::NPCKinds);
        if (!isfile(path)) {
            showfatal(fmt::format("npcstat lump {} is missing", map));
            // Should showfatal return, the map is skipped and the others still count.
            continue;
        }
        for (const NPCDef& kind : LoadNPCDefs(path)) {
            uses.push_back({kind[NPCField::Picture], kind[NPCField::Palette]});
        }
    }
    return uses;
}

PictureUses weapon_uses() {
    PictureUses uses;
    for (int n = 0; n <= gen[Gen::LastItem]; ++n) {
        const ItemDef item = loaditemdata(n);
        if (item.equip_slot == weapon_slot) {
            uses.push_back({item.weapon_picture, item.weapon_palette});
        }
    }
    return uses;
}

PictureUses attack_uses() {
    PictureUses uses;
    for (int n = 0; n <= gen[Gen::LastAttack]; ++n) {
        const AttackDef attack = LoadAttackDef(n);
        uses.push_back({attack.picture, attack.palette});
    }
    return uses;
}

PictureUses picture_uses(SpriteType type) {
    switch (type) {
        case SpriteType::Hero: return hero_uses();
        case SpriteType::SmallEnemy: return enemy_uses(EnemySize::Small);
        case SpriteType::MediumEnemy: return enemy_uses(EnemySize::Medium);
        case SpriteType::LargeEnemy: return enemy_uses(EnemySize::Large);
        case SpriteType::Walker: return walker_uses();
        case SpriteType::Weapon: return weapon_uses();
        case SpriteType::Attack: return attack_uses();
    }
    // Reached only by a value outside the cases above. The empty list then gives each picture
    // palette 0.
    logdebug("Unknown sprite type: {}", ordinal(type));
    return {};
}

}  // namespace

int defaultpalette(SpriteType type, int picture) {
    const std::string path = table_file(type);
    // With records of 2 bytes, the record number is the picture number and the record's only word
    // is its palette.
    if (isfile(path)) return readrecord(path, 2, picture)[0];
    logdebug("Default palette file {} does not exist", path);
    return 0;
}

void LoadDefaultPals(SpriteType type, std::span<int> palettes) {
    const std::string path = table_file(type);
    const int size = 2 * static_cast<int>(palettes.size());
    if (isfile(path)) {
        // Here the whole table is a single record, 0, sized to the span: 10 pictures ask for 20
        // bytes.
        std::ranges::copy(readrecord(path, size, 0), palettes.begin());
    } else {
        builddefaultpals(type, palettes);
    }
}

void SaveDefaultPals(SpriteType type, std::span<const int> palettes) {
    patchlump(table_file(type), 0, wordstobytes(palettes));
}

void builddefaultpals(SpriteType type, std::span<int> palettes) {
    const PictureUses uses = picture_uses(type);
    for (int picture = 0; int& palette : palettes) {
        // The position in the span is the picture number. With uses {3, 7} and {3, 9}, palettes[3]
        // becomes 7.
        const auto use = std::ranges::find(uses, picture++, &PictureUse::picture);
        palette = use == uses.end() ? 0 : use->palette;
    }
}

}  // namespace quendral
