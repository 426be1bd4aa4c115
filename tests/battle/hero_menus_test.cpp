/*
 * Plays the battle menus of hero 0 by key presses and checks what ends up in that hero's attack
 * queue. game_with_mage supplies the records, the fixture wraps them in an Arena, and choose puts
 * the command cursor on an entry and presses Use, which either opens a list or queues an attack. A
 * pick that succeeds leaves the battle in targeting. Tests that edit a hero record, a weapon's
 * attack or battlemenu call restart before they look at the menus again.
 */
#include "battle/hero_menus.h"

#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/target_cursor.h"
#include "core/input/keyboard.h"
#include "support/headless.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using enum Control;

constexpr int spark = 1;
constexpr int storm = 2;  // costs more than the hero has
constexpr int potion = 1;
constexpr int wand = 2;
constexpr int gem = 3;

// The commands are the weapon, a list of each kind, an empty list and the items.
enum Command { Weapon, Magic, Prayer, Gamble, Empty, Items };

// The gaps matter: Prayer has spells in cells 0 and 3 and Gamble in 0 and 2, so the menus meet
// empty cells in between. The gem gets no battle attack, which makes it the item that Use refuses.
Game game_with_mage() {
    Game game;
    game.attacks[spark] = {.mp_cost = 7, .delay = 5, .name = "Spark", .description = "Small"};
    game.attacks[storm] = {.mp_cost = 99, .name = "Storm"};
    game.heroes[0].lists = {{{"Magic", SpellListKind::MP, {{{spark, 0}, {storm, 0}}}},
                             {"Prayer", SpellListKind::LevelMP, {{{0, 0}, {}, {}, {0, 0}}}},
                             {"Gamble", SpellListKind::Random, {{{storm, 0}, {}, {spark, 0}}}},
                             {"Empty", SpellListKind::Random}}};
    game.items[potion] = {.name = "Potion",
                          .description = "Fizzy",
                          .battle_attack = spark,
                          .consumption = Consumption::UsedUp};
    game.items[wand] = {.name = "Wand",
                        .description = "Bent",
                        .battle_attack = storm,
                        .consumption = Consumption::CannotPartWith};
    game.items[gem].name = "Gem";
    return game;
}

class HeroMenus : public testing::Test {
protected:
    HeroMenus() {
        // The order fixes the slots that the tests count on: potion in 0, wand in 1, gem in 2.
        for (int item : {potion, wand, gem}) additem(item, 1);
        restart();
    }
    void restart() {
        arena.restart();
        battle.choosing_hero = 0;
    }
    void choose(Command command) {
        battle.command_cursor = command;
        arena.press(Use, battle_command_menu);
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> all;
        const BattleHero& hero = battle.heroes[0];
        // last_command is the index of the last command, not a count, hence the <=.
        for (int i = 0; i <= hero.last_command; ++i) all.push_back(hero.commands[i].caption);
        return all;
    }
    auto picked() const { return std::tuple{queue.attack, queue.item_slot, queue.spell_level}; }

    // Members are initialized in the order declared, so arena has to precede battle, and battle
    // has to precede queue. Both references are bound once and must still hold after a restart.
    Arena arena{game_with_mage()};
    BattleState& battle = arena.battle;
    const AttackQueue& queue = battle.queue(0);
};

TEST_F(HeroMenus, CommandsRunUpToTheItemCommand) {
    EXPECT_THAT(captions(), ElementsAre("Attack    ", "Magic     ", "Prayer    ", "Gamble    ",
                                        "Empty     ", "Item      "));
    HeroDef def = LoadHeroDef(0);
    def.traits.set(Trait::HideEmptySpellLists);
    SaveHeroDef(def, 0);
    restart();
    EXPECT_THAT(captions(), testing::SizeIs(5));
    // With five commands left, Up from 0 wraps to 4, and two presses of Down go on to 0 and 1.
    arena.press(Up, battle_command_menu);
    EXPECT_EQ(battle.command_cursor, 4);
    arena.press(Down, battle_command_menu, 2);
    EXPECT_EQ(battle.command_cursor, 1);

    // The spell lists are untouched, yet without the entry at the back the run of commands shrinks
    // to the first one.
    battlemenu[0].back() = {};
    restart();
    EXPECT_THAT(captions(), ElementsAre("Attack    "));
}

