/*
 * Turns a formation number and the party's data into a battle that can start ticking.
 * prepare_battle loads the formation first, because the music, enemy places and backdrop come from
 * it, then fills the slots of the shared BattleState. Poses, health meters and the death check
 * follow, since they depend on the stats that loading wrote. load_battle_enemy also serves enemies
 * spawned in mid-battle.
 */
#include "battle/setup.h"

#include <fmt/format.h>

#include "battle/death.h"
#include "battle/hero_rules.h"
#include "battle/pictures.h"
#include "core/audio/music.h"
#include "core/io/paths.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "data/records/general.h"
#include "platform/clock.h"
#include "world/song.h"

namespace quendral {

namespace {

// A status is measured by how far current lies below maximum, so equal values mean that nobody
// suffers from it. The random counters let fighters start at different points towards their next
// poison or regen effect.
void reset_statuses(BattleState& battle) {
    constexpr int unaffected = 1000;
    for (Fighter& fighter : battle.fighters) {
        for (Stat status : statuses) {
            fighter.stats.current[status] = fighter.stats.maximum[status] = unaffected;
        }
        fighter.queue.poison_counter = randombelow(2000);
        fighter.queue.regen_counter = randombelow(2000);
    }
    battle.last_status_second = platform::seconds();
}

void default_status_marks() {
    constexpr int poison_glyph = 161;
    constexpr int stun_glyph = 159;
    constexpr int mute_glyph = 163;
    // A mark below 1 counts as unset. The default is written into gen itself, while a mark of 1 or
    // more is kept.
    if (gen[Gen::PoisonMark] < 1) gen[Gen::PoisonMark] = poison_glyph;
    if (gen[Gen::StunMark] < 1) gen[Gen::StunMark] = stun_glyph;
    if (gen[Gen::MuteMark] < 1) gen[Gen::MuteMark] = mute_glyph;
}

void start_music(BattleState& battle) {
    // Taken before the music is touched, so that it names the song from before the battle.
    battle.previous_song = cursong;
    if (battle.formation.song == none) fademusic(0);
    // A negative song other than none meets neither condition and leaves the music as it was.
    if (battle.formation.song >= 0) play_song(battle.formation.song);
}

void set_stats(FightStats& stats, const StatRow& current, const StatRow& maximum) {
    for (Stat stat : all_stats) {
        stats.current[stat] = current[stat];
        stats.maximum[stat] = maximum[stat];
    }
}

void stand_at(FightSprite& sprite, Point home) {
    sprite.home = home;
    sprite.x = home.x;
    sprite.y = home.y;
    sprite.present = true;
    sprite.flip = false;
    sprite.dying = 0;
    sprite.slides = false;
}

HeroCommand make_command(const BattleMenuEntry& entry, const HeroDef& def) {
    HeroCommand command{.entry = entry};
    switch (entry.kind) {
        case BattleMenuEntry::Kind::Attack:
            command.attack = LoadAttackDef(entry.id);
            command.caption = command.attack.name;
            break;
        case BattleMenuEntry::Kind::SpellList: command.caption = def.lists[entry.id].name; break;
        case BattleMenuEntry::Kind::Items: command.caption = globalstring(caption::item); break;
        case BattleMenuEntry::Kind::None: break;
    }
    return command;
}

void list_commands(int slot, BattleHero& hero) {
    const bool hides_empty_lists = hero.def.traits.has(Trait::HideEmptySpellLists);
    int count = 0;
    for (const BattleMenuEntry& entry : battlemenu[slot]) {
        // A skipped list leaves no gap, because count stays put: an attack, an empty list and the
        // item entry become commands 0 and 1, and last_command is 1.
        if (entry.kind == BattleMenuEntry::Kind::SpellList && hides_empty_lists &&
            count_list_spells(slot, entry.id) == 0) {
            continue;
        }
        if (entry.kind == BattleMenuEntry::Kind::Items) hero.last_command = count;
        hero.commands[count++] = make_command(entry, hero.def);
    }
    for (HeroCommand& command : hero.commands) command.caption = widentext(command.caption, 10);
}

void load_hero(int slot, BattleState& battle) {
    const HeroStats& own = herostat[slot];
    battle.heroes[slot].def = LoadHeroDef(party[slot]);
    // Needs the def from the line above, for the list names and the trait that hides empty lists.
    list_commands(slot, battle.heroes[slot]);

    stand_at(battle.sprites[slot], {240 + 8 * slot, 82 + 20 * slot});
    load_legacy_picture(slot, SpriteType::Hero, own.battle_picture, own.battle_palette);
    load_picture(
        slot, SpriteType::Hero, own.battle_picture, own.battle_palette,
        fmt::format("Couldn't load hero sprite: {}.pt0#{}", lumpprefix, own.battle_picture),
        battle);

    Fighter& fighter = battle.fighters[slot];
    set_stats(fighter.stats, own.current, own.maximum);
    fighter.traits = hero_element_bits(slot);
    fighter.name = heroname[slot];
    learnmask[slot].reset();
    herostat[slot].levels_gained = 0;
}

void show_condition(int slot, BattleState& battle) {
    const FightStats& stats = battle.stats(slot);
    // A dead hero with a maximum above 0 is weak as well, so the dead pose has to be set second.
    if (stats.weak()) battle.sprites[slot].show_frame(pose::weak);
    if (occupied(slot) && !stats.alive()) battle.sprites[slot].show_frame(pose::dead);
    // The full meter is 88 pixels: 50 of 200 HP gives 88 / 200 * 50 = 22. A maximum below 1 is
    // raised to 1, which avoids a division by zero.
    battle.heroes[slot].health_meter =
        roundint(88.0L / larger(stats.maximum[Stat::HP], 1) * stats.current[Stat::HP]);
}

}  // namespace

void prepare_battle(int formation, BattleState& battle) {
    reset_statuses(battle);
    default_status_marks();
    battle.formation = LoadFormation(formation);
    start_music(battle);
    for (int slot : hero_slots) {
        if (occupied(slot)) load_hero(slot, battle);
    }
    for (int slot : enemy_slots) load_battle_enemy(slot - first_enemy, Arrival::AtSetup, battle);
    // Meters start between 0 and 499, so nobody begins the battle with a full one.
    for (Fighter& fighter : battle.fighters) fighter.queue.meter = randombelow(full_meter / 2);
    battle.backdrop = battle.formation.backdrop;
    load_battle_backdrop(battle.backdrop);
    for (int slot : hero_slots) show_condition(slot, battle);
    // Enemies that are dead from the start fade away only in the first four formation slots.
    for (int slot = 0; slot < first_enemy + 4; ++slot) start_dying(slot, battle);
    battle_death_check(battle);
}

void load_battle_enemy(int formation_slot, Arrival arrival, BattleState& battle) {
    const int slot = first_enemy + formation_slot;
    const FormationSlot& place = battle.place(slot);
    // A negative enemy marks an empty place, whose fighter and sprite stay untouched.
    if (place.enemy < 0) return;

    // def refers to the entry in battle.enemies, so it shows whatever is later changed there.
    const EnemyDef& def = battle.enemy(slot) = LoadEnemyDef(place.enemy, EnemySource::WorkingCopy);
    Fighter& fighter = battle.fighters[slot];
    fighter.traits = def.traits;
    // Decided before the sprite is placed and the stats are set. At setup this test is skipped,
    // and an enemy without HP is loaded like the others.
    if (arrival == Arrival::Spawned && (dies_when_alone(slot, battle) || def.stats[Stat::HP] < 1)) {
        remove_dead_enemy(slot, false, battle);
        return;
    }

    const SpriteType type = enemyspritetype(def.size);
    stand_at(battle.sprites[slot], {place.x, place.y});
    load_legacy_picture(slot, type, def.picture, def.palette);
    load_picture(slot, type, def.picture, def.palette,
                 fmt::format("Failed to load enemy sprite (#{})", formation_slot), battle);
    set_stats(fighter.stats, def.stats, def.stats);
    fighter.name = def.name;
}

}  // namespace quendral
