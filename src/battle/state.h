// Everything that lasts as long as one battle. Nothing outside battle/ sees it.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "core/video/sprite_cache.h"
#include "data/records/attack.h"
#include "data/records/enemy.h"
#include "data/records/formation.h"
#include "data/records/global_strings.h"
#include "data/records/hero.h"
#include "data/state/inventory.h"
#include "data/state/party.h"

namespace quendral {

// One numbering serves fighters and sprites: the heroes, the enemies by formation slot, and then
// the sprites that are no fighters, those of the attack and the hero's weapon.
constexpr int first_enemy = active_slots;
constexpr int fighter_count = first_enemy + formation_slots;
constexpr int first_attack_sprite = fighter_count;
constexpr int attack_sprite_count = 12;
constexpr int weapon_sprite = first_attack_sprite + attack_sprite_count;
constexpr int sprite_count = weapon_sprite + 1;

template <int first, int count>
constexpr std::array<int, count> slot_run = [] {
    std::array<int, count> slots{};
    for (int i = 0; i < count; ++i) slots[i] = first + i;
    return slots;
}();

inline constexpr auto hero_slots = slot_run<0, active_slots>;
inline constexpr auto enemy_slots = slot_run<first_enemy, formation_slots>;
inline constexpr auto fighter_slots = slot_run<0, fighter_count>;
inline constexpr auto attack_sprites = slot_run<first_attack_sprite, attack_sprite_count>;
inline constexpr auto moving_sprites = slot_run<0, weapon_sprite>;

constexpr bool in_hero_range(int slot) {
    return inrange(slot, 0, first_enemy - 1);
}
constexpr bool in_enemy_range(int slot) {
    return inrange(slot, first_enemy, fighter_count - 1);
}
constexpr bool in_attack_sprite_range(int slot) {
    return inrange(slot, first_attack_sprite, weapon_sprite - 1);
}
constexpr bool in_weapon_range(int slot) {
    return slot == weapon_sprite;
}

using SlotSet = std::bitset<fighter_count>;

// The frames of a hero's picture.
namespace pose {
constexpr int stand = 0;
constexpr int step = 1;
constexpr int raised = 2;  // winding up, being cured, and dancing
constexpr int strike = 3;
constexpr int cast = 4;
constexpr int hurt = 5;
constexpr int weak = 6;
constexpr int dead = 7;
}  // namespace pose

// Movement along one axis: `step` pixels a tick, reversed when `ticks` is negative.
struct Motion {
    int ticks = 0;
    int step = 0;
};

struct FightSprite {
    Point home;
    int x = 0;
    int y = 0;
    int z = 0;  // height above the ground
    int width = 0;
    int height = 0;
    bool flip = false;
    Motion move_x;
    Motion move_y;
    Motion move_z;
    bool present = false;  // takes part and is drawn
    int dying = 0;         // ticks left of an enemy's death; a dead hero's stays above 0
    bool slides = false;   // dies by sliding off instead of dissolving
    bool walking = false;
    Sprite picture;
    int frame = 0;
    int legacy_frame = 0;
    int cycle_position = 0;  // of an attack sprite

    void show_frame(int number) { frame = legacy_frame = number; }
    Point center() const { return {roundint(x + width * 0.5L), roundint(y + height * 0.5L)}; }
};

constexpr int fight_stat_count = ordinal(Stat::Mute) + 1;
inline constexpr std::array statuses{Stat::Poison, Stat::Regen, Stat::Stun, Stat::Mute};

struct FightStats {
    EnumArray<Stat, int, fight_stat_count> current;
    EnumArray<Stat, int, fight_stat_count> maximum;

    // How far a stat stands below its maximum: for a status, its strength.
    int gap(Stat stat) const { return maximum[stat] - current[stat]; }
    bool suffers(Stat status) const { return current[status] < maximum[status]; }
    void restore(Stat stat) { current[stat] = maximum[stat]; }
    bool alive() const { return current[Stat::HP] > 0; }
    bool weak() const { return current[Stat::HP] < maximum[Stat::HP] / 5.0L; }
};

constexpr int full_meter = 1000;

// A fighter's next attack, and how near its next turn is.
struct AttackQueue {
    int attack = none;
    int delay = 0;
    int meter = 0;
    bool ready = false;
    std::vector<int> targets;
    SlotSet keeps_dead;      // the targets that stay listed while dead
    int item_slot = none;    // the inventory slot that the attack uses a piece of
    int spell_level = none;  // the level whose use the attack takes
    int poison_counter = 0;
    int regen_counter = 0;

    void spend_turn() {
        meter = 0;
        ready = false;
    }
};

struct HitMemory {
    int last_attacker = none;
    SlotSet hit_by;
    SlotSet targeted;
    SlotSet stored;
    int last_taken = 0;
    int last_dealt = 0;
};

struct DamageNumber {
    static constexpr int plain_color = 15;  // both are master-palette indices
    static constexpr int drain_color = 12;

