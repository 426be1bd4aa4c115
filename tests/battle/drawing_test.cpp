/*
 * Draws battle scenes and checks the pixels and text on the screen. Each kind of picture is filled
 * with its own colours, so a pixel tells which sprite, frame and palette it came from, and a count
 * of a colour tells how much of it is in view. Drawing holds an arena with two heroes, and its
 * draw() goes through a whole frame. BothPaths repeats the sprite tests with legacybattledraw off
 * and on and expects the same picture from both.
 */
#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/captions.h"
#include "battle/draw_hud.h"
#include "battle/draw_sprites.h"
#include "battle/hero_menus.h"
#include "battle/sprite_motion.h"

namespace quendral {
namespace {

using testing::Optional;

constexpr int foe = first_enemy;
// Colour n of a picture ends up on screen as ink + n in the default palette, and as other_ink + n
// in palette 1, which the heroes use.
constexpr int ink = Game::sprite_colors;
constexpr int other_ink = 64;  // where palette 1 starts

// A hero's frame n is all colour n + 1. Enemies are colour 1 on the left and 2 on the right.
Game painted_game() {
    Game game;
    for (int n = 0; n < 16; ++n) game.palettes[1][n] = other_ink + n;
    game.pictures[SpriteType::Hero][0].paint = [](int frame, int, int) { return frame + 1; };
    game.pictures[SpriteType::SmallEnemy][0].paint = [](int, int x, int) { return x < 17 ? 1 : 2; };
    game.pictures[SpriteType::LargeEnemy][1].paint = Game::Solid{3};
    game.pictures[SpriteType::Attack][0].paint = [](int frame, int, int) { return frame + 10; };
    game.pictures[SpriteType::Weapon][0].paint = Game::Solid{14};
    game.heroes[0].battle_palette = 1;
    // The empty entries put Storm in the second row of the spell menu. Its 99 MP are more than the
    // hero's 20, so it has to appear as disabled.
    game.heroes[0].lists[0] = {"Magic", SpellListKind::MP, {{{1, 0}, {}, {}, {}, {2, 0}}}};
    game.attacks[1] = {.mp_cost = 3, .name = "Spark", .description = "Small"};
    game.attacks[2] = {.mp_cost = 99, .name = "Storm"};
    game.items[1] = {.name = "Potion", .description = "Fizzy", .battle_attack = 1};
    game.enemies[1].size = EnemySize::Large;
    game.enemies[1].picture = 1;
    game.formations[0].slots[7] = {1, 120, 100};
    return game;
}

class Drawing : public testing::Test {
protected:
    // Also moves things on: the numbers, the caption and the health meters advance by one tick
    // with each call. The interface is drawn after the sprites, and the page must be flipped
    // before the checks, which read the visible screen.
    void draw() {
        clearpage(drawpage);
        draw_battle_sprites(battle);
        draw_battle_hud(battle);
        flippages();
    }
    static int count(int color) { return std::ranges::count(screen(), color); }

    // Where it was printed plainly, or outlined.
    static auto at(int x, int y, Ui color) { return Optional(TextSpot{x, y, uicolors[color]}); }
    static auto outlined_at(int x, int y, Ui color) { return at(x + 1, y + 1, color); }

