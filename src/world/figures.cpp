/*
 * Draws heroes and NPCs at their map positions and prints debugging details about the NPCs. Map
 * positions become screen positions through the camera and the map's foot offset, and on a
 * wrapping map a figure may show as a copy one map size away. Whatever has no position on the
 * screen is left out. A ridden vehicle is drawn as an NPC, lifted by the leader's height, and its
 * flags decide which heroes show with it.
 */
#include "world/figures.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/colors.h"
#include "core/util/log.h"
#include "core/util/text.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/ride.h"
#include "data/state/trail.h"
#include "world/movement.h"
#include "world/vehicles.h"
#include "world/walkers.h"

namespace quendral {
namespace {

bool on_screen(Point at) {
    // Positions are a figure's top left corner. With tiles of 20, a figure at x = -10 still shows
    // its right half, so the limits on the left and at the top lie a tile outside the page.
    return inrange(at.x, -tile_size, page_width + tile_size) &&
           inrange(at.y, -tile_size, page_height);
}

Point from_camera(int x, int y) {
    return {x - camerax, y + gmap[MapField::FootOffset] - cameray};
}

// Where a figure at that map position shows, which may be across the edge of a wrapping map.
std::optional<Point> screen_position(int x, int y) {
    constexpr std::array<Point, 8> neighbours{
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    const Point at = from_camera(x, y);
    if (on_screen(at)) return at;
    if (!mapwraps()) return std::nullopt;
    const Point size = map_size(tile_size);
    for (const Point neighbour : neighbours) {
        // On a map 640 wide with the camera at x = 600, a figure at x = 10 lies at -590. The copy
        // one map to the right lies at 50 and is the one drawn.
        const Point copy{at.x + neighbour.x * size.x, at.y + neighbour.y * size.y};
        if (on_screen(copy)) return copy;
    }
    return std::nullopt;
}

void draw_hero(int rank) {
    const int point = heropoint(rank);
    if (const auto at = screen_position(trailx[point], traily[point])) {
        // The height lifts just the picture. Whether the hero is on the screen was decided from
        // his place on the ground.
        draw_party_member(rank, traildir[point], walkframe[rank], at->x, at->y - trailz[point],
                          drawpage);
    }
}

// From the top of the screen down. Of four in one row, the leader comes last.
void draw_all_heroes() {
    std::vector<int> waiting{0, 1, 2, 3};
    while (!waiting.empty()) {
        // Starts from the last rank still waiting and gives way to a strictly smaller y, so heroes
        // in one row are drawn 3, 2, 1, 0. With y of 40, 20, 40 and 60 the order is 1, 0, 2, 3.
        int highest = waiting.back();
        for (int rank : waiting) {
            if (traily[heropoint(rank)] < traily[heropoint(highest)]) highest = rank;
        }
        draw_hero(highest);
        std::erase(waiting, highest);
    }
}

void draw_shadow(const NPCInst& vehicle) {
    const Point at = from_camera(vehicle.x, vehicle.y);
    // The two bars overlap to make an oval: the first is narrower and taller, the second wider and
    // flatter, which leaves the corners out.
    fillrect(at.x + 6, at.y + 13, 8, 5, uicolors[Ui::Shadow], drawpage);
    fillrect(at.x + 5, at.y + 14, 10, 3, uicolors[Ui::Shadow], drawpage);
}

// Squeezed, so that three characters fit a tile.
void print_number(int number, int x, int y, Ui color) {
    // Longer numbers lose their end, and a minus sign takes one of the three places: -123 shows as
    // -12.
    const std::string text = std::to_string(number).substr(0, 3);
    settextcolors(uicolors[color], 0);
    for (int i = 0; i < textlength(text); ++i) printtext(text.substr(i, 1), x + 7 * i, y, drawpage);
}

}  // namespace

void draw_party() {
    const bool leader_on_top = ride.riding && ride.vehicle.flags.has(VehicleFlag::ShowLeader);
    // A party aboard a vehicle with neither flag is not drawn at all. ShowLeader shows the leader
    // alone, even if ShowParty is set too.
    if (party_aboard() && !leader_on_top && !ride.vehicle.flags.has(VehicleFlag::ShowParty)) return;
    if (leader_on_top || !gameoption(GameOption::FollowersShown)) {
        draw_hero(0);
    } else {
        draw_all_heroes();
    }
}

void draw_npcs() {
    for (int instance = 0; instance < max_npcs; ++instance) {
        const NPCInst& placed = npc[instance];
        const auto at = placed.visible() ? screen_position(placed.x, placed.y) : std::nullopt;
        if (!at) continue;
        const int height = carries_party(instance) ? trailz[0] : 0;
        // The shadow gets no height, so it stays on the ground below the raised vehicle.
        if (height != 0 && !ride.vehicle.flags.has(VehicleFlag::NoShadow)) draw_shadow(placed);
        draw_npc(placed, at->x, at->y - height, drawpage);
    }
}

void draw_npc_debug() {
    for (int instance = 0; instance < max_npcs; ++instance) {
        const NPCInst& placed = npc[instance];
        const auto at = placed.exists() ? screen_position(placed.x, placed.y) : std::nullopt;
        if (!at) continue;
        // A minus sign marks an NPC that exists but is hidden.
        print_number(placed.hidden ? -placed.kind : placed.kind, at->x, at->y, Ui::Text);
        // Counts from 1, while dump_npcs logs the same NPC counting from 0.
        print_number(instance + 1, at->x, at->y + 12, Ui::Description);
    }
}

void dump_npcs() {
    logdebug("NPC types:");
    for (int kind = 0; kind < npc_kinds; ++kind) {
        logdebug(" ID {}: pic={} pal={}", kind, npctype[kind][NPCField::Picture],
                 npctype[kind][NPCField::Palette]);
    }
    logdebug("NPC instances:");
    for (int instance = 0; instance < max_npcs; ++instance) {
        const NPCInst& placed = npc[instance];
        if (!placed.exists()) continue;
        const auto at = screen_position(placed.x, placed.y);
        logdebug(" {}: ID={} x={} y={}{}", instance, placed.id(), placed.x, placed.y,
                 at ? fmt::format(" screenx={} screeny={}", at->x, at->y) : "");
    }
}

}  // namespace quendral
