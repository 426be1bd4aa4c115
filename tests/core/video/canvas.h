// A fixture for tests that draw, and pictures as text.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/video/pages.h"
#include "support/sandbox.h"
#include "support/screen.h"

namespace quendral {

// Rows of pixels: "." is colour 0, and digits and letters are colours 1 to 35.
using Art = std::vector<std::string>;

class CanvasTest : public testing::Test {
protected:
    static constexpr int page = 2;
    static constexpr int extremes[] = {INT_MIN, INT_MIN + 1, -400, -1, 0, 1, 400, INT_MAX};

    static int at(int x, int y) { return videopage(page)[y * 320 + x]; }
    static int painted() { return 64000 - std::ranges::count(videopage(page), 0); }

    static Art art(int left, int top, int width, int height) {
        constexpr std::string_view names = ".123456789abcdefghijklmnopqrstuvwxyz?";
        Art rows(height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) rows[y] += names[std::min(at(left + x, top + y), 36)];
        }
        return rows;
    }

    // The top left corner, after which the page is cleared for the next case.
    static Art take(int width, int height) {
        Art rows = art(0, 0, width, height);
        clearpage(page);
        return rows;
    }

    Sandbox sandbox;
    Graphics graphics;
};

}  // namespace quendral