TEST_F(HeroMenus, AWeaponsCostCountsOnlyWhenItsAttackSaysSo) {
    // The hero cannot pay 99 MP in either half; only the flag differs, and without it the weapon
    // is queued all the same.
    SaveAttackDef({.mp_cost = 99, .flags = {AttackFlag::CheckCostsAsCommand}}, 0);
    restart();
    choose(Weapon);
    EXPECT_EQ(queue.attack, none);

    SaveAttackDef({.mp_cost = 99}, 0);
    restart();
    choose(Weapon);
    EXPECT_EQ(queue.attack, 0);
    EXPECT_EQ(queue.delay, 1);
    EXPECT_EQ(battle.targeting, Targeting::Starting);
}

TEST_F(HeroMenus, CancelPassesTheTurnOn) {
    // Starting from 2 makes the move visible: from 0, the last check would pass even if the key
    // left the pointer alone.
    battle.hero_pointer = 2;
    arena.press(Cancel, battle_command_menu);
    EXPECT_EQ(battle.choosing_hero, none);
    EXPECT_EQ(battle.hero_pointer, 0);
}

TEST_F(HeroMenus, SpellsShowTheirCostsAndOnlyAffordableOnesAreCast) {
    const auto& entries = battle.spell_menu.entries;
    arena.stat(0, Stat::MPSaving) = 50;
    arena.stat(0, Stat::MP) = 4;
    choose(Magic);
    // Half of 7 MP is 3.5, the saving is rounded down to 3, and the 4 left to pay are exactly what
    // the hero has.
    EXPECT_THAT(entries[0], FieldsAre(spark, "Spark     ", "Small", " 4 MP 4/20", true));
    EXPECT_THAT(entries[2], FieldsAre(none, "          ", "", "", false));
    // The cells are tried from the empty one through Storm to Spark. The check at the top of each
    // pass shows that the press before it queued nothing.
    for (int cursor : {2, 1, 0}) {
        EXPECT_EQ(queue.attack, none);
        battle.spell_menu.cursor = cursor;
        arena.press(Use, battle_spell_menu);
    }
    EXPECT_THAT(picked(), FieldsAre(spark, none, none));
    EXPECT_EQ(queue.delay, 5);

    // A level owns a row of three cells, so cell 0 draws on the empty first level and cell 3 on
    // the second, which has 2 left. Down moves one row, from 0 to 3, and the queue keeps the level
    // counted from 0.
    levelmp[0] = {0, 2};
    choose(Prayer);
    EXPECT_FALSE(entries[0].usable);
    EXPECT_EQ(entries[3].cost, "Level 2:   2");
    arena.press(Down, battle_spell_menu);
    arena.press(Use, battle_spell_menu);
    EXPECT_THAT(picked(), FieldsAre(0, none, 1));
}

TEST_F(HeroMenus, SpellCursor) {
    struct Case {
        int from;
        Control key;
        int to;
    };
    choose(Magic);
    // Cells 0 to 23 form eight rows of three, and 24 is the way out below them. Left and Right run
    // on across row ends, as 3 to 2 shows, but stop at 0 and 24.
    for (const Case& c : {Case{2, Up, 24},
                          {24, Up, 21},
                          {24, Down, 0},
                          {22, Down, 24},
                          {23, Right, 24},
                          {24, Right, 24},
                          {0, Left, 0},
                          {3, Left, 2},
                          {24, Left, 24}}) {
        battle.spell_menu.cursor = c.from;
        arena.press(c.key, battle_spell_menu);
        EXPECT_EQ(battle.spell_menu.cursor, c.to) << c.from;
    }
    // The last case has left the cursor on 24, where Use goes back to the commands instead of
    // casting.
    arena.press(Use, battle_spell_menu);
    EXPECT_EQ(battle.menu_mode, MenuMode::Commands);
}

