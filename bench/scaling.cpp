/*
 * Times scale_page at zoom 3, plain and smoothed, and beside them a bare memcpy of a window of the
 * same size, as a measure of what the copying alone costs. time_scaling builds the page, the
 * colours and the window once, outside the timed loop.
 */
#include "core/video/scaling.h"

#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

namespace quendral {
namespace {

constexpr int zoom = 3;
constexpr int window_pixels = page_width * zoom * page_height * zoom;

void time_scaling(benchmark::State& state, bool smooth) {
    // Noise in few colours, so that the smoothing's comparisons cannot be predicted.
    VideoPage page;
    std::minstd_rand noise;
    for (auto& pixel : page) pixel = noise() % 4;
    ColorTable colors;
    // Gives each index a colour of its own: index 3 becomes 0xFF000003.
    std::iota(colors.begin(), colors.end(), 0xFF000000);

    std::vector<std::uint32_t> window(window_pixels);
    for (auto _ : state) {
        scale_page(page, {zoom, smooth}, colors, window);
        // Makes the compiler take the window as read, so that it cannot drop the writes.
        benchmark::ClobberMemory();
    }
}

void scale_zoom3(benchmark::State& state) {
    time_scaling(state, false);
}
BENCHMARK(scale_zoom3);

void scale_zoom3_smoothed(benchmark::State& state) {
    time_scaling(state, true);
}
BENCHMARK(scale_zoom3_smoothed);

void copy_zoom3_window(benchmark::State& state) {
    const std::vector<std::uint32_t> source(window_pixels, 1);
    std::vector<std::uint32_t> window(window_pixels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memcpy(window.data(), source.data(), window_pixels * 4));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copy_zoom3_window);

}  // namespace
}  // namespace quendral
