// The scenes of the quest.
#include "gamebuilder/script.h"
#include "sample/contents.h"
#include "sample/ids.h"
#include "sample/landmarks.h"

namespace quendral::sample {
namespace {

using namespace plot;
using enum Command;

constexpr int leader = 0;

Node say(int box) {
    return Do({Cmd(ShowTextBox, box), Cmd(WaitForTextBox)});
}

// The screen shows the change only after a tick has drawn it.
Node cut_to(const Node& change) {
    return Do({Cmd(FadeScreenOut, 0, 0, 0), change, Cmd(Wait, 2), Cmd(FadeScreenIn)});
}

Node move_npc(int kind, Point to) {
    return Cmd(SetNPCPosition, kind, to.x, to.y);
}

Block opening() {
    constexpr int approach = 5;
    return {
        Cmd(SuspendPlayer),
        Cmd(ShowBackdrop, backdrop::DarkLake),
        Cmd(PlaySong, song::Cave),
        Cmd(Wait, map_title_ticks),
        say(box::Prologue),
        move_npc(npc::Elder, {landmark::elder.x + approach, landmark::elder.y}),
        Cmd(SetHeroDirection, leader, Direction::Up),
        cut_to(Cmd(ShowMap)),
        Cmd(PlaySong, song::Village),
        Cmd(WalkNPC, npc::Elder, Direction::Left, approach),
        Cmd(WaitForNPC, npc::Elder),
        Cmd(SetHeroDirection, leader, Direction::Right),
        say(box::ElderGreets),
        say(box::ElderAsks),
        Cmd(ResumePlayer),
    };
}

// A shop keeps the picture that it opens on, so the greeting must have left the screen by then.
Block trade() {
    const Node shop = Local(0);
    return {
        Cmd(SuspendPlayer), Cmd(WaitForTextBox),
        Cmd(Wait, 2),
        Cmd(ResumePlayer),  // or a game saved at the inn would load with the player suspended
        Cmd(UseShop, shop), If(Cmd(FindHero, hero::Odo) >= 0, {Cmd(SetTag, tag::OdoHired, 1)}),
    };
}

// A save made in the cave does not record the boat, so it always waits on the party's shore.
Block moor_boat() {
    return {If(Cmd(HeroX, leader) >= landmark::island_west_edge,
               {move_npc(npc::Boat, landmark::island_mooring)},
               {move_npc(npc::Boat, landmark::mainland_mooring)})};
}

Block challenge(int taunt, int formation, Block when_won) {
    return {
        Cmd(SuspendPlayer),
        say(taunt),
        If(Cmd(FightFormation, formation), std::move(when_won)),
        Cmd(ResumePlayer),
    };
}

Block crab_beaten() {
    return {Cmd(SetTag, tag::CrabBeaten, 1), say(box::OarFound)};
}

Block ending() {
    constexpr int any_key = 99;
    return {
        Cmd(SetTag, tag::MothBeaten, 1),
        Cmd(PlaySound, sfx::Chime, 0, 1),
        say(box::FlameFreed),
        Cmd(PlaySong, song::Lantern),
        cut_to(Cmd(ShowBackdrop, backdrop::Sunrise)),
        say(box::Epilogue),
        Cmd(ShowBackdrop, backdrop::TheEnd),
        Cmd(Wait, 20),
        Cmd(WaitForKey, any_key),
        Cmd(FadeScreenOut, 0, 0, 0),
        Cmd(GameOver),
    };
}

}  // namespace

void add_scripts(Game& game) {
    game.scripts[script::Opening] = compile(opening(), {.name = "opening"});
    game.scripts[script::Trade] = compile(trade(), {.name = "trade"});
    game.scripts[script::MoorBoat] = compile(moor_boat(), {.name = "moor boat"});
    game.scripts[script::CrabFight] = compile(
        challenge(box::CrabThreatens, formation::Crab, crab_beaten()), {.name = "crab fight"});
    game.scripts[script::MothFight] =
        compile(challenge(box::MothThreatens, formation::Moth, ending()), {.name = "moth fight"});
}

}  // namespace quendral::sample
