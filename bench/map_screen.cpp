#include "world/map_screen.h"

#include <random>

#include <benchmark/benchmark.h>

#include "core/video/pages.h"
#include "data/state/camera_position.h"
#include "data/state/trail.h"
#include "support/open_game.h"
#include "world/prepare_map.h"

namespace quendral {
namespace {

// Three full layers of patchy tiles, every other tile overhead, and all the NPCs in view.
Game busiest_game() {
    Game game;
    const auto patchy = [](int frame, int x, int y) { return (frame + x * 7 + y * y) % 5; };
    game.tilesets[0].paint = patchy;
    game.pictures[SpriteType::Walker][0].paint = patchy;

    Game::Map& map = game.maps[0];
    map.def[MapField::LayersShown] = 0b11;
    std::minstd_rand noise;
    for (auto& tile : map.tiles.bytes) tile = 1 + noise() % 255;
    for (auto& bits : map.passability.bytes) bits = noise() % 2 * pass::overhead;
    for (int n = 0; n < max_npcs; ++n) map.place_npc(n % npc_kinds, 1 + n % 15, 1 + n / 15 % 9);
    return game;
}

void draw_busiest_frame(benchmark::State& state) {
    OpenGame open(busiest_game());
    prepare_map(open.play);
    camerax = cameray = 7;  // so that the tiles at all four edges are cut
    for (auto _ : state) {
        draw_map_screen(open.play);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(draw_busiest_frame);

void copy_one_page(benchmark::State& state) {
    const Graphics graphics;
    for (auto _ : state) {
        copypage(viewpage, drawpage);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copy_one_page);

}  // namespace
}  // namespace quendral
