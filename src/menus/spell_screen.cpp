// The spells screen: a hero's lists, the spells of one of them, and casting those on the party.
#include <fmt/core.h>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "data/records/general.h"
#include "data/records/global_strings.h"
#include "data/state/party.h"
#include "menus/casting.h"
#include "menus/field_attacks.h"
#include "menus/hero_row.h"
#include "menus/item_grid.h"
#include "menus/screens.h"
#include "menus/target_box.h"

namespace quendral {
namespace {

constexpr int name_width = 10;
constexpr int columns = spells_per_level;
// One past the last spell index, so the grid cursor can rest on the cancel entry. It must never be
// used to index `spells`.
constexpr int cancel_entry = spells_per_list;

// Three nested steps share this state: picking a list, picking a spell while `in_grid` is set, and
// aiming while `aim` holds a value. `aim` is filled with `in_grid` still true, so closing the
// target box falls back to the grid.
struct SpellScreen {
    int hero = 0;  // a party slot
    std::vector<NamedSpellList> lists;
    int row = 0;  // a list, or the exit row under them
    // Belongs to the list at `row`. On the exit row it still holds the spells of the list visited
    // before, so test the row before showing it.
    std::array<FieldSpell, spells_per_list> spells;

    bool in_grid = false;
    int entry = 0;
    std::optional<FieldAim> aim;  // of that entry's spell

    std::string mp_name = load_stat_names().stats[Stat::MP];

