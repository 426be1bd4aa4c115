/*
 * Plays back the list that start_attack left on the word stack. play_attack runs once a tick: it
 * holds while a wait lasts, and otherwise pops commands until one sets a wait or End clears the
 * attack's id. Movement commands only give a sprite its steps and ticks. A handler must pop just
 * what its emitter pushed, since one word too many or too few makes everything after it read
 * wrongly. After the end, a chained attack may take over the same state.
 */
#include "battle/attack_player.h"

#include <algorithm>

#include "battle/anim_commands.h"
#include "battle/captions.h"
#include "battle/death.h"
#include "battle/headcount.h"
#include "battle/strike.h"
#include "battle/targeting.h"
#include "core/audio/sound.h"
#include "core/input/keyboard.h"
#include "core/util/random.h"
#include "core/util/word_stack.h"

namespace quendral {

namespace {

Point pop_point() {
    const int x = pop16();
    return {x, pop16()};
}

void go_home(FightSprite& sprite) {
    sprite.x = sprite.home.x;
    sprite.y = sprite.home.y;
}

void end_attack(BattleState& battle) {
    for (int slot : hero_slots) {
        if (battle.stats(slot).weak()) battle.sprites[slot].show_frame(pose::weak);
    }
    // Puts fighters back exactly, whatever rounding or a cut-off move has left over. Those that
    // slide keep their place.
    for (int slot : fighter_slots) {
        if (!battle.sprites[slot].slides) go_home(battle.sprites[slot]);
    }
    // Ends the loop in play_attack. The definition and the attacker stay as they are, for the
    // caption and the chain still read them.
    battle.attack.id = none;
}

// The step is a whole number, so the end can be slightly off: 100 in 6 ticks gives steps of 17,
// which add up to 102. With 0 ticks there is no division, and the axis simply stops.
void cover_distance(Motion& motion, int distance, int ticks) {
    if (ticks != 0) motion.step = roundint(static_cast<long double>(distance) / ticks);
    motion.ticks = ticks;
}

void move_by(FightSprite& sprite, Point distance) {
    // The distance was popped before this function ran, so the ticks are the next two words.
    // MoveTo and RelativeMove both rely on that order.
    const Point ticks = pop_point();
    cover_distance(sprite.move_x, distance.x, ticks.x);
    cover_distance(sprite.move_y, distance.y, ticks.y);
}

void move_to(FightSprite& sprite) {
    const Point to = pop_point();
    // Measured from where the sprite is now, not from where it stood when the list was built.
    move_by(sprite, {to.x - sprite.x, to.y - sprite.y});
}

void move(FightSprite& sprite) {
    const Point ticks = pop_point();
    const Point step = pop_point();
    sprite.move_x = {ticks.x, step.x};
    sprite.move_y = {ticks.y, step.y};
}

void move_z(FightSprite& sprite) {
    const int ticks = pop16();
    sprite.move_z = {ticks, pop16()};
}

void place(FightSprite& sprite) {
    sprite.x = pop16();
    sprite.y = pop16();
    sprite.flip = pop16() != 0;
}

// Top and Left line up the near edges, Right and Bottom the far ones. With the other at x 100 and
// 40 wide, an offset of 5 and an own width of 50, Right gives x 95, so the right edges are at 145
// and 140.
void align(FightSprite& sprite, const FightSprite& other, Edge edge, int offset) {
    switch (edge) {
        case Edge::Top: sprite.y = other.y + offset; break;
        case Edge::Right: sprite.x = other.x + other.width + offset - sprite.width; break;
        case Edge::Bottom: sprite.y = other.y + other.height + offset - sprite.height; break;
        case Edge::Left: sprite.x = other.x + offset; break;
    }
}

void align_edge(FightSprite& sprite, const FightSprite& other) {
    const Edge edge{pop16()};
    align(sprite, other, edge, pop16());
}

void align_edges(FightSprite& sprite, const FightSprite& other) {
    // Popped one by one into variables, since the order of the words decides which is which.
    const Edge x_edge{pop16()};
    const Edge y_edge{pop16()};
    const Point offset = pop_point();
    align(sprite, other, x_edge, offset.x);
    align(sprite, other, y_edge, offset.y);
}

void centre_on(FightSprite& sprite, const FightSprite& other) {
    const Point offset = pop_point();
    sprite.x = roundint(offset.x + (other.width - sprite.width) / 2.0L + other.x);
    sprite.y = roundint(offset.y + (other.height - sprite.height) / 2.0L + other.y);
}

void play_sprite_command(AnimCommand command, FightSprite& sprite, const BattleState& battle) {
    switch (command) {
        case AnimCommand::Show: sprite.present = true; break;
        case AnimCommand::Hide: sprite.present = false; break;
        case AnimCommand::SetFrame:
            sprite.show_frame(pop16());
            sprite.walking = false;
            break;
        case AnimCommand::ToggleWalk:
            sprite.show_frame(pose::stand);
            sprite.walking = !sprite.walking;
            break;
        case AnimCommand::SetFlip: sprite.flip = pop16() != 0; break;
        case AnimCommand::SetZ: sprite.z = pop16(); break;
        case AnimCommand::Place: place(sprite); break;
        case AnimCommand::CentreOn: centre_on(sprite, battle.sprites[pop16()]); break;
        case AnimCommand::AlignEdge: align_edge(sprite, battle.sprites[pop16()]); break;
        case AnimCommand::AlignEdges: align_edges(sprite, battle.sprites[pop16()]); break;
        case AnimCommand::Move: move(sprite); break;
        case AnimCommand::ZMove: move_z(sprite); break;
        case AnimCommand::MoveTo: move_to(sprite); break;
        case AnimCommand::RelativeMove: move_by(sprite, pop_point()); break;
        default: break;
    }
}

void play_command(BattleState& battle) {
    switch (const AnimCommand command{pop16()}) {
        case AnimCommand::End: end_attack(battle); break;
        case AnimCommand::Wait: battle.attack.wait = pop16(); break;
        case AnimCommand::WaitStill: battle.attack.wait = wait_until_still; break;
        case AnimCommand::Strike: play_strike(pop16(), battle); break;
        case AnimCommand::Sound: playsfx(pop16(), false); break;
        // All commands not named above start with their sprite's slot. It is taken off here, so
        // the handlers find only the remaining operands.
        default: play_sprite_command(command, battle.sprites[pop16()], battle); break;
    }
}

bool anything_moves(const BattleState& battle) {
    return std::ranges::any_of(moving_sprites, [&](int slot) {
        const FightSprite& sprite = battle.sprites[slot];
        // Looks at ticks, not steps, so a move that covers no distance still holds up WaitStill.
        return sprite.move_x.ticks != 0 || sprite.move_y.ticks != 0 || sprite.move_z.ticks != 0;
    });
}

// The chance is a percentage, and it is rolled only when the attack names a chain.
bool chain_follows(const AttackDef& attack, const Fighter& user) {
    return attack.chain >= 0 && randombelow(100) < attack.chain_chance && user.stats.alive() &&
           (!attack.has(AttackFlag::ChainOnlyOnHit) || user.last_strike_hit);
}

void chain_attack(BattleState& battle) {
    CurrentAttack& attack = battle.attack;
    AttackQueue& queue = battle.queue(attack.attacker);
    const AttackDef next = LoadAttackDef(attack.def.chain);
    attack.built = false;
    // Without a delay the chain becomes the current attack at once, and clearing built has it
    // prepared on the next tick. With a delay it goes back to the user's queue and the id stays
    // none.
    if (next.delay < 1) {
        attack.id = attack.def.chain;
        queue.attack = none;
    } else {
        queue.attack = attack.def.chain;
        queue.delay = next.delay;
    }
    const bool aims_alike = next.target_setting == attack.def.target_setting &&
                            next.target_class == attack.def.target_class;
    // A chain that aims alike keeps the targets it was given. New ones are sought only while an
    // enemy still lives.
    if (!aims_alike && count_living_enemies(battle) > 0) retarget(attack.attacker, next, battle);
}

}  // namespace

void play_attack(BattleState& battle) {
    CurrentAttack& attack = battle.attack;
    // A wait of 3 passes two idle ticks and lets the third go on.
    if (attack.wait > 0 && --attack.wait > 0) return;
    if (attack.wait == wait_until_still && anything_moves(battle)) return;
    attack.wait = 0;
    while (attack.wait == 0 && attack.under_way()) {
        endifclosing();  // thousands of hits may follow each other without a wait
        play_command(battle);
    }
    if (attack.under_way()) return;
    clear_attack_caption(battle);
    drop_anim_list();
    // Comes after the death check inside clear_attack_caption, as a user who has died must not go
    // on with the chain.
    if (chain_follows(attack.def, battle.fighters[attack.attacker])) chain_attack(battle);
}

void clear_attack_caption(BattleState& battle) {
    // 0 ticks means a caption that lasts as long as the attack. Captions with their own length are
    // left to run out.
    if (battle.attack.def.caption_ticks == 0) bcaptionticks = bcaptiondelay = 0;
    battle_death_check(battle);
}

}  // namespace quendral
