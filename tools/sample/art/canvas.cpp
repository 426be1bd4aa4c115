/*
 * A small pixel canvas with the shapes, copies and text pictures that the art is made of. Shapes
 * describe themselves as a paint function over a box and go through rect() to put(), which drops
 * clear and whatever lies outside. Holes, transparent stamps and clipping all rest on that one
 * check, and reading outside the canvas gives clear in the same way.
 */
#include "sample/art/canvas.h"

#include <cmath>
#include <cstddef>

namespace quendral::sample {
namespace {

// Counts the edges to the right of the point; an odd number means inside. A level edge fails the
// first test, so the division is never by zero, and a corner shared by two edges is not counted
// twice.
bool encloses(const std::vector<Point>& corners, double x, double y) {
    bool inside = false;
    Point from = corners.back();
    for (const Point to : corners) {
        if ((from.y > y) != (to.y > y) &&
            x < from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

// The place of a pixel in an oval whose rim is at distance 1.
struct Offset {
    double x;
    double y;
};
Offset offset_in(Oval shape, int x, int y) {
    // Half a pixel is added to measure from the pixel's centre.
    return {(x + 0.5 - shape.x) / shape.radius_x, (y + 0.5 - shape.y) / shape.radius_y};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : columns(width), pixels(static_cast<std::size_t>(width * height)) {}

bool Canvas::contains(int x, int y) const {
    return x >= 0 && x < columns && y >= 0 && y < height();
}

Color Canvas::at(int x, int y) const {
    return contains(x, y) ? pixels[y * columns + x] : clear;
}

void Canvas::put(int x, int y, Color color) {
    if (color != clear && contains(x, y)) pixels[y * columns + x] = color;
}

void Canvas::fill(const Paint& paint) {
    rect(0, 0, width(), height(), paint);
}

void Canvas::rect(int left, int top, int width, int height, const Paint& paint) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) put(x, y, paint.at(x, y));
    }
}

void Canvas::oval(Oval shape, const Paint& paint) {
    // The two extra pixels make up for the fractions lost by rounding down.
    rect(floorint(shape.x - shape.radius_x), floorint(shape.y - shape.radius_y),
         floorint(2 * shape.radius_x) + 2, floorint(2 * shape.radius_y) + 2, [&](int x, int y) {
             const Offset offset = offset_in(shape, x, y);
             return std::hypot(offset.x, offset.y) <= 1 ? paint.at(x, y) : clear;
         });
}

void Canvas::ball(Oval shape, Ramp ramp, int darkest, int lightest) {
    oval(shape, [&](int x, int y) {
        const Offset offset = offset_in(shape, x, y);
        // Distance from a highlight up and to the left of the middle. At the far rim it slightly
        // exceeds 1: with shades 6 to 8 that would give 8 - 3 = 5, hence the lower bound.
        const double shadow = std::hypot(offset.x + 0.35, offset.y + 0.45) / 1.5;
        return shade(ramp, larger(darkest, lightest - floorint(shadow * (lightest - darkest + 1))));
    });
}

void Canvas::polygon(const std::vector<Point>& corners, const Paint& paint) {
    Point low = corners.front();
    Point high = low;
    for (const Point corner : corners) {
        low = {smaller(low.x, corner.x), smaller(low.y, corner.y)};
        high = {larger(high.x, corner.x), larger(high.y, corner.y)};
    }
    rect(low.x, low.y, high.x - low.x, high.y - low.y, [&](int x, int y) {
        return encloses(corners, x + 0.5, y + 0.5) ? paint.at(x, y) : clear;
    });
}

void Canvas::stroke(const std::vector<Point>& points, const Paint& paint, Point nib) {
    Point from = points.front();
    for (const Point to : points) {
        // As many steps as the longer side has pixels, so the nib leaves no gaps. At least one,
        // because the first point is joined to itself and would otherwise divide by zero; this
        // also lets a single point draw a dot.
        const int steps = larger(1, larger(magnitude(to.x - from.x), magnitude(to.y - from.y)));
        for (int step = 0; step <= steps; ++step) {
            const double part = static_cast<double>(step) / steps;
            rect(roundint(std::lerp(from.x, to.x, part)) - nib.x / 2,
                 roundint(std::lerp(from.y, to.y, part)) - nib.y / 2, nib.x, nib.y, paint);
        }
        from = to;
    }
}

void Canvas::stamp(const Canvas& picture, int left, int top) {
    rect(left, top, picture.width(), picture.height(),
         [&](int x, int y) { return picture.at(x - left, y - top); });
}

Canvas Canvas::cut(int left, int top, int width, int height) const {
    Canvas part(width, height);
    part.fill([&](int x, int y) { return at(left + x, top + y); });
    return part;
}

Canvas Canvas::outlined(Color color) const {
    Canvas result(width(), height());
    result.fill([&](int x, int y) {
        if (at(x, y) != clear) return at(x, y);
        // Adds up the four neighbours, which counts on clear being zero. It reads this canvas and
        // not the result, so the outline stays one pixel wide.
        return at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1) != clear ? color : clear;
    });
    return result;
}

Canvas Canvas::mirrored() const {
    Canvas result(width(), height());
    result.fill([&](int x, int y) { return at(width() - 1 - x, y); });
    return result;
}

Canvas Canvas::turned_right() const {
    Canvas result(height(), width());
    // Clockwise: the bottom left pixel moves to the top left, the top left one to the top right.
    result.fill([&](int x, int y) { return at(y, height() - 1 - x); });
    return result;
}

// The rows are views into the text, which has to outlive them.
std::vector<std::string_view> rows_of(std::string_view text) {
    constexpr std::string_view blanks = " \n";
    std::vector<std::string_view> rows;
    for (std::size_t start = text.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(blanks, start);
        rows.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return rows;
}

// The first row sets the width, and there must be one. A shorter row throws from at(), a longer
// one is cut, and letters without an ink stay clear.
Canvas pixel_art(std::string_view text, const Inks& inks) {
    const std::vector<std::string_view> rows = rows_of(text);
    Canvas picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    picture.fill([&](int x, int y) {
        const auto found = inks.find(rows[y].at(x));
        return found == inks.end() ? clear : found->second;
    });
    return picture;
}

// Gives 0 to 99, and the same number for the same arguments, so pictures come out alike every
// time. The mixing is done unsigned, where overflow simply wraps.
int noise(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x * 7919 + y * 104729 + seed * 1299709 + 17);
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    return static_cast<int>((bits >> 8) % 100);
}

}  // namespace quendral::sample
