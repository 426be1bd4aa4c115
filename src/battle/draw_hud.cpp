/*
 * Draws everything laid over the battle scene: hero meters and names, the caption, the menus of
 * the hero being commanded, the target pointers, a timer and debugging aids. draw_battle_hud is
 * the main entry and works back to front, so menus cover the meters and pointers cover the menus.
 * Most of it only reads the battle state, but the health meters store their moving length there
 * and the caption counts down, so one call should be made per frame.
 */
#include "battle/draw_hud.h"

#include <utility>

#include <fmt/format.h>

#include "battle/captions.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/draw.h"
#include "core/video/font.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/state/script_memory.h"
#include "world/timers.h"

namespace quendral {

namespace {

void draw_ready_meter(int slot, const BattleState& battle) {
    const int y = 10 * slot;
    centercheckeredbox(66, y + 9, 131, 10, 1, drawpage);
    if (!battle.alive(slot)) return;
    const AttackQueue& queue = battle.queue(slot);
    // A hero counts as acting while waiting out a delay, with an attack queued, or as the attacker
    // of the one under way. The bar then stays full but loses its ready colour.
    const bool acting = queue.delay > 0 || queue.attack != none ||
                        (battle.attack.under_way() && battle.attack.attacker == slot);
    // Scales the meter so that 1000 fills the same 130 pixels: 1000 / 7.7 rounds to 130, and 500
    // gives 65.
    const int length = acting ? 130 : roundint(queue.meter / 7.7L);
    const Ui color = queue.ready && !acting ? Ui::ReadyMeterFull : Ui::ReadyMeter;
    fillrect(2, y + 5, length, 9, uicolors[color], drawpage);
}

void draw_health_meter(int slot, BattleState& battle) {
    constexpr int full = 87;
    const FightStats& stats = battle.stats(slot);
    // HP of 50 out of 100 aims for 43 of the 87 pixels. Raising the maximum to at least 1 avoids
    // dividing by zero.
    const int goal = floorint(static_cast<long double>(full) / larger(stats.maximum[Stat::HP], 1) *
                              stats.current[Stat::HP]);
    int& length = battle.heroes[slot].health_meter;
    // The bar creeps one pixel per draw towards its goal, so a sudden change in HP shows as a
    // slide.
    if (length != goal) length += length < goal ? 1 : -1;
    // With HP well above the maximum, a full bar steps to 88 here and is cut back to 87 below.
    // That repeats on each draw, which keeps overfull true and the bar blinking.
    const bool overfull = length > full;
    length = smaller(length, full);
    const int y = 10 * slot;
    centercheckeredbox(180, y + 9, 88, 10, 1, drawpage);
    fillrect(137, y + 5, length, 9, blinkcolor(Ui::HealthMeter, overfull && battle.blink),
             drawpage);
}

void draw_hero_texts(int slot, const BattleState& battle) {
    const Fighter& hero = battle.fighters[slot];
    const FightStats& stats = hero.stats;
    const int y = 10 * slot + 5;
    const int color = rowcolor(slot == battle.choosing_hero, battle.blink);
    printoutlined(hero.name, 128 - textwidth(hero.name), y, color, drawpage);
    printoutlined(fmt::format("{}/{}", stats.current[Stat::HP], stats.maximum[Stat::HP]), 136, y,
                  color, drawpage);
    // Marks fill up from the right in the order poison, stun, mute. One that does not apply takes
    // no room, so a lone mute mark stands at 217.
    int x = 217;
    for (const auto& [status, mark] :
         {std::pair{Stat::Poison, Gen::PoisonMark}, std::pair{Stat::Stun, Gen::StunMark},
          std::pair{Stat::Mute, Gen::MuteMark}}) {
        if (!stats.suffers(status)) continue;
        printoutlined(std::string(1, static_cast<char>(gen[mark])), x, y, color, drawpage);
        x -= char_width;
    }
}

struct EntryLook {
    bool usable = false;
    bool selected = false;
    bool blink = false;
};

void print_entry(std::string_view text, int x, int y, const EntryLook& look) {
    // Selection changes both text and background colour, and an entry that cannot be used keeps a
    // disabled look even when selected.
    if (look.selected) {
        settextcolors(blinkcolor(look.usable ? Ui::Selected : Ui::SelectedDisabled, look.blink),
                      uicolors[Ui::Highlight]);
    } else {
        settextcolors(uicolors[look.usable ? Ui::MenuText : Ui::Disabled], 0);
    }
    printtext(text, x, y, drawpage);
}

void print_description(std::string_view text, int x, int y) {
    settextcolors(uicolors[Ui::Description], 0);
    printtext(text, x, y, drawpage);
}

void draw_command_menu(const BattleState& battle) {
    const BattleHero& hero = battle.heroes[battle.choosing_hero];
    // last_command is an index, so the box holds one row more than its value. The centre moves
    // down 4 pixels for each 8 of height, which keeps the top edge at 5: index 3 gives centre 25
    // and height 40.
    centerbox(268, 4 * hero.last_command + 13, 88, 8 * hero.last_command + 16, 1, drawpage);
    for (int i = 0; i <= hero.last_command; ++i) {
        const HeroCommand& command = hero.commands[i];
        print_entry(command.caption, 228, 9 + 8 * i,
                    {!command.disabled, i == battle.command_cursor, battle.blink});
    }
}

void draw_spell_menu(const BattleState& battle) {
    const SpellMenu& menu = battle.spell_menu;
    const bool on_cancel = menu.cursor == SpellMenu::cancel_entry;
    // The cancel entry has no place in entries. A blank one stands in for it, which avoids a bad
    // index and leaves the description and cost empty.
    const SpellEntry chosen = on_cancel ? SpellEntry{} : menu.entries[menu.cursor];
    centerbox(160, 52, 310, 94, 1, drawpage);
    // The line above the description is drawn only when there is one; the line above the cancel
    // row is always there.
    if (!chosen.description.empty()) fillrect(5, 74, 311, 1, uicolors[Ui::BoxBorder], drawpage);
    fillrect(5, 87, 310, 1, uicolors[Ui::BoxBorder], drawpage);
    for (int i = 0; i < spells_per_list; ++i) {
        const SpellEntry& entry = menu.entries[i];
        print_entry(entry.name, i % SpellMenu::columns * 104 + 16, i / SpellMenu::columns * 8 + 8,
                    {entry.usable, i == menu.cursor, battle.blink});
    }
    print_entry(battle.texts.spell_cancel, 9, 90, {true, on_cancel, battle.blink});
    print_description(chosen.description, 9, 77);
    print_description(chosen.cost, 308 - textwidth(chosen.cost), 90);
}

void draw_item_menu(const BattleState& battle) {
    const ItemMenu& menu = battle.item_menu;
    centerbox(160, 43, 304, 78, 1, drawpage);
    for (int i = 0; i < ItemMenu::slots_shown; ++i) {
        // The window starts at menu.top, which must leave slots_shown slots from there on inside
        // the inventory.
        const int slot = menu.top + i;
        print_entry(inventory[slot].text, i % ItemMenu::columns * 96 + 20,
                    i / ItemMenu::columns * 8 + 8,
                    {battle.usable_items[slot], slot == menu.cursor, battle.blink});
    }
    centerbox(160, 88, 304, 12, 1, drawpage);
    print_description(menu.description, 12, 85);
}

void draw_pointer(const FightSprite& over, int dy, bool blink) {
    printoutlined(glyph::wedge_down, roundint(over.x + over.width / 2.0L - 4), over.y + dy,
                  blinkcolor(Ui::Selected, blink), drawpage);
}

void draw_target_pointers(const BattleState& battle) {
    for (int slot : fighter_slots) {
        // Marks the slots already selected as well as the one under the cursor, so an attack on
        // several targets shows them all.
        if (!battle.aim.selected[slot] && slot != battle.aim.cursor) continue;
        const FightSprite& sprite = battle.sprites[slot];
        draw_pointer(sprite, -6, battle.blink);
        printcentered(battle.fighters[slot].name, sprite.center().x, sprite.y - 16,
                      blinkcolor(Ui::Selected, battle.blink), drawpage);
    }
}

// choosing_hero must be a real slot here, as it indexes the heroes and sprites; draw_battle_hud
// tests for none first.
void draw_hero_choice(const BattleState& battle) {
    const bool aiming = battle.targeting != Targeting::Off;
    draw_command_menu(battle);
    if (!aiming && !gameoption(GameOption::HideHeroPointer)) {
        // The pointer bobs by two pixels in time with the blink.
        draw_pointer(battle.sprites[battle.choosing_hero], battle.blink ? -3 : -5, battle.blink);
    }
    if (battle.menu_mode == MenuMode::Spells) draw_spell_menu(battle);
    if (battle.menu_mode == MenuMode::Items) draw_item_menu(battle);
    if (aiming) draw_target_pointers(battle);
}

}  // namespace

void draw_battle_hud(BattleState& battle) {
    if (!battle.fighting()) return;
    for (int slot : hero_slots) {
        // Empty party slots are skipped but keep their row, because each row's height on the page
        // comes from the slot number.
        if (!occupied(slot)) continue;
        if (!gameoption(GameOption::HideReadyMeters)) draw_ready_meter(slot, battle);
        if (!gameoption(GameOption::HideHealthMeters)) draw_health_meter(slot, battle);
        draw_hero_texts(slot, battle);
    }
    draw_battle_caption();
    if (battle.choosing_hero != none) draw_hero_choice(battle);
}

void draw_battle_timer() {
    for (const ScriptTimer& timer : timerslot) {
        // Passes over timers that are stopped, have no flags set or name no valid string. The
        // first one left is drawn and ends the search, so two timers never overlap.
        if (timer.speed <= 0 || timer.flags == 0 || !isindex(timer.string, strslot)) continue;
        const std::string& text = strslot[timer.string].text;
        // Allows ten pixels per character: a text of length 5 starts 50 pixels from the right
        // edge.
        printoutlined(text, page_width - 10 * textlength(text), 185, uicolors[Ui::Text], drawpage);
        return;
    }
}

void battle_debug_overlay(const BattleState& battle) {
    for (int slot : fighter_slots) {
        const FightSprite& sprite = battle.sprites[slot];
        const int y = 80 + 10 * slot;
        const int color = uicolors[in_hero_range(slot) ? Ui::Selected : Ui::SelectedDisabled];
        // A tenth of the ready meter in pixels, so 1000 draws a bar 100 long behind the slot's
        // line of figures.
        fillrect(0, y, roundint(battle.queue(slot).meter / 10.0L), 4, color, drawpage);
        std::string line = fmt::format("v={:d} dly={} tm={:d} hp={} dis={}", sprite.present,
                                       battle.queue(slot).delay, battle.aim.valid.test(slot),
                                       battle.stats(slot).current[Stat::HP], sprite.dying);
        if (in_enemy_range(slot)) {
            // Both enemies are shown as the game stores them, with 0 for none.
            printoutlined(formatint(battle.enemy(slot).spawns.on_plain_hit + 1), 0, y, color,
                          drawpage);
            line += fmt::format(" fm={}", battle.place(slot).enemy + 1);
        }
        printoutlined(line, 20, y, color, drawpage);
    }
}

void debug_status_line(std::string_view text) {
    settextcolors(uicolors[Ui::Text], uicolors[Ui::Outline]);
    // Printed on both pages, so the line need not wait for the next page change to appear.
    for (int page : {viewpage, drawpage}) printtext(widentext(text, 40), 0, 191, page);
}

}  // namespace quendral
