// No number that a script passes or stores may crash or hang the player. Sharpest under sanitizers.
#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "data/host.h"
#include "data/state/current_map.h"
#include "data/state/party.h"
#include "data/state/script_memory.h"
#include "gamebuilder/script.h"
#include "menus/menu_stack.h"
#include "script/runner.h"
#include "script/start.h"
#include "support/headless.h"
#include "support/open_game.h"
#include "world/heroes.h"
#include "world/map_screen.h"
#include "world/npc_movement.h"
#include "world/prepare_map.h"
#include "world/timers.h"

namespace quendral {
namespace {

using Values = std::array<int, 6>;

// INT_MIN has no positive counterpart, and 2'000'000'000 is in range by itself while twice that,
// 4'000'000'000, is beyond INT_MAX.
constexpr std::array hostile{INT_MIN, -1, 0, 1, 2'000'000'000, INT_MAX};

// Script n + 1 passes its arguments to command n. A hero fells an enemy with one blow.
Game game_of_all_commands() {
    using plot::Local;
    Game game;
    // The last id is command_count itself, so there are command_count + 1 scripts, and run adds
    // one to reach the right one: command 0 is script 1.
    for (int id = 0; id <= command_count; ++id) {
        game.scripts[id + 1] = plot::compile({plot::Cmd(
            static_cast<Command>(id), Local(0), Local(1), Local(2), Local(3), Local(4), Local(5))});
    }
    game.maps[0].add_npc(6, 5)[NPCField::MoveType] = ordinal(MoveType::Wander);
    game.maps[0].add_npc(5, 6)[NPCField::MoveType] = ordinal(MoveType::Chase);
    game.enemies[0].stats[Stat::HP] = 1;
    game.boxes[1].lines[0] = "${S0}";
    return game;
}

// Sets up a map and runs one command at a time against it. The tests seldom check a result: to
// pass, run and tick_the_map have to return, while a crash, an exception or a screen that stays
// open fails. State carries over from call to call, so a test restores what it wants whole.
class HostileScripts : public testing::Test {
protected:
    HostileScripts() {
        prepare_map(play);
        load_party_sprites();
        headless::on_frame([this] { leave_any_screen(); });
    }
    // The hook holds this, so it has to be taken off before the fixture is gone.
    ~HostileScripts() override { headless::on_frame({}); }

    // The second turn tests the wait that the first may have begun.
    void run(Command command, const Values& v) {
        frames = 0;
        ASSERT_TRUE(
            trigger_script(ordinal(command) + 1, "test", {v[0], v[1], v[2], v[3], v[4], v[5]}));
        run_scripts(play);
        run_scripts(play);
        // A script that still waits would otherwise go on during the next call.
        kill_scripts();
    }

    // What reads the values that commands have left behind.
    void tick_the_map() {
        // Starts the count again, so a test has to read the frames of a command before it ticks.
        frames = 0;
        tick_timers(TimerPlace::Map);
        move_heroes(play);
        move_npcs(play);
        refresh_menu_items();
        reset_changed_menu_views();
        draw_map_screen(play);
        kill_scripts();
    }

    int reopen_main_menu() {
        // With the other menus gone, menustack.back() is the main menu whose handle is returned.
        close_all_menus();
        return push_menu(main_menu_id);
    }

    OpenGame open{game_of_all_commands()};
    PlayState& play = open.play;
    int frames = 0;  // that the last command spent in screens

private:
    void leave_any_screen() {
        // Turns an endless screen into a failed test instead of a hang.
        if (++frames > 3000) throw std::runtime_error("a screen does not close");
        // Taps Esc twice, for menus, then Enter four times, for battles.
        const bool down = frames % 2 == 1;
        // In each twelve frames, 1 and 3 press Esc and 5, 7, 9 and 11 press Enter; the even ones
        // release both, so that each press is a new one.
        headless::set_key(Key::Esc, down && frames % 12 < 4);
        headless::set_key(Key::Enter, down && frames % 12 > 4);
    }
};

// Every pair of a first value and another for the rest; then the same after some sound arguments,
// so that no check of an early argument shields a later one.
std::vector<Values> hostile_calls() {
    // Six values, each with six firsts and four calls with sound arguments, make 60 calls.
    std::vector<Values> calls;
    for (const int value : hostile) {
        for (const int first : hostile) calls.push_back({first, value, value, value, value, value});
        for (const int sound : {0, 1}) {
            calls.push_back({sound, sound, value, value, value, value});
            calls.push_back({sound, sound, sound, value, value, value});
        }
    }
    return calls;
}

class EveryCommand : public HostileScripts, public testing::WithParamInterface<int> {
public:
    // Each test takes this many ids from its parameter on, so command_count + 1 has to be a
    // multiple of it; otherwise the last test would ask for scripts that were never made. With 92
    // ids the tests would start at 0 and 46.
    static constexpr int ids_per_test = 46;
};

TEST_P(EveryCommand, SurvivesAnyArguments) {
    const GeneralData sound_gen = gen;
    for (int id = GetParam(); id < GetParam() + ids_per_test; ++id) {
        SCOPED_TRACE(id);
        const auto command = static_cast<Command>(id);
        const bool takes_handles =
            inrange(id, ordinal(Command::OpenMenu), ordinal(Command::MenuItemSlot));
        int screens_left = 4;  // screens are slow, and their commands have few arguments
        for (Values call : hostile_calls()) {
            if (takes_handles) {
                // Handles are made by the program, so 0 and 1 are swapped for a live menu and a
                // live item; the other values stay hostile.
                const int menu = reopen_main_menu();
                if (call[0] == 0) call[0] = menu;
                if (call[0] == 1) call[0] = menustack.back().items[0].handle;
            }
            run(command, call);
            // Breaks off after the fourth call that showed a screen; calls that took no frames are
            // not counted.
            if (frames > 0 && --screens_left == 0) break;
            // For a command without handles this comes to at most 18 of the 60 calls, those whose
            // first value is 0.
            if (call[0] == 0 || takes_handles) tick_the_map();
            gen = sound_gen;
        }
        close_all_menus();
    }
}

INSTANTIATE_TEST_SUITE_P(HostileScripts, EveryCommand,
                         testing::Range(0, command_count + 1, EveryCommand::ids_per_test));

TEST_F(HostileScripts, GeneralAndMapWordsMayHoldAnything) {
    const GeneralData sound_gen = gen;
    const MapDef sound_map = gmap;
    for (const int value : hostile) {
        // The camera's mode decides what its other words mean.
        for (int mode = 0; mode < 4; ++mode) {
            run(Command::WriteGeneral, {ordinal(Gen::CameraMode), mode});
            for (int word = 46; word <= 49; ++word) run(Command::WriteGeneral, {word, value});
            tick_the_map();
        }
        for (int word = 0; word <= 104; ++word) {
            // Put back before each word, so that one general word and one map word at a time are
            // wrong.
            gen = sound_gen;
            gmap = sound_map;
            run(Command::WriteGeneral, {word, value});
            // Goes round the twenty map words: word 25 also writes map word 5.
            run(Command::WriteMapWord, {word % 20, value});
            run(Command::WalkHero, {0, word % 4, 1});
            tick_the_map();
        }
    }
}

TEST_F(HostileScripts, RecordCountsMayHoldAnything) {
    using enum Command;
    for (const int value : hostile) {
        for (const Gen count : {Gen::LastHeroPicture, Gen::LastWalkerPicture, Gen::LastTileset,
                                Gen::LastAttack, Gen::LastHero, Gen::LastEnemy, Gen::LastFormation,
                                Gen::LastTextBox, Gen::LastSound, Gen::LastMasterPalette,
                                Gen::LastMenu, Gen::LastItem, Gen::LastShop, Gen::BackdropCount}) {
            // With a count of INT_MAX, a check against the count alone would let record 500 or
            // INT_MAX through.
            run(WriteGeneral, {ordinal(count), value});
        }
        for (const Command command : {AddHero, GetItem, ShowBackdrop, ShowTextBox, LoadPalette,
                                      PlaySound, OpenMenu, UseShop, ChangeTileset, WriteEnemyData,
                                      ReadEnemyData, AddEnemyToFormation, OutsideBattleCure}) {
            for (const int record : {500, INT_MAX}) run(command, {record, 0, 0});
            tick_the_map();
        }
        for (const Command command : {SetHeroPicture, ForceEquip, AlterNPC, TextBoxLineToString}) {
            for (const int record : {500, INT_MAX}) run(command, {0, 0, record, 1});
            tick_the_map();
        }
    }
}

TEST_F(HostileScripts, NPCAndMenuFieldsMayHoldAnything) {
    const NPCDefs sound_kinds = npctype;
    for (const int value : hostile) {
        for (int word = 0; word < npc_words; ++word) {
            run(Command::AlterNPC, {0, word, value});
            run(Command::WalkNPC, {0, word % 4, 1});
            run(Command::ActivateNPC, {0});
            tick_the_map();
            // Undoes AlterNPC, so that the next word is tried on a sound NPC.
            npctype = sound_kinds;
        }
        for (int offset = 12; offset < 32; ++offset) {
            run(Command::WriteMenuInt, {reopen_main_menu(), offset, value});
            // Looked up after the menu has been reopened, since closing the old one drops its
            // items.
            run(Command::WriteMenuItemInt, {menustack.back().items[0].handle, offset, value});
            menustate.back().needs_reset = true;
            tick_the_map();
        }
    }
}

// Speed, aim and extra hits are left alone, so that the battle can be won, and soon.
TEST_F(HostileScripts, HeroWordsMayHoldAnything) {
    using enum Command;
    constexpr int level_word = 12;
    constexpr int weapon_look_word = 13;
    for (const int value : hostile) {
        SCOPED_TRACE(value);
        for (const int row : {0, 1}) {
            for (const int word :
                 {ordinal(Stat::MP), ordinal(Stat::MPSaving), level_word, weapon_look_word}) {
                run(SetHeroStat, {0, word, value, row});
            }
        }
        // The four lists get different slots: 0, 7, 14 and 21.
        for (int list = 0; list < 4; ++list) run(WriteSpell, {0, list, list * 7, value});
        for (int level = 0; level < 8; ++level) run(SetLevelMP, {0, level, value});
        for (const Command screen : {StatusMenu, SpellsMenu, EquipMenu}) run(screen, {0});
        // Cleared so that the 0 expected below can come only from this battle.
        lastformation = none;
        run(FightFormation, {0});
        EXPECT_EQ(lastformation, 0);
        run(GiveExperience, {-1, value});
        run(SetExperience, {0, value, 1});
    }
}

TEST_F(HostileScripts, EnemyWordsMayHoldAnything) {
    constexpr int dissolve_ticks_word = 23;
    constexpr int first_stat_word = 62;
    constexpr int last_trait_word = 78;
    for (const int value : {INT16_MIN, -1, INT16_MAX}) {
        SCOPED_TRACE(value);
        // A few stay as they are, so that the battle can be won, and soon.
        for (int word = 0; word < enemy_words; ++word) {
            // The stats stay, and with them the single HP from game_of_all_commands, so one blow
            // still ends the battle before leave_any_screen gives up.
            if (word == dissolve_ticks_word || inrange(word, first_stat_word, last_trait_word)) {
                continue;
            }
            // Nothing is put back between words, so the battle meets them all hostile at once.
            run(Command::WriteEnemyData, {0, word, value});
        }
        lastformation = none;
        run(Command::FightFormation, {0});
        EXPECT_EQ(lastformation, 0);
    }
}

}  // namespace

}  // namespace quendral
