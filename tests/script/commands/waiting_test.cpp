// Which commands give up the tick, and what the others leave for the map loop.
#include "data/state/trail.h"
#include "script/running_scripts.h"
#include "world/prepare_map.h"

namespace quendral {
namespace {

using plot::Cmd;
using enum Command;

using WaitingCommands = RunningScripts;

// Each of these has nothing to wait for, so the script runs on to its end within the tick.
TEST_F(WaitingCommands, ThoseWithNothingToWaitForGoOnInTheSameTick) {
    const std::vector<plot::Node> no_waits{
        Cmd(Wait, 0),           Cmd(Wait, -5),
        Cmd(WaitForHero, 4),    Cmd(WaitForHero, -1),
        Cmd(WaitForNPC, 36),    Cmd(WaitForNPC, -301),
        Cmd(FightFormation, 1), Cmd(FightFormation, -1),
        Cmd(ActivateNPC, 5),  // the map has no NPCs
        Cmd(LoadFromSlot, 1),   Cmd(SuspendBoxAdvance) + Cmd(WaitForTextBox),
    };
    for (const plot::Node& command : no_waits) {
        SCOPED_TRACE(command.value);
        run({Mark(1), command, Mark(2), Cmd(Wait, 1), Mark(3)});
        EXPECT_EQ(marks(), 12);
        tick();
        EXPECT_EQ(marks(), 123);
    }
}

TEST_F(WaitingCommands, ResumingRandomBattlesAlwaysDrawsANewCountdown) {
    for (const Command resume : {ResumeRandomEnemies, ResumeRandomEnemiesAlias}) {
        open.play.battlecountdown = 1;
        run({Cmd(resume)});
        EXPECT_GE(open.play.battlecountdown, 40);
        EXPECT_LE(open.play.battlecountdown, 160);
    }
}

// A hero stands on the trail point five times its rank, and the four points behind it follow.
TEST_F(WaitingCommands, PlacingAHeroMovesItsOwnStretchOfTheTrail) {
    prepare_map(open.play);
    trailx.fill(0);
    run({Cmd(SetHeroPosition, 1, 2, 3), Cmd(SetHeroPosition, 3, 4, 5)});
    EXPECT_EQ(trailx[4], 0);
    for (int point = 5; point < 10; ++point) EXPECT_EQ(trailx[point], 40) << point;
    EXPECT_EQ(trailx[10], 0);
    EXPECT_EQ(trailx[14], 0);
    EXPECT_EQ(trailx[15], 80);
    EXPECT_EQ(traily[15], 100);
}

}  // namespace

}  // namespace quendral
