// The fuzzer's targets on their seeds, the checks that they rely on, and what they have found.
#include <gmock/gmock.h>

#include "core/io/files.h"
#include "fuzz/isolation.h"
#include "fuzz/sitting.h"
#include "fuzz/targets.h"
#include "fuzz/write_guard.h"
#include "gamebuilder/script.h"
#include "support/sandbox.h"

namespace quendral::fuzz {
namespace {

using namespace plot;

// Each fuzz target becomes one value of this suite, so its test replays that target's own seeds.
class Seeds : public testing::TestWithParam<Target> {};

TEST_P(Seeds, DoNoHarm) {
    const std::vector<Bytes> seeds = GetParam().seeds();
    // With an empty seed list the loop would pass without checking anything, so the test stops
    // here instead.
    ASSERT_FALSE(seeds.empty());
    for (std::size_t n = 0; n < seeds.size(); ++n) EXPECT_TRUE(GetParam().run(seeds[n])) << n;
    EXPECT_TRUE(GetParam().run({}));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Seeds, testing::ValuesIn(all_targets()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fuzz, AWriteOutsideThePlayersFilesIsAFinding) {
    const Sandbox sandbox;
    makedir("own");
    const auto touch = [](const char* path) {
        return run_isolated([=] {
            // The guard is built inside the isolated call, so it is in force for this one touch
            // and not for the checks made afterwards.
            const WriteGuard guard({"own/*"});
            touchfile(path);
        });
    };
    EXPECT_TRUE(touch("own/file"));
    EXPECT_FALSE(touch("own/../file"));
    EXPECT_FALSE(isfile("file"));
}

// Without keys, until the window is closed.
bool play_idly(Game game, const std::function<void()>& inspect = nullptr) {
    game.set_option(GameOption::SkipTitle);
    return play({.base = build_lumps(game), .frames = Frames(60)}, inspect);
}

Game running(const Block& script) {
    Game game;
    game.gen[Gen::NewGameScript] = 1;
    game.scripts[1] = compile(script);
    return game;
}

TEST(Fuzz, AnEndlessScriptIsNoFindingAsTheWindowCanBeClosed) {
    EXPECT_TRUE(play_idly(running({While(1, {})})));
}

// Each map that is missing has the whole folder searched for another spelling of its name.
TEST(Findings, TheWindowCanBeClosedDuringAnUpgradeThatTakesMinutes) {
    Game game;
    game.gen[Gen::LastMap] = INT16_MAX;
    game.omitted_lumps = {"fixbits.bin"};
    for (int n = 0; n < 3000; ++n) game.raw_lumps[std::to_string(n)] = {};
    EXPECT_TRUE(play_idly(game));
}

TEST(Findings, AScriptThatLogsForEverDoesNotFillTheDisk) {
    // Joining string 0 to itself doubles it, so twenty rounds would turn one character into 2^20,
    // about a million. At one such line a frame, 60 frames would come near 60 MiB, far above the
    // 17 MiB allowed below.
    const Block flood{
        Cmd(Command::AppendAscii, 0, 'x'),
        For(Local(0), 1, 20, 1, {Cmd(Command::ConcatenateStrings, 0, 0)}),
        While(1, {Cmd(Command::Trace, 0), Cmd(Command::Wait, 1)}),
    };
    EXPECT_TRUE(play_idly(running(flood), [] {
        EXPECT_LT(filesize("g_debug.txt"), 17 << 20);
        // The expected text is shorter than 80 characters, so the cut cannot hide a difference; it
        // keeps a failure from printing a huge traced line.
        EXPECT_EQ(log_lines().back().substr(0, 80),
                  "too much to log: no more is written in this run");
    }));
}

}  // namespace
}  // namespace quendral::fuzz
