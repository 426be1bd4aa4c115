// The screens for items, equipment, spells, status and the team, and the hero picker.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/input/controls.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/tags.h"
#include "menus/screens.h"
#include "support/driver.h"
#include "support/open_game.h"
#include "support/sound_listener.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// Short names let a test write its key presses as one readable sequence.
constexpr Key up = Key::Up;
constexpr Key down = Key::Down;
constexpr Key left = Key::Left;
constexpr Key right = Key::Right;
constexpr Key use = Key::Enter;
constexpr Key cancel = Key::Esc;

// These are plain enums so that they can index the game's tables. No hero is given a default
// weapon or a first attack in these tests, so fist and hit must stay first: number 0 is what the
// heroes have.
enum Hero { ada, bram, cleo };
enum Attack { hit, heal, revive, slash };
enum Item { fist, potion, scroll, letter, crown, rock, sword, helm };

// Takes a party slot, not a hero, so Bram's values are at 2. The reference lets tests set the
// value as well as read it.
int& hp(int slot) {
    return herostat[slot].current[Stat::HP];
}

int& mp(int slot) {
    return herostat[slot].current[Stat::MP];
}

// An unused slot is listed as none whatever item number it still holds. The count must not exceed
// the size of the inventory.
std::vector<int> carried(int slots) {
    std::vector<int> items;
    for (const InventorySlot& slot : std::span(inventory).first(slots)) {
        items.push_back(slot.used ? slot.item : none);
    }
    return items;
}

std::vector<int> seated(int slots) {
    return {party.begin(), party.begin() + slots};
}

// Outlined text, by the place it is printed at.
std::optional<TextSpot> outlined(int x, int y, Ui color) {
    // The letters of outlined text are found one pixel right of and below the place it is printed
    // at. The result is optional so that it compares directly with that of find_text, and text
    // that is absent fails the comparison.
    return TextSpot{x + 1, y + 1, uicolors[color]};
}

std::optional<TextSpot> plain(int x, int y, Ui color) {
    return TextSpot{x, y, uicolors[color]};
}

// Ada is in slot 0 and Bram in slot 2, each with 100 HP and 20 MP. Healing gives 10 HP for 8 MP.
class HeroScreen : public testing::Test {
protected:
    HeroScreen() {
        for (int hero = 0; const char* name : {"Ada", "Bram", "Cleo"}) {
            game.heroes[hero].name = name;
            game.heroes[hero].walker_picture = hero;
            // The position is ignored, so a frame has a single value and one pixel is enough to
            // tell which hero stands there. The hero's number is captured by value because the
            // function outlives this loop.
            game.pictures[SpriteType::Walker][hero].paint = [hero](int frame, int, int) {
                return 4 * hero + frame;
            };
            ++hero;
        }
        game.attacks[heal] = {
            .target_class = TargetClass::Allies,
            .damage_style = DamageStyle::Pure,
            .mp_cost = 8,
            .flags = {AttackFlag::Cure, AttackFlag::NoRandomness, AttackFlag::UsableOutsideBattle},
            .name = "Heal",
            .description = "Mends wounds"};
        // Revive starts as a copy, so it also costs 8 and gives 10. A test that changes heal later
        // does not change revive with it.
        game.attacks[revive] = game.attacks[heal];
        game.attacks[revive].name = "Revive";
        game.attacks[revive].target_class = TargetClass::DeadAllies;
        // Slash lacks the flag for use outside battle, so the spell screen has to show it as
        // disabled.
        game.attacks[slash].name = "Slash";

        game.items[fist].name = "Fist";
        game.items[potion] = {.name = "Potion",
                              .description = "Tastes of mint",
                              .field_attack = heal,
                              .consumption = Consumption::UsedUp};
        game.items[scroll] = {
            .name = "Scroll", .teaches = heal, .consumption = Consumption::UsedUp};
        game.items[letter] = {.name = "Letter", .text_box = 7, .consumption = Consumption::UsedUp};
        // The crown cannot be parted with and the rock below has no use at all. With the potion
        // they cover the three colours of the item list.
        game.items[crown] = {.name = "Crown", .consumption = Consumption::CannotPartWith};
        game.items[rock].name = "Rock";
        game.items[sword] = {.name = "Sword",
                             .weapon_attack = slash,
                             .equip_slot = weapon_slot,
                             .weapon_picture = 3,
                             .weapon_palette = 4,
                             .wearers = {ada}};
        game.items[sword].bonus[Stat::Attack] = 15;
        game.items[helm] = {.name = "Helm", .equip_slot = 1, .wearers = {ada, bram}};
        // A malus shows in the tests as Speed going from 10 to 7 and back.
        game.items[helm].bonus[Stat::Speed] = -3;
    }

