// Commands on the working copies of formations and enemies, which later battles read.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/battle.h"
#include "core/io/records.h"
#include "core/video/pages.h"
#include "core/video/sprite_type.h"
#include "data/records/enemy.h"
#include "data/records/formation.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "world/encounters.h"

namespace quendral {
namespace {

// Scripts place an enemy by the middle of its feet, formations by its top left corner.
Point feet_of(int enemy) {
    // An empty formation slot holds a negative enemy, which has no record to load. Its zero offset
    // makes the slot's position come out as the stored corner.
    if (enemy < 0) return {};
    const EnemySize size = LoadEnemyDef(enemy, EnemySource::WorkingCopy).size;
    const SpriteShape shape = spriteshape(enemyspritetype(size));
    // A sprite 40 wide and 50 high has its feet at 20, 50 from its top left corner.
    return {shape.width / 2, shape.height};
}

// A preferred slot that is out of range or taken is no error: the search for a free slot decides
// instead, and gives none when the formation is full.
int free_slot(const Formation& def, int preferred) {
    const bool take_preferred = isindex(preferred, def.slots) && is_free(def.slots[preferred]);
    return take_preferred ? preferred : free_formation_slot(def);
}

// Loads the formation, changes the copy and saves it back, so a refusal on the way leaves the
// stored formation as it was. The answer is the slot that was filled, counted from 0.
int add_enemy_to_formation(int formation, int enemy, Point at, int preferred_slot) {
    constexpr int rightmost = 230;
    if (!check_formation_id(formation, "add enemy to formation")) return none;
    if (!is_record(enemy, Gen::LastEnemy)) return none;
    Formation def = LoadFormation(formation);
    const int slot = free_slot(def, preferred_slot);
    if (slot == none) return none;

    const Point feet = feet_of(enemy);
    // The feet are clamped before the corner is worked out. For a sprite 40 wide, x 10 becomes 20
    // and is stored as 0, and x 500 becomes 230 and is stored as 210. The lower bounds keep the
    // corner from going negative. Assigning the whole slot also clears what an earlier enemy left
    // in it.
    def.slots[slot] = {.enemy = enemy,
                       .x = clampint(at.x, feet.x, rightmost) - feet.x,
                       .y = clampint(at.y, feet.y, page_height - 1) - feet.y};
    SaveFormation(def, formation);
    return slot;
}

// The enemy `none` stands for any.
int find_enemy_in_formation(int formation, int enemy, int copy) {
    if (!check_formation_id(formation, "find enemy in formation")) return 0;
    const Formation def = LoadFormation(formation);
    int seen = 0;
    for (int slot = 0; slot < formation_slots; ++slot) {
        const int held = def.slots[slot].enemy;
        // The count goes up last, after both tests have passed, so empty slots and other enemies
        // do not count. Copies are numbered from 0: with enemies 5, 3, 5 in the slots, copy 1 of
        // enemy 5 is in slot 2.
        if (held >= 0 && (enemy == none || enemy == held) && seen++ == copy) return slot;
    }
    // For how_many the answer is the number of matches, not a slot.
    return copy == how_many ? seen : none;
}

void delete_enemy_from_formation(int formation, int slot) {
    if (!check_formation_slot(formation, slot, "delete enemy from formation")) return;
    Formation def = LoadFormation(formation);
    // Marking the enemy as none is enough to free the slot. The old position stays in the record
    // until another enemy is added there.
    def.slots[slot].enemy = none;
    SaveFormation(def, formation);
}

int formation_slot_enemy(int formation, int slot) {
    if (!check_formation_slot(formation, slot, "formation slot enemy")) return none;
    return LoadFormation(formation).slots[slot].enemy;
}

// Undoes the shift made when an enemy is added: a stored x of 210 for a sprite 40 wide is reported
// as 230. The enemy's size is read anew, so the answer follows its present record.
Point formation_slot_position(int formation, int slot) {
    if (!check_formation_slot(formation, slot, "formation slot x/y")) return {};
    const FormationSlot held = LoadFormation(formation).slots[slot];
    const Point feet = feet_of(held.enemy);
    return {held.x + feet.x, held.y + feet.y};
}

void set_formation_background(int formation, int backdrop, int frames, int delay) {
    constexpr int max_frames = 50;
    constexpr int max_delay = 1000;
    if (!check_formation_id(formation, "set formation background")) return;
    // This entry is a count, so the last valid backdrop is one below it. A bad backdrop cancels
    // the whole command, whereas frames and delay are pulled into range.
    if (backdrop < 0 || backdrop >= gen[Gen::BackdropCount]) return;
    Formation def = LoadFormation(formation);
    def.backdrop = backdrop;
    // Scripts count the first backdrop among the frames, but the record holds just the ones after
    // it: 1 frame is stored as 0, and 50 as 49.
    def.extra_backdrops = clampint(frames, 1, max_frames) - 1;
    def.backdrop_delay = clampint(delay, 0, max_delay);
    SaveFormation(def, formation);
}

int get_formation_background(int formation) {
    if (!check_formation_id(formation, "get formation background")) return 0;
    return LoadFormation(formation).backdrop;
}

int get_formation_song(int formation) {
    return is_record(formation, Gen::LastFormation) ? LoadFormation(formation).song : 0;
}

// The same song as above, but shifted by one, so a stored -1 reads as 0 and song 0 reads as 1.
int get_formation_song_word(int formation) {
    return is_record(formation, Gen::LastFormation) ? LoadFormation(formation).song + 1 : 0;
}

// Answers -1 when it refuses.
int set_formation_song(int formation, int song) {
    constexpr int music_goes_on = -2;
    if (!is_record(formation, Gen::LastFormation)) return -1;
    // The two negative values -2 and -1 are accepted along with the song numbers.
    if (!inrange(song, music_goes_on, gen[Gen::LastSong])) return -1;
    Formation def = LoadFormation(formation);
    def.song = song;
    SaveFormation(def, formation);
    return 0;
}

// Scripts number the formation sets from 1.
bool is_set(int set) {
    constexpr int set_count = 255;
    return inrange(set, 1, set_count);
}

int formation_set_frequency(int set) {
    // Sets 1 to 255 are stored as records 0 to 254.
    return is_set(set) ? LoadFormationSet(set - 1).rate : 0;
}

// The percentage of a set's filled entries that hold this formation. With 5 filled entries, 2 of
// them this one, the answer is 40. Negative formations are refused because they would match the
// empty entries, and a set with nothing filled gives 0 instead of a division by zero.
int formation_probability(int set, int formation) {
    if (!is_set(set) || formation < 0) return 0;
    const auto entries = LoadFormationSet(set - 1).formations;
    const auto filled = std::ranges::count_if(entries, [](int entry) { return entry >= 0; });
    return filled > 0 ? roundint(100.0L * std::ranges::count(entries, formation) / filled) : 0;
}

// Positions count bytes from 1 and a word takes two bytes, so word 3 of enemy 0 starts at 7.
// Numbers out of range are clamped, not refused: a write to word -1 changes word 0. The inner
// larger() keeps the upper bound from falling below the lower one.
std::int64_t enemy_word_position(int enemy, int word) {
    enemy = clampint(enemy, 0, larger(last_record(Gen::LastEnemy), 0));
    return 2 * (enemy * enemy_words + clampint(word, 0, enemy_words - 1)) + 1;
}

int read_enemy_data(int enemy, int word) {
    return readshortfile(enemyfile(EnemySource::WorkingCopy), enemy_word_position(enemy, word));
}

// Writes straight into the working copy that feet_of also reads, so a changed size affects later
// placements.
void write_enemy_data(int enemy, int word, int value) {
    writeshortfile(enemyfile(EnemySource::WorkingCopy), enemy_word_position(enemy, word), value);
}

// Keep this list in step with the switch below: an id listed here without a case would do nothing
// and answer 0.
constexpr std::array formation_ids{Command::AddEnemyToFormation,
                                   Command::FindEnemyInFormation,
                                   Command::DeleteEnemyFromFormation,
                                   Command::FormationSlotEnemy,
                                   Command::FormationSlotX,
                                   Command::FormationSlotY,
                                   Command::SetFormationBackground,
                                   Command::GetFormationBackground,
                                   Command::GetFormationSong,
                                   Command::GetFormationSongWord,
                                   Command::SetFormationSong,
                                   Command::LastFormation,
                                   Command::RandomFormation,
                                   Command::FormationSetFrequency,
                                   Command::FormationProbability,
                                   Command::ReadEnemyData,
                                   Command::WriteEnemyData};

void run_formation_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case AddEnemyToFormation:
            cmdresult = add_enemy_to_formation(args[0], args[1], {args[2], args[3]}, args[4]);
            break;
        case FindEnemyInFormation:
            cmdresult = find_enemy_in_formation(args[0], args[1], args[2]);
            break;
        case DeleteEnemyFromFormation: delete_enemy_from_formation(args[0], args[1]); break;
        case FormationSlotEnemy: cmdresult = formation_slot_enemy(args[0], args[1]); break;
        case FormationSlotX: cmdresult = formation_slot_position(args[0], args[1]).x; break;
        case FormationSlotY: cmdresult = formation_slot_position(args[0], args[1]).y; break;
        case SetFormationBackground:
            set_formation_background(args[0], args[1], args[2], args[3]);
            break;
        case GetFormationBackground: cmdresult = get_formation_background(args[0]); break;
        case GetFormationSong: cmdresult = get_formation_song(args[0]); break;
        case GetFormationSongWord: cmdresult = get_formation_song_word(args[0]); break;
        case SetFormationSong: cmdresult = set_formation_song(args[0], args[1]); break;
        case LastFormation: cmdresult = lastformation; break;
        // pick_formation counts sets from 0, so the script's number is tested first and then
        // lowered by one.
        case RandomFormation: cmdresult = is_set(args[0]) ? pick_formation(args[0] - 1) : 0; break;
        case FormationSetFrequency: cmdresult = formation_set_frequency(args[0]); break;
        case FormationProbability: cmdresult = formation_probability(args[0], args[1]); break;
        case ReadEnemyData: cmdresult = read_enemy_data(args[0], args[1]); break;
        case WriteEnemyData: write_enemy_data(args[0], args[1], args[2]); break;
        default: break;
    }
}

}  // namespace

const Theme formation_commands{run_formation_command, formation_ids};

}  // namespace quendral