TEST_F(HeroMenus, ARandomListCastsWhateverItCosts) {
    // This comes first because queue.attack is still none; after a Gamble it would hold that pick.
    choose(Empty);
    EXPECT_EQ(queue.attack, none);
    // The two rigged pairs differ in their second draw alone: 0 picks Storm from cell 0 in spite
    // of its 99 MP, and 9 picks Spark from cell 2.
    rig_draws({5, 0});
    choose(Gamble);
    EXPECT_EQ(queue.attack, storm);
    rig_draws({5, 9});
    choose(Gamble);
    EXPECT_EQ(queue.attack, spark);
}

TEST_F(HeroMenus, ItemCursorScrolls) {
    struct Case {
        int cursor, top;
        Key key;
        int new_cursor, new_top;
    };
    ItemMenu& menu = battle.item_menu;
    // The window shows nine rows of three, and the last slot is 197, so top ends at 171. A page is
    // 27 slots and keeps the column: from 190, in the middle column, it would overshoot and lands
    // on 196, in the last row.
    for (const Case& c : {Case{2, 0, Key::Up, 2, 0},
                          {26, 0, Key::Right, 27, 3},
                          {3, 3, Key::Left, 2, 0},
                          {195, 171, Key::Down, 195, 171},
                          {197, 171, Key::Right, 197, 171},
                          {4, 0, Key::PageDown, 31, 27},
                          {190, 165, Key::PageDown, 196, 171},
                          {20, 6, Key::PageUp, 2, 0}}) {
        menu = {c.cursor, c.top};
        // The key is down and up again before setkeys runs, so the menu has to notice a press that
        // is already over.
        headless::set_key(c.key, true);
        headless::set_key(c.key, false);
        setkeys();
        pollcontrols();
        battle_item_menu(battle);
        EXPECT_THAT(std::pair(menu.cursor, menu.top), Pair(c.new_cursor, c.new_top));
    }
}

TEST_F(HeroMenus, OnlyItemsThatAreUsedUpAreTiedToTheirSlot) {
    choose(Items);
    EXPECT_EQ(battle.item_menu.description, "Fizzy");
    // Two steps right reach the gem, where Use does nothing. One step back is the wand, whose
    // Storm is queued whatever it costs and without a slot, since the wand is not used up.
    arena.press(Right, battle_item_menu, 2);
    arena.press(Use, battle_item_menu);
    EXPECT_EQ(queue.attack, none);
    arena.press(Left, battle_item_menu);
    EXPECT_EQ(battle.item_menu.description, "Bent");
    arena.press(Use, battle_item_menu);
    EXPECT_THAT(picked(), FieldsAre(storm, none, none));

    choose(Items);
    arena.press(Use, battle_item_menu);
    EXPECT_THAT(picked(), FieldsAre(spark, 0, none));
}

TEST_F(HeroMenus, ACancelledPickIsNotPaidForByTheNextAttack) {
    // One charge makes the first Prayer affordable; without it the pick would fail at the ASSERT.
    // A slot or level left over in the queue after Cancel would be charged to the weapon's attack.
    levelmp[0][0] = 1;
    for (const auto& [command, menu] :
         {std::pair{Items, &battle_item_menu}, {Prayer, &battle_spell_menu}}) {
        choose(command);
        arena.press(Use, menu);
        ASSERT_EQ(battle.targeting, Targeting::Starting);
        arena.press(Cancel, target_cursor_tick);
        choose(Weapon);
        arena.attack(0, 0, {0});
    }
    EXPECT_EQ(itemcount(potion), 1);
    EXPECT_EQ(levelmp[0][0], 1);
}

TEST_F(HeroMenus, ASlotThatCostsHaveEmptiedOrRefilledIsNotUsable) {
    choose(Items);
    // Slot 0 changes under the open menu, first to nothing and then to a gem, so what was usable
    // when the menu opened must not decide the press.
    removeitem(potion, 1);
    arena.press(Use, battle_item_menu);
    inventory[0] = {.used = true, .item = gem, .count = 1};
    arena.press(Use, battle_item_menu);
    EXPECT_EQ(battle.targeting, Targeting::Off);
}

}  // namespace
}  // namespace quendral
