// The fuzzer's targets on their seeds, the checks that they rely on, and what they have found.
#include <gmock/gmock.h>

#include "core/io/files.h"
#include "fuzz/isolation.h"
#include "fuzz/session.h"
#include "fuzz/targets.h"
#include "fuzz/write_guard.h"
#include "gamebuilder/script.h"
#include "support/sandbox.h"

namespace quendral::fuzz {
namespace {

using namespace plot;

class Seeds : public testing::TestWithParam<Target> {};

TEST_P(Seeds, DoNoHarm) {
    const std::vector<Bytes> seeds = GetParam().seeds();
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
            const WriteGuard guard({"own/*"});
            touchfile(path);
        });
    };
    EXPECT_TRUE(touch("own/file"));
    EXPECT_FALSE(touch("own/../file"));
    EXPECT_FALSE(isfile("file"));
}

// Without keys, until the window is closed.
bool play_script(const Block& body, const std::function<void()>& inspect) {
    Game game;
    game.set_option(GameOption::SkipTitle);
    game.gen[Gen::NewGameScript] = 1;
    game.scripts[1] = compile(body);
    const Lumps lumps = build_lumps(game);
    return play({.base = lumps, .frames = Frames(60)}, inspect);
}

TEST(Findings, AScriptThatLogsForEverDoesNotFillTheDisk) {
    const Block flood{
        Cmd(Command::AppendAscii, 0, 'x'),
        For(Local(0), 1, 20, 1, {Cmd(Command::ConcatenateStrings, 0, 0)}),
        While(1, {Cmd(Command::Trace, 0), Cmd(Command::Wait, 1)}),
    };
    EXPECT_TRUE(play_script(flood, [] {
        EXPECT_LT(filesize("g_debug.txt"), 17 << 20);
        EXPECT_EQ(log_lines().back().substr(0, 80),
                  "too much to log: no more is written in this run");
    }));
}

}  // namespace
}  // namespace quendral::fuzz
