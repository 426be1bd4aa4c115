// The keys of the choosing hero's three menus.
#pragma once

#include "battle/state.h"

namespace quendral {

// One tick each. A pick queues the attack and starts the targeting.
void battle_command_menu(BattleState& battle);
void battle_spell_menu(BattleState& battle);
void battle_item_menu(BattleState& battle);

// Only ever sets marks: a slot's mark is cleared when its last piece is used.
void mark_usable_items(BattleState& battle);

}  // namespace quendral
