// Targets that change the base game, or a save of it, and then play. Mere bytes would seldom get
// past the first check, so an input is read as settings, a list of edits, scripts and keys.
#include <algorithm>
#include <tuple>

#include "data/saves/save_file.h"
#include "data/saves/slot_layout.h"
#include "fuzz/base_game.h"
#include "fuzz/random_script.h"
#include "fuzz/sitting.h"
#include "fuzz/targets.h"
#include "gamebuilder/packing.h"
#include "support/sandbox.h"

namespace quendral::fuzz {
namespace {

constexpr int most_edits = 32;
constexpr int script_size = 256;  // bytes of input
constexpr int most_frames = 400;

// The noise is numbered 0 to 3, so each start of the fuzzer gets the same seeds.
std::vector<Bytes> noise_seeds(int size) {
    std::vector<Bytes> seeds;
    for (int seed = 0; seed < 4; ++seed) seeds.push_back(noise(seed, size));
    return seeds;
}

// The members are drawn in the order written here, so moving one gives other meanings to the bytes
// of an input. The sitting keeps only a reference to the base lumps, which have to outlive it.
Sitting start_sitting(Input& input, int format_version = current_format_version) {
    return {.base = base_lumps(format_version),
            .seed = input.word(),
            .unpacked = input.one_in(8),
            .audible = input.one_in(16)};
}

// Half of the time there are only a few, which leaves more of the game within reach.
std::vector<Input> read_edits(Input& input) {
    // 1 to 32 edits, or 1 to 8.
    const int count = input.below(input.one_in(2) ? most_edits : most_edits / 4) + 1;
    // The whole block is taken even if few edits are used, so a change to the count does not shift
    // what is read after it. The loop ends early when a short input has no more to give.
    Input all = input.take(most_edits * edit_size);
    std::vector<Input> edits;
    for (int n = 0; n < count && !all.empty(); ++n) edits.push_back(all.take(edit_size));
    return edits;
}

// They bring the commands to bear on whatever else has been changed.
void add_guest_scripts(Sitting& sitting) {
    for (int n = 0; n < guest_scripts; ++n) {
        // The noise follows from the seed alone and uses up no input. Multiplying keeps the
        // numbers of two sittings apart: if there were 4 scripts, seed 5 would use 20 to 23 and
        // seed 6 would start at 24.
        const Bytes dice = noise(sitting.seed * guest_scripts + n, script_size / 2);
        sitting.changed[guest_script_lump(n)] = random_script(Input(dice));
    }
}

bool run_script(ByteView bytes) {
    Input input(bytes);
    Sitting sitting = start_sitting(input);
    const bool damaged = input.one_in(4);
    // Read even when nothing is damaged, so that the scripts start at the same place in the input
    // either way.
    const std::vector<Input> edits = read_edits(input);
    for (int n = 0; n < guest_scripts; ++n) {
        sitting.changed[guest_script_lump(n)] = random_script(input.take(script_size));
    }
    // Only now, as change() hands back the compiled scripts stored above. Had it been called
    // before, they would have overwritten the damage.
    for (Input edit : edits) {
        if (damaged) edit_file(sitting.change(guest_script_lump(edit.below(guest_scripts))), edit);
    }
    for (const Frame& frame : read_frames(input, most_frames / 4)) {
        // Frames 0, 4, 8 and so on press the key for the guest scripts, with three of the player's
        // own frames between them.
        if (sitting.frames.size() % 4 == 0) sitting.frames.push_back({{guest_script_key}});
        sitting.frames.push_back(frame);
    }
    return play(sitting);
}

// The first slot, after a few steps in the base game.
const Bytes& base_slot() {
    // Played once in each process that needs it, then kept. The file is read in the callback,
    // because the sandbox is gone when play() returns.
    static const Bytes slot = [] {
        Frames frames(5);
        frames.insert(frames.end(), {{{Key::F2}}, {}});
        Bytes file;
        std::ignore =
            play({.base = base_lumps(), .frames = frames}, [&] { file = read_bytes("game.sav"); });
        // Offsets count words of two bytes. The copy runs from the start of the quick-save slot to
        // the end of the file, and at() throws if no save got that far. As run_save puts the copy
        // at the start of a new file, it becomes the first slot there.
        return Bytes(&file.at(quick_save_slot * 2 * slot_word::end), &file.back() + 1);
    }();
    return slot;
}

// Most of a slot is unused, so an edit goes to the first so many words of one of its parts.
void edit_slot(Bytes& slot, Input& edit) {
    using namespace slot_word;
    // The first word of each part, and how many words. Some starts are listed again with a smaller
    // count, which gives those words a larger share of the edits: the first word of inventory_kind
    // is in a part of 40 and in one of its own.
    constexpr std::pair<int, int> parts[] = {{leader, general - leader},
                                             {leader, 3},
                                             {map, 1},
                                             {general, 110},
                                             {general + ordinal(Gen::SuspendBits), 16},
                                             {npcs, tags - npcs},
                                             {tags, 8},
                                             {slot_word::party, 48},
                                             {stats, 150},
                                             {commands, 30},
                                             {spells, 500},
                                             {level_mp, 40},
                                             {experience, 260},
                                             {names, 85},
                                             {inventory_kind, 40},
                                             {inventory_kind, 1},
                                             {packed_texts, 100},
                                             {slot_word::equipment, 25},
                                             {item_pairs, 40},
                                             {shop_stock, 150},
                                             {locks, 20},
                                             {ride, looks_mark - ride},
                                             {ride, 12},
                                             {looks_mark, 40},
                                             {traits_mark, 30},
                                             {more_items_mark, 20},
                                             {format, end}};
    const auto [start, words] = edit.among(parts);
    // The edit works on a copy of the part, so the words it chooses from are those of the part and
    // not of the whole slot.
    Bytes part(&slot[2 * start], &slot[2 * start] + 2 * words);
    edit_words(part, edit);
    std::ranges::copy(part, &slot[2 * start]);
}

bool run_save(ByteView bytes) {
    Input input(bytes);
    Sitting sitting = start_sitting(input);
    add_guest_scripts(sitting);
    // A copy, so the kept slot stays as it was for the next input. `slot` is another name for the
    // save file of the sitting.
    Bytes& slot = sitting.save_file = base_slot();
    for (Input edit : read_edits(input)) edit_slot(slot, edit);
    // After the edits, which index the slot at fixed places and need its full length. The new size
    // is always smaller, and at 0 no save is written at all.
    if (input.one_in(32)) slot.resize(input.below(static_cast<int>(slot.size())));

    sitting.frames = {{}, {}, {{Key::Space}}, {}, {}};  // loads the slot
    for (const Frame& frame : read_frames(input, most_frames)) sitting.frames.push_back(frame);
    return play(sitting);
}

// With the size of their records. These get most of the edits.
constexpr std::pair<const char*, int> record_lumps[] = {
    {"lantern.gen", 0},
    {"lantern.dt0", hero_words},
    {"lantern.dt1", enemy_words},
    {"lantern.dt6", attack_base_words},
    {"attack.bin", attack_words - attack_base_words},
    {"lantern.itm", item_words},
    {"lantern.for", formation_words},
    {"lantern.efs", formation_set_words},
    {"lantern.say", text_box_words},
    {"lantern.sho", shop_words},
    {"lantern.stf", offer_words},
    {"lantern.veh", vehicle_words},
    {"lantern.map", map_words},
    {"lantern.tap", tile_anim_words},
    {"lantern.n00", npc_words},
    {"lantern.n03", npc_words},
    {"menus.bin", menu_words},
    {"menuitem.bin", menu_item_words},
};

void edit_game(Sitting& sitting, Input& edit) {
    // Two edits in three go to the records. Of the rest, one in 16 drops a lump, about one edit in
    // 48.
    if (!edit.one_in(3)) {
        const auto [name, record_words] = edit.among(record_lumps);
        // Without the check, change() would add an empty lump to a base that has none of this
        // name.
        if (sitting.base.contains(name)) edit_file(sitting.change(name), edit, record_words);
        return;
    }
    const int count = static_cast<int>(sitting.base.size());
    const std::string& name = std::next(sitting.base.begin(), edit.below(count))->first;
    if (edit.one_in(16)) {
        // This outlasts any other edit to the same lump, as write_game leaves out the omitted ones
        // last.
        sitting.omitted.insert(name);
    } else {
        edit_file(sitting.change(name), edit);
    }
}

// The script package is unpacked into the folder where the player keeps the states of maps.
void plant_map_states(Sitting& sitting) {
    constexpr int words_in_state = 6000;
    // Three bytes for each word, drawn from the seed so that no input is spent. What remains
    // decides which files are planted.
    const Bytes dice = noise(sitting.seed, 3 * words_in_state);
    Input numbers(dice);
    std::vector<int> words(words_in_state);
    for (int& word : words) word = numbers.one_in(2) ? 0 : numbers.number();
    for (const char* name : {"map0_map.tmp", "map0_l.tmp", "map0_n.tmp", "state0_l.tmp"}) {
        if (numbers.one_in(2)) continue;
        // Each archive goes behind what is there already, which is nothing if the base has no such
        // lump.
        append(sitting.change("lantern.vkp"), archive_image({{name, wordstobytes(words)}}));
    }
}

bool run_game(ByteView bytes) {
    Input input(bytes);
    // Three games in four are of the current format. If that were 20, ages would run from 0 to 79,
    // and 20 to 79 would all become 20. It is drawn first because the base of a sitting cannot be
    // replaced later.
    const int age = input.below(4 * current_format_version);
    Sitting sitting = start_sitting(input, std::min(age, current_format_version));
    add_guest_scripts(sitting);
    if (input.one_in(16)) plant_map_states(sitting);
    for (Input edit : read_edits(input)) edit_game(sitting, edit);
    sitting.frames = read_frames(input, most_frames);
    return play(sitting);
}

}  // namespace

// The seeds of this target are longer because its scripts are made from the input, 256 bytes each,
// while the other two make theirs from noise. The lambdas capture nothing, so they convert to the
// plain function pointers of Target.
const Target script_target{"script", run_script, [] { return noise_seeds(2500); }, true};
const Target save_target{"save", run_save, [] { return noise_seeds(450); }, true};
const Target game_target{"game", run_game, [] { return noise_seeds(450); }, true};

}  // namespace quendral::fuzz
