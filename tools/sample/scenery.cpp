// The three layers are painted whole and then cut up, and tiles that look alike are stored once.
#include "sample/scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "sample/art/props.h"
#include "sample/art/textures.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// Tile numbers from 160 up stand for animated tiles, so the still ones must fit into 0 to 159.
constexpr int tileset_capacity = 160;
constexpr int first_animated_tile = 160;
constexpr int ripple_ticks = 6;

// A letter may be in several lists. The jetty's `=` is water as well as path, so the shore isn't
// drawn as if the lake ended there.
constexpr std::string_view waters = "~=";
constexpr std::string_view walls = "#^";
constexpr std::string_view paths = ":=123CL";
constexpr std::string_view entrances = "123C";
constexpr std::string_view beaches = ":=123CL~";  // sand runs right down to the water

struct Plan {
    // These are views into the plan's text, which must outlive them. There must be at least one
    // row, and the first one sets the width. A shorter row makes `at` throw when its missing tiles
    // are read.
    std::vector<std::string_view> rows;

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }

    // Beyond the edge, things go on as they are at the edge.
    char at(int x, int y) const {
        return rows[clampint(y, 0, height() - 1)].at(clampint(x, 0, width() - 1));
    }
    bool is(std::string_view letters, int x, int y) const {
        return letters.find(at(x, y)) != std::string_view::npos;
    }

    // Whether such a tile is within half a tile of a pixel.
    bool is_near(std::string_view letters, int pixel_x, int pixel_y) const {
        // A square one tile wide around the pixel touches at most two tiles each way, so looking
        // at its four corners is enough.
        constexpr int half = tile_size / 2;
        for (const int y : {pixel_y - half, pixel_y + half}) {
            for (const int x : {pixel_x - half, pixel_x + half}) {
                if (is(letters, x / tile_size, y / tile_size)) return true;
            }
        }
        return false;
    }

    // How far a pixel lies inside an area of these letters, whose corners are rounded.
    double depth(std::string_view letters, int pixel_x, int pixel_y) const {
        // The pixel's own tile is taken to be inside the area, so callers must check that first.
        // Only the neighbours on the pixel's side of the centre matter. In a tile of 20 pixels,
        // the leftmost pixel lies 9.5 from the centre and so 0.5 from the side.
        constexpr double half = tile_size / 2.0;
        const int x = pixel_x / tile_size;
        const int y = pixel_y / tile_size;
        const double from_centre_x = pixel_x % tile_size + 0.5 - half;
        const double from_centre_y = pixel_y % tile_size + 0.5 - half;
        const int next_x = from_centre_x < 0 ? x - 1 : x + 1;
        const int next_y = from_centre_y < 0 ? y - 1 : y + 1;
        const double to_side = half - std::abs(from_centre_x);
        const double to_end = half - std::abs(from_centre_y);
        const bool at_side = !is(letters, next_x, y);
        const bool at_end = !is(letters, x, next_y);
        // An outer corner is rounded by measuring from the tile's centre, so the depth falls below
        // 0 in the very corner: 10 - 13.4 = -3.4 in a tile of 20 pixels.
        if (at_side && at_end) return half - std::hypot(from_centre_x, from_centre_y);
        if (at_side) return to_side;
        if (at_end) return to_end;
        // With both sides inside but the diagonal tile outside, the distance to that one point
        // rounds the inner corner.
        return is(letters, next_x, next_y) ? half : std::hypot(to_side, to_end);
    }

    // The same with an uneven edge, as nature makes them.
    double ragged_depth(std::string_view letters, int x, int y) const {
        // The wave repeats every 10 pixels and moves the edge by about 1.1 at most. Where the tile
        // size is a multiple of 10, each tile gets the same ripple, so like tiles can still be
        // stored once.
        const auto wave = [](int at) { return std::sin(at % 10 * std::numbers::pi / 5); };
        return depth(letters, x, y) + 0.6 * (wave(x) + wave(y));
    }
};

struct Materials {
    Paint ground;
    Paint wall_face;
    Ramp bank;
    Ramp wall_top;
    int water_level;
};