    // Tests change the game before this call, because the opened game is made from it here. Bram
    // goes into slot 2 to leave a gap at 1, and the sprites are loaded once he has joined. Items
    // fill the slots in the order given, and equal ones share a stack.
    void start(std::initializer_list<Item> items = {}) {
        opened.emplace(game);
        partyaddhero(bram, 2);
        load_party_sprites();
        for (Item item : items) additem(item, 1);
    }

    // A screen is a function that returns when the player leaves it. The driver holds it between
    // key presses, so a test can look at the page and the state while it is still open. Any
    // earlier screen is dropped first.
    void run(std::function<void()> screen) {
        driver.reset();
        driver.emplace(std::move(screen));
    }

    void tap(std::initializer_list<Key> keys) {
        for (Key key : keys) driver->tap(key);
    }

    // The colour in which a hero's picture shows while it faces the player.
    static int standing(Hero hero) { return Game::sprite_colors + 4 * hero + 4; }

    Game game;
    std::optional<OpenGame> opened;
    // Stays at a value that no test expects until a screen has returned, so an unfinished one
    // cannot pass for an answer.
    int answer = -99;
    // Being the last member it is destroyed first, while the opened game and the answer that its
    // screen uses still exist.
    std::optional<Driver> driver;
};

class ItemScreen : public HeroScreen {
protected:
    void open() {
        run([this] { answer = item_screen(); });
    }
};

TEST_F(ItemScreen, ItemsAreColouredByUseAndMoveWithTheirMarks) {
    start({potion, crown, rock});
    open();
    // Above the items is a row with DONE, sorting and the trash, and DONE has the cursor at first.
    // Items follow in three columns, 96 pixels apart, in rows of 8.
    EXPECT_EQ(find_text("DONE"), plain(20, 12, Ui::Text));
    EXPECT_EQ(find_text("Potion"), plain(20, 20, Ui::MenuText));
    EXPECT_EQ(find_text("Crown"), plain(116, 20, Ui::SelectedDisabled));
    EXPECT_EQ(find_text("Rock"), plain(212, 20, Ui::Disabled));

    tap({down});
    EXPECT_EQ(find_text("Tastes of mint"), outlined(104, 175, Ui::Text));
    // Picks up the potion in slot 0. Down leads to slot 3, and Left wraps within the row to slot
    // 5, where the potion is put down. Its colour must move with it.
    tap({use, down, left, use, up});
    EXPECT_THAT(carried(6), ElementsAre(none, crown, rock, none, none, potion));
    EXPECT_EQ(find_text("Potion"), plain(212, 28, Ui::MenuText));

    // The first cancel gives up the picked item, and only a cancel without one would leave the
    // screen.
    tap({use, cancel});
    EXPECT_FALSE(driver->finished()) << "only the pick is dropped";
    // From slot 2, Up reaches the trash and Right wraps to DONE. Leaving that way returns 0, as no
    // text box is asked for.
    tap({up, right, use});
    EXPECT_EQ(answer, 0);
}

TEST_F(ItemScreen, TrashTakesAWholeStackButNothingThatMustBeKept) {
    start({crown, rock, rock});
    open();
    // With the crown picked up, Left from DONE wraps to the trash.
    tap({down, use, up, left});
    EXPECT_TRUE(shows("Cannot Discard " + inventory[0].text + "!"));
    // Using the trash changed nothing, so the crown is still picked up and has to be let go first.
    // The rock is then fetched from slot 1 and taken to the trash by way of the sort entry.
    tap({use, cancel, down, left, use, up, right});
    EXPECT_TRUE(shows("Discard Rock"));
    tap({use});
    EXPECT_THAT(carried(2), ElementsAre(crown, none));
    EXPECT_FALSE(shows("Rock"));
}

