/*
 * Chooses who receives a field attack and draws that choice over the active party. take_aim makes
 * the first FieldAim or reports that nobody is valid; the caller keeps it, lets move_aim and
 * toggle_aim change it, and hands it to draw_target_box. A nonzero `all` stops the up and down
 * keys and lights the whole box instead of one row.
 */
#include "menus/target_box.h"

#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/video/draw.h"
#include "data/records/attack.h"
#include "data/records/general.h"
#include "data/state/party.h"
#include "menus/field_attacks.h"
#include "menus/hero_row.h"

namespace quendral {
namespace {

void step_aim(FieldAim& aim, int direction) {
    next_field_target(direction, aim.target, aim.attack, false);
    playgamesound(Gen::CursorSound);
}

int row_top(int slot) {
    return 8 + 20 * slot;
}

}  // namespace

std::optional<FieldAim> take_aim(int attack, int first) {
    FieldAim aim{.attack = attack, .target = first};
    if (!next_field_target(1, aim.target, attack, true)) return std::nullopt;
    // Without an attack there is no record to load, so the aim stays on one target and can't be
    // switched.
    if (attack == none) return aim;
    const TargetSetting setting = LoadAttackDef(attack).target_setting;
    if (setting == TargetSetting::All) aim.all = count_field_targets(attack);
    aim.either = setting == TargetSetting::Either;
    return aim;
}

void move_aim(FieldAim& aim) {
    if (aim.all != 0) return;
    if (pressed(Control::Up)) step_aim(aim, -1);
    if (pressed(Control::Down)) step_aim(aim, 1);
}

bool toggle_aim(FieldAim& aim) {
    if (!aim.either || !(pressed(Control::Left) || pressed(Control::Right))) return false;
    // `target` is left alone, so switching back to one target returns to the same hero.
    aim.all = aim.all != 0 ? 0 : count_field_targets(aim.attack);
    return true;
}

void draw_target_box(const FieldAim& aim, int center_x, const ScreenFrame& frame) {
    const int left = center_x - 76;
    centerbox(center_x, 47, 160, 88, 2, drawpage);
    if (aim.all != 0) {
        const Ui flash = frame.blink() ? Ui::HighlightBlink : Ui::Background;
        // The 80 pixels cover four rows of 20, from y 8 to 88.
        fillrect(left, row_top(0), 152, 80, uicolors[flash], drawpage);
    } else if (aim.target != none) {
        fillrect(left, row_top(aim.target), 152, 20, uicolors[Ui::HighlightBlink], drawpage);
    }
    for (int slot = 0; slot < active_slots; ++slot) {
        if (!occupied(slot)) continue;
        const bool aimed_at = slot == aim.target;
        draw_active_hero(slot, left + 5, row_top(slot), aimed_at ? frame.walk_frame() : 0);
        printoutlined(stat_fraction(slot, Stat::HP), left + 35, row_top(slot) + 8,
                      rowcolor(aimed_at, frame.blink()), drawpage);
    }
}

}  // namespace quendral