Materials materials_of(Setting setting) {
    if (setting == Setting::Outdoors) return {lawn(), rock_face(), Sand, Rock, 4};
    if (setting == Setting::Indoors) return {floorboards(), panelling(), Wood, Wood, 4};
    return {cave_floor(), rock_face(), Rock, Rock, 2};
}

// Members are initialised in this order, and the later ones are made from the earlier: the
// materials from the setting, the canvases from the plan's size. The upper two layers copy the
// ground while it is still unpainted.
struct Scene {
    Plan plan;
    Setting setting;
    Materials materials = materials_of(setting);
    Canvas ground{plan.width() * tile_size, plan.height() * tile_size};
    Canvas below_walkers = ground;
    Canvas above_walkers = ground;
};

Color path_color(const Scene& scene, int x, int y) {
    if (scene.setting == Setting::Indoors) {
        const double depth = scene.plan.depth(paths, x, y);
        if (depth < 1) return clear;
        return depth < 3 ? shade(Gold, 3) : rug().at(x, y);
    }
    const double depth = scene.plan.ragged_depth(beaches, x, y);
    if (depth < 1) return clear;
    if (depth < 2) return shade(Grass, 3);
    return depth < 3 ? shade(Sand, 4) : dirt().at(x, y);
}

// Going inwards, this gives land up to depth 1, two shades of bank up to 3.5, a line of light
// water up to 4.5, and then shallows. Those thin out as (8 - depth) / 3 falls to 0 at depth 8.
// From there on the layer is clear, and the animated water beneath it shows.
Color shore_color(const Scene& scene, int x, int y) {
    const double depth = scene.plan.ragged_depth(waters, x, y);
    if (depth < 1) {
        return (scene.plan.is_near(":", x, y) ? dirt() : scene.materials.ground).at(x, y);
    }
    if (depth < 3.5) return shade(scene.materials.bank, depth < 2.5 ? 5 : 3);
    if (depth < 4.5) return shade(Water, scene.materials.water_level + 3);
    const bool shallow = dither((8 - depth) / 3, x, y);
    return shallow ? shade(Water, scene.materials.water_level + 1) : clear;
}

Color face_color(const Scene& scene, int x, int y) {
    if (scene.plan.is("^", x / tile_size, y / tile_size)) {
        // Below row 10 the height counts as 0, which turns the round arch into straight sides. In
        // row 15, columns 2 to 17 are dark, and the two on either side make the rim.
        const double from_arch = std::hypot(x % tile_size - 9.5, std::min(y % tile_size - 10, 0));
        if (from_arch < 10) return from_arch < 8 ? ink : shade(scene.materials.wall_top, 6);
    }
    return scene.materials.wall_face.at(x, y);
}

// A wall shows its face where open ground lies south of it, and its top elsewhere.
Color wall_color(const Scene& scene, int x, int y) {
    const Plan& plan = scene.plan;
    // Plans go on beyond their edge, so a wall in the bottom row has wall south of it and shows
    // its top.
    if (!plan.is(walls, x / tile_size, y / tile_size + 1)) return face_color(scene, x, y);
    // The second depth is taken a tile further south. If that tile shows its face, its foot is an
    // edge, and the lesser depth draws the rim of the top just above the face.
    const double depth = std::min(plan.depth(walls, x, y), plan.depth(walls, x, y + tile_size));
    const Ramp ramp = scene.materials.wall_top;
    if (depth < 1) return shade(ramp, 1);
    return depth < 3 ? shade(ramp, 5) : blend(ramp, std::max(0.0, 4.5 - depth / 2), x, y);
}

Color jetty_color(const Plan& plan, int x, int y) {
    const int tile_x = x / tile_size;
    const int tile_y = y / tile_size;
    // The planks run along the jetty, whose direction comes from its neighbours. A jetty tile with
    // none to the west or east counts as running north and south.
    const bool eastward = plan.is("=", tile_x - 1, tile_y) || plan.is("=", tile_x + 1, tile_y);
    const int along = (eastward ? x : y) % tile_size;
    const int across = (eastward ? y : x) % tile_size;
    if (across < 2) return clear;
    if (across == 2 || across > 17) return shade(Wood, 1);
    return shade(Wood, along % 5 == 4 ? 3 : 5 + along / 5 % 2);
}