TEST_F(ItemScreen, SortingPutsUsableItemsFirstAndGapsLast) {
    start({rock, sword, crown, potion, helm, letter});
    // Leaves a gap in slot 1 and moves the letter far down the list, so sorting must close gaps
    // over the whole inventory.
    removeitem(sword, 1);
    std::swap(inventory[5], inventory[197]);
    open();
    tap({right, use});
    // Usable items come first, then ordinary ones, then those that must be kept. Inside each group
    // the old order stays: potion before letter, rock before helm.
    EXPECT_THAT(carried(6), ElementsAre(potion, letter, rock, helm, crown, none));
    EXPECT_EQ(find_text("Crown"), plain(116, 28, Ui::SelectedDisabled));
}

TEST_F(ItemScreen, ScrollsToTheLastRowAndStopsThere) {
    start({rock});
    // Slot 190 is in row 63 and column 1, as 190 = 63 * 3 + 1, which puts the rock at x 116.
    std::swap(inventory[0], inventory[190]);
    open();
    // More steps than there are rows, to show that the cursor stops at the end and does not wrap.
    // At y 156 the rock is 17 rows below the first one shown.
    driver->tap(down, 70);
    EXPECT_EQ(find_text("Rock"), plain(116, 156, Ui::Disabled));
}

TEST_F(ItemScreen, APotionHealsItsTargetUntilTheLastPieceIsGone) {
    start({potion, potion});
    hp(0) = 50;
    hp(2) = 60;
    open();
    // The first press picks the potion up and the second opens the choice of a target, with the
    // hero in slot 0 selected.
    tap({down, use, use});
    EXPECT_TRUE(shows_selected("50/100"));
    EXPECT_EQ(find_text("60/100"), outlined(119, 56, Ui::MenuText));
    EXPECT_EQ(pixel(89, 48), standing(bram));

    // Right would turn to the whole party, but this attack takes one target, so it has no effect.
    // Ada still has 50 at the end.
    tap({right, down, use});
    EXPECT_TRUE(shows_selected("70/100"));
    // The second potion takes Bram from 70 to 80 and empties the stack, which closes the choice.
    tap({use});
    EXPECT_FALSE(shows("/100"));
    EXPECT_THAT((std::array{hp(0), hp(2), itemcount(potion)}), ElementsAre(50, 80, 0));
}

TEST_F(ItemScreen, OnePieceServesAllWhenTheAttackOrThePlayerSaysSo) {
    game.attacks[heal].target_setting = TargetSetting::Either;
    game.attacks[revive].target_setting = TargetSetting::All;
    game.items[rock].field_attack = revive;
    start({potion, potion, rock});
    open();
    tap({down, right, use, use});
    EXPECT_FALSE(shows("/100")) << "nobody to revive";

    hp(0) = hp(2) = 0;
    // The rock revives both heroes to 10 and is not used up. Then Left makes the potion serve
    // both, which takes them to 20 for one piece.
    tap({use, use, use, cancel, left, use, use, left, use});
    EXPECT_THAT((std::array{hp(0), hp(2), itemcount(rock), itemcount(potion)}),
                ElementsAre(20, 20, 1, 1));
}

TEST_F(ItemScreen, AScrollIsUsedUpOnlyByAHeroWhoLearnsFromIt) {
    // With none in place of a level, the hero does not know the spell from the start and can take
    // it from an item.
    game.heroes[bram].lists[1].spells[4] = {heal, none};
    start({scroll});
    hp(0) = hp(2) = 0;
    open();
    tap({down, use, use});
    EXPECT_FALSE(shows("/100")) << "nobody alive to teach";

    hp(0) = hp(2) = 1;
    // Ada has no place for the spell, so trying her keeps the scroll.
    tap({use, use, use});
    EXPECT_EQ(itemcount(scroll), 1);
    tap({down, use});
    EXPECT_EQ(find_text("Bram learned Heal"), outlined(92, 95, Ui::Text));
    // Another key takes the message away.
    driver->tap(Key::A);
    // The spell lands in the same list and place as in the hero's definition, under the party slot
    // 2.
    EXPECT_EQ(spelllist[2][1][4], heal);
    EXPECT_EQ(itemcount(scroll), 0);
}

