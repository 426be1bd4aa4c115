// The sample game from its title to its ending, through the whole program.
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/records/general.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "data/state/ride.h"
#include "data/state/shown_box.h"
#include "data/state/tags.h"
#include "play/gamer.h"
#include "sample/ids.h"
#include "sample/landmarks.h"
#include "sample/sample.h"
#include "support/sandbox.h"
#include "support/screen.h"
#include "world/song.h"

namespace quendral {
namespace {

namespace item = sample::item;
namespace landmark = sample::landmark;
namespace story = sample::tag;
using testing::ElementsAre;
using testing::StartsWith;

// An empty party tells the title from a game in play, so watch_the_ending does not stop before the
// finished game has been left.
bool on_title_screen() {
    return cursong == sample::song::Lantern && partyactivecount() == 0;
}

void press_start(Gamer& gamer) {
    gamer.await("the title screen", on_title_screen);
    gamer.tap(Key::Enter);
}

void take_the_quest(Gamer& gamer) {
    press_start(gamer);
    gamer.read_on_until_text("I will!");
    gamer.read_on();
    EXPECT_TRUE(tag.has(story::QuestTaken));
}

void arm_for_the_road(Gamer& gamer) {
    gamer.go_through(landmark::store_door);
    gamer.use(landmark::counter);
    gamer.read_on_until_text("Exit");
    gamer.choose("Buy");
    const int purse = gold;
    for (const char* ware : {"Sword", "Vest", "Tonic", "Tonic"}) gamer.choose(ware);
    EXPECT_LT(gold, purse);
    EXPECT_EQ(itemcount(item::Tonic), 2);
    gamer.close_screens(2);

    gamer.open_menu();
    gamer.choose("Equip");
    gamer.choose("Knife");
    gamer.choose("Sword");
    // Two taps lead from the first slot, where the Sword went, to the third, where the Vest is
    // expected below.
    gamer.tap(Key::Down);
    gamer.tap(Key::Down);
    gamer.tap(Key::Enter);
    gamer.choose("Vest");
    gamer.close_screens(2);
    EXPECT_THAT(equipment[0], ElementsAre(item::Sword, none, item::Vest, none, none));
    gamer.go_through(landmark::room_exit);
}

void hire_a_wizard(Gamer& gamer) {
    gamer.go_through(landmark::inn_door);
    gamer.use(landmark::odo);
    gamer.read_on_until_text("in stock");
    gamer.choose("Odo");
    gamer.read_on();
    EXPECT_EQ(party[1], sample::hero::Odo);
    gamer.go_through(landmark::room_exit);
}

// The crab yields the oar after a battle that read_on fights, and the second visit to the ferryman
// trades it for the boat. The count going from 1 to 0 shows that the oar changed hands.
void fetch_the_oar(Gamer& gamer) {
    gamer.go_through(landmark::village_gate);
    gamer.use(landmark::ferryman);
    gamer.read_on();
    gamer.use(landmark::crab);
    gamer.read_on();
    EXPECT_EQ(itemcount(item::Oar), 1);
    gamer.use(landmark::ferryman);
    gamer.read_on();
    EXPECT_EQ(itemcount(item::Oar), 0);
    EXPECT_TRUE(tag.has(story::BoatLent));
}

bool party_is_hurt() {
    // Goes over the whole of herostat, so a hero outside the active party counts too.
    return std::ranges::any_of(herostat, [](const HeroStats& hero) {
        return hero.current[Stat::HP] < hero.maximum[Stat::HP];
    });
}

// Whoever comes home without a scratch goes out again.
void sleep_at_the_inn(Gamer& gamer) {
    gamer.go_through(landmark::field_gate);
    for (int trips = 0; trips < 10 && !party_is_hurt(); ++trips) {
        gamer.go_through(landmark::village_gate);
        // Ends on the tile where the crab stood, so this needs fetch_the_oar to have come first.
        gamer.go_to(landmark::crab);
        gamer.go_through(landmark::field_gate);
    }
    // Without a wound here, the check after the night at the inn would prove nothing.
    EXPECT_TRUE(party_is_hurt());
    gamer.go_through(landmark::inn_door);
    gamer.use(landmark::counter);
    gamer.read_on_until_text("Exit");
    const int purse = gold;
    gamer.choose("Inn");
    gamer.choose("Pay");
    gamer.close_screens(1);
    EXPECT_LT(gold, purse);
    EXPECT_FALSE(party_is_hurt());
    gamer.go_through(landmark::room_exit);
}

void stock_up(Gamer& gamer) {
    gamer.go_through(landmark::store_door);
    gamer.use(landmark::counter);
    gamer.read_on_until_text("Exit");
    gamer.choose("Buy");
    for (int n = 0; n < 5; ++n) gamer.choose("Tonic");
    gamer.close_screens(2);
    gamer.go_through(landmark::room_exit);
}

void row_to_the_island(Gamer& gamer) {
    gamer.go_through(landmark::village_gate);
    gamer.use(landmark::mainland_mooring);
    EXPECT_TRUE(ride.riding);
    // The same walking code steers the boat, because first_step asks about walls for whatever is
    // being ridden.
    gamer.go_to(landmark::island_mooring);
    gamer.use({landmark::island_mooring.x, landmark::island_mooring.y - 1});
    // Landing may take a while, so ride.riding is read only after the party is free to walk.
    gamer.read_on();
    EXPECT_FALSE(ride.riding);
}

void rest_by_the_wisp(Gamer& gamer) {
    gamer.go_through(landmark::cave_mouth);
    gamer.use(landmark::wisp);
    gamer.read_on();
    EXPECT_FALSE(party_is_hurt());
}

void save_quit_and_load(Gamer& gamer) {
    // Called three times: the state must differ from the saved one after quitting and match it
    // again after loading, so that an unchanged state cannot pass for a loaded one.
    const auto progress = [] {
        return std::tuple(Gamer::tile(), gold, party, equipment, spelllist, herostat[0].level,
                          itemcount(item::Tonic), tag.has(story::BoatLent), cursong);
    };
    const auto saved = progress();
    gamer.open_menu();
    gamer.choose("Save");
    // Down tapped before the save screen is up would move the cursor of the menu behind it.
    gamer.await_text("CANCEL");
    gamer.tap(Key::Down);
    gamer.tap(Key::Enter);

    gamer.choose("Quit");
    gamer.choose("Yes", Key::Left);
    EXPECT_NE(progress(), saved);

    press_start(gamer);
    gamer.choose("Gloam Hollow");
    gamer.read_on();
    EXPECT_EQ(progress(), saved);
}

void free_the_flame(Gamer& gamer) {
    gamer.use(landmark::moth);
    gamer.read_on_until_text("By sunrise");
    EXPECT_TRUE(tag.has(story::MothBeaten));
}

void watch_the_ending(Gamer& gamer) {
    // Waits for the box alone, since the ending need not leave the player free to walk.
    gamer.read_on_until("the last picture", [] { return boxshown == box_closed; });
    gamer.tap_until(Key::Z, "the title screen", on_title_screen);
}

// By the game's own clock, which a saved game carries on.
int seconds_played() {
    const int hours = gen[Gen::Days] * 24 + gen[Gen::Hours];
    // Three minutes and 20 seconds give (0 * 60 + 3) * 60 + 20 = 200, just under the 210 that
    // play_through allows.
    return (hours * 60 + gen[Gen::Minutes]) * 60 + gen[Gen::Seconds];
}

struct Recording {
    std::string frames;  // a line each
    std::string save;
};

// The headless clock, from which the program takes its seed, starts at the same time in every test.
Recording play_through() {
    // Made before the files and the gamer, so that their relative names lead into it and it
    // outlives the gamer.
    const Sandbox sandbox;
    // Set before Gamer starts the program; SDL's dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    write_archive(sample_game(), "lantern.rpg");
    Gamer gamer("lantern.rpg");

    take_the_quest(gamer);
    arm_for_the_road(gamer);
    hire_a_wizard(gamer);
    fetch_the_oar(gamer);
    sleep_at_the_inn(gamer);
    stock_up(gamer);
    row_to_the_island(gamer);
    rest_by_the_wisp(gamer);
    save_quit_and_load(gamer);
    free_the_flame(gamer);
    // Read before the ending, which would otherwise count as quest time.
    const int quest_seconds = seconds_played();
    watch_the_ending(gamer);
    gamer.tap(Key::Esc);

    // The straight way meets the crab and the moth, whom the story sets, and two more. Someone who
    // knows it reads and chooses more slowly than the gamer, and takes about five minutes.
    constexpr int set_battles = 2;
    constexpr int met_on_the_way = 2;
    EXPECT_EQ(gamer.battles_fought(), set_battles + met_on_the_way);
    EXPECT_LT(quest_seconds, 3 * 60 + 30);
    EXPECT_EQ(gamer.await_exit(), 0);
    // Both lists are exact: one more log line, such as a warning, or one stray file fails the
    // test.
    EXPECT_THAT(log_lines(), ElementsAre(StartsWith("QUENDRAL"), StartsWith("Playing game")));
    EXPECT_THAT(folder_names("."), ElementsAre("g_debug.txt", "lantern.rpg", "lantern.sav"));
    return {fmt::format("{:x}", fmt::join(gamer.frames(), "\n")), read_text("lantern.sav")};
}

// The engine's state is program-wide, so one of the two plays has a process of its own.
TEST(Walkthrough, ReachesTheEndingAndRepeatsExactly) {
    const Sandbox shelf;
    const auto record_and_exit = [] {
        const Recording recording = play_through();
        // By now the sandbox of play_through is gone, so the names refer to the shelf, where the
        // parent reads them.
        write_text("frames", recording.frames);
        write_text("save", recording.save);
        // Ends the child without running destructors, so the shelf and its files stay for the
        // parent.
        std::_Exit(EXIT_SUCCESS);
    };
    // Comes before the parent's own play, so that the child starts from engine state that this
    // test has not yet touched.
    EXPECT_EXIT(record_and_exit(), testing::ExitedWithCode(EXIT_SUCCESS), "");

    const auto [frames, save] = play_through();
    const std::string other_frames = read_text("frames");
    // Counting the line ends before the first difference gives the frame's index from 0: a
    // difference in the third line has two before it and is frame 2.
    const auto difference = std::ranges::mismatch(frames, other_frames).in1;
    EXPECT_TRUE(frames == other_frames)
        << "from frame " << std::count(frames.begin(), difference, '\n');
    EXPECT_FALSE(save.empty());
    EXPECT_TRUE(save == read_text("save"));
}

}  // namespace
}  // namespace quendral
