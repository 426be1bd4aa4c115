// Everything that is said, and what follows from it.
#include <string_view>

#include "sample/art/canvas.h"
#include "sample/contents.h"
#include "sample/ids.h"

namespace quendral::sample {
namespace {

// Wraps the text into a box that just holds it, at the bottom of the screen.
TextBox& write(Game& game, int number, std::string_view text) {
    // The box is fetched, not cleared, and words are added to what its lines hold. Calling this
    // twice for one number would run the second text on after the first.
    TextBox& box = game.boxes[number];
    int row = 0;
    for (const std::string_view word : rows_of(text)) {
        // Using >= leaves room for the joining space: 10 letters and a word of 5 take 16, which
        // fits a limit of 16 but not 15. A word must be shorter than the limit. Text that needs
        // too many rows ends in an exception from at, instead of being cut short.
        if (box.lines.at(row).size() + word.size() >= box_line_length) ++row;
        std::string& line = box.lines.at(row);
        if (!line.empty()) line += ' ';
        line += word;
    }
    // A line is 10 pixels high; a box shrinks and moves in steps of 4.
    constexpr int lowest_full_box = 26;
    // Here row is the last row in use, so a single line of text leaves box_lines - 1 to spare.
    const int spare_rows = box_lines - 1 - row;
    // Two spare rows are 20 pixels, or 5 steps. One is 10 pixels, rounded down to 2 steps, so the
    // box stays a little too large and does not cut into the text.
    box.look.shrink = spare_rows * 10 / 4;
    // Moving down by as many steps as it shrinks keeps the lower edge in place.
    box.look.position = lowest_full_box + box.look.shrink;
    box.flags.set(BoxFlag::Opaque);
    return box;
}

// Uses the first tag slot, so a second call on the same box replaces the tag.
void set_tag(TextBox& box, int tag) {
    box.actions.tags_condition = always;
    box.actions.tags[0] = tag;
}

// The boxes refer to each other by number, so one may point to another that is written further
// down.
void add_elder(Game& game) {
    write(game, box::Prologue,
          "For a hundred years the Great Lantern guided the boats of Emberwick home. Last night, "
          "it went out.");
    write(game, box::ElderGreets,
          "Elder: Wren! I saw it all. A moth as big as a barn drank the flame and flew off across "
          "the lake.");

    TextBox& asks = write(game, box::ElderAsks,
                          "Elder: My knees are too old for moths. Will you bring our flame home?");
    // Must come after write, which has already placed the box at the bottom.
    asks.look.position = 0;  // the choices go beneath
    asks.flags.set(BoxFlag::Choice);
    asks.choices = {"I will!", "Not yet"};
    // Matched to the choices by position: the first answer sets QuestTaken, and the 0 leaves the
    // second without a tag.
    asks.choice_tags = {tag::QuestTaken, 0};
    // Once the quest is taken, asking again leads straight to the advice.
    asks.actions.instead = {tag::QuestTaken, box::ElderAdvises};
    // Both answers lead to the same box. There the tag decides: a yes turns ElderAnswers into
    // ElderThanks, and a no lets its own words stand.
    asks.actions.next = {always, box::ElderAnswers};

    write(game, box::ElderAnswers, "Elder: Then I shall wait right here. In the dark.")
        .actions.instead = {tag::QuestTaken, box::ElderThanks};
    TextBox& thanks = write(game, box::ElderThanks, "Elder: Bless you! Take these 120 gold.");
    // Among these boxes the gold is reached through the question alone, which QuestTaken replaces
    // from then on, so it is not paid twice.
    thanks.actions.money = {always, 120};
    thanks.actions.next = {always, box::ElderAdvises};
    write(game, box::ElderAdvises,
          "Elder: Buy a sword and equip it, look for company at the inn, then go east to the "
          "ferry. Esc opens your menu.");
}

void add_village(Game& game) {
    write(game, box::Tower, "The Great Lantern is cold and dark.");
    write(game, box::GuardBars, "Guard: Nobody leaves without the Elder's word.");
    write(game, box::GuardWaves,
          "Guard: Off you go, then. If a fight goes badly, hold Esc and run.");
    write(game, box::Child, "Pip: I'm not afraid of the dark. I'm only keeping watch on it.");
    write(game, box::Gardener, "Gardener: Weeds and moths have this in common: both hate fire.");
    write(game, box::Cottage, "The Elder's cottage is locked.");
    write(game, box::InnSign, "The Wick and Kettle. Soft beds!");
    write(game, box::StoreSign, "Tallow's Store. No credit.");
    write(game, box::Innkeeper, "Innkeeper: Come in, dear. A good night's sleep mends everything.");
    write(game, box::Trader, "Tallow: Candles are sold out. Can I interest you in a sword?");
    write(game, box::Odo,
          "Odo: A moth hunt? You will want a wizard. I come cheap, and I can cook.");
}

void add_ferry(Game& game) {
    write(game, box::Signpost, "East: the ferry. South: the beach. Mind the crab.");
    write(game, box::BoatTied, "The boat is tied up, and short of an oar.");

    TextBox& asks = write(game, box::FerrymanAsks,
                          "Ferryman: Your moth is on the island, but Old Pincher has dragged my "
                          "oar down to the south beach. Fetch it, and the boat is yours.");
    // The request repeats until CrabBeaten is set, and then the lending box takes its place.
    set_tag(asks, tag::AskedForOar);
    asks.actions.instead = {tag::CrabBeaten, box::FerrymanLends};

    TextBox& lends = write(game, box::FerrymanLends, "Ferryman: My oar! And hardly chewed.");
    set_tag(lends, tag::BoatLent);
    // The box sets the very tag that replaces it, so the oar is taken once and later talks go to
    // the advice. This needs the replacement to be decided before the box's own tag is set.
    lends.actions.instead = {tag::BoatLent, box::FerrymanAdvises};
    // A negative item number takes the item away; OarFound hands it over with the same number,
    // positive.
    lends.actions.item = {always, -stored(item::Oar)};
    lends.actions.next = {always, box::FerrymanAdvises};
    write(game, box::FerrymanAdvises,
          "Ferryman: Face the boat and press Enter. Row to the jetty south of the island, face it "
          "and press Enter again.");

    write(game, box::CrabThreatens, "Old Pincher is sitting on an oar, and means to keep it.");
    TextBox& found = write(game, box::OarFound, "Wren takes the ferryman's oar.");
    found.actions.item = {always, stored(item::Oar)};
}

void add_chests(Game& game) {
    // Item and tag sit in one box, so a chest counts as open as soon as its content is given.
    const auto fill_chest = [&](int number, std::string_view text, int item, int open_tag) {
        TextBox& box = write(game, number, text);
        box.actions.item = {always, stored(item)};
        set_tag(box, open_tag);
    };
    fill_chest(box::FieldChest, "Wren finds a Tonic.", item::Tonic, tag::FieldChestOpen);
    fill_chest(box::CaveChest, "Wren finds a Charm.", item::Charm, tag::CaveChestOpen);
    write(game, box::EmptyChest, "The chest is empty.");
}

void add_cave(Game& game) {
    // The rest that the wisp promises comes from the box's shop action. The text and that action
    // have to be changed together.
    constexpr int free_rest = 0;
    write(game, box::Wisp,
          "Wisp: The big one has hogged all the light. Warm yourselves by me before you go up "
          "there. (HP and MP restored.)")
        .actions.shop = {always, free_rest};
    write(game, box::MothThreatens, "Gloam Moth: So warm. So bright. MINE.");
    write(game, box::FlameFreed,
          "The moth hiccups, and a small flame hops into Wren's hands. It knows the way home.");
    write(game, box::Epilogue,
          "By sunrise the Great Lantern burned again. Every night since, Wren has left a candle on "
          "the island, for a moth that was only afraid of the dark.");
}

// Plain texts without any actions, so reading them changes nothing in the story.
void add_journal(Game& game) {
    write(game, box::JournalFlame, "A giant moth has taken the Lantern's flame across the lake.");
    write(game, box::JournalOar, "The ferryman wants his oar back from the crab on the beach.");
    write(game, box::JournalCave, "Row to the island, and look for the moth in its cave.");
}

}  // namespace

// Each call fills boxes that the others leave alone, so their order does not matter.
void add_dialogue(Game& game) {
    add_elder(game);
    add_village(game);
    add_ferry(game);
    add_chests(game);
    add_cave(game);
    add_journal(game);
}

}  // namespace quendral::sample