TEST_F(ItemScreen, AnItemWithATextBoxClosesTheScreenWithIt) {
    game.items[crown].text_box = 9;
    start({letter, crown});
    open();
    tap({down, use, use});
    EXPECT_EQ(answer, 7);
    open();
    // The screen opens with the cursor on DONE again, so the crown in slot 1 is one step down and
    // one right. It opens its box too, but is kept.
    tap({down, right, use, use});
    EXPECT_EQ(answer, 9);
    EXPECT_THAT(carried(2), ElementsAre(none, crown));
}

using EquipScreen = HeroScreen;

TEST_F(EquipScreen, AWeaponIsPreviewedWieldedAndTradedBackForTheDefaultOne) {
    // A cap of 22 on Attack. The preview names the full gain of 15, while the new total is held at
    // the cap.
    game.gen[nth(Gen::StatCaps, ordinal(Stat::Attack))] = 22;
    game.strings[2] = "Might";
    start({helm, sword});
    run([] { equip_screen(0); });
    EXPECT_EQ(find_text("Weapon"), outlined(212, 16, Ui::Text));
    tap({use});
    EXPECT_EQ(find_text("Might+15"), outlined(20, 62, Ui::MenuText));
    EXPECT_TRUE(shows_selected("22"));
    EXPECT_EQ(find_text("Fist"), plain(192, 36, Ui::MenuText));
    // The list offers what fits the chosen slot, and the default weapon is there although it is
    // not in the inventory.
    EXPECT_FALSE(shows("Helm"));

    tap({use});
    EXPECT_EQ(equipment[0][weapon_slot], sword);
    // The first entry of the hero's battle menu follows the weapon's attack and goes back to hit
    // with the default weapon.
    EXPECT_EQ(battlemenu[0][0].id, slash);
    EXPECT_EQ(herostat[0].weapon_picture, 3);
    EXPECT_EQ(herostat[0].weapon_palette, 4);
    EXPECT_EQ(herostat[0].current[Stat::Attack], 22);
    EXPECT_THAT(carried(2), ElementsAre(helm, none));

    tap({use});
    EXPECT_TRUE(shows("Might-15"));
    tap({use});
    EXPECT_EQ(equipment[0][weapon_slot], fist);
    EXPECT_EQ(battlemenu[0][0].id, hit);
    // The sword returns to the inventory. The default weapon was not put there when the sword
    // replaced it, so nothing is left over.
    EXPECT_THAT(carried(3), ElementsAre(helm, sword, none));
}

TEST_F(EquipScreen, EachHeroHasItsOwnListsAndRemoveStripsAllButTheDefaultWeapon) {
    game.items[helm].tags.equipped = 10;
    start({helm, sword});
    run([] { equip_screen(0); });
    // Right goes past the empty slot 1 to Bram, who is not among the sword's wearers.
    tap({right, use});
    EXPECT_TRUE(shows("Bram"));
    EXPECT_FALSE(shows("Sword"));
    tap({cancel, down, use, use, down, use});
    EXPECT_FALSE(shows("Nothing")) << "no list for a bare slot with nothing to offer";
    EXPECT_THAT(equipment[2], ElementsAre(fist, helm, none, none, none));
    EXPECT_EQ(herostat[2].current[Stat::Speed], 7);
    EXPECT_TRUE(tag.has(10));

    // From the third slot, three steps pass the last two slots and reach the entry that removes
    // everything. The one below it leaves the screen.
    tap({down, down, down, use});
    EXPECT_THAT(equipment[2], ElementsAre(fist, none, none, none, none));
    EXPECT_EQ(herostat[2].current[Stat::Speed], 10);
    EXPECT_THAT(carried(3), ElementsAre(helm, sword, none));
    EXPECT_FALSE(tag.has(10));
    tap({down, use});
    EXPECT_TRUE(driver->finished());
}

