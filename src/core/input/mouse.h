// The mouse, in page pixels.
#pragma once

namespace quendral {

struct MouseState {
    int x = 0;
    int y = 0;
    int buttons = 0;  // down now, or clicked since the last reading
    int clicks = 0;
};

inline MouseState mouse;

bool havemouse();
void readmouse(MouseState& state);
void movemouse(int x, int y);
void setmouserect(int x_min, int x_max, int y_min, int y_max);

}  // namespace quendral
