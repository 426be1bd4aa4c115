/*
 * Prepares the attack whose id is already in battle.attack. It loads the definition and pictures,
 * drops targets that are gone, then emits the animation and turns it over for the player. If the
 * item or all targets are gone, the id is cleared and nothing is put on the stack. The built flag
 * is set last and keeps the attack from being prepared twice.
 */
#include "battle/attack_start.h"

#include <fmt/format.h>

#include "battle/anim_commands.h"
#include "battle/attack_patterns.h"
#include "battle/captions.h"
#include "battle/pictures.h"
#include "battle/targeting.h"
#include "core/io/paths.h"
#include "core/util/random.h"

namespace quendral {

namespace {

// Every hit is built in advance, and a script can give a hero any number of extra hits.
constexpr int max_hits = 32767;

void load_attack_sprites(const AttackDef& attack, BattleState& battle) {
    load_legacy_picture(first_attack_sprite, SpriteType::Attack, attack.picture, attack.palette);
    for (int slot : attack_sprites) {
        load_picture(slot, SpriteType::Attack, attack.picture, attack.palette,
                     fmt::format("Failed to load attack sprites (#{})", slot), battle);
        FightSprite& sprite = battle.sprites[slot];
        // The slots are shared by all attacks, so what the previous one left in them is reset.
        sprite.show_frame(0);
        sprite.z = 0;
        sprite.cycle_position = 0;
    }
}

void load_weapon(const HeroStats& hero, BattleState& battle) {
    const int picture = hero.weapon_picture;
    load_legacy_picture(weapon_sprite, SpriteType::Weapon, picture, hero.weapon_palette);
    load_picture(weapon_sprite, SpriteType::Weapon, picture, hero.weapon_palette,
                 fmt::format("Could not load weapon sprite: {}.pt5#{}", lumpprefix, picture),
                 battle);
}

bool has_no_element(const AttackDef& attack) {
    for (int element = 0; element < element_count; ++element) {
        if (attack.has(nth(AttackFlag::Element, element))) return false;
    }
    return true;
}

int roll_hits(const AttackDef& attack, const FightStats& user) {
    if (attack.has(AttackFlag::NoExtraHits)) return attack.hits;
    // The + 1 makes the full stat a possible roll: 2 hits and a stat of 3 give 2 to 5. The stat is
    // capped before the addition, so that a huge one cannot overflow.
    const int extra = randombelow(smaller(user.current[Stat::ExtraHits], max_hits) + 1);
    return smaller(attack.hits + larger(extra, -max_hits), max_hits);
}

void show_attack_caption(const AttackDef& attack) {
    // Long enough to outlast the attack; clear_attack_caption takes it down.
    constexpr int until_cleared = 16383;
    if (attack.caption_ticks < 0 || attack.caption.empty()) return;
    const int ticks = attack.caption_ticks == 0 ? until_cleared : attack.caption_ticks;
    // The length includes the delay: a delay of 10 and 30 ticks are passed as 40 and 10.
    set_battle_caption(attack.caption, attack.caption_delay + ticks, attack.caption_delay);
}

void build_animation(BattleState& battle) {
    const AttackDef& attack = battle.attack.def;
    const int user = battle.attack.attacker;
    Scene scene{battle, attack, user, battle.queue(user).targets,
                roll_hits(attack, battle.stats(user))};
    if (scene.by_hero()) {
        load_weapon(herostat[user], battle);
        // Has to be filled in before the pattern is emitted, since the scene is what the emitters
        // read.
        scene.weapon_offsets = weapon_offsets(user);
    }
    emit_attack_pattern(scene);
    reverse_anim_list();
}

}  // namespace

void start_attack(BattleState& battle) {
    CurrentAttack& attack = battle.attack;
    Fighter& user = battle.fighters[attack.attacker];
    AttackQueue& queue = user.queue;
    // The item may have been used up between the choice and the attack's turn.
    if (queue.item_slot != none && !inventory[queue.item_slot].used) {
        attack.id = none;
        return;
    }
    attack.def = LoadAttackDef(attack.id);
    attack.plain = has_no_element(attack.def);
    attack.costs_due = true;
    load_attack_sprites(attack.def, battle);

    queue.keeps_dead.reset();
    if (!reaches_the_dead(attack.def)) {
        // Must happen before the build, which gives every target on the list a mark and strikes
        // it.
        std::erase_if(queue.targets, [&](int slot) { return !battle.sprites[slot].present; });
    }
    attack.target_count = static_cast<int>(queue.targets.size());
    if (attack.target_count == 0) {
        attack.id = none;
        return;
    }
    user.memory.targeted.reset();
    build_animation(battle);
    show_attack_caption(attack.def);
    attack.built = true;
}

}  // namespace quendral
