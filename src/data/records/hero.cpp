/*
 * Translates hero records between the .dt0 lump and HeroDef. One list of word positions, fields,
 * serves both directions, so reading and writing cannot disagree about the layout. Loading checks
 * the number and the file size before it decodes; saving lays the fields over the words already in
 * the lump and writes the record back.
 */
#include "data/records/hero.h"

#include <cstdint>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/records/codec.h"
#include "data/records/general.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

void fields(Codec codec, HeroDef& hero) {
    codec.low_byte_text(0, hero.name, 16);
    codec.number(17, hero.battle_picture);
    codec.number(18, hero.battle_palette);
    codec.number(19, hero.walker_picture);
    codec.number(20, hero.walker_palette);
    codec.number(21, hero.level);
    codec.number(22, hero.default_weapon);
    for (const Stat stat : all_stats) {
        // Each stat has two neighbouring words, level 0 then level 99: the stat with ordinal 3 is
        // in words 29 and 30.
        const Codec pair = codec.from(23 + 2 * ordinal(stat));
        pair.number(0, hero.level0[stat]);
        pair.number(1, hero.level99[stat]);
    }
    for (int n = 0; n < spell_lists; ++n) {
        SpellListDef& list = hero.lists[n];
        for (int i = 0; i < spells_per_list; ++i) {
            // The lists follow one another, two words to a spell. Spell 2 of list 1 is entry 26,
            // at words 99 and 100; the last entry ends at word 238.
            const Codec entry = codec.from(47 + 2 * (n * spells_per_list + i));
            entry.id(0, list.spells[i].attack);
            entry.id(1, list.spells[i].level);
        }
        // The names are 11 words apart, at 243, 254, 265 and 276, and the four kinds follow from
        // 288.
        codec.low_byte_text(243 + 11 * n, list.name, 10);
        codec.number(288 + n, list.kind);
    }
    codec.bits(240, std::span(hero.traits.words).first(3));
    codec.number(292, hero.tags.joined);
    codec.number(293, hero.tags.alive);
    codec.number(294, hero.tags.leader);
    codec.number(295, hero.tags.active);
    codec.number(296, hero.max_name_length);
    codec.point(297, hero.hand[0]);
    codec.point(299, hero.hand[1]);
    // These words are written as zero, unlike the other words outside the fields, which keep their
    // contents. When decoding, what they hold is dropped.
    for (const int spare_word : {239, 287}) {
        int zero = 0;
        codec.number(spare_word, zero);
    }
}

HeroDef DeSerHeroDef(const std::string& path, int hero) {
    constexpr int size = 2 * hero_words;
    // The record has to start before the end of the file: hero 2 starts at byte 1272. The product
    // is taken in 64 bits so that a large number cannot overflow it.
    if (!inrange(hero, 0, gen[Gen::LastHero]) || std::int64_t{hero} * size >= filesize(path)) {
        logdebug("DeSerHeroDef: fail on record:{}", hero);
        return {};
    }
    // The lump may end with the last hero's last field, short of a whole record.
    return decoded<HeroDef>(readrecord(path, size, hero));
}

void SerHeroDef(const std::string& path, const HeroDef& def, int hero) {
    savefields(def, path, hero_words, hero);
}

}  // namespace

void decode(ConstWords words, HeroDef& hero) {
    decodefields(fields, words, hero);
}

void encode(const HeroDef& hero, Words words) {
    encodefields(fields, hero, words);
}

HeroDef LoadHeroDef(int hero) {
    return DeSerHeroDef(lumpfile(".dt0"), hero);
}

void SaveHeroDef(const HeroDef& def, int hero) {
    SerHeroDef(lumpfile(".dt0"), def, hero);
}

}  // namespace quendral
