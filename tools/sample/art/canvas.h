// A picture in master-palette colours, and the few brushes that all the sample's art is made with.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/util/numbers.h"
#include "sample/art/colors.h"

namespace quendral::sample {

// One colour, or a colour for each pixel. Where it is `clear` the picture stays as it was.
struct Paint {
    Paint(Color color) : at([color](int, int) { return color; }) {}
    template <std::invocable<int, int> Pattern>
    Paint(Pattern pattern) : at(std::move(pattern)) {}

    std::function<Color(int x, int y)> at;
};

struct Oval {
    double x = 0;  // the centre
    double y = 0;
    double radius_x = 0;
    double radius_y = radius_x;
};

// What falls outside is dropped, and reads as `clear`.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return columns; }
    int height() const { return static_cast<int>(pixels.size()) / columns; }
    Color at(int x, int y) const;
    bool operator==(const Canvas&) const = default;

    void put(int x, int y, Color color);
    void fill(const Paint& paint);
    void rect(int left, int top, int width, int height, const Paint& paint);
    void oval(Oval shape, const Paint& paint);
    void ball(Oval shape, Ramp ramp, int darkest, int lightest);  // lit from the upper left
    void polygon(const std::vector<Point>& corners, const Paint& paint);
    void stroke(const std::vector<Point>& points, const Paint& paint, Point nib = {1, 1});
    void stamp(const Canvas& picture, int left = 0, int top = 0);

    Canvas cut(int left, int top, int width, int height) const;
    Canvas outlined(Color color = ink) const;
    Canvas mirrored() const;
    Canvas turned_right() const;

private:
    bool contains(int x, int y) const;

    int columns;
    std::vector<std::uint8_t> pixels;
};

// The words of a text, which are the rows of a picture or of a map's plan.
std::vector<std::string_view> rows_of(std::string_view text);

// One letter for each pixel. Letters without an ink are clear.
using Inks = std::map<char, Color>;
Canvas pixel_art(std::string_view text, const Inks& inks);

// 0..99, without pattern, and always the same for the same arguments.
int noise(int x, int y, int seed = 0);

}  // namespace quendral::sample
