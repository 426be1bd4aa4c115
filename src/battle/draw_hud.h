// Drawing the battle's interface: meters, menus, pointers and the debug overlay.
#pragma once

#include <string_view>

#include "battle/state.h"

namespace quendral {

// The health meters creep towards their values as they are drawn.
void draw_battle_hud(BattleState& battle);

// The count of the first script timer that asks to be shown in battle.
void draw_battle_timer();

void battle_debug_overlay(const BattleState& battle);
void debug_status_line(std::string_view text);

}  // namespace quendral
