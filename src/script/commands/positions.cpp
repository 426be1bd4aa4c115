// Commands that place and walk the heroes, who are named by their rank.
#include <array>

#include "core/video/tile_map.h"
#include "data/state/trail.h"
#include "script/commands/themes.h"
#include "script/commands/walking.h"
#include "world/movement.h"

namespace quendral {
namespace {

// Sets only the position. The height and direction kept for the point stay as they were.
void place_point(int point, Point pixel) {
    trailx[point] = pixel.x;
    traily[point] = pixel.y;
}

// The tracks that lead up to the hero move too.
void set_hero_position(int rank, Point tile) {
    const Point pixel = cropped_tile(tile);
    // The hero's points run from its own up to, but not including, the point of the next rank. The
    // last rank has no next one, so the end of the trail limits the loop and keeps it inside the
    // arrays.
    const int end = smaller(heropoint(rank + 1), trail_points);
    for (int point = heropoint(rank); point < end; ++point) place_point(point, pixel);
}

void set_hero_z(int rank, int height) {
    // A rank out of range is clamped, so this always sets the height of some hero, unlike the
    // commands in run_on_hero, which ignore such a rank.
    trailz[heropoint(clampint(rank, 0, last_rank))] = height;
}

// The commands that do nothing for a rank out of range.
void run_on_hero(int rank, Command id, Arguments args) {
    // Leaves cmdresult untouched. The arrays below are indexed by rank or by its point, so the
    // test has to come first.
    if (!is_rank(rank)) return;
    const int point = heropoint(rank);
    const Point pixel{trailx[point], traily[point]};

    using enum Command;
    switch (id) {
        case HeroX: cmdresult = tile_of(pixel).x; break;
        case HeroY: cmdresult = tile_of(pixel).y; break;
        case HeroPixelX: cmdresult = pixel.x; break;
        case HeroPixelY: cmdresult = pixel.y; break;
        case HeroDirection: cmdresult = ordinal(traildir[point]); break;
        case HeroIsWalking: cmdresult = herowalking(rank); break;
        case GetHeroFrame: cmdresult = walkframe[rank] / frames_per_picture; break;
        case CheckHeroWall: cmdresult = wall_ahead(pixel, args[1]); break;
        case WalkHero:
            start_walk(args[1], args[2], traildir[point], walkx[rank], walky[rank]);
            break;
        case SetHeroFrame: walkframe[rank] = first_frame_of(args[1]); break;
        case SetHeroDirection: traildir[point] = script_direction(args[1]); break;
        // The upper limit keeps a hero from being given a speed of more than one tile. A speed of
        // 0 is accepted.
        case SetHeroSpeed: herospeed[rank] = clampint(args[1], 0, tile_size); break;
        case SetHeroPosition: set_hero_position(rank, {args[1], args[2]}); break;
        // Moves the hero's own point alone and takes pixels. SetHeroPosition takes a tile and
        // moves the points up to the next hero too.
        case PutHero: place_point(point, cropped_pixel({args[1], args[2]})); break;
        default: break;
    }
}

constexpr std::array position_ids{
    Command::SetHeroZ,      Command::HeroX,           Command::HeroY,
    Command::HeroPixelX,    Command::HeroPixelY,      Command::HeroDirection,
    Command::HeroIsWalking, Command::GetHeroFrame,    Command::CheckHeroWall,
    Command::WalkHero,      Command::SetHeroFrame,    Command::SetHeroDirection,
    Command::SetHeroSpeed,  Command::SetHeroPosition, Command::PutHero};

void run_position_command(PlayState&, Command id, Arguments args) {
    // Taken out before run_on_hero, whose rank test would drop the numbers that set_hero_z clamps.
    if (id != Command::SetHeroZ) return run_on_hero(args[0], id, args);
    set_hero_z(args[0], args[1]);
}

}  // namespace

const Theme position_commands{run_position_command, position_ids};

}  // namespace quendral