    int exit_row() const { return static_cast<int>(lists.size()); }
};

// Must run after each change of hero or row. The exit row has no list behind it, and indexing
// `lists` there would run past its end.
void load_spells(SpellScreen& screen) {
    if (screen.row == screen.exit_row()) return;
    for (int entry = 0; entry < spells_per_list; ++entry) {
        screen.spells[entry] = load_field_spell(screen.hero, screen.lists[screen.row], entry);
    }
}

void load_lists(SpellScreen& screen) {
    const HeroDef hero = LoadHeroDef(party[screen.hero]);
    screen.lists = named_spell_lists(screen.hero, hero);
    // Only lists paid with MP or level MP stay. A hero with the HideEmptySpellLists trait also
    // loses lists without a spell, which can leave nothing but the exit row.
    std::erase_if(screen.lists, [&](const NamedSpellList& list) {
        const bool castable = list.kind == SpellListKind::MP || list.kind == SpellListKind::LevelMP;
        return !castable || (hero.traits.has(Trait::HideEmptySpellLists) &&
                             count_list_spells(screen.hero, list.list) == 0);
    });
    // The new hero may have fewer lists. With row 3 and only two lists left, the row becomes 2,
    // which is the exit row.
    screen.row = smaller(screen.row, screen.exit_row());
    load_spells(screen);
}

void step_row(SpellScreen& screen, int direction) {
    screen.row = clampint(screen.row + direction, 0, screen.exit_row());
    playgamesound(Gen::CursorSound);
    load_spells(screen);
}

// Answers whether the screen stays open.
bool handle_list_keys(SpellScreen& screen) {
    if (pressed(Control::Cancel)) return false;
    // Switching heroes comes before the row keys, so that a step in the same frame is limited by
    // the new hero's lists.
    if (browse_heroes(screen.hero)) load_lists(screen);
    if (pressed(Control::Up)) step_row(screen, -1);
    if (pressed(Control::Down)) step_row(screen, 1);
    if (!pressed(Control::Use)) return true;
    if (screen.row == screen.exit_row()) return false;
    playgamesound(Gen::AcceptSound);
    screen.in_grid = true;
    screen.entry = 0;
    return true;
}

// The cursor walks the grid and the cancel entry below it as a vertical ring. Up from the top row
// goes to cancel, and up from cancel goes `columns` entries back, into the last row. Down from the
// last row would pass the end, so it is cut to cancel; down from cancel returns to entry 0.
void move_entry_cursor(int& entry) {
    const auto move_to = [&](int next) {
        entry = next;
        playgamesound(Gen::CursorSound);
    };
    if (pressed(Control::Up)) move_to(entry < columns ? cancel_entry : entry - columns);
    if (pressed(Control::Down)) {
        move_to(entry == cancel_entry ? 0 : smaller(entry + columns, cancel_entry));
    }
    // Cancel has no neighbours. The test stands after the vertical moves, so a press that has just
    // landed on cancel skips the sideways moves too.
    if (entry == cancel_entry) return;
    if (pressed(Control::Left)) move_to(cell_beside(entry, -1, columns));
    if (pressed(Control::Right)) move_to(cell_beside(entry, 1, columns));
}

bool for_caster_alone(const FieldSpell& spell) {
    return spell.def.target_class == TargetClass::Self;
}

// Gives nothing both when the spell can't be cast and when no valid target is found. The search
// for a target starts at the caster.
std::optional<FieldAim> aim_spell(const FieldSpell& spell) {
    if (!can_cast(spell)) return std::nullopt;
    std::optional<FieldAim> aim = take_aim(spell.attack, spell.caster);
    // The attack itself may be set to hit everyone, in which case take_aim fills `all`. Zero
    // brings it back to one target, and handle_aim_keys keeps it there by skipping the keys that
    // would move or switch the aim.
    if (aim && for_caster_alone(spell)) aim->all = 0;
    return aim;
}

void handle_grid_keys(SpellScreen& screen) {
    move_entry_cursor(screen.entry);
    // Handles Use on the cancel entry here, so the branch below can index `spells` with `entry`
    // without leaving the array.
    if (pressed(Control::Cancel) || (pressed(Control::Use) && screen.entry == cancel_entry)) {
        screen.in_grid = false;
        playgamesound(Gen::CancelSound);
    } else if (pressed(Control::Use)) {
        screen.aim = aim_spell(screen.spells[screen.entry]);
        // A refused spell gives the cancel sound and leaves the grid open, because `aim` is still
        // empty.
        playgamesound(screen.aim ? Gen::AcceptSound : Gen::CancelSound);
    }
}

// `aim` refers to the value inside `screen.aim`. Once that is reset the reference is dead, so
// nothing may read it afterwards.
void handle_aim_keys(SpellScreen& screen, FieldAim& aim) {
    const FieldSpell& spell = screen.spells[screen.entry];
    if (pressed(Control::Cancel)) {
        playgamesound(Gen::CancelSound);
        screen.aim.reset();
        return;
    }
    if (!for_caster_alone(spell)) {
        move_aim(aim);
        toggle_aim(aim);
    }
    if (!pressed(Control::Use)) return;
    // Payment comes first, and the cure runs only when it succeeds. The target box then stays
    // open, so another press casts the same spell again. When the payment fails, the box closes
    // and the grid returns.
    if (pay_for_spell(spell)) {
        outside_battle_cure(spell.attack, aim.target, spell.caster, aim.all);
    } else {
        screen.aim.reset();
    }
}

// Answers whether the screen stays open.
bool handle_keys(SpellScreen& screen) {
    if (screen.aim) {
        handle_aim_keys(screen, *screen.aim);
    } else if (screen.in_grid) {
        handle_grid_keys(screen);
    } else {
        return handle_list_keys(screen);
    }
    return true;
}

// A level MP spell shows its level, counted from 1, and the caster's entry for that level: a
// stored level of 0 reads as 1. Other spells show their cost, the name of MP and the caster's
// current fraction.
std::string cost_text(const SpellScreen& screen, const FieldSpell& spell) {
    if (spell.kind == SpellListKind::LevelMP) {
        return fmt::format("{} {}:  {}", globalstring(caption::level), spell.level + 1,
                           formatint(levelmp[spell.caster][spell.level]));
    }
    return fmt::format("{} {} {}", formatint(spell_mp_cost(spell)), screen.mp_name,
                       stat_fraction(spell.caster, Stat::MP));
}

void draw_separator(int y) {
    fillrect(6, y, 308, 1, uicolors[Ui::SecondBoxBorder], drawpage);
}

void draw_lists(const SpellScreen& screen, bool blink) {
    for (int row = 0; row <= screen.exit_row(); ++row) {
        // The chosen row keeps its highlighted background while the cursor is in the grid, so the
        // player sees which list is open. Only its text colour drops back.
        const bool at_cursor = row == screen.row;
        settextcolors(rowcolor(at_cursor && !screen.in_grid, blink),
                      at_cursor ? uicolors[Ui::HighlightBlink] : 0);
        const std::string name =
            row == screen.exit_row() ? globalstring(caption::spells_exit) : screen.lists[row].name;
        // Padding gives short names the same width, so the highlight is equally long on each row.
        printtext(padtext(name, " ", name_width), 21, 25 + 10 * row, drawpage);
    }
}

void set_entry_colors(const SpellScreen& screen, int entry, bool usable, bool blink) {
    if (screen.in_grid && entry == screen.entry) {
        settextcolors(rowcolor(usable, blink), uicolors[Ui::Highlight]);
    } else {
        settextcolors(uicolors[usable ? Ui::MenuText : Ui::Disabled], 0);
    }
}

void draw_grid(const SpellScreen& screen, bool blink) {
    for (int entry = 0; entry < spells_per_list; ++entry) {
        const FieldSpell& spell = screen.spells[entry];
        set_entry_colors(screen, entry, can_cast(spell), blink);
        // Entries run left to right, then down. With three columns, entry 4 is column 1 of row 1
        // and lands at x 116, y 98.
        printtext(widentext(spell.def.name, name_width), 12 + 104 * (entry % columns),
                  90 + 8 * (entry / columns), drawpage);
    }
}

// Shown under every list and under none, so that the way out of the grid is always in view.
void draw_cancel_entry(const SpellScreen& screen, bool blink) {
    set_entry_colors(screen, cancel_entry, true, blink);
    printtext(globalstring(caption::spell_cancel), 16, 171, drawpage);
}

void draw_details(const SpellScreen& screen, const FieldSpell& spell) {
    // A negative attack marks an entry without a spell, which has no cost or description to show.
    if (spell.attack < 0) return;
    if (!spell.def.description.empty()) draw_separator(155);
    const std::string cost = cost_text(screen, spell);
    settextcolors(uicolors[Ui::Description], 0);
    // Subtracting the width makes the cost end at x 303 whatever its length.
    printtext(cost, 303 - textwidth(cost), 171, drawpage);
    printtext(spell.def.description, 9, 158, drawpage);
}

void draw(const SpellScreen& screen, const ScreenFrame& frame) {
    const std::string& name = heroname[screen.hero];
    centercheckeredbox(160, 100, 312, 184, 1, drawpage);
    centerbox(206, 36, 200, 20, 2, drawpage);
    printcentered(name, 206, 31, uicolors[Ui::Text], drawpage);
    centerbox(60, 50, 82, 60, 2, drawpage);
    centerbox(160, 133, 308, 94, 2, drawpage);
    draw_separator(168);
    draw_lists(screen, frame.blink());
    // The exit row has no spells of its own, and `spells` may still hold those of another list.
    if (screen.row != screen.exit_row()) draw_grid(screen, frame.blink());
    draw_cancel_entry(screen, frame.blink());
    if (screen.in_grid && screen.entry != cancel_entry) {
        draw_details(screen, screen.spells[screen.entry]);
    }
    if (screen.lists.empty()) {
        printcentered(name + " " + globalstring(caption::has_no_spells), 160, 120,
                      uicolors[Ui::Text], drawpage);
    }
    if (screen.aim) draw_target_box(*screen.aim, 196, frame);
}

}  // namespace

// The lists must be loaded before the first frame, as both the key handling and the drawing depend
// on them. Both callbacks work on the same local `screen`, which lives until run_screen returns.
void spell_screen(int slot) {
    ScreenFrame frame;
    SpellScreen screen{.hero = slot};
    load_lists(screen);
    enter_screen();
    run_screen(
        frame, [&] { return handle_keys(screen); }, [&] { draw(screen, frame); });
    playgamesound(Gen::CancelSound);
    setkeys();
    clearcontrols();
}

}  // namespace quendral
