// The steps between versions of the data format. They work on records as those versions stored
// them, so they go by word numbers, not by today's fields.
#include <algorithm>

#include "core/input/keyboard.h"
#include "core/io/bsave.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/log.h"
#include "core/video/palette16.h"
#include "data/records/attack.h"
#include "data/records/door.h"
#include "data/records/formation.h"
#include "data/records/game_file.h"
#include "data/records/general.h"
#include "data/records/text_box.h"
#include "data/records/tile_anim.h"
#include "data/upgrade/messages.h"
#include "data/upgrade/password.h"
#include "data/upgrade/rewrite.h"
#include "data/upgrade/stages.h"

namespace quendral {
namespace {

// The range is given in bytes because it doesn't fall on whole words: byte 331 is the high half of
// word 165, and byte 398 the low half of word 199. Zeroing whole words would also wipe the other
// halves, which hold older data.
void clear_new_box_bytes(Words box) {
    constexpr int first_byte = 331;
    constexpr int last_byte = 398;
    for (int bit = 8 * first_byte; bit < 8 * (last_byte + 1); ++bit) setbit(box, 0, bit, false);
}

void to_version_1() {
    constexpr int last_old_box = 999;
    rpgfix("Ancient Pre-1999 format (1)");
    rpgfix("Flushing New Text Data...");
    // A damaged count is held within the old limit. With none, no box is edited.
    const int last = clampint(gen[Gen::LastTextBox], none, last_old_box);
    edit_records({lumpfile(".say"), text_box_words, recsize(RecordKind::TextBox)}, last,
                 clear_new_box_bytes);
    // The boxes beyond the last one are only logged: if the last is 42, that is 43 to 999, two
    // lines each.
    for (int box = last + 1; box <= last_old_box; ++box) {
        logdebug("LoadTextBox: invalid record: {}", box);
        logdebug("SaveTextBox: invalid record: {}", box);
    }
}

void convert_doors() {
    constexpr std::size_t maps_with_doors = 20;
    std::vector<int> doors(maps_with_doors * doors_words);
    if (!loadbsave(lumpfile(".dor"), doors, "No doors")) return;
    const Bytes converted = wordstobytes(doors);
    Bytes records = lump_contents(lumpfile(".dox"));
    // The lump may grow here but never shrinks. The first 20 maps get the converted doors, and
    // records after them stay as they were.
    records.resize(std::max(records.size(), converted.size()));
    std::ranges::copy(converted, records.begin());
    rewrite_lump(lumpfile(".dox"), records);
}

// Every tileset had one animated tile, which flipped between two pictures.
constexpr int old_animated_tile = 158;
constexpr int new_animated_tile = 206;

void write_flipping_animations() {
    constexpr int old_tilesets = 15;
    // One step right and one step left bring the tile back to its start, so the pattern can repeat
    // without drifting.
    constexpr TileAnimPattern flip{
        .start_tile = 112,
        .steps = {{{AnimOp::Wait, 3}, {AnimOp::Right, 1}, {AnimOp::Wait, 3}, {AnimOp::Left, 1}}}};
    std::vector<int> words = bytestowords(lump_contents(lumpfile(".tap")));
    // Tilesets beyond the first 15 keep their animations; within those 15 both patterns are
    // replaced.
    words.resize(std::max(words.size(), std::size_t{old_tilesets} * tile_anim_words));
    for (std::size_t tileset = 0; tileset < old_tilesets; ++tileset) {
        encode(TileAnim{flip, flip},
               Words(words).subspan(tileset * tile_anim_words, tile_anim_words));
    }
    rewrite_lump(lumpfile(".tap"), wordstobytes(words));
}

void renumber_animated_tiles(int map) {
    // Two words, the width and the height, stand between the header and the tiles.
    constexpr int first_tile = bsave_header_size + 4;
    const std::string path = mapfilename(map, MapLump::Tiles);
    std::array<int, 2> size{};
    if (!loadbsave(path, size, "Map not loaded")) return;
    const auto [width, height] = size;
    Bytes lump = lump_contents(path);
    // The signed size matters for a lump shorter than its header: the difference is then negative
    // and any map size is refused, where an unsigned one would wrap to a huge number.
    if (width <= 0 || height <= 0 || width * height > std::ssize(lump) - first_tile) {
        logdebug("{}: invalid map size {}x{}", getfilename(path), width, height);
        return;
    }
    // Whatever follows the tiles is cut off, so that the replacement below touches tiles only.
    lump.resize(first_tile + width * height);
    // After one pass no old number is left, so a repeated upgrade changes nothing more here.
    std::replace(lump.begin() + first_tile, lump.end(), old_animated_tile, new_animated_tile);
    rewrite_lump(path, bsaveimage(std::span(lump).subspan(bsave_header_size)));
}

void to_version_2(Font8x8& game_font) {
    rpgfix("June 18 1999 format (2)");
    rpgfix("Updating Door Format...");
    convert_doors();

    rpgfix("Enforcing default font");
    loaddefaultfont(game_font);
    setfont(game_font);
    rewrite_lump(lumpfile(".fnt"), bsaveimage(wordstobytes(game_font)));

    rpgfix("rpgfix:Making AniMaptiles Backward Compatible");
    write_flipping_animations();
    for (int map = 0; map <= gen[Gen::LastMap]; ++map) {
        endifclosing();  // a game may claim any number of maps
        rpgfix(fmt::format(" map {}", map));
        renumber_animated_tiles(map);
    }
}

void to_version_3() {
    rpgfix("July 8 1999 format (3)");
    // The old form must be read before the next line overwrites it.
    writepasswordbits(readpasswordwords());
    // This text has exactly the 18 characters that the oldest form can hold, and it is what a
    // reader of that form now gets as the password.
    writepasswordwords("use a newer editor");

    rpgfix("Put record count defaults in GEN...");
    constexpr std::array counts{40, 149, 79, 29, 119, 149, 99, 14, 200, 59, 500, 1000, 99, 999};
    // The 14 counts fill consecutive words from LastHeroPicture on, over whatever was there, so
    // their order must follow the order of those words.
    std::ranges::copy(counts, gen.values.begin() + ordinal(Gen::LastHeroPicture));
}

void clear_new_attack_bits(Words attack) {
    constexpr int target_stat_word = 18;
    constexpr int flags_word = 20;
    const auto clear = [&](AttackFlag first, AttackFlag last) {
        for (int bit = ordinal(first); bit <= ordinal(last); ++bit) {
            setbit(attack, flags_word, bit, false);
        }
    };
    // The old flag has to be read first, since it is among the bits cleared below. Its meaning
    // moves into the target stat word.
    const bool hits_mp = readbit(attack, flags_word, ordinal(AttackFlag::HitsMPInstead));
    attack[target_stat_word] = ordinal(hits_mp ? Stat::MP : Stat::HP);
    clear(AttackFlag::Drain, AttackFlag::Drain);
    clear(AttackFlag::FailsAgainstStrong, AttackFlag::MayExceedMaximum);
    clear(AttackFlag::HitsMPInstead, AttackFlag::RunAway);
}

void to_version_4() {
    rpgfix("Sept 15 2000 format (4)");
    rpgfix("Clearing New Attack Bitsets...");
    const RecordLump attacks{lumpfile(".dt6"), attack_base_words};
    // A second pass would find HitsMPInstead already cleared and turn each attack on MP into one
    // on HP. The receipt prevents that.
    rewrite_lump_once(attacks.path,
                      edited_records(attacks, gen[Gen::LastAttack], clear_new_attack_bits));
    setgameoption(GameOption::HideReadyMeters, false);
    setgameoption(GameOption::HideHealthMeters, false);
}

void to_version_5() {
    constexpr std::size_t old_palettes = 100;
    constexpr std::size_t palette_words = sizeof(Palette16) / 2;
    rpgfix("March 31 2001 format (5)");
    rpgfix("Upgrading 16-color Palette Format...");
    const std::string path = lumpfile(".pal");
    // An upgrade that was cut short may have got this far already.
    if (readrecord(path, 2, 0)[0] == palette_lump_mark) return;

    std::vector<int> words(old_palettes * palette_words);
    loadbsave(path, words, "16-color palletes missing from " + lumpprefix);
    // If each word is zero, this start value stands and all 100 palettes are kept.
    std::size_t last = old_palettes - 1;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last nonzero word decides: if it lies in palette 7, last is 7 and 8 palettes remain.
        if (words[i] != 0) last = i / palette_words;
    }
    rpgfix(fmt::format("Last used palette is {}", last));