void paint_terrain(Scene& scene, int x, int y) {
    const auto paint = [&](Canvas& layer, const Paint& with) {
        layer.rect(x * tile_size, y * tile_size, tile_size, tile_size, with);
    };
    paint(scene.ground, scene.materials.ground);
    // Water is tested before paths, so a jetty tile gets a shore first and its planks on top, both
    // in the layer below the walkers.
    if (scene.plan.is(waters, x, y)) {
        paint(scene.below_walkers, [&](int px, int py) { return shore_color(scene, px, py); });
    } else if (scene.plan.is(paths, x, y)) {
        paint(scene.ground, [&](int px, int py) { return path_color(scene, px, py); });
    } else if (scene.plan.is(walls, x, y)) {
        paint(scene.ground, [&](int px, int py) { return wall_color(scene, px, py); });
    }
    if (scene.plan.is("=", x, y)) {
        paint(scene.below_walkers, [&](int px, int py) { return jetty_color(scene.plan, px, py); });
    }
}

// Water is walled along its shore only, so that a boat moves freely within it.
int terrain_bits(const Plan& plan, int x, int y) {
    // Only `~` counts as open water here, so a boat can't slip under a jetty. The mooring at {18,
    // 8} has a jetty to its west and gets a wall on that side alone. At the map's edge water
    // counts as going on, so no wall is set there.
    switch (plan.at(x, y)) {
        case '#': return pass::all_walls;
        case '^': return pass::overhead;
        case '=': return pass::terrain_b;
        case '~':
            return pass::terrain_a | (plan.is("~", x, y - 1) ? 0 : pass::wall_up) |
                   (plan.is("~", x + 1, y) ? 0 : pass::wall_right) |
                   (plan.is("~", x, y + 1) ? 0 : pass::wall_down) |
                   (plan.is("~", x - 1, y) ? 0 : pass::wall_left);
        default: return 0;
    }
}

const std::map<char, Prop>& props() {
    // Built on the first call and then kept. A letter without an entry, such as `.` or `~`, is
    // terrain alone.
    static const std::map<char, Prop> by_letter{
        {'T', oak()},     {'P', pine()},     {'b', bush()},      {'*', flowers(Red)},
        {'r', boulder()}, {'x', crystals()}, {'f', fence()},     {',', flowers(Sky)},
        {'o', barrel()},  {'c', counter()},  {'t', table()},     {'i', signpost()},
        {'B', bed()},     {'s', shelf()},    {'h', hearth()},    {'L', lantern_tower()},
        {'C', crag()},    {'1', house(Red)}, {'2', house(Blue)}, {'3', house(Sand)}};
    return by_letter;
}

// The picture is centred on its tile and stands on the tile's bottom edge. What rises above the
// footprint goes over the walkers, so that they can pass behind it. With tiles of 20 pixels, a
// picture 50 high with a footprint one tile deep has its top 30 rows above them and its lower 20
// below.
void put_prop(Scene& scene, Game::Map& map, const Prop& prop, int x, int y) {
    const Canvas& picture = prop.picture;
    const int left = x * tile_size + (tile_size - picture.width()) / 2;
    const int top = (y + 1) * tile_size - picture.height();
    const int rise = larger(0, picture.height() - prop.footprint.y * tile_size);
    scene.above_walkers.stamp(picture.cut(0, 0, picture.width(), rise), left, top);
    scene.below_walkers.stamp(picture.cut(0, rise, picture.width(), picture.height() - rise), left,
                              top + rise);
    if (!prop.solid) return;
    for (int row = y - prop.footprint.y + 1; row <= y; ++row) {
        // The footprint spreads evenly to both sides and upwards from the letter's tile: a width
        // of 3 walls off x - 1 to x + 1.
        for (int aside = -prop.footprint.x / 2; aside <= prop.footprint.x / 2; ++aside) {
            map.set_pass(x + aside, row, pass::all_walls);
        }
    }
    // The footprint has just walled off the door as well, so it must be opened again afterwards.
    if (scene.plan.is(entrances, x, y)) map.set_pass(x, y, 0);
}