TEST_F(EquipScreen, ALongListScrolls) {
    start();
    // Twenty full stacks make a list longer than the page, with the entry for taking the helm off
    // at its end.
    additem(helm, 20 * max_stack);
    run([] { equip_screen(0); });
    tap({down, use});
    driver->tap(down, 17);
    EXPECT_FALSE(shows("Nothing"));
    // In total 26 steps are taken, more than the list has rows, so this also shows that the cursor
    // stops at the end.
    driver->tap(down, 9);
    EXPECT_TRUE(shows_selected("Nothing"));
    tap({up});
    EXPECT_EQ(find_text("Nothing"), plain(192, 164, Ui::MenuText));
}

class SpellScreen : public HeroScreen {
protected:
    SpellScreen() {
        // One list of each kind, and an empty one. The random list must not appear, as it has no
        // cost to pay outside battle.
        game.heroes[bram].lists = {{{"Luck", SpellListKind::Random},
                                    {"White", SpellListKind::MP},
                                    {"Runes", SpellListKind::LevelMP},
                                    {"Blank", SpellListKind::MP}}};
        auto& lists = game.heroes[bram].lists;
        lists[1].spells = {{{heal, 0}, {slash, 0}, {revive, 0}}};
        // Three spells make a row, so place 7 is the second spell of the third row. It is paid for
        // with a use of level 3.
        lists[2].spells[7] = {heal, 0};
        game.strings[1] = "Mana";
    }

    void open() {
        start();
        // Both heroes are hurt, so healing shows on either, and neither is dead, so revive finds
        // no target.
        hp(0) = hp(2) = 50;
        run([] { spell_screen(2); });
    }
};

TEST_F(SpellScreen, ListsAreThoseAHeroCanPayFor) {
    game.heroes[cleo].lists = game.heroes[bram].lists;
    game.heroes[cleo].traits.set(Trait::HideEmptySpellLists);
    open();
    // Cleo joins while the screen is open and is found when the player turns to her. She has the
    // same lists, but her trait hides the empty one.
    partyaddhero(cleo, 3);
    EXPECT_FALSE(shows("Luck"));
    EXPECT_EQ(find_text("Blank"), plain(21, 45, Ui::MenuText));
    EXPECT_EQ(find_text("Heal"), plain(12, 90, Ui::MenuText));
    EXPECT_EQ(find_text("Slash"), plain(116, 90, Ui::Disabled));

    tap({down, right});
    EXPECT_TRUE(shows_selected("Runes"));
    EXPECT_FALSE(shows("Blank"));
    // Right from slot 3 wraps to Ada. For a hero without lists the exit is all there is, so the
    // next key ends the screen.
    tap({right});
    EXPECT_TRUE(shows("Ada has no spells"));
    tap({use});
    EXPECT_TRUE(driver->finished());
}

TEST_F(SpellScreen, TheCancelEntryShowsOnTheExitRowAndForAHeroWithoutLists) {
    open();
    tap({down, down, down});
    EXPECT_TRUE(shows_selected("Exit"));
    EXPECT_FALSE(shows("Heal"));
    EXPECT_EQ(find_text("(CANCEL)"), plain(16, 171, Ui::MenuText));
    tap({left});
    EXPECT_TRUE(shows("Ada has no spells"));
    EXPECT_EQ(find_text("(CANCEL)"), plain(16, 171, Ui::MenuText));
}

TEST_F(SpellScreen, CastingStartsOnTheCasterAndGoesOnWhileTheMPLast) {
    open();
    // Saves a quarter of the cost, so the 8 MP of Heal become 6.
    herostat[2].current[Stat::MPSaving] = 25;
    tap({use});
    EXPECT_EQ(find_text("6 Mana 20/20"), plain(207, 171, Ui::Description));
    EXPECT_EQ(find_text("Mends wounds"), plain(9, 158, Ui::Description));
    tap({right, use, right, use});
    EXPECT_FALSE(shows("/100")) << "one is for battle only, the other has no target";

    // Right wraps to Heal. It is cast once on Bram, where the choice starts, and twice on Ada
    // above him: 3 * 6 = 18 of 20 MP.
    tap({right, use, use, up, use, use});
    EXPECT_EQ(find_text("60/100"), outlined(155, 56, Ui::MenuText));
    // With 2 MP left this press casts nothing and closes the choice.
    tap({use});
    EXPECT_THAT((std::array{hp(0), hp(2), mp(0), mp(2)}), ElementsAre(70, 60, 20, 2));
    EXPECT_FALSE(shows("/100"));
    EXPECT_TRUE(shows("Heal", Ui::MenuText)) << "no longer castable, so not blinking";

    // Up from the first row leads to the cancel entry. Using it goes back to the lists, so a
    // single cancel then leaves the screen.
    tap({up, use, cancel});
    EXPECT_TRUE(driver->finished());
}

