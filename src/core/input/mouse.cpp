/*
 * Joins the polling thread's button samples with the readings that a frame takes itself. Both go
 * through latch_clicks under `inputlock`, so a click shorter than a frame is kept until readmouse
 * takes it, and is reported once.
 */
#include "core/input/mouse.h"

#include <utility>

#include "core/input/polling.h"
#include "core/util/numbers.h"
#include "core/video/display.h"

namespace quendral {
namespace {

struct MouseRect {
    int x_min = 0;
    int x_max = page_width - 1;
    int y_min = 0;
    int y_max = page_height - 1;
};

MouseRect mouserect;

// Both under `inputlock`.
int mousebuttons = 0;
int mouseclicks = 0;  // pressed since the last readmouse

void latch_clicks(int buttons) {
    // Only buttons that were up before count: going from 1 to 3 latches 2.
    mouseclicks |= buttons & ~mousebuttons;
    mousebuttons = buttons;
}

// Unlike in clampint, the lower bound of an empty range wins.
int confine(int value, int low, int high) {
    // With low 10 and high 5 the answer is 10, whatever the value.
    return larger(smaller(value, high), low);
}

}  // namespace

void resetmousebuttons() {
    mousebuttons = 0;
    mouseclicks = 0;
}

void pollmousebuttons() {
    latch_clicks(gfxgetmouse().buttons);
}

bool havemouse() {
    return gfxmousestatus() == 0;
}

void readmouse(MouseState& state) {
    const std::scoped_lock lock(inputlock);
    const auto reading = gfxgetmouse();
    latch_clicks(reading.buttons);
    state.x = confine(reading.x, mouserect.x_min, mouserect.x_max);
    state.y = confine(reading.y, mouserect.y_min, mouserect.y_max);
    state.clicks = std::exchange(mouseclicks, 0);
    state.buttons = state.clicks | reading.buttons;
}

void movemouse(int x, int y) {
    gfxsetmouse(x, y);
}

void setmouserect(int x_min, int x_max, int y_min, int y_max) {
    // Kept here too, since readmouse confines each position itself.
    mouserect = {x_min, x_max, y_min, y_max};
    gfxmouserect(x_min, x_max, y_min, y_max);
}

}  // namespace quendral
