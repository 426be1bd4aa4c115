// A row of stats, written by name.
#pragma once

#include "data/records/stats.h"

namespace quendral::sample {

struct Stats {
    int hp = 0;
    int mp = 0;
    int attack = 0;
    int aim = 0;
    int defense = 0;
    int dodge = 0;
    int magic = 0;
    int magic_defense = 0;
    int speed = 0;

    StatRow row() const {
        return {{hp, mp, attack, aim, defense, dodge, magic, magic_defense, speed}};
    }
};

}  // namespace quendral::sample
