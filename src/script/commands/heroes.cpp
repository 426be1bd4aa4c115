// Commands on a hero's stats, pictures, levels and experience.
#include <array>
#include <cstdint>

#include "battle/levels.h"
#include "core/util/log.h"
#include "data/host.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"

namespace quendral {
namespace {

// Reads and changes the records of the party's heroes: stats, looks, levels, experience and spell
// uses by level. Getters that go through this function clamp a bad slot to a valid one, while most
// setters refuse it and change nothing. Changes to level or experience end in the level routines,
// and changes to looks reload the sprites of active heroes. The handler at the end turns script
// arguments into calls and stores answers in cmdresult.
HeroStats& stats_of(int slot) {
    return herostat[clamp_party_slot(slot)];
}

// Stops before first_look_word, so the stat commands cannot reach the words from there on.
int stat_word(int stat) {
    return clampint(stat, 0, HeroStats::first_look_word - 1);
}

int get_hero_stat(int slot, int stat, int row) {
    return stats_of(slot).read_word(clampint(row, 0, 1), stat_word(stat));
}

void set_hero_stat(int slot, int stat, int value, int row) {
    stats_of(slot).write_word(clampint(row, 0, 1), stat_word(stat), value);
}

// `on_map` tells a hero's walking looks from those in battle.
int& picture_of(int slot, bool on_map) {
    return on_map ? stats_of(slot).walker_picture : stats_of(slot).battle_picture;
}

int& palette_of(int slot, bool on_map) {
    return on_map ? stats_of(slot).walker_palette : stats_of(slot).battle_palette;
}

void set_hero_picture(int slot, int picture, bool on_map) {
    if (!is_party_slot(slot)) return;
    const Gen last = on_map ? Gen::LastWalkerPicture : Gen::LastHeroPicture;
    picture_of(slot, on_map) = clampint(picture, 0, last_record(last));
    // Only heroes in the active slots need their sprites loaded again; for the others the stored
    // number is enough.
    if (slot < active_slots) load_party_sprites();
}

void set_hero_palette(int slot, int palette, bool on_map) {
    if (!is_party_slot(slot)) return;
    // The lower bound lets a script store none as the palette.
    palette_of(slot, on_map) = clampint(palette, none, INT16_MAX);
    if (slot < active_slots) load_party_sprites();
}

void set_hero_level(int slot, int level, bool forget) {
    if (!is_party_slot(slot) || level < 0) return;
    HeroStats& stats = herostat[slot];
    // Must come before the level is overwritten. Going from 5 to 8 records 3, and going from 8 to
    // 5 records -3.
    stats.levels_gained = level - stats.level;
    stats.level = level;
    // Replaces the whole record, so experience gathered towards the next level is dropped.
    heroexp[slot] = {.needed = exp_to_next_level(level)};
    update_hero_levels(slot, forget);
}

// The count of gained levels is cleared first, also for a hero who gains nothing, so that
// LevelsGained does not go on reporting an earlier reward.
void reward_hero(int slot, int amount, bool gains) {
    herostat[slot].levels_gained = 0;
    if (gains) add_hero_exp(slot, amount);
    update_hero_levels(slot, false);
}

void share_experience(int amount) {
    // Counting at least 1 avoids a division by zero when nobody is alive. The floating type keeps
    // the fraction until the share is rounded: 100 among 3 gives 33.
    const long double living = larger(count_living_heroes(), 1);
    const int share = roundint(amount / living);
    for (int slot = 0; slot < active_slots; ++slot) {
        // The share was divided among the living, so a hero without HP is passed on with gains
        // false and gets none of it.
        reward_hero(slot, share, herostat[slot].current[Stat::HP] > 0);
    }
}

void give_experience(int slot, int amount) {
    constexpr int whole_party = -1;
    if (slot == whole_party) return share_experience(amount);
    if (is_party_slot(slot)) reward_hero(slot, amount, true);
}

// Adds what it took to reach the present level to what has been gathered since: 500 and 30 give
// 530. The sum is made in 64 bits and then held within an int.
int total_experience(int slot) {
    if (!is_party_slot(slot)) return 0;
    const std::int64_t spent = experience_to_level(herostat[slot].level);
    return saturate(spent + heroexp[slot].gathered);
}

int experience_to_next_level(int slot) {
    // With 200 needed and 30 gathered, 170 are left.
    return is_party_slot(slot) ? heroexp[slot].needed - heroexp[slot].gathered : 0;
}

void set_experience(int slot, int total, bool forget) {
    if (is_party_slot(slot) && total >= 0) assign_hero_exp(slot, total, forget);
}

// The slot must be checked first, because the second check already indexes levelmp with it.
bool check_level_mp(int slot, int level, std::string_view command) {
    return check_hero_slot(slot, command) && checkindex(level, levelmp[slot], command, "mp level");
}

int get_level_mp(int slot, int level) {
    return check_level_mp(slot, level, "get level mp") ? levelmp[slot][level] : 0;
}

void set_level_mp(int slot, int level, int uses) {
    if (check_level_mp(slot, level, "set level mp")) levelmp[slot][level] = uses;
}

constexpr std::array hero_ids{
    Command::GetHeroStat,     Command::SetHeroStat,       Command::GetHeroPicture,
    Command::GetHeroPalette,  Command::SetHeroPicture,    Command::SetHeroPalette,
    Command::SetHeroLevel,    Command::GiveExperience,    Command::LevelsGained,
    Command::TotalExperience, Command::ExperienceToLevel, Command::ExperienceToNextLevel,
    Command::SetExperience,   Command::GetLevelMP,        Command::SetLevelMP};

void run_hero_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case GetHeroStat: cmdresult = get_hero_stat(args[0], args[1], args[2]); break;
        case SetHeroStat: set_hero_stat(args[0], args[1], args[2], args[3]); break;
        // Zero and negative arguments choose the battle looks here, whereas the forget flags
        // further down take any value but 0 as true.
        case GetHeroPicture: cmdresult = picture_of(args[0], args[1] > 0); break;
        case GetHeroPalette: cmdresult = palette_of(args[0], args[1] > 0); break;
        case SetHeroPicture: set_hero_picture(args[0], args[1], args[2] > 0); break;
        case SetHeroPalette: set_hero_palette(args[0], args[1], args[2] > 0); break;
        case SetHeroLevel: set_hero_level(args[0], args[1], args[2] != 0); break;
        case GiveExperience: give_experience(args[0], args[1]); break;
        case LevelsGained: cmdresult = stats_of(args[0]).levels_gained; break;
        case TotalExperience: cmdresult = total_experience(args[0]); break;
        case ExperienceToLevel: cmdresult = experience_to_level(args[0]); break;
        case ExperienceToNextLevel: cmdresult = experience_to_next_level(args[0]); break;
        case SetExperience: set_experience(args[0], args[1], args[2] != 0); break;
        case GetLevelMP: cmdresult = get_level_mp(args[0], args[1]); break;
        case SetLevelMP: set_level_mp(args[0], args[1], args[2]); break;
        default: break;
    }
}

}  // namespace

const Theme hero_commands{run_hero_command, hero_ids};

}  // namespace quendral
