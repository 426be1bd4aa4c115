// A battle that is set up but not running, so that a test can take its steps one at a time.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "battle/state.h"
#include "core/input/controls.h"
#include "support/open_game.h"

namespace quendral {

// Formation 0 against `heroes` copies of hero 0. All ready meters start empty.
class Arena : private OpenGame {
public:
    explicit Arena(const Game& game, int heroes = 1);

    // Sets the battle up afresh.
    void restart();

    int& hp(int slot) { return battle.stats(slot).current[Stat::HP]; }
    int& stat(int slot, Stat which) { return battle.stats(slot).current[which]; }

    // As a death by poison would, death check included.
    void kill(int slot);

    void begin_attack(int user, int attack, std::vector<int> targets);
    void tick_attack();
    // To its end. A chained attack is left waiting to be built.
    void attack(int user, int attack, std::vector<int> targets);

    // One tick of a menu or the like, with one control pressed.
    void press(Control which, void (*step)(BattleState&), int times = 1);

    BattleState battle;
};

// Fills the first formation slots, 40 pixels apart from (60, 80) rightwards.
void line_up(Game& game, std::initializer_list<int> enemies);

// Never misses, and takes exactly the user's attack stat.
AttackDef sure_blow(std::initializer_list<AttackFlag> flags = {});

// Seeds the generator so that the next draws fall into these tenths: 3 is from 0.3 up to 0.4.
void rig_draws(std::initializer_list<int> tenths);
int count_draws(const std::function<void()>& action);

}  // namespace quendral
