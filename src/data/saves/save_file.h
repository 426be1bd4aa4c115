// The save file: numbered slots that each hold a whole game state. Every change replaces the file
// in one step, so no failure can damage a slot; a write that fails is shown to the player.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/state/party.h"

namespace quendral {

constexpr int player_slots = 4;
constexpr int quick_save_slot = 32;

// The slot last saved or loaded through the slot screen.
inline int lastslot = none;

// The part of a saved state that the map loop owns.
struct Whereabouts {
    int map = 0;
    int battle_countdown = 0;
};

bool SaveGameSlot(int slot, const Whereabouts& where);

// Ask before giving up a running game: an empty, short or unusable slot is logged and refused.
bool canloadslot(int slot);
std::optional<Whereabouts> LoadGameSlot(int slot);

bool saveslotused(int slot);
int count_used_saves();
void erase_save_slot(int slot);

// Globals first..last, without touching the rest of the slot.
void LoadSlotGlobals(int slot, int first, int last);
void SaveSlotGlobals(int slot, int first, int last);

// What the slot screen shows of a saved game.
struct SlotPreview {
    struct Hero {
        int id = none;
        int battle_picture = 0;
        int battle_palette = 0;
    };
    std::array<Hero, active_slots> heroes;
    std::string leader_name;
    std::optional<int> leader_level;  // nothing without a leader
    int map = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
};
std::optional<SlotPreview> LoadSlotPreview(int slot);

}  // namespace quendral
