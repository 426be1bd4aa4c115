/*
 * Maps an enemy to its 160-word record and back through a single list of fields, so a position
 * changed there changes for loading and saving alike. The source chooses the file, and a changed
 * enemy must be saved with the source it was loaded from, or it lands in the other file.
 */
#include "data/records/enemy.h"

#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/records/codec.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

// Positions count from the start of the group, so the same list serves both uses: the chance is
// word 19 for stolen items and word 59 for dropped ones.
void loot_fields(Codec codec, Loot& loot) {
    codec.number(0, loot.item);
    codec.number(1, loot.chance);
    codec.number(2, loot.rare_item);
    codec.number(3, loot.rare_chance);
}

void fields(Codec codec, EnemyDef& enemy) {
    codec.word_text(0, enemy.name, 16);
    codec.number(17, enemy.steals);
    loot_fields(codec.from(18), enemy.stolen);
    codec.id(22, enemy.dissolve_style);
    codec.number(23, enemy.dissolve_ticks);
    // Read without the id bias, because 0 and negative numbers have meanings of their own here.
    // Words 25 to 52, after this one, have no field in EnemyDef.
    codec.number(24, enemy.death_sound);
    codec.number(53, enemy.picture);
    codec.number(54, enemy.palette);
    codec.number(55, enemy.size);
    codec.number(56, enemy.gold);
    codec.number(57, enemy.experience);
    loot_fields(codec.from(58), enemy.dropped);
    codec.numbers(62, enemy.stats.values);
    codec.bits(74, enemy.traits.words);
    codec.id(79, enemy.spawns.on_death);
    codec.id(80, enemy.spawns.on_plain_death);
    codec.id(81, enemy.spawns.when_alone);
    codec.id(82, enemy.spawns.on_plain_hit);
    codec.ids(83, enemy.spawns.on_element_hit);
    codec.number(91, enemy.spawns.count);
    codec.ids(92, enemy.attacks);
    codec.ids(97, enemy.weak_attacks);
    codec.ids(102, enemy.alone_attacks);
}

}  // namespace

void decode(ConstWords words, EnemyDef& enemy) {
    decodefields(fields, words, enemy);
}

void encode(const EnemyDef& enemy, Words words) {
    encodefields(fields, enemy, words);
}

SpriteType enemyspritetype(EnemySize size) {
    const bool valid = checkrange(ordinal(size), 0, ordinal(EnemySize::Large), "enemy", "size");
    // Counts on from SmallEnemy, so SpriteType must list the three sizes in a row and in the order
    // of EnemySize.
    return nth(SpriteType::SmallEnemy, valid ? ordinal(size) : 0);
}

std::string enemyfile(EnemySource source) {
    return source == EnemySource::Game ? lumpfile(".dt1") : tempdir + "dt1.tmp";
}

EnemyDef LoadEnemyDef(int enemy, EnemySource source) {
    return loadfields<EnemyDef>(enemyfile(source), enemy_words, enemy);
}

void SaveEnemyDef(const EnemyDef& def, int enemy, EnemySource source) {
    savefields(def, enemyfile(source), enemy_words, enemy);
}

}  // namespace quendral
