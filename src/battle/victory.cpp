/*
 * Pays out a won battle and tells the player about it one box at a time. victory_setup has to run
 * first: it hands over gold and experience, applies the levels and sets the first step.
 * victory_display then runs once a tick and goes through spoils, levels, spells and items to
 * Leave, passing over a step with no news without waiting for a key. Between ticks, battle.victory
 * keeps the step, the line on show and the place reached in the current list.
 */
#include "battle/victory.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "battle/headcount.h"
#include "battle/levels.h"
#include "core/audio/music.h"
#include "core/input/controls.h"
#include "core/ui/boxes.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/video/pages.h"
#include "data/records/general.h"
#include "data/records/names.h"
#include "world/song.h"

namespace quendral {

namespace {

void level_up(int slot, BattleState& battle) {
    update_hero_levels(slot, false);
    // No level gained means no refill: a win alone heals nobody.
    if (herostat[slot].levels_gained == 0) return;
    // The battle's HP and MP are written back when it ends, so the refills must reach them too.
    const auto refill = [&](Stat stat) {
        // The new maximum goes in before the refill, so that the refill reaches it.
        battle.stats(slot).maximum[stat] = herostat[slot].maximum[stat];
        battle.stats(slot).restore(stat);
    };
    if (!gameoption(GameOption::NoHPRefillOnLevelUp)) refill(Stat::HP);
    if (!gameoption(GameOption::NoMPRefillOnLevelUp)) refill(Stat::MP);
}

// The cap stops what a win brings, but takes nothing from a purse that already holds more. Enemies
// whose gold is negative cost the party, and a purse may go below 0.
void pay_battle_gold(int found) {
    // The sum of two ints may not fit in one, hence the wider type. If the cap were 1000, a purse
    // of 990 that finds 30 would stop at 1000, one of 1200 would stay at 1200, and one of 50 that
    // loses 80 would go to -30.
    const std::int64_t purse = std::int64_t{gold} + found;
    gold = saturate(std::min<std::int64_t>(purse, larger(gold, max_battle_gold)));
}

bool key_pressed() {
    return pressed(Control::Use) || pressed(Control::Cancel);
}

void draw_box() {
    centercheckeredbox(160, 30, 280, 50, 1, drawpage);
}

void print_line(std::string_view text, int y) {
    printcentered(text, 160, y, uicolors[Ui::Text], drawpage);
}

void show_spoils(BattleState& battle) {
    const Spoils& spoils = battle.spoils;
    const BattleTexts& texts = battle.texts;
    if (spoils.gold >= 1) {
        print_line(fmt::format("{} {} {}!", texts.found_gold, spoils.gold, texts.gold), 16);
    }
    if (spoils.experience >= 1) {
        print_line(fmt::format("{} {} {}!", texts.gained, spoils.experience, texts.exp), 28);
    }
    // Gold below 1 gets no line, although the purse has already paid it. With no line at all the
    // step ends at once.
    battle.victory.box = spoils.gold >= 1 || spoils.experience >= 1;
    if (!battle.victory.box || key_pressed()) battle.victory.step = VictoryStep::Levels;
}

void show_levels(BattleState& battle) {
    bool any = false;
    for (int slot : hero_slots) {
        const int levels = herostat[slot].levels_gained;
        // An empty slot may still hold a count of levels, so occupancy is tested as well.
        if (!occupied(slot) || levels < 1) continue;
        const std::string news = levels == 1
                                     ? battle.texts.level_up_for
                                     : fmt::format("{} {}", levels, battle.texts.levels_for);
        print_line(news + " " + battle.fighters[slot].name, 12 + 10 * slot);
        any = battle.victory.box = true;
    }
    if (!any || key_pressed()) battle.victory.step = VictoryStep::Spells;
}

// Empty when no hero has learnt anything more.
std::string next_learnt_spell(BattleState& battle) {
    // victory.next runs through all spells of all heroes and keeps its place between calls. If a
    // hero had 4 lists of 24 spells, 96 in all, 100 would mean slot 1, spell 4, in that hero's
    // first list.
    constexpr int per_hero = spell_lists * spells_per_list;
    while (battle.victory.next < active_slots * per_hero) {
        const int slot = battle.victory.next / per_hero;
        const int spell = battle.victory.next++ % per_hero;
        if (!occupied(slot) || !learnmask[slot][spell]) continue;
        const int attack = spelllist[slot][spell / spells_per_list][spell % spells_per_list];
        return fmt::format("{} {} {}", battle.fighters[slot].name, battle.texts.learned,
                           attackname(attack));
    }
    return "";
}

void show_spells(BattleState& battle) {
    Victory& victory = battle.victory;
    // Taken before a new line is fetched, so the key that closed the last box cannot also dismiss
    // a line on the tick when it first appears.
    const bool was_showing = !victory.line.empty();
    if (!was_showing) victory.line = next_learnt_spell(battle);
    if (victory.line.empty()) {
        // The whole record starts afresh, since next has counted spells so far and show_items uses
        // it as an index into the found items.
        victory = {.step = VictoryStep::Items};
        return;
    }
    victory.box = true;
    print_line(victory.line, 22);
    if (was_showing && key_pressed()) victory.line.clear();
}

std::string found_text(const ItemCount& found, const BattleTexts& texts) {
    const std::string lead =
        found.count == 1 ? texts.found_one : texts.found_several + formatint(found.count);
    return lead + " " + itemname(found.item);
}

void show_items(BattleState& battle) {
    Victory& victory = battle.victory;
    if (victory.line.empty()) {
        if (victory.next == std::ssize(battle.spoils.items)) {
            victory.step = VictoryStep::Done;
            return;
        }
        const ItemCount& found = battle.spoils.items[victory.next++];
        victory.line = found_text(found, battle.texts);
        // The item is handed over as its line is made, and not on the later ticks that show the
        // same line; outside this block it would be given again every tick.
        additem(found.item, found.count);
    }
    draw_box();
    print_line(victory.line, 22);
    if (key_pressed()) victory.line.clear();
}

}  // namespace

void victory_setup(BattleState& battle) {
    Spoils& spoils = battle.spoils;
    // The setting is the song's number plus one, so 5 plays song 4 and 0 leaves the music alone.
    if (gen[Gen::VictorySong] >= 1) {
        fademusic(musicvol);
        play_song(gen[Gen::VictorySong] - 1);
    }
    pay_battle_gold(spoils.gold);
    // The share replaces the total, so the box later shows what each living hero got: 100 among 3
    // becomes 33. With nobody alive the division is skipped.
    if (const int living = count_living_heroes(battle); living >= 1) {
        spoils.experience = roundint(static_cast<long double>(spoils.experience) / living);
    }
    for (int slot : hero_slots) {
        // The dead earn nothing, but level_up still runs for each occupied slot.
        if (battle.alive(slot)) add_hero_exp(slot, spoils.experience);
        if (occupied(slot)) {
            level_up(slot, battle);
        } else {
            learnmask[slot].reset();  // what a hero who has left learnt is no news
        }
    }
    battle.victory.step = VictoryStep::Spoils;
}

void victory_display(BattleState& battle) {
    // Drawn before the step, so that the text lies on top of it.
    if (battle.victory.box) draw_box();
    switch (battle.victory.step) {
        case VictoryStep::Spoils: show_spoils(battle); break;
        case VictoryStep::Levels: show_levels(battle); break;
        case VictoryStep::Spells: show_spells(battle); break;
        case VictoryStep::Items: show_items(battle); break;
        case VictoryStep::Done: battle.victory.step = VictoryStep::Leave; break;
        case VictoryStep::Fighting:
        case VictoryStep::Leave: break;
    }
}

}  // namespace quendral
