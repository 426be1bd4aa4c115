// Formations, the line-ups of battles, and the sets that random battles pick them from.
#pragma once

#include <array>
#include <string>

#include "core/io/words.h"
#include "core/util/enum_array.h"
#include "core/util/numbers.h"

namespace quendral {

constexpr int formation_slots = 8;

struct FormationSlot {
    int enemy = none;
    int x = 0;
    int y = 0;
};

struct Formation {
    std::array<FormationSlot, formation_slots> slots;
    int backdrop = 0;
    int song = none;  // none: silence; below that: the music goes on
    int extra_backdrops = 0;
    int backdrop_delay = 0;
};

struct FormationSet {
    int rate = 0;  // what one step takes off the encounter countdown
    std::array<int, 20> formations = filled<20>(none);
};

constexpr int formation_words = 40;
constexpr int formation_set_words = 25;
void decode(ConstWords words, Formation& formation);
void encode(const Formation& formation, Words words);
void decode(ConstWords words, FormationSet& set);
void encode(const FormationSet& set, Words words);

// Only an enemy word of 0 frees a slot: a negative one names no enemy, yet keeps the slot taken.
constexpr bool is_free(const FormationSlot& slot) {
    return slot.enemy == none;
}

// The first free slot, or none.
int free_formation_slot(const Formation& formation);

// These work on the working copy, which scripts may change.
std::string formationworkfile();
Formation LoadFormation(int formation);
void SaveFormation(const Formation& def, int formation);

FormationSet LoadFormationSet(int set);

}  // namespace quendral
