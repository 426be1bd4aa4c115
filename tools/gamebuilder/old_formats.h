// Games as the editors of earlier data formats wrote them.
#pragma once

#include "gamebuilder/game.h"

namespace quendral {

inline bool is_old_format(const Game& game) {
    return game.gen[Gen::FormatVersion] < current_format_version;
}

void convert_to_old_format(Lumps& lumps, const Game& game);

}  // namespace quendral