TEST_F(SpellScreen, ALevelSpellSpendsAUseOfItsRow) {
    game.attacks[heal].target_setting = TargetSetting::Either;
    open();
    // Levels without a number get 0. The third has a single use left.
    levelmp[2] = {5, 5, 1, 5};
    tap({down, use, down, down, right});
    EXPECT_TRUE(shows("Level 3:   1"));
    // Right aims at everybody, so one use heals both heroes. The last press finds the level spent,
    // and the 20 MP are not touched.
    tap({use, right, use, use});
    EXPECT_THAT(levelmp[2], ElementsAre(5, 5, 0, 5, 0, 0, 0, 0));
    EXPECT_THAT((std::array{hp(0), hp(2), mp(2)}), ElementsAre(60, 60, 20));
}

TEST_F(SpellScreen, ASpellForTheCasterReachesNobodyElseAndTheDeadCastNothing) {
    game.attacks[heal].target_class = TargetClass::Self;
    game.attacks[heal].target_setting = TargetSetting::All;
    open();
    // Neither Up nor Left may move the target away from the caster, even though the attack is set
    // to reach all.
    tap({use, use, up, left, use, cancel});
    EXPECT_THAT((std::array{hp(0), hp(2)}), ElementsAre(50, 60));
    hp(2) = 0;
    tap({use, use});
    // Bram paid 8 MP for the first cast and nothing for the attempt while dead.
    EXPECT_THAT((std::array{hp(0), mp(2)}), ElementsAre(50, 12));
}

using StatusScreen = HeroScreen;

TEST_F(StatusScreen, TheFirstPageShowsTheReservesThatAHerosListsSpend) {
    game.heroes[ada].lists[0] = {"White", SpellListKind::MP};
    game.heroes[bram].lists[1] = {"Runes", SpellListKind::LevelMP};
    game.strings[32] = "Coins";
    start();
    gold = 75;
    herostat[0].level = 12;
    herostat[0].current[Stat::ExtraHits] = 987;
    heroexp[0] = {.gathered = 5, .needed = 40};
    levelmp[2] = {1, 2, 3, 4, 5, 6, 7, 8};
    run([] { status_screen(0); });
    EXPECT_EQ(find_text("Level 12"), outlined(132, 30, Ui::Text));
    // The page shows what is still needed, 40 - 5 = 35, and not the sum gathered.
    EXPECT_TRUE(shows("35 Experience for next Level"));
    EXPECT_EQ(find_text("987"), outlined(124, 152, Ui::Text));
    EXPECT_EQ(find_text("20/20"), outlined(216, 105, Ui::Text));
    EXPECT_EQ(find_text("75 Coins"), outlined(204, 167, Ui::Gold));
    // Ada has a list paid with MP and none paid by level, so she gets no row of levels. Bram,
    // reached by wrapping left, is the opposite case.
    EXPECT_FALSE(shows("/0/0"));

    tap({left});
    EXPECT_FALSE(shows("20/20"));
    EXPECT_EQ(find_text("5/6/7/8"), outlined(208, 145, Ui::Text));
}

