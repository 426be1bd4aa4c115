/*
 * Turns the sample game into the one that fuzzing starts from, and packs it into lumps once for
 * each format version. Battles are made quick and backdrops plain before the scripts go in: one
 * that fills the party and its pockets at the start, one on every map that turns keys into
 * actions, and one that other events trigger. The guest scripts are added empty, as lumps under
 * the names that guest_script_lump gives.
 */
#include "fuzz/base_game.h"

#include <fmt/core.h>

#include "fuzz/variety.h"
#include "gamebuilder/script.h"
#include "sample/ids.h"
#include "sample/landmarks.h"
#include "sample/sample.h"

namespace quendral::fuzz {
namespace {

using namespace plot;
using enum Command;

constexpr int opening_script = 90;
constexpr int shortcut_script = 91;
constexpr int event_script = 92;
constexpr int party_size = 5;  // one in reserve

// Yields a script expression, so the number is drawn when the script runs and not while the game
// is built.
Node any_up_to(int last) {
    return Random(0, last);
}

Block opening(const Game& game) {
    const Node n = Local(0);
    return {
        For(n, 1, party_size - 1, 1, {Cmd(AddHero, n)}),
        For(n, 0, game.items.last(), 1, {Cmd(GetItem, n, 3)}),
        Cmd(GetMoney, 5000),
        Cmd(SetHeroStat, 0, Stat::HP, 5, 0),
        Cmd(SetTag, sample::tag::BoatLent, 1),
    };
}

Block board_the_boat() {
    constexpr Point mooring = sample::landmark::mainland_mooring;
    return {Cmd(TeleportToMap, sample::place::Field, mooring.x - 1, mooring.y),
            Cmd(SetHeroDirection, 0, Direction::Right), Cmd(ActivateNPC, sample::npc::Boat)};
}

Block shortcuts(const Game& game) {
    // Counts the presses of the guest script key across runs, which a local could not do.
    const Node turn = Global(999);
    const Node hero = any_up_to(3);
    const std::pair<Key, Block> actions[] = {
        {Key::B, {Cmd(FightFormation, any_up_to(game.formations.last()))}},
        {Key::S, {Cmd(UseShop, any_up_to(game.shops.last()))}},
        {Key::T, {Cmd(ShowTextBox, any_up_to(game.boxes.last()))}},
        {Key::N, {Cmd(ActivateNPC, any_up_to(7))}},
        {Key::D, {Cmd(TakeDoor, any_up_to(3))}},
        {Key::M, {Cmd(TeleportToMap, any_up_to(game.maps.last()), any_up_to(14), any_up_to(9))}},
        {Key::Y, board_the_boat()},
        {Key::I, {Cmd(ItemsMenu)}},
        {Key::C, {Cmd(SpellsMenu, hero)}},
        {Key::E, {Cmd(EquipMenu, hero)}},
        {Key::U, {Cmd(StatusMenu, hero)}},
        {Key::O, {Cmd(OrderMenu)}},
        {Key::G, {Cmd(TeamMenu)}},
        {Key::A, {Cmd(SaveMenu, 1)}},
        {Key::L, {Cmd(LoadMenu, 1)}},
        {Key::R, {Cmd(RenameHeroBySlot, hero)}},
        {Key::X, {Cmd(GiveExperience, hero, any_up_to(5000))}},
        {Key::K, {Cmd(SetHeroStat, hero, Stat::HP, any_up_to(1), 0)}},
        {Key::Q, {Cmd(OpenMenu, any_up_to(game.menus.last()))}},
        {guest_script_key,
         {Inc(turn), Cmd(RunScriptById, turn % guest_scripts + first_guest_script)}},
    };
    Block body;
    // Separate conditions and no else, so keys that are down together all get their actions.
    for (const auto& [key, action] : actions) body.push_back(If(Cmd(KeyIsPressed, key), action));
    return body;
}

// A battle has to get far in a few dozen frames.
void quicken_battles(Game& game) {
    constexpr int speed = 250;
    // The added heroes are copies of heroes 0 and 1 by turns: hero 5 is a copy of hero 1.
    for (int n = sample::hero::Odo + 1; n <= party_size; ++n) game.heroes[n] = game.heroes[n % 2];
    for (int n = 0; n < game.heroes.size(); ++n) game.heroes[n].level0[Stat::Speed] = speed;
    // Enemies get 125, half the heroes' speed.
    for (int n = 0; n < game.enemies.size(); ++n) game.enemies[n].stats[Stat::Speed] = speed / 2;
}

// They are most of the game's bytes, and every input has them unpacked.
void drop_backdrops(Game& game) {
    game.backdrops = {2, Game::Solid{1}};
    // With two backdrops left, a formation's old number could lie past the end, so they are dealt
    // out as 0 and 1.
    for (int n = 0; n < game.formations.size(); ++n) game.formations[n].backdrop = n % 2;
}

// Has to follow whatever adds records: the opening and the shortcuts take the last item, shop, map
// and so on from the game as it is now.
void add_scripts(Game& game) {
    game.scripts[opening_script] = compile(opening(game), {.name = "opening"});
    game.scripts[shortcut_script] = compile(shortcuts(game), {.name = "shortcuts"});
    game.scripts[event_script] = compile({Inc(Global(1), Local(0))}, {.name = "event", .bits = 16});
    for (int n = 0; n < guest_scripts; ++n) {
        game.raw_lumps[guest_script_lump(n)] = compile({}).compiled;
    }

    // An id from first_trigger on stands for a trigger record and not for a script, so the event's
    // id is that base plus the index of the new record.
    const int event = first_trigger + game.triggers.add({event_script, "event"});
    game.gen[Gen::NewGameScript] = opening_script;
    game.gen[Gen::LoadGameScript] = event;
    for (int n = 0; n < game.maps.size(); ++n) {
        MapDef& map = game.maps[n].def;
        map[MapField::OnKeyScript] = shortcut_script;
        map[MapField::EachStepScript] = event;
        map[MapField::AfterBattleScript] = event;
    }
}

Game base_game() {
    Game game = sample_game();
    game.set_option(GameOption::SkipTitle);
    quicken_battles(game);
    add_variety(game, first_guest_script);
    drop_backdrops(game);
    add_scripts(game);
    return game;
}

}  // namespace

const Lumps& base_lumps(int format_version) {
    static Game game = base_game();
    static std::map<int, Lumps> built;
    // The one static game is stamped with the version and built again for each new version. A
    // std::map keeps its entries in place, so references handed out earlier stay valid when
    // another version is added.
    if (!built.contains(format_version)) {
        game.gen[Gen::FormatVersion] = format_version;
        built[format_version] = build_lumps(game);
    }
    return built[format_version];
}

std::string guest_script_lump(int n) {
    return fmt::format("{}.vkx", first_guest_script + n);
}

}  // namespace quendral::fuzz
