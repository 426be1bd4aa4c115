/*
 * Steps a cursor through the occupied active slots and renders what a slot holds, as a walking
 * picture or as a fraction. The cursor itself belongs to the caller.
 */
#include "menus/hero_row.h"

#include <fmt/core.h>

#include "core/input/controls.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/state/party.h"
#include "world/walkers.h"

namespace quendral {
namespace {

void step_to_hero(int& slot, int direction) {
    playgamesound(Gen::CursorSound);
    // The last distance leads back to the starting slot, so a lone hero stays selected. With four
    // slots and heroes in 0 and 2, right from 2 tries 3, then 0.
    for (int distance = 1; distance <= active_slots; ++distance) {
        const int next = floormod(slot + direction * distance, active_slots);
        if (!occupied(next)) continue;
        slot = next;
        return;
    }
}

}  // namespace

bool browse_heroes(int& slot) {
    if (pressed(Control::Left)) step_to_hero(slot, -1);
    if (pressed(Control::Right)) step_to_hero(slot, 1);
    return pressed(Control::Left) || pressed(Control::Right);
}

void draw_active_hero(int slot, int x, int y, int walk_frame) {
    if (!occupied(slot)) return;
    // Empty slots before this one don't count: with heroes in 0 and 2, slot 2 is drawn as member
    // 1.
    draw_party_member(partycount(0, slot - 1), Direction::Down, walk_frame, x, y, drawpage);
}

std::string stat_fraction(int slot, Stat stat) {
    const HeroStats& stats = herostat[slot];
    return fmt::format("{}/{}", magnitude(stats.current[stat]), magnitude(stats.maximum[stat]));
}

}  // namespace quendral
