/*
 * Converts attacks between stored words and AttackDef, and loads and saves them. One table,
 * `fields`, gives the word positions and serves both directions, so a change to the layout belongs
 * there. A record lies in two places, its first 40 words in a lump and the rest in attack.bin;
 * stored_words joins them into one buffer, and saving splits it at the same point.
 */
#include "data/records/attack.h"

#include <vector>

#include "core/io/paths.h"
#include "core/io/records.h"
#include "data/records/codec.h"
#include "data/records/lump_io.h"
#include "data/records/record_sizes.h"

namespace quendral {
namespace {

void tag_rule_fields(Codec codec, AttackTagRule& rule) {
    codec.number(0, rule.set);
    codec.number(1, rule.when);
    codec.number(2, rule.check);
}

void fields(Codec codec, AttackDef& attack) {
    codec.number(0, attack.picture);
    codec.number(1, attack.palette);
    codec.number(2, attack.frame_cycle);
    codec.number(3, attack.target_class);
    codec.number(4, attack.target_setting);
    codec.number(5, attack.damage_style);
    codec.number(6, attack.aim);
    codec.number(7, attack.base);
    codec.number(8, attack.mp_cost);
    codec.number(9, attack.hp_cost);
    codec.number(10, attack.money_cost);
    codec.number(11, attack.extra_percent);
    codec.id(12, attack.chain);
    codec.number(13, attack.chain_chance);
    codec.number(14, attack.user_animation);
    codec.number(15, attack.pattern);
    codec.number(16, attack.delay);
    codec.number(17, attack.hits);
    codec.number(18, attack.target_stat);
    codec.number(19, attack.preference);
    // These four words hold the flags below Mutable. The other eight are words 65 to 72, in the
    // extension.
    codec.bits(20, std::span(attack.flags.words).first(4));
    codec.word_text(24, attack.name, 10, 1);
    codec.number(36, attack.caption_ticks);
    // The caption has words 37 to 56 and so crosses the border at 40, which is why both parts must
    // be in one buffer before decoding.
    codec.byte_text(37, attack.caption, 38);
    codec.number(57, attack.caption_delay);
    codec.id(58, attack.defense_stat);
    // A rule counts its words from 0, so from(59) puts this one at 59 to 61, and the second
    // follows at 62 to 64.
    tag_rule_fields(codec.from(59), attack.tag_rules[0]);
    tag_rule_fields(codec.from(62), attack.tag_rules[1]);
    codec.bits(65, std::span(attack.flags.words).subspan(4));
    codec.byte_text(73, attack.description, 38);
    // Three pairs of item and count: words 93 and 94, 95 and 96, 97 and 98.
    for (int word = 93; ItemCount & cost : attack.item_costs) {
        codec.id(word++, cost.item);
        codec.number(word++, cost.count);
    }
    codec.number(99, attack.sound);
    codec.id(100, attack.sort_stat);
}

void LoadAttackBase(Words words, int attack) {
    loadrecordfile(words, lumpfile(".dt6"), attack_base_words, attack);
}

void SaveAttackBase(ConstWords words, int attack) {
    saverecordfile(words, lumpfile(".dt6"), attack_base_words, attack);
}

void LoadAttackExt(Words words, int attack) {
    // The length of `words` doubles as the record size, so a caller must pass room for a whole
    // extension, not for a part of one.
    loadrecordfile(words, playfile("attack.bin"), static_cast<int>(words.size()), attack);
}

void SaveAttackExt(ConstWords words, int attack) {
    saverecordfile(words, playfile("attack.bin"), static_cast<int>(words.size()), attack);
}

std::vector<int> stored_words(int attack, int extension_words) {
    std::vector<int> words(attack_base_words + extension_words);
    LoadAttackBase(Words(words).first(attack_base_words), attack);
    LoadAttackExt(Words(words).subspan(attack_base_words), attack);
    return words;
}

}  // namespace

void decode(ConstWords words, AttackDef& attack) {
    decodefields(fields, words, attack);
}

void encode(const AttackDef& attack, Words words) {
    encodefields(fields, attack, words);
}

AttackDef LoadAttackDef(int attack) {
    return decoded<AttackDef>(stored_words(attack, recsize(RecordKind::AttackExt) / 2));
}

void SaveAttackDef(const AttackDef& def, int attack) {
    // The stored record is read first so that words `fields` does not cover, such as those after
    // word 100 in a longer extension, are written back as they were read.
    std::vector<int> words = stored_words(attack, recbufwords(RecordKind::AttackExt));
    encode(def, words);
    SaveAttackBase(Words(words).first(attack_base_words), attack);
    SaveAttackExt(Words(words).subspan(attack_base_words), attack);
}

}  // namespace quendral
