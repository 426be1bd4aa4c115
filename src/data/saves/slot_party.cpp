// The party in a save slot. Each table holds all the party slots, one after another.
#include "core/util/log.h"
#include "data/records/general.h"
#include "data/saves/slot_codec.h"
#include "data/saves/slot_cursor.h"

namespace quendral {
namespace {

using Locks = Flags<int, 4>;

// A battle command is attack + 1, the complement of a spell list, or this.
constexpr int items_command = -10;

// The slot screen shows one character fewer than a slot keeps, and never the font's last.
constexpr int previewed_name_length = 16;
constexpr int last_previewed_code = 254;

// Attack 0 becomes 1, spell list 3 becomes ~3 = -4, and an empty entry becomes 0. The kinds stay
// apart only while list numbers are below 9, because ~9 is -10, the word for items.
int commandword(const BattleMenuEntry& command) {
    switch (command.kind) {
        case BattleMenuEntry::Kind::Attack: return command.id + 1;
        case BattleMenuEntry::Kind::SpellList: return ~command.id;
        case BattleMenuEntry::Kind::Items: return items_command;
        case BattleMenuEntry::Kind::None: break;
    }
    return 0;
}

// The reverse of `commandword`: -4 gives ~-4 = 3, a spell list if there are that many. A word that
// fits no kind is logged and becomes an empty entry, so a damaged slot still loads.
BattleMenuEntry storedcommand(int word) {
    if (word > 0) return {BattleMenuEntry::Kind::Attack, word - 1};
    if (inrange(~word, 0, spell_lists - 1)) return {BattleMenuEntry::Kind::SpellList, ~word};
    if (word == items_command) return {BattleMenuEntry::Kind::Items};
    if (word != 0) logdebug("LoadGameSlot: invalid battle command {}", word);
    return {};
}

// Words first..end - 1 of both rows of every hero.
void encodestatwords(SlotWriter out, int first, int end) {
    // One stream without gaps: both rows of the first hero, then both of the next. A hero takes 2
    // * (end - first) words, so a change to either bound moves every later hero.
    for (const HeroStats& stats : herostat) {
        for (int row : {0, 1}) {
            for (int word = first; word < end; ++word) out.word(stats.read_word(row, word));
        }
    }
}

// Must walk heroes, rows and words in the same order as `encodestatwords`, with the same bounds,
// since the words carry no labels.
void decodestatwords(PerHero<HeroStats>& all, SlotReader in, int first, int end) {
    for (HeroStats& stats : all) {
        for (int row : {0, 1}) {
            for (int word = first; word < end; ++word) stats.write_word(row, word, in.word());
        }
    }
}

// Splits each row at `first_look_word`. The words before it go to the main table, and the look
// words go behind a mark of their own, by which `decodestats` can tell whether a slot has them.
void encodestats(SaveSlot& words) {
    encodestatwords({words, slot_word::stats}, 0, HeroStats::first_look_word);
    words[slot_word::looks_mark] = present_mark;
    encodestatwords({words, slot_word::looks_mark + 1}, HeroStats::first_look_word,
                    HeroStats::row_words);
}

// Returns the heroes instead of setting `party`, so that the preview can read a slot while the
// game state stays as it is.
PerHero<int> decodeheroes(const SaveSlot& words) {
    PerHero<int> heroes;
    SlotReader in(words, slot_word::party);
    for (int& hero : heroes) hero = in.id();
    return heroes;
}

// Needs the heroes of the same slot, because a slot without the looks mark takes the looks from
// their definitions.
PerHero<HeroStats> decodestats(const SaveSlot& words, const PerHero<int>& heroes) {
    PerHero<HeroStats> stats;
    decodestatwords(stats, {words, slot_word::stats}, 0, HeroStats::first_look_word);
    if (words[slot_word::looks_mark] == present_mark) {
        decodestatwords(stats, {words, slot_word::looks_mark + 1}, HeroStats::first_look_word,
                        HeroStats::row_words);
        return stats;
    }
    // Reached only without the mark. An empty party slot has no definition to load, so its looks
    // stay as the main table left them.
    for (int slot = 0; slot < party_slots; ++slot) {
        if (heroes[slot] != none) stats[slot].take_looks(LoadHeroDef(heroes[slot]));
    }
    return stats;
}

// The writer comes by reference, so its position carries on from one party slot to the next. A
// copy would write each hero over the first.
void encodespells(SlotWriter& out, const SpellLists& lists) {
    for (const SpellList& list : lists) {
        for (int attack : list) out.id(attack);
        out.word(0);
    }
}

void decodespells(SlotReader& in, SpellLists& lists) {
    for (SpellList& list : lists) {
        for (int& attack : list) attack = in.id();
        // Without this read, every list after the first would start a word too early.
        in.word();  // each list has a spare word
    }
}

// The locks pass through a `Locks` set, so its four words are stored and not a word for each party
// slot.
void encodelocks(SaveSlot& words) {
    Locks locks;
    for (int slot = 0; slot < party_slots; ++slot) locks.set(slot, partylock[slot]);
    SlotWriter(words, slot_word::locks).words(locks.words);
}

void decodelocks(const SaveSlot& words) {
    Locks locks;
    SlotReader(words, slot_word::locks).words(locks.words);
    for (int slot = 0; slot < party_slots; ++slot) partylock[slot] = locks.has(slot);
}

void encodetraits(SaveSlot& words) {
    SlotWriter out(words, slot_word::traits_mark);
    out.word(present_mark);
    for (const Traits& traits : heroflags) out.words(traits.words);
}

// Without the mark, the traits come from the definitions of the heroes in `party`, so `party` must
// be decoded before this is called.
void decodetraits(const SaveSlot& words) {
    SlotReader in(words, slot_word::traits_mark);
    const bool stored = in.word() == present_mark;
    for (int slot = 0; slot < party_slots; ++slot) {
        if (stored) {
            // Read for empty party slots too, as `encodetraits` writes them all. Skipping one
            // would shift the traits of the heroes behind it.
            in.words(heroflags[slot].words);
        } else if (occupied(slot)) {
            takeherotraits(slot, LoadHeroDef(party[slot]));
        }
    }
}

}  // namespace

// Each writer stands at the start of its own table, and all of them move on by one hero per turn
// of the loop. The names, for example, take 17 words each, so that of party slot 2 starts at 11259
// + 2 * 17 = 11293.
void encodeparty(SaveSlot& words) {
    SlotWriter heroes(words, slot_word::party);
    SlotWriter commands(words, slot_word::commands);
    SlotWriter spells(words, slot_word::spells);
    SlotWriter uses(words, slot_word::level_mp);
    SlotWriter experience(words, slot_word::experience);
    SlotWriter names(words, slot_word::names);
    SlotWriter worn(words, slot_word::equipment);
    for (int slot = 0; slot < party_slots; ++slot) {
        heroes.id(party[slot]);
        for (const BattleMenuEntry& command : battlemenu[slot]) commands.word(commandword(command));
        encodespells(spells, spelllist[slot]);
        uses.words(levelmp[slot]);
        // Two numbers of 26 words each, so a hero takes 52 words here. `decodeparty` must read
        // them in the same order.
        experience.number(heroexp[slot].gathered, experience_length);
        experience.number(heroexp[slot].needed, experience_length);
        names.text(heroname[slot], name_length);
        for (int item : equipment[slot]) worn.id(item);
    }
    encodestats(words);
    encodelocks(words);
    encodetraits(words);
}

void decodeparty(const SaveSlot& words) {
    // Comes first, since both the stats and the traits may fall back on the definitions of these
    // heroes.
    party = decodeheroes(words);
    herostat = decodestats(words, party);
    decodelocks(words);
    decodetraits(words);

    // One reader per table, matching the writers in `encodeparty`. Every field is read for empty
    // party slots as well, which keeps the readers in step.
    SlotReader commands(words, slot_word::commands);
    SlotReader spells(words, slot_word::spells);
    SlotReader uses(words, slot_word::level_mp);
    SlotReader experience(words, slot_word::experience);
    SlotReader names(words, slot_word::names);
    SlotReader worn(words, slot_word::equipment);
    for (int slot = 0; slot < party_slots; ++slot) {
        for (BattleMenuEntry& command : battlemenu[slot]) command = storedcommand(commands.word());
        decodespells(spells, spelllist[slot]);
        uses.words(levelmp[slot]);
        heroexp[slot].gathered = experience.number(experience_length);
        heroexp[slot].needed = experience.number(experience_length);
        heroname[slot] = names.text(name_length);
        for (int& item : equipment[slot]) item = worn.id();
    }
}

// Decodes into local values only, so that slots can be listed without disturbing the party in
// play.
SlotPreview decodepreview(const SaveSlot& words) {
    const auto general = [&](Gen word) { return words[slot_word::general + ordinal(word)]; };
    SlotPreview preview{
        .map = words[slot_word::map],
        .days = general(Gen::Days),
        .hours = general(Gen::Hours),
        .minutes = general(Gen::Minutes),
    };
    const PerHero<int> heroes = decodeheroes(words);
    const PerHero<HeroStats> stats = decodestats(words, heroes);
    for (int slot = 0; slot < active_slots; ++slot) {
        // An empty slot leaves its place in `preview.heroes` at the default, so the shown heroes
        // keep their slot positions.
        if (heroes[slot] == none) continue;
        preview.heroes[slot] = {heroes[slot], stats[slot].battle_picture,
                                stats[slot].battle_palette};
        // Once a leader has been noted, later heroes add only their picture and palette.
        if (preview.leader_level) continue;
        preview.leader_level = stats[slot].level;
        // Steps by the stored length of 17 although only 16 words are read. Stepping by 16 would
        // start the name of slot 1 on the last word of slot 0.
        preview.leader_name = SlotReader(words, slot_word::names + slot * name_length)
                                  .text(previewed_name_length, last_previewed_code);
    }
    return preview;
}

}  // namespace quendral