TEST_F(StatusScreen, ElementsIncludeTheEquipmentsAndScroll) {
    for (int element = 0; element < element_count; ++element) {
        game.strings[17 + element] = fmt::format("E{}", element);
        game.heroes[ada].traits.set(nth(Trait::WeakTo, element));
        // The helm absorbs just elements 0 to 4, so the end of the list is known.
        game.items[helm].traits.set(nth(Trait::Absorbs, element), element < 5);
    }
    start();
    // Written straight into the equipment, since the page has to add the helm's traits to the
    // hero's own.
    equipment[0][1] = helm;
    run([] { status_screen(0); });
    // Goes to the second page and to Bram, who has no such traits. Changing the hero keeps the
    // page.
    tap({use, right});
    EXPECT_EQ(find_text("No Elemental Effects"), outlined(20, 62, Ui::Text));
    tap({right});
    EXPECT_FALSE(shows("Absorbs E3"));
    // Five steps are asked for, but the list stops after two, once its last line is in view.
    driver->tap(down, 5);
    EXPECT_EQ(find_text("Weak to E2"), outlined(20, 62, Ui::Text));
    EXPECT_EQ(find_text("Absorbs E4"), outlined(20, 162, Ui::Text));
}

TEST_F(StatusScreen, TheThirdPageRenamesAHeroWhoAllowsIt) {
    game.heroes[bram].traits.set(Trait::RenameFromStatus);
    start();
    run([] { status_screen(0); });
    tap({use, use});
    // The third page is reached with Ada, who has no permission to be renamed. Turning to Bram on
    // that page brings up the question.
    EXPECT_FALSE(shows("Name the Hero"));
    tap({right});
    // Typing adds to the present name, and the same key that accepts it brings back the page with
    // the HP.
    driver->type("ble");
    tap({use});
    EXPECT_EQ(heroname[2], "Bramble");
    EXPECT_TRUE(shows("100/100"));
}

using TeamScreen = HeroScreen;

TEST_F(TeamScreen, OrderModeSwapsAnyTwoActiveSlots) {
    start();
    partyaddhero(cleo, 4);
    // A lock does not stop a hero from changing places within the active slots.
    partylock[0] = true;
    run([] { team_screen(false); });
    EXPECT_EQ(find_text("Ada"), outlined(148, 39, Ui::Text));
    EXPECT_FALSE(shows("Cleo"));
    tap({use, down, left, use});
    // Ada goes from slot 0 to the empty slot 3, so a swap needs no second hero. Cleo in the
    // reserve is neither shown nor moved.
    EXPECT_THAT(seated(5), ElementsAre(none, none, bram, ada, cleo));
    EXPECT_EQ(pixel(165, 79), standing(bram));
    EXPECT_EQ(pixel(195, 79), standing(ada));
}

TEST_F(TeamScreen, TheLastActiveHeroCanBeReplacedButNotRemoved) {
    game.ui_colors[0][Ui::ReadyMeter] = 99;  // by default the colour of the box
    start();
    partyaddhero(cleo, 5);
    run([] { team_screen(true); });
    tap({use, up, use});
    // The removal entry sends Ada to the first free reserve slot, 4. Bram is then the last active
    // hero.
    EXPECT_THAT(seated(6), ElementsAre(none, none, bram, none, ada, cleo));

    // Picks Bram in slot 2 and tries to remove him, which is refused.
    tap({down, down, right, right, use, up, use});
    EXPECT_EQ(party[2], bram);
    tap({up});
    EXPECT_EQ(find_text("-REMOVE-"), outlined(128, 120, Ui::ReadyMeter));
    // Bram is still the picked hero after the refusal, so using Cleo's place swaps the two and an
    // active hero remains.
    tap({use});
    EXPECT_THAT(seated(6), ElementsAre(none, none, cleo, none, ada, bram));

    tap({down, use, down, use});
    EXPECT_EQ(party[2], cleo) << "nor when the entry is picked first";
}

TEST_F(TeamScreen, LockedHeroesStayWhereTheyAre) {
    start();
    partyaddhero(cleo, 4);
    // Bram is in the party twice, so the reserve has one hero who may move beside one who is
    // locked.
    partyaddhero(bram, 5);
    partylock[0] = partylock[4] = true;
    run([] { team_screen(true); });
    EXPECT_FALSE(shows("Cleo"));
    // Tries the locked Ada with the removal entry and a reserve place, first as the hero picked
    // and then as the place to fill.
    tap({use, down, use, down, use, cancel, up, use, up, use});
    EXPECT_THAT(seated(7), ElementsAre(ada, none, bram, none, cleo, bram, none));
    tap({right, use});
    // The unlocked Bram moves from slot 5 to the free slot 1. Cleo stays in slot 4 although the
    // screen does not show her.
    EXPECT_THAT(seated(7), ElementsAre(ada, bram, bram, none, cleo, none, none));
}