    words.resize((last + 1) * palette_words);
    // The header is as long as one palette, so palette n now lies at place n + 1. The words after
    // the mark and the last index are zero.
    const std::array<int, palette_words> header{palette_lump_mark, static_cast<int>(last)};
    words.insert(words.begin(), header.begin(), header.end());
    rewrite_lump(path, wordstobytes(words));
}

void to_version_6() {
    constexpr int extra_backdrops_word = 34;
    constexpr int backdrop_delay_word = 35;
    rpgfix("Brackenfold format (6)");
    zero_words({lumpfile(".for"), formation_words}, gen[Gen::LastFormation], extra_backdrops_word,
               backdrop_delay_word);
}

}  // namespace

void raise_format_version(Font8x8& game_font) {
    // A reference into gen, so that raising it below is what store_gen saves.
    int& version = gen[Gen::FormatVersion];
    // A version that is negative, current or newer skips the loop, and gen is not stored here.
    while (inrange(version, 0, current_format_version - 1)) {
        switch (version) {
            case 0: to_version_1(); break;
            case 1: to_version_2(game_font); break;
            case 2: to_version_3(); break;
            case 3: to_version_4(); break;
            case 4: to_version_5(); break;
            // This takes any version without a case of its own, so a step added later needs its
            // case above.
            default: to_version_6(); break;
        }
        // The version rises only after its step has returned. A step that throws is run again at
        // the next upgrade, perhaps over lumps it has already changed, so each must bear being
        // repeated.
        ++version;
        store_gen();
    }
}

}  // namespace quendral