// `tiles` holds those that the tileset must start with.
Game::Tileset cut_into_tiles(const Canvas& picture, Game::Map& map, int layer,
                             std::vector<Canvas> tiles) {
    for (int y = 0; y < map.tiles.height; ++y) {
        for (int x = 0; x < map.tiles.width; ++x) {
            const Canvas tile = picture.cut(x * tile_size, y * tile_size, tile_size, tile_size);
            // When nothing matches, the search ends at the old size, which is the number the tile
            // gets when it is added.
            const auto number = std::ranges::find(tiles, tile) - tiles.begin();
            if (number == std::ssize(tiles)) tiles.push_back(tile);
            map.set_tile(x, y, static_cast<int>(number), layer);
        }
    }
    if (tiles.size() > tileset_capacity) throw std::length_error(map.name + " has too many tiles");
    // The function keeps its own copy of the tiles, so the tileset outlives the canvases. Numbers
    // beyond the last tile come out clear.
    return {[tiles](int tile, int x, int y) {
        return tile < std::ssize(tiles) ? tiles[tile].at(x, y) : clear;
    }};
}

// The water's frames come first, where the first animated tile runs through them.
Game::Tileset cut_ground(const Scene& scene, Game::Map& map) {
    std::vector frames(water_frames, Canvas(tile_size, tile_size));
    TileAnimPattern ripple;
    for (int frame = 0; frame < water_frames; ++frame) {
        frames[frame].fill(water(frame, scene.materials.water_level));
        // Waits take the even steps and moves to the next frame the odd ones between them: wait,
        // right, wait, right, wait for three frames. This needs the frames side by side from tile
        // 0, which is why they are passed on as the tiles to start with.
        ripple.steps[2 * frame] = {AnimOp::Wait, ripple_ticks};
        if (frame > 0) ripple.steps[2 * frame - 1] = {AnimOp::Right, 1};
    }
    Game::Tileset tileset = cut_into_tiles(scene.ground, map, 0, frames);
    tileset.animation[0] = ripple;
    for (int y = 0; y < scene.plan.height(); ++y) {
        for (int x = 0; x < scene.plan.width(); ++x) {
            // The cutting has given water the number of the plain ground painted there, so this
            // must come after it.
            if (scene.plan.is(waters, x, y)) map.set_tile(x, y, first_animated_tile);
        }
    }
    return tileset;
}

}  // namespace

void lay_out(Game& game, Game::Map& map, Setting setting, std::string_view plan) {
    Scene scene{{rows_of(plan)}, setting};
    map.resize(scene.plan.width(), scene.plan.height());
    for (int y = 0; y < scene.plan.height(); ++y) {
        for (int x = 0; x < scene.plan.width(); ++x) {
            paint_terrain(scene, x, y);
            map.set_pass(x, y, terrain_bits(scene.plan, x, y));
        }
    }
    // Props need a second pass, as they reach over neighbouring tiles. In a single pass, the
    // terrain of the tile to the right would wipe out the walls just set there.
    for (int y = 0; y < scene.plan.height(); ++y) {
        for (int x = 0; x < scene.plan.width(); ++x) {
            const auto prop = props().find(scene.plan.at(x, y));
            if (prop != props().end()) put_prop(scene, map, prop->second, x, y);
        }
    }

    map.def[MapField::Tileset] = game.tilesets.add(cut_ground(scene, map));
    const Canvas empty(tile_size, tile_size);
    int layer = 1;
    for (const Canvas* picture : {&scene.below_walkers, &scene.above_walkers}) {
        // Tile 0 of the upper layers is the empty one.
        const int tileset = game.tilesets.add(cut_into_tiles(*picture, map, layer, {empty}));
        map.def[nth(MapField::LayerTilesets, layer)] = stored(tileset);
        // Layer 1 sets bit 0 and layer 2 sets bit 1, which makes 3 when both are shown.
        map.def[MapField::LayersShown] |= 1 << (layer - 1);
        ++layer;
    }
}

}  // namespace quendral::sample
