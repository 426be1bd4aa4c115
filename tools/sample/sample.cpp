/*
 * Puts together the sample game in memory, with no input but what the code holds. `sample_game`
 * makes one `Game` and passes it by reference through a series of functions, each of which fills
 * in its own share of the records. They refer to one another's records by the numbers in `ids.h`,
 * so most of the joins between them are plain ints. The finished game is returned by value, and
 * writing it out is left to the caller.
 */
#include "sample/sample.h"

#include "sample/art/art.h"
#include "sample/contents.h"
#include "sample/ids.h"
#include "sample/landmarks.h"

namespace quendral {
namespace sample {
namespace {

void set_general_data(Game& game) {
    game.archinym = "lantern";
    game.title = "Lantern";
    game.description = "A five-minute quest";
    game.start_at(landmark::start.x, landmark::start.y, place::Village);
    game.gen[Gen::TitleBackdrop] = backdrop::Title;
    // Songs count from 0 and are stored as number + 1. Scripts already count from 1, so the
    // opening script goes in as it is.
    game.gen[Gen::TitleSong] = stored(song::Lantern);
    game.gen[Gen::VictorySong] = stored(song::Victory);
    game.gen[Gen::NewGameScript] = script::Opening;
    game.gen[Gen::StartGold] = 10;
    game.set_option(GameOption::FollowersShown);
    game.set_option(GameOption::WaitInBattleLists);
    game.set_option(GameOption::WaitInBattleMenus);
    game.tag_names = {{tag::QuestTaken, "Quest taken"},
                      {tag::OdoHired, "Odo hired"},
                      {tag::AskedForOar, "Asked for the oar"},
                      {tag::CrabBeaten, "Crab beaten"},
                      {tag::BoatLent, "Boat lent"},
                      {tag::FieldChestOpen, "Field chest open"},
                      {tag::CaveChestOpen, "Cave chest open"},
                      {tag::MothBeaten, "Moth beaten"}};
}

void add_art(Game& game) {
    game.master_palettes[0] = master_palette();
    game.ui_colors[0] = interface_colors();
    add_walker_pictures(game);
    add_hero_pictures(game);
    add_weapon_pictures(game);
    add_enemy_pictures(game);
    add_effect_pictures(game);
    add_battle_backdrops(game);
    add_story_backdrops(game);
}

}  // namespace
}  // namespace sample

Game sample_game() {
    using namespace sample;
    Game game;
    set_general_data(game);
    add_art(game);
    add_songs(game);
    add_sounds(game);
    add_places(game);
    add_dialogue(game);
    add_scripts(game);
    add_heroes(game);
    // Items must come before shops, because the store copies its names and prices from the item
    // records.
    add_items(game);
    add_shops(game);
    add_attacks(game);
    add_enemies(game);
    add_menus(game);
    return game;
}

}  // namespace quendral
