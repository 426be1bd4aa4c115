/*
 * Turns the choosing hero's key presses into a queued attack. The command menu either queues an
 * attack directly, casts a random spell, or switches menu_mode to the spell or item menu, whose
 * own handlers then run. The ways to a pick meet in queue_pick, which fills the hero's queue, puts
 * the menu back to commands and hands over to targeting. The handlers need a valid choosing_hero,
 * since they index the hero's data with it.
 */
#include "battle/hero_menus.h"

#include <fmt/format.h>

#include "battle/costs.h"
#include "battle/hero_rules.h"
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "data/records/item.h"

namespace quendral {

namespace {

// Besides its own costs, a pick may take a piece of an item or one use of a spell level.
struct Pick {
    int attack = none;
    // Set only for an item that is used up; otherwise it stays none, so the queue names no slot to
    // take a piece from.
    int item_slot = none;
    int spell_level = none;
};

void queue_pick(const Pick& pick, BattleState& battle) {
    AttackQueue& queue = battle.queue(battle.choosing_hero);
    queue.attack = pick.attack;
    queue.item_slot = pick.item_slot;
    queue.spell_level = pick.spell_level;
    // Even an attack without a delay of its own waits at least one tick.
    queue.delay = larger(LoadAttackDef(pick.attack).delay, 1);
    battle.menu_mode = MenuMode::Commands;
    battle.targeting = Targeting::Starting;
    clearcontrols();
}

// The spell and item handlers go on reading keys after calling this on Cancel, so the controls are
// cleared to keep one press from acting twice.
void back_to_commands(BattleState& battle) {
    battle.menu_mode = MenuMode::Commands;
    clearcontrols();
}

// Lists of other kinds have no levels and give none, which also tells the cost check that no level
// is involved. If a level held three spells, entry 7 would be on level 7 / 3 = 2, counted from 0.
int level_of_entry(int entry, SpellListKind kind) {
    return kind == SpellListKind::LevelMP ? entry / spells_per_level : none;
}

std::string spell_cost_text(const AttackDef& attack, int entry, const BattleState& battle) {
    const int hero = battle.choosing_hero;
    const FightStats& stats = battle.stats(hero);
    // The kind is read from the battle's spell menu, not passed in, so the menu must have its kind
    // before any text is made.
    if (battle.spell_menu.kind == SpellListKind::MP) {
        const int cost = reduced_mp_cost(attack.mp_cost, stats.current[Stat::MPSaving]);
        return fmt::format("{} {} {}/{}", formatint(cost), battle.texts.mp, stats.current[Stat::MP],
                           stats.maximum[Stat::MP]);
    }
    const int level = level_of_entry(entry, battle.spell_menu.kind);
    if (level == none) return "";
    // Levels count from 0 inside and from 1 on the screen, hence the + 1.
    return fmt::format("Level{}:  {}", formatfloat(level + 1), formatint(levelmp[hero][level]));
}

void open_spell_menu(const SpellList& spells, SpellListKind kind, BattleState& battle) {
    // Replaces the whole menu, so nothing of the last list is left over, and sets the kind that
    // spell_cost_text reads in the loop below.
    SpellMenu& menu = battle.spell_menu = {.kind = kind};
    for (int i = 0; i < spells_per_list; ++i) {
        SpellEntry& entry = menu.entries[i];
        if (spells[i] >= 0) {
            const AttackDef attack = LoadAttackDef(spells[i]);
            entry = {
                spells[i], attack.name, attack.description, spell_cost_text(attack, i, battle),
                can_afford_attack(attack, battle.choosing_hero, level_of_entry(i, kind), battle)};
        }
        // Done for blank entries as well, so that they get the same treatment as named ones.
        entry.name = widentext(entry.name, 10);
    }
    battle.menu_mode = MenuMode::Spells;
}

// Whatever it costs.
void cast_random_spell(int list, BattleState& battle) {
    const SpellList& spells = spelllist[battle.choosing_hero][list];
    const int count = count_list_spells(battle.choosing_hero, list);
    // Without a known spell the loop below would never count down to its end.
    if (count == 0) return;
    int entry = randombelow(spells_per_list);
    // Walks on from a random entry, wrapping at the end and counting only known spells. With
    // spells at entries 2 and 5 and a start at 3, one step ends on 5 and two steps end on 2.
    for (int steps = randombelow(count) + 1; steps > 0;) {
        entry = wrapstep(entry, 0, spells_per_list - 1, 1);
        if (spells[entry] >= 0) --steps;
    }
    queue_pick({.attack = spells[entry]}, battle);
}

// Depends on the order of SpellListKind: kinds before Random open the menu, and any after it do
// nothing.
void use_spell_list(int list, BattleState& battle) {
    const SpellListKind kind = battle.heroes[battle.choosing_hero].def.lists[list].kind;
    if (kind == SpellListKind::Random) {
        cast_random_spell(list, battle);
    } else if (kind < SpellListKind::Random) {
        open_spell_menu(spelllist[battle.choosing_hero][list], kind, battle);
    }
}

// The cancel entry lies just past the last spell. Up from the top row goes to it, and Down from it
// goes to entry 0. With 3 columns and cancel at 24, Down from 22 would give 25 and is held to 24.
// Left does not leave the cancel entry, while Right can step onto it.
void move_spell_cursor(int& cursor) {
    constexpr int cancel = SpellMenu::cancel_entry;
    constexpr int row = SpellMenu::columns;
    if (pressed(Control::Up)) cursor = cursor < row ? cancel : cursor - row;
    if (pressed(Control::Down)) cursor = cursor == cancel ? 0 : smaller(cursor + row, cancel);
    if (pressed(Control::Left) && inrange(cursor, 1, cancel - 1)) --cursor;
    if (pressed(Control::Right) && cursor < cancel) ++cursor;
}

std::string slot_description(int slot) {
    return inventory[slot].used ? loaditemdata(inventory[slot].item).description : "";
}

void move_item_cursor(ItemMenu& menu) {
    constexpr int row = ItemMenu::columns;
    constexpr int page = ItemMenu::slots_shown;
    if (pressed(Control::Up) && menu.cursor >= row) menu.cursor -= row;
    if (pressed(Control::Down) && menu.cursor + row < inventory_slots) menu.cursor += row;
    if (keypressed(Key::PageUp)) {
        // The remainder is the cursor's column, so a page jump that hits the top stops in the
        // first row of the same column: with 3 columns and a page of 30, slot 10 goes to slot 1.
        // Page down does the same at the last row.
        menu.cursor = larger(menu.cursor - page, menu.cursor % row);
        menu.top = larger(menu.top - page, 0);
    }
    if (keypressed(Key::PageDown)) {
        menu.cursor = smaller(menu.cursor + page, inventory_slots - row + menu.cursor % row);
        menu.top = smaller(menu.top + page, inventory_slots - page);
    }
    if (pressed(Control::Left) && menu.cursor > 0) --menu.cursor;
    if (pressed(Control::Right) && menu.cursor < inventory_slots - 1) ++menu.cursor;
    // Left and Right run on across the ends of rows, so the scrolling is checked after them as
    // well as after Up and Down.
    if (menu.cursor < menu.top) menu.top -= row;
    if (menu.cursor >= menu.top + page) menu.top += row;
}

void use_item(int slot, BattleState& battle) {
    // A marked slot may since have been emptied, or refilled, by some attack's item costs.
    if (!battle.usable_items[slot] || !inventory[slot].used) return;
    const ItemDef item = loaditemdata(inventory[slot].item);
    // The mark may date from an earlier item in this slot, so the present one is asked again
    // whether it has a battle attack.
    if (item.battle_attack < 0) return;
    const bool used_up = item.consumption == Consumption::UsedUp;
    queue_pick({.attack = item.battle_attack, .item_slot = used_up ? slot : none}, battle);
}

void use_command(const HeroCommand& command, BattleState& battle) {
    switch (command.entry.kind) {
        case BattleMenuEntry::Kind::Attack:
            if (!command.disabled) queue_pick({.attack = command.entry.id}, battle);
            break;
        case BattleMenuEntry::Kind::SpellList: use_spell_list(command.entry.id, battle); break;
        case BattleMenuEntry::Kind::Items:
            // battle_item_menu renews the description only when the cursor moves, so the first one
            // has to be filled in here.
            battle.item_menu = {.description = slot_description(0)};
            battle.menu_mode = MenuMode::Items;
            break;
        case BattleMenuEntry::Kind::None: break;
    }
}

}  // namespace

void battle_command_menu(BattleState& battle) {
    const int slot = battle.choosing_hero;
    BattleHero& hero = battle.heroes[slot];
    // Worked out anew each tick, because MP and items can change while the menu is open. A command
    // without the flag is never disabled.
    for (HeroCommand& command : hero.commands) {
        command.disabled = command.attack.has(AttackFlag::CheckCostsAsCommand) &&
                           !can_afford_attack(command.attack, slot, none, battle);
    }
    if (pressed(Control::Cancel)) {
        battle.hero_pointer = slot;  // so that the next ready hero is asked first
        battle.choosing_hero = none;
        return;
    }
    int& cursor = battle.command_cursor;
    if (pressed(Control::Up)) cursor = wrapstep(cursor, 0, hero.last_command, -1);
    if (pressed(Control::Down)) cursor = wrapstep(cursor, 0, hero.last_command, 1);
    if (pressed(Control::Use)) use_command(hero.commands[cursor], battle);
}

void battle_spell_menu(BattleState& battle) {
    SpellMenu& menu = battle.spell_menu;
    if (pressed(Control::Cancel)) back_to_commands(battle);
    move_spell_cursor(menu.cursor);
    if (!pressed(Control::Use)) return;
    if (menu.cursor == SpellMenu::cancel_entry) {
        back_to_commands(battle);
        return;
    }
    const int attack = menu.entries[menu.cursor].attack;
    const int level = level_of_entry(menu.cursor, menu.kind);
    // Checks the costs at the moment of use instead of relying on the answer stored when the menu
    // was opened, which may be out of date.
    if (attack >= 0 &&
        can_afford_attack(LoadAttackDef(attack), battle.choosing_hero, level, battle)) {
        queue_pick({.attack = attack, .spell_level = level}, battle);
    }
}

void battle_item_menu(BattleState& battle) {
    ItemMenu& menu = battle.item_menu;
    if (pressed(Control::Cancel)) back_to_commands(battle);
    const int before = menu.cursor;
    move_item_cursor(menu);
    if (menu.cursor != before) menu.description = slot_description(menu.cursor);
    if (pressed(Control::Use)) use_item(menu.cursor, battle);
}

void mark_usable_items(BattleState& battle) {
    for (int slot = 0; slot < inventory_slots; ++slot) {
        if (inventory[slot].used && loaditemdata(inventory[slot].item).battle_attack >= 0) {
            battle.usable_items.set(slot);
        }
    }
}

}  // namespace quendral
