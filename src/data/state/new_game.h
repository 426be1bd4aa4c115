// Clearing the game state between plays, and the values a new game starts from.
#pragma once

namespace quendral {

// Undoes what play has changed in the general data.
void reload_gen();

// The caller clears what it owns itself: the map number, the encounter countdown, the value line.
void resetgamestate();

void initnewgame();

}  // namespace quendral