TEST_F(TeamScreen, AFullReserveTakesNobody) {
    start();
    for (int slot = active_slots; slot < party_slots; ++slot) partyaddhero(cleo, slot);
    // A copy of the whole party, because every reserve slot holds the same hero and a look at a
    // few slots would prove little.
    const auto before = party;
    run([] { team_screen(true); });
    tap({use, up, use, cancel, use, up});
    // With no free place to go to, the entry is shown as disabled, and using it first or last
    // changes nothing.
    EXPECT_EQ(find_text("-REMOVE-"), outlined(128, 170, Ui::SelectedDisabled));
    tap({use, down, down, use});
    EXPECT_EQ(party, before);
}

TEST_F(HeroScreen, ThePickerSkipsEmptySlotsAndAsksALoneHeroOnlyWhenToldTo) {
    start();
    const auto ask = [this](bool always) {
        run([this, always] { answer = choose_hero("Who?", always); });
    };
    ask(false);
    EXPECT_EQ(find_text("Who?"), outlined(144, 80, Ui::Text));
    EXPECT_EQ(pixel(160, 100), standing(bram));
    tap({right, use});
    // The answer is a party slot, so Bram gives 2 and not his hero number 1. Slot 1 is empty and
    // is skipped.
    EXPECT_EQ(answer, 2);

    party[0] = none;
    // Only one hero is left. When told to ask, the picker still waits for a key and can be
    // cancelled. Otherwise it answers at once, without any key.
    ask(true);
    tap({cancel});
    EXPECT_EQ(answer, none);
    ask(false);
    EXPECT_EQ(answer, 2);
}

TEST_F(HeroScreen, EveryScreenSurvivesAnEmptyPartyAndLeavesNothingBehind) {
    start();
    party[0] = party[2] = none;
    const std::function<void()> screens[] = {item_screen,
                                             [] { equip_screen(0); },
                                             [] { spell_screen(0); },
                                             [] { status_screen(0); },
                                             [] { team_screen(true); },
                                             [] { choose_hero("Who?", true); }};
    for (const auto& screen : screens) {
        run(screen);
        tap({left, right, down, cancel});
        EXPECT_TRUE(driver->finished());
        // The key that closed a screen must not still count as held, or the caller would react to
        // it as well.
        EXPECT_FALSE(held(Control::Cancel));
        // A new temporary page gets the first number after the permanent ones only if the screen
        // has given its own pages back.
        EXPECT_EQ(TempPage().page(), permanent_pages);
    }
}

TEST_F(ItemScreen, SoundsTellWhetherAKeyDidAnything) {
    // The listener is set up on the game before start() opens it.
    const SoundListener ear(
        game, {Gen::AcceptSound, Gen::CancelSound, Gen::CursorSound, Gen::NotLearnedSound});
    start({rock, scroll});
    open();
    const auto sounds_of = [&](Key key) {
        // Empties what was heard so far, so the result belongs to this key alone.
        ear.heard();
        driver->tap(key);
        return ear.heard();
    };
    // The cursor is already in the top row, so Up moves nothing and makes no sound.
    EXPECT_THAT(sounds_of(up), ElementsAre());
    EXPECT_THAT(sounds_of(right), ElementsAre(Gen::CursorSound));
    // Sorting puts the scroll before the rock. The second time there is nothing to move.
    EXPECT_THAT(sounds_of(use), ElementsAre(Gen::AcceptSound));
    EXPECT_THAT(sounds_of(use), ElementsAre(Gen::CancelSound)) << "sorted already";
    // Goes to the scroll, now in slot 0, and opens the choice of a hero. Ada cannot learn from it,
    // which has a sound of its own.
    tap({left, down, use, use});
    EXPECT_THAT(sounds_of(use), ElementsAre(Gen::NotLearnedSound));
}

}  // namespace
}  // namespace quendral
