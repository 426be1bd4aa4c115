// The party's attempts to run, and its escape.
#pragma once

#include "battle/state.h"

namespace quendral {

// The escape counter's last value: one tick later the party is gone.
constexpr int escape_ticks = 10;

bool cannot_run(const BattleState& battle);

// Every tick: counts the cancel key's repeats and rolls for the escape.
void check_run_away(BattleState& battle);

// For an attack that makes the party flee.
void flee_at_once(BattleState& battle);

// One tick of an escape that is under way. Answers whether the party is gone.
bool advance_escape(BattleState& battle);

void draw_run_refusal(BattleState& battle);

}  // namespace quendral