    Arena arena{painted_game(), 2};
    BattleState& battle = arena.battle;
};

class BothPaths : public Drawing, public testing::WithParamInterface<bool> {
protected:
    BothPaths() {
        legacybattledraw = GetParam();
        // Otherwise menus and meters would cover sprites and spoil the pixel counts.
        battle.victory.step = VictoryStep::Done;  // hides the interface
    }
};
INSTANTIATE_TEST_SUITE_P(Drawing, BothPaths, testing::Bool());

TEST_P(BothPaths, FightersHaveTheirOwnPlacesPicturesAndPalettes) {
    arena.kill(1);
    move_sprites(battle);
    // Frame n has colour n + 1, so the cast pose shows as other_ink + 5. Hero 1 is dead and shows
    // + 8 from corner to corner of a 32 by 40 picture.
    battle.sprites[0].show_frame(pose::cast);
    draw();
    EXPECT_EQ(pixel(240, 82), other_ink + 5);
    EXPECT_EQ(pixel(239, 82), 0);
    EXPECT_EQ(pixel(248, 102), other_ink + 8);
    EXPECT_EQ(pixel(279, 141), other_ink + 8);
    EXPECT_EQ(pixel(60, 80), ink + 1);
    EXPECT_EQ(pixel(93, 113), ink + 2);
    EXPECT_EQ(count(ink + 3), 80 * 80);
}

TEST_P(BothPaths, HeightLiftsASpriteButItsFeetDecideWhatIsInFront) {
    FightSprite& small = battle.sprites[foe];
    small.x = 120;
    small.z = 30;
    small.flip = true;
    // The large enemy's feet are at 100 + 80 = 180. At y 146 the small one's are at 146 + 34 = 180
    // too, and the large one stays in front. At 147 they are one lower, and the small one covers
    // it. Its height of 30 moves the picture up to row 117 but has no say in this order.
    for (const auto& [y, color] : {std::pair{146, ink + 3}, {147, ink + 2}}) {
        small.y = y;
        draw();
        EXPECT_EQ(pixel(120, 117), color) << y;
    }
}

TEST_P(BothPaths, TheAttackAndTheWeaponShow) {
    arena.begin_attack(0, 0, {foe});
    for (int n = 0; n < 13; ++n) arena.tick_attack();
    draw();
    EXPECT_EQ(count(ink + 11), 50 * 50);
    EXPECT_EQ(pixel(60, 66), ink + 11);
    // Without the hero in the picture the whole weapon is in view and can be counted.
    battle.sprites[0].present = false;
    draw();
    EXPECT_EQ(count(ink + 14), 24 * 24);
}

TEST_P(BothPaths, ADeadEnemyFadesForHalfItsWidthInTicks) {
    arena.kill(foe);
    // The enemy is 34 pixels wide and so fades for 17 ticks. After 16 a little is left, and the
    // next one removes it.
    for (int n = 0; n < 16; ++n) move_sprites(battle);
    draw();
    EXPECT_THAT(count(ink + 1), testing::AllOf(testing::Gt(0), testing::Lt(17 * 34 * 3 / 4)));
    move_sprites(battle);
    draw();
    EXPECT_EQ(count(ink + 1), 0);
}

TEST_P(BothPaths, ASlidingEnemyTurnsAndLeavesWhole) {
    battle.fighters[foe].traits.set(Trait::SlidesAway);
    arena.kill(foe);
    for (int n = 0; n < 6; ++n) move_sprites(battle);
    draw();
    EXPECT_EQ(pixel(0, 80), ink + 2);
    // A full count of colour 1 shows that nothing of the sliding picture has dissolved. Colour 2,
    // normally on the right, is at the screen's left edge because the enemy has turned.
    EXPECT_EQ(count(ink + 1), 17 * 34);
    EXPECT_EQ(battle.sprites[foe].dying, 3);
}

TEST_F(Drawing, AnEnemysOwnDissolveGoesBeforeTheGames) {
    gen[Gen::DefaultDissolve] = ordinal(Dissolve::Sink);
    battle.enemy(foe).dissolve_ticks = 2;
    arena.kill(foe);
    // One of its two ticks is over, so the picture has sunk by half its 34 rows, and its top moves
    // from 80 to 97.
    move_sprites(battle);
    draw();
    EXPECT_EQ(pixel(60, 96), 0);
    EXPECT_EQ(pixel(60, 97), ink + 1);

    battle.enemy(foe).dissolve_style = 99;
    draw();
    EXPECT_EQ(count(ink + 1), 17 * 34);
}

TEST_F(Drawing, NumbersRiseForSevenTicks) {
    show_number(foe, "123", battle);
    // Seven draws, from 97 down to 85, two pixels apart. It is drawing that moves the number, so
    // drawing a frame twice would shorten its life.
    for (int y = 97; y > 83; y -= 2) {
        draw();
        EXPECT_THAT(find_text("123"), Optional(TextSpot{66, y + 1, 15}));
    }
    draw();
    EXPECT_FALSE(shows("123"));
}

TEST_F(Drawing, MetersAndStatuses) {
    uicolors[Ui::ReadyMeter] = 77;  // by default it is the colour of its box
    battle.queue(0).meter = 385;
    battle.queue(1) = {.meter = full_meter, .ready = true};
    arena.hp(1) = 50;
    arena.stat(1, Stat::Poison) = arena.stat(1, Stat::Mute) = 1;
    gen[Gen::PoisonMark] = 'P';
    gen[Gen::MuteMark] = 'M';
    // The health meter moves one pixel for each draw, so three draws bring it from 88 to 85, still
    // on its way to the value for 50 of 100 HP.
    for (int n = 0; n < 3; ++n) draw();

    EXPECT_EQ(pixel(51, 5), uicolors[Ui::ReadyMeter]);
    EXPECT_NE(pixel(52, 5), uicolors[Ui::ReadyMeter]);
    EXPECT_EQ(pixel(131, 15), uicolors[Ui::ReadyMeterFull]);
    EXPECT_EQ(pixel(223, 5), uicolors[Ui::HealthMeter]);
    EXPECT_THAT(find_text("Hero"), outlined_at(96, 5, Ui::MenuText));
    EXPECT_THAT(find_text("50/100"), outlined_at(136, 15, Ui::MenuText));
    EXPECT_THAT(find_text("MP"), outlined_at(209, 15, Ui::MenuText));
    EXPECT_EQ(battle.heroes[1].health_meter, 85) << "it creeps down from 88";

    // HP above the maximum makes the meter blink; the flag picks which of its two colours is
    // shown.
    arena.hp(0) = 200;
    battle.blink = true;
    draw();
    EXPECT_EQ(pixel(223, 5), uicolors[Ui::HealthMeterBlink]);

    setgameoption(GameOption::HideReadyMeters, true);
    setgameoption(GameOption::HideHealthMeters, true);
    draw();
    EXPECT_EQ(pixel(51, 5), 0);
    EXPECT_EQ(pixel(223, 5), 0);
    EXPECT_TRUE(shows("200/100"));
}

TEST_F(Drawing, TheCaptionShowsAfterItsDelay) {
    set_battle_caption("Behold", 4, 2);
    // The duration of 4 includes the delay of 2, which leaves two draws with the caption.
    for (const bool shown : {false, false, true, true, false}) {
        draw();
        EXPECT_EQ(shows("Behold"), shown);
    }
}

TEST_F(Drawing, MenusAndPointers) {
    additem(1, 2);
    // The items are added first, so that the restarted battle has them.
    arena.restart();
    battle.choosing_hero = 1;
    arena.press(Control::Down, battle_command_menu);
    draw();
    EXPECT_THAT(find_text("Attack"), at(228, 9, Ui::MenuText));
    EXPECT_THAT(find_text("Magic"), at(228, 17, Ui::Selected));
    EXPECT_THAT(find_text("\x18"), outlined_at(260, 97, Ui::Selected));

    arena.press(Control::Use, battle_command_menu);
    draw();
    EXPECT_THAT(find_text("Spark"), at(16, 8, Ui::Selected));
    EXPECT_THAT(find_text("Storm"), at(120, 16, Ui::Disabled));
    EXPECT_THAT(find_text("Small"), at(9, 77, Ui::Description));
    EXPECT_THAT(find_text("3 MP 20/20"), at(228, 90, Ui::Description));
    EXPECT_THAT(find_text("(CANCEL)"), at(9, 90, Ui::MenuText));

    // The keys go straight to the command menu, so its cursor moves on from Magic to the items
    // although the spell list is open.
    arena.press(Control::Down, battle_command_menu);
    arena.press(Control::Use, battle_command_menu);
    draw();
    EXPECT_THAT(find_text("Potion"), at(20, 8, Ui::Selected));
    EXPECT_THAT(find_text("Fizzy"), at(12, 85, Ui::Description));

    battle.targeting = Targeting::Choosing;
    // The enemy starts at x 60 and is 34 wide, so its middle is at 77. The 8 pixel pointer is
    // centred there from 73, and the five letters of its name from 57.
    battle.aim.cursor = foe;
    draw();
    EXPECT_THAT(find_text("\x18"), outlined_at(73, 74, Ui::Selected));
    EXPECT_THAT(find_text("Enemy"), outlined_at(57, 64, Ui::Selected));
}

}  // namespace
}  // namespace quendral
