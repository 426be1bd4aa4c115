/*
 * Brings older game data up to date through a table of fixes, each meant to run once per game.
 * apply_fixes goes through the table in order and skips a fix whose bit is set in fixbits.bin. The
 * others announce themselves through rpgfix and then change the general data in gen, the record
 * lumps, or both sources' worth of settings in turn. The general data is stored after each fix,
 * and its bit is set last.
 */
#include <algorithm>

#include "core/input/keyboard.h"
#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "data/records/attack.h"
#include "data/records/door.h"
#include "data/records/enemy.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/records/hero.h"
#include "data/upgrade/messages.h"
#include "data/upgrade/rewrite.h"
#include "data/upgrade/stages.h"

namespace quendral {
namespace {

// Word numbers used with this lump count from the first word after attack_base_words, not from the
// start of the attack.
RecordLump attack_extensions() {
    return {playfile("attack.bin"), attack_words - attack_base_words,
            recsize(RecordKind::AttackExt)};
}

void clear_item_costs() {
    constexpr int item_costs_word = 53;
    constexpr int sound_word = 59;
    zero_words(attack_extensions(), gen[Gen::LastAttack], item_costs_word, sound_word);
}

void give_heroes_hands() {
    constexpr int hand_word = 297;  // x and y in frame 0, then in frame 1
    const RecordLump heroes{lumpfile(".dt0"), hero_words};
    // The general data may name more heroes than the lump holds, so the check stops at the last
    // whole record.
    const int last =
        smaller(gen[Gen::LastHero], static_cast<int>(filesize(heroes.path) / heroes.stride));
    for (int hero = 0; hero <= last; ++hero) {
        const std::vector<int> words = readrecord(heroes.path, heroes.stride, hero);
        // A single nonzero hand word in one hero means that hands are in use, and then no hero is
        // changed.
        if (std::ranges::count(std::span(words).subspan(hand_word, 4), 0) != 4) return;
    }
    edit_records(heroes, gen[Gen::LastHero], [](Words hero) {
        hero[hand_word] = 24;
        hero[hand_word + 2] = -20;
    });
}

bool stuns(const AttackDef& attack) {
    const bool by_percent = attack.damage_style == DamageStyle::PercentOfMaximum ||
                            attack.damage_style == DamageStyle::PercentOfCurrent;
    return attack.target_stat == Stat::Stun && !attack.has(AttackFlag::Cure) &&
           (!by_percent || attack.extra_percent < 0);
}

// Stunning used to cancel the target's attack of itself.
void make_stuns_cancel() {
    constexpr int flags_word = 25;
    // The flags word starts at Mutable, so the bit is the distance from that flag.
    constexpr int bit = ordinal(AttackFlag::CancelsTargetAttack) - ordinal(AttackFlag::Mutable);
    int attack = 0;
    edit_records(attack_extensions(), gen[Gen::LastAttack], [&](Words extension) {
        // The counter relies on edit_records visiting the records in order from 0, since the
        // target stat and damage style come from the loaded attack, not from the extension alone.
        if (stuns(LoadAttackDef(attack++))) setbit(extension, flags_word, bit, true);
    });
}

void clear_enemy_dissolves() {
    constexpr int style_word = 22;
    constexpr int ticks_word = 23;
    zero_words({lumpfile(".dt1"), enemy_words}, gen[Gen::LastEnemy], style_word, ticks_word);
}

// Unused links used to be all zeros, which is also a link from door 0. Only the first link from
// that door without conditions can ever be followed.
void disable_blank_links(DoorLinks& links) {
    bool shadowed = false;
    for (DoorLink& link : links) {
        if (link.source != 0 || link.condition1 != 0 || link.condition2 != 0) continue;
        // The first unconditional link from door 0 is kept even if it is all zeros. With such
        // links to door 3, door 0 of map 0 and door 5, only the second is disabled, because the
        // third has a destination.
        if (shadowed && link.destination == 0 && link.map == 0) link.source = none;
        shadowed = true;
    }
}

void disable_blank_door_links() {
    for (int map = 0; map <= gen[Gen::LastMap]; ++map) {
        endifclosing();  // a game may claim any number of maps
        const std::string path = mapfilename(map, MapLump::DoorLinks);
        DoorLinks links;
        LoadDoorLinks(path, links);
        disable_blank_links(links);
        // Maps without a door link lump do not gain one.
        if (isfile(path)) rewrite_lump(path, doorlinksimage(links));
    }
}

void set_default_sounds() {
    for (const Gen sound : {Gen::LearnedSound, Gen::BuySound, Gen::HireSound, Gen::SellSound}) {
        gen[sound] = gen[Gen::AcceptSound];
    }
    for (const Gen sound : {Gen::NotLearnedSound, Gen::CannotBuySound, Gen::CannotSellSound}) {
        gen[sound] = gen[Gen::CancelSound];
    }
}

// A fix's place in the table is the bit that records it. Moving or removing an entry would tie
// stored bits to other fixes, so new ones belong at the end.
struct Fix {
    std::string_view message;
    void (*apply)();
};

// By their bit.
constexpr std::array<Fix, 9> fixes{{
    {"Zero new ammunition data...", clear_item_costs},
    {"Reset hero hand points...", give_heroes_hands},
    {"Target disabling old stun attacks...", make_stuns_cancel},
    {"Initializing default enemy fade...", [] { gen[Gen::DefaultDissolve] = 0; }},
    {"Initializing default enemy fade (per enemy)...", clear_enemy_dissolves},
    {"Enabling Simulate pushable NPC bug bitset...",
     [] { setgameoption(GameOption::PushIgnoresNPCs, true); }},
    {"Store max item number in GEN...", [] { gen[Gen::LastItem] = 254; }},
    {"Disable redundant blank door links...", disable_blank_door_links},
    {"Set default soundeffects...", set_default_sounds},
}};

bool readfixbit(int n) {
    // Reads one word, which has room for 16 fixes.
    return readbit(readrecord(playfile("fixbits.bin"), 2, 0), 0, n);
}

void writefixbit(int n, bool value) {
    const std::string path = playfile("fixbits.bin");
    std::vector<int> words = bytestowords(lump_contents(path));
    // The bit needs a word to go into when the lump holds none yet.
    if (words.empty()) words.push_back(0);
    setbit(words, 0, n, value);
    rewrite_lump(path, wordstobytes(words));
}

}  // namespace

void apply_fixes() {
    for (int bit = 0; bit < std::ssize(fixes); ++bit) {
        if (readfixbit(bit)) continue;
        rpgfix(fixes[bit].message);
        fixes[bit].apply();
        // Some fixes change only gen, so it has to be stored before the bit says that the fix is
        // done. If the run breaks off earlier, the bit is still clear and the fix runs again.
        store_gen();
        writefixbit(bit, true);
    }
}

}  // namespace quendral
