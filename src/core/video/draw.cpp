/*
 * Draws into the pages that selectpage returns, one colour number to a pixel. Rectangles pass
 * through cliparea, which cuts them to the shared clip rectangle, so their loops need no bounds
 * checks. Points, lines and floods ignore that rectangle and are held to the page instead. A clip
 * set by setcliprect holds for later calls until it is set again.
 */
#include "core/video/draw.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "core/util/log.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

ClipRect clip;

// On a page 320 wide, (325, 10) becomes (5, 11). A negative x is left as it is, for onpage to turn
// away.
Point carry_into_rows(int x, int y) {
    if (x < page_width) return {x, y};
    return {x % page_width, y + x / page_width};
}

}  // namespace

// Cut to the page here, so whatever cliparea lets through lies on the page too. A left beyond the
// right is kept, and then nothing is drawn.
void setcliprect(const ClipRect& rect) {
    clip = {larger(rect.left, 0), larger(rect.top, 0), smaller(rect.right, page_width - 1),
            smaller(rect.bottom, page_height - 1)};
}

PageArea cliparea(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    // Edges are inclusive: an x of -5 and a width of 10 end at 4, and a clip from 0 leaves 5
    // pixels. In 64 bits the sums cannot overflow for int arguments.
    const auto left = std::max<std::int64_t>(x, clip.left);
    const auto top = std::max<std::int64_t>(y, clip.top);
    const auto right = std::min<std::int64_t>(x + width - 1, clip.right);
    const auto bottom = std::min<std::int64_t>(y + height - 1, clip.bottom);
    // A width or height of 0 or less also ends here, as its far edge falls before its near one.
    if (right < left || bottom < top) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left + 1),
            static_cast<int>(bottom - top + 1)};
}

void putpixel(int x, int y, int color, int page) {
    VideoPage& pixels = selectpage(page);
    const Point at = carry_into_rows(x, y);
    if (!onpage(at.x, at.y)) {
        logdebug("attempt to putpixel off-screen {},{}={} on page {}", at.x, at.y, color, page);
        return;
    }
    pixels[pixelindex(at.x, at.y)] = color;
}

int readpixel(int x, int y, int page) {
    const VideoPage& pixels = selectpage(page);
    const Point at = carry_into_rows(x, y);
    if (!onpage(at.x, at.y)) {
        logdebug("attempt to readpixel off-screen {},{} on page {}", at.x, at.y, page);
        return 0;
    }
    return pixels[pixelindex(at.x, at.y)];
}

void fillrect(int x, int y, int width, int height, int color, int page) {
    VideoPage& pixels = selectpage(page);
    const PageArea area = cliparea(x, y, width, height);
    for (int row = 0; row < area.height; ++row) {
        std::fill_n(&pixels[pixelindex(area.x, area.y + row)], area.width,
                    static_cast<std::uint8_t>(color));
    }
}

// The pattern is anchored at the bottom left of what is left after clipping, which stays unpainted.
void fillrectcheckered(int x, int y, int width, int height, int color, int page) {
    VideoPage& pixels = selectpage(page);
    const PageArea area = cliparea(x, y, width, height);
    for (int row = 0; row < area.height; ++row) {
        // Starting columns alternate upward from 1 in the bottom row: with a height of 3 the rows
        // start at 1, 0, 1.
        for (int column = (area.height - row) % 2; column < area.width; column += 2) {
            pixels[pixelindex(area.x + column, area.y + row)] = color;
        }
    }
}

void drawrect(int x, int y, int width, int height, int color, int page) {
    // A negative size extends left or up and includes the starting pixel: an x of 10 with a width
    // of -3 covers 8 to 10.
    if (width < 0) x += width + 1;
    if (height < 0) y += height + 1;
    // Clipped before the sides are drawn, so a rectangle that reaches past the clip gets its side
    // along the clip's edge.
    const PageArea area = cliparea(x, y, magnitude(width), magnitude(height));
    fillrect(area.x, area.y, area.width, 1, color, page);
    fillrect(area.x, area.y + area.height - 1, area.width, 1, color, page);
    fillrect(area.x, area.y, 1, area.height, color, page);
    fillrect(area.x + area.width - 1, area.y, 1, area.height, color, page);
}

void drawline(int x1, int y1, int x2, int y2, int color, int page) {
    VideoPage& pixels = selectpage(page);
    if (!onpage(x1, y1) || !onpage(x2, y2)) {
        logdebug("attempt to drawline off-screen {},{} to {},{} on page {}", x1, y1, x2, y2, page);
        return;
    }
    // With y growing downward, a step across rows is +page_width, and just x needs a sign.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    struct Axis {
        int length;
        int step;  // in pixel indices
    };
    Axis along{magnitude(x2 - x1), sign(x2 - x1)};
    Axis across{y2 - y1, page_width};
    if (along.length < across.length) std::swap(along, across);

    // One run along the longer axis for each step across it. A run ends where the true line comes
    // halfway to the next.
    int position = 0;
    for (int run = 0; run <= across.length; ++run) {
        // From (0, 0) to (6, 2) the runs end at 5 / 4 = 1, 17 / 4 = 4 and 6. The - 1 gives an
        // exact halfway point to the next run. The last run is set apart so that a level line,
        // with a length across of 0, does not divide by it.
        const int last = run == across.length
                             ? along.length
                             : ((2 * run + 1) * along.length - 1) / (2 * across.length);
        for (; position <= last; ++position) {
            pixels[pixelindex(x1, y1) + position * along.step + run * across.step] = color;
        }
    }
}

void floodfill(int x, int y, int color, int page) {
    const int old_color = readpixel(x, y, page);
    const auto new_color = static_cast<std::uint8_t>(color);
    // Without this, filled pixels would still count as unfilled and the queue would never empty.
    if (old_color == new_color) return;

    VideoPage& pixels = selectpage(page);
    const auto unfilled = [&](int column, int row) {
        return onpage(column, row) && pixels[pixelindex(column, row)] == old_color;
    };
    std::queue<Point> seeds;
    for (seeds.push(carry_into_rows(x, y)); !seeds.empty(); seeds.pop()) {
        auto [column, row] = seeds.front();
        // A pixel may be queued from several neighbours, so a seed can be filled by the time its
        // turn comes.
        if (!unfilled(column, row)) continue;
        while (unfilled(column - 1, row)) --column;
        // Goes right from the left end of the stretch, queuing unfilled pixels above and below;
        // diagonal neighbours are not followed.
        for (; unfilled(column, row); ++column) {
            pixels[pixelindex(column, row)] = new_color;
            if (unfilled(column, row - 1)) seeds.push({column, row - 1});
            if (unfilled(column, row + 1)) seeds.push({column, row + 1});
        }
    }
}

}  // namespace quendral
