/*
 * Sets up a battle for tests and lets them drive it by single steps. restart clears what lives
 * outside the battle state, namely the command stack, its mark and the caption, before it builds a
 * new battle. An attack is started by begin_attack and then moved on by tick_attack, or run
 * through by attack. The helpers below build simple enemies and attacks and make random draws
 * predictable or countable.
 */
#include "battle/arena.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/anim_commands.h"
#include "battle/attack_player.h"
#include "battle/attack_start.h"
#include "battle/captions.h"
#include "battle/death.h"
#include "battle/hero_menus.h"
#include "battle/setup.h"
#include "battle/sprite_motion.h"
#include "core/util/random.h"
#include "core/util/word_stack.h"

namespace quendral {

Arena::Arena(const Game& game, int heroes) : OpenGame(game, Packaging::Folder) {
    // The first hero is in the party from the start, so the loop adds only the others.
    for (int slot = 1; slot < heroes; ++slot) partyaddhero(0, slot);
    restart();
}

void Arena::restart() {
    createstack();
    bstackmark = 0;
    set_battle_caption("", 0, 0);
    battle = {};
    mark_usable_items(battle);
    prepare_battle(0, battle);
    for (Fighter& fighter : battle.fighters) fighter.queue.meter = 0;
}

void Arena::kill(int slot) {
    hp(slot) = 0;
    start_dying(slot, battle);
    battle_death_check(battle);
}

void Arena::begin_attack(int user, int attack, std::vector<int> targets) {
    battle.queue(user).targets = std::move(targets);
    battle.attack.id = attack;
    battle.attack.attacker = user;
    battle.attack.built = false;
    start_attack(battle);
}

void Arena::tick_attack() {
    if (battle.attack.under_way()) play_attack(battle);
    // Sprites go on moving after the attack is over, so a test can tick on past its end.
    move_sprites(battle);
}

void Arena::attack(int user, int attack, std::vector<int> targets) {
    begin_attack(user, attack, std::move(targets));
    while (battle.attack.under_way() && battle.attack.built) tick_attack();
}

void Arena::press(Control which, void (*step)(BattleState&), int times) {
    for (int n = 0; n < times; ++n) {
        control[which] = 2;
        step(battle);
        clearcontrols();
    }
}

void line_up(Game& game, std::initializer_list<int> enemies) {
    int slot = 0;
    for (int enemy : enemies) {
        game.formations[0].slots[slot] = {enemy, 60 + 40 * slot, 80};
        ++slot;
    }
}

AttackDef sure_blow(std::initializer_list<AttackFlag> flags) {
    AttackDef attack{.damage_style = DamageStyle::Pure,
                     .aim = AimType::NeverMisses,
                     .hits = 1,
                     .flags = flags,
                     .name = "Blow"};
    attack.flags.set(AttackFlag::NoRandomness);
    return attack;
}

// Tries seeds in turn until one gives the wanted tenths. Each further tenth makes the search about
// ten times longer, so three take some 1000 seeds.
void rig_draws(std::initializer_list<int> tenths) {
    for (int seed = 0;; ++seed) {
        seedrandom(seed);
        if (std::ranges::all_of(tenths, [](int tenth) { return randombelow(10) == tenth; })) {
            // The check has used up the draws, so the seed is set again to have them come next.
            seedrandom(seed);
            return;
        }
    }
}

// Notes the two values that follow the action's draws, then replays the same seed until that pair
// turns up. After 3 draws the pair is the 4th and 5th value, which the window reaches in 3 moves.
// Comparing two values makes a chance match unlikely. The action must not seed the generator
// itself, and the count has to stay below 10,000.
int count_draws(const std::function<void()>& action) {
    seedrandom(1);
    action();
    const std::array next{rnd(), rnd()};
    seedrandom(1);
    std::array window{rnd(), rnd()};
    for (int draws = 0; draws < 10'000; ++draws, window = {window[1], rnd()}) {
        if (window == next) return draws;
    }
    throw std::runtime_error("too many draws to count");
}

}  // namespace quendral
