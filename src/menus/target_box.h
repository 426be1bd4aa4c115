// The box in which the player picks who receives a spell or an item.
#pragma once

#include <optional>

#include "core/util/numbers.h"
#include "menus/screen_frame.h"

namespace quendral {

struct FieldAim {
    int attack = none;
    int target = none;
    int all = 0;          // 0: one target; else the number of valid ones
    bool either = false;  // the player may switch between one and all
};

// At the first valid target from slot `first` on; nothing when there is none.
std::optional<FieldAim> take_aim(int attack, int first);

// This frame's up and down keys, with their sound.
void move_aim(FieldAim& aim);

// This frame's left and right keys. Answers whether they switched between one and all.
bool toggle_aim(FieldAim& aim);

void draw_target_box(const FieldAim& aim, int center_x, const ScreenFrame& frame);

}  // namespace quendral