    std::string text;
    Point at;
    int ticks = 0;
    int color = plain_color;
};

struct Fighter {
    std::string name;
    FightStats stats;
    Traits traits;
    AttackQueue queue;
    HitMemory memory;
    DamageNumber number;
    bool last_strike_hit = false;
};

struct HeroCommand {
    BattleMenuEntry entry;
    std::string caption;
    AttackDef attack;  // when the entry is one
    bool disabled = false;
};

struct BattleHero {
    HeroDef def;
    std::array<HeroCommand, std::tuple_size_v<BattleMenu>> commands;
    int last_command = 0;  // the item command: whatever follows it cannot be reached
    int health_meter = 0;  // pixels shown
};

enum class MenuMode { Commands, Spells, Items };

struct SpellEntry {
    int attack = none;
    std::string name;
    std::string description;
    std::string cost;
    bool usable = false;
};

struct SpellMenu {
    static constexpr int cancel_entry = spells_per_list;
    static constexpr int columns = 3;

    SpellListKind kind = SpellListKind::MP;
    std::array<SpellEntry, spells_per_list> entries;
    int cursor = 0;
};

struct ItemMenu {
    static constexpr int columns = 3;
    static constexpr int slots_shown = 27;

    int cursor = 0;
    int top = 0;
    std::string description;
};

enum class Targeting { Off, Starting, Choosing, Automatic };

// The player's choice of targets.
struct Aim {
    int cursor = 0;
    SlotSet valid;
    SlotSet selected;
    TargetSetting setting = TargetSetting::One;
    bool switched_to_all = false;
    bool keeps_dead = false;
};

constexpr int wait_until_still = -1;

// The attack being played. All but `id` stay as they are until the next one starts.
struct CurrentAttack {
    int id = none;
    int attacker = none;
    AttackDef def;
    bool built = false;
    bool plain = false;  // it has no element
    bool costs_due = false;
    int target_count = 0;
    int wait = 0;  // ticks, or wait_until_still

    bool under_way() const { return id != none; }
};

enum class Outcome { Undecided, Victory, Defeat };

enum class VictoryStep { Fighting, Spoils, Levels, Spells, Items, Done, Leave };

struct Victory {
    VictoryStep step = VictoryStep::Fighting;
    bool box = false;
    int next = 0;      // the spell or the found item to tell of next
    std::string line;  // about that spell or item, while it shows
};

// Battles add nothing beyond this, though the party may own more.
constexpr int max_battle_gold = 1'000'000'000;

struct Spoils {
    int gold = 0;
    int experience = 0;
    std::vector<ItemCount> items;
};

// Read once, as each battle starts.
struct BattleTexts {
    std::string mp = globalstring(caption::mp);
    std::string gold = globalstring(caption::gold);
    std::string exp = globalstring(caption::exp);
    std::string spell_cancel = globalstring(caption::spell_cancel);
    std::string pause = globalstring(caption::pause);
    std::string miss = globalstring(caption::miss);
    std::string fail = globalstring(caption::fail);
    std::string learned = globalstring(caption::learned);
    std::string found_gold = globalstring(caption::found_gold);
    std::string gained = globalstring(caption::gained);
    std::string found_one = globalstring(caption::found_one);
    std::string found_several = globalstring(caption::found_several);
    std::string cannot_run = globalstring(caption::cannot_run);
    std::string level_up_for = globalstring(caption::level_up_for);
    std::string levels_for = globalstring(caption::levels_for);
};

struct BattleState {
    BattleTexts texts;
    Formation formation;
    std::array<FightSprite, sprite_count> sprites;
    std::array<Fighter, fighter_count> fighters;
    std::array<BattleHero, active_slots> heroes;
    std::array<EnemyDef, formation_slots> enemies;

    // Each goes round its slots, one a tick, to give them their turns.
    int queue_pointer = 0;
    int hero_pointer = 0;
    int enemy_pointer = first_enemy;
    double last_status_second = 0;

    CurrentAttack attack;
    int ready_enemy = none;
    int choosing_hero = none;
    MenuMode menu_mode = MenuMode::Commands;
    int command_cursor = 0;
    SpellMenu spell_menu;
    ItemMenu item_menu;
    std::bitset<inventory_slots> usable_items;
    Targeting targeting = Targeting::Off;
    Aim aim;

    int run_counter = 0;
    int escape_counter = 0;  // above 0 while the heroes walk off
    int run_refused_ticks = 0;
    int spawns_this_tick = 0;
    Outcome outcome = Outcome::Undecided;
    Spoils spoils;
    Victory victory;

    int previous_song = none;
    int backdrop = 0;
    int backdrop_delay = 0;
    bool blink = false;
    bool debug_overlay = false;

    FightStats& stats(int slot) { return fighters[slot].stats; }
    const FightStats& stats(int slot) const { return fighters[slot].stats; }
    AttackQueue& queue(int slot) { return fighters[slot].queue; }
    const AttackQueue& queue(int slot) const { return fighters[slot].queue; }
    EnemyDef& enemy(int slot) { return enemies[slot - first_enemy]; }
    const EnemyDef& enemy(int slot) const { return enemies[slot - first_enemy]; }
    FormationSlot& place(int slot) { return formation.slots[slot - first_enemy]; }
    const FormationSlot& place(int slot) const { return formation.slots[slot - first_enemy]; }

    bool alive(int slot) const { return stats(slot).alive(); }
    bool fighting() const { return victory.step == VictoryStep::Fighting; }
    bool enemy_has(int slot, Trait trait) const {
        return in_enemy_range(slot) && fighters[slot].traits.has(trait);
    }
};

}  // namespace quendral
