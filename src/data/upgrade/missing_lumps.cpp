// A missing lump is what calls for each of these steps, so each writes that lump last.
#include <algorithm>

#include <fmt/core.h>

#include "core/io/files.h"
#include "core/io/lumps.h"
#include "core/io/paths.h"
#include "core/ui/colors.h"
#include "core/util/text.h"
#include "core/util/version.h"
#include "data/records/enemy.h"
#include "data/records/general.h"
#include "data/records/menu.h"
#include "data/records/palettes.h"
#include "data/records/record_sizes.h"
#include "data/records/record_text.h"
#include "data/upgrade/messages.h"
#include "data/upgrade/rewrite.h"
#include "data/upgrade/stages.h"

namespace quendral {
namespace {

constexpr int old_songs = 100;

void add_archinym(const std::string& path) {
    rpgfix("generate default archinym.lmp");
    const std::string text = fmt::format("{}\r\n{}\r\n", getfilename(lumpprefix), version_name);
    rewrite_lump(path, Bytes(text.begin(), text.end()));
}

// The name as given comes first, then the program's folder; the answer is empty when neither has
// the file.
std::string locatefile(const std::string& name) {
    if (isfile(name)) return name;
    const std::string beside_program = programfolder() + "/" + name;
    return isfile(beside_program) ? beside_program : "";
}

// From the editor's template for new games, when that is at hand.
void add_vehicles(const std::string& path) {
    rpgfix("add vehicle data");
    const std::string new_game = locatefile("quendral.new");
    // Leaving without writing the lump means that it is still missing, so the step is tried again
    // on the next run.
    if (new_game.empty()) return;
    unlumpfile(new_game, "quendral.veh", tempdir);
    const std::string extracted = tempdir + "quendral.veh";
    const std::optional<Bytes> vehicles = readfile(extracted);
    if (!vehicles) return;
    deletefile(extracted);
    gen[Gen::LastVehicle] = 2;
    store_gen();
    rewrite_lump(path, *vehicles);
}

void complete_record_sizes() {
    // One word per kind, counted before the loop because storing a size can lengthen the file.
    // With 10 bytes, kinds 0 to 4 keep their sizes and those from 5 on are filled in.
    const std::int64_t stored = filesize(playfile("binsize.bin")) / 2;
    for (const RecordKind kind : enumerators<RecordKind, record_kind_count>()) {
        if (ordinal(kind) >= stored) store_record_size(kind, recsize(kind));
    }
}

void add_attack_extensions(const std::string& path) {
    constexpr int first_recycled_word = 17;
    constexpr int last_recycled_word = 52;
    rpgfix("Init extended attack data...");
    const int size = newrecsize(RecordKind::AttackExt);
    store_record_size(RecordKind::AttackExt, size);
    rpgfix("Re-init recycled enemy data...");
    // No lump of its own marks this step; the missing attack.bin stands for both, so the enemies
    // are cleared before that lump is written.
    zero_words({lumpfile(".dt1"), enemy_words}, gen[Gen::LastEnemy], first_recycled_word,
               last_recycled_word);
    // LastAttack is an index, so 9 makes ten zeroed records, and -1 makes an empty lump.
    const std::size_t attacks = larger(gen[Gen::LastAttack] + 1, 0);
    rewrite_lump(path, Bytes(attacks * size));
}

// Takes the next item off a text in which commas and line ends separate them. Quotes are optional.
std::string take_item(std::string_view& text) {
    // Leaves the character it stopped at in the text; without one, it takes all that remains.
    const auto take_until = [&](std::string_view ends) {
        const std::string_view taken = text.substr(0, text.find_first_of(ends));
        text.remove_prefix(taken.size());
        return std::string(taken);
    };
    while (text.starts_with(' ')) text.remove_prefix(1);
    std::optional<std::string> quoted;
    if (text.starts_with('"')) {
        text.remove_prefix(1);
        // A quoted item may hold commas, and a missing closing quote ends it at the line end. From
        // "A, B",C this takes A, B and leaves the closing quote for the next step.
        quoted = take_until("\"\r\n");
    }
    // After a quoted item this only swallows what stands before the separator, such as the closing
    // quote.
    const std::string plain = take_until(",\r\n");
    // A carriage return with its line feed is one separator; taken singly, they would yield an
    // empty item between two lines.
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return quoted.value_or(trimblanks(plain));
}

std::vector<std::string> old_song_names() {
    const Bytes lump = lump_contents(lumpfile(".sng"));
    const std::string text(lump.begin(), lump.end());
    std::string_view rest = text;
    std::vector<std::string> names(old_songs);
    // Once the text runs out, take_item answers empty strings, so a short lump still gives 100
    // names.
    for (std::string& name : names) name = take_item(rest);
    return names;
}

void add_song_names(const std::string& path) {
    constexpr int max_name_length = 30;
    rpgfix("Upgrading Song Name format...");
    std::vector<std::string> names = old_song_names();
    // The highest song with a name or a file in either place becomes the last one. If none from 1
    // up is found, LastSong keeps its value.
    for (int song = 1; song < old_songs; ++song) {
        if (!names[song].empty() || isfile(lumpfile(fmt::format(".{}", song))) ||
            isfile(playfile(fmt::format("song{}.mid", song)))) {
            gen[Gen::LastSong] = song;
        }
    }
    store_gen();

    const int size = newrecsize(RecordKind::Song);
    store_record_size(RecordKind::Song, size);
    // Cuts or pads the list to the songs in use: a LastSong of 12 leaves 13 names, 0 to 12.
    names.resize(larger(gen[Gen::LastSong] + 1, 0));
    std::vector<int> records;
    for (const std::string& name : names) {
        // The record starts as zeros, so what follows the name is 0.
        std::vector<int> record(size / 2);
        writebytestr(name.substr(0, max_name_length), record, 0, max_name_length);
        records.insert(records.end(), record.begin(), record.end());
    }
    rewrite_lump(path, wordstobytes(records));
}

void add_master_palettes(const std::string& path) {
    constexpr int header_size = 4;
    constexpr int record_size = 768;
    rpgfix("Upgrading Master Palette format...");
    MasterPalette palette;
    LoadMasterPal(palette, 0);
    // The lump begins with two words, its header's size in bytes and the size of a palette: 256
    // colors of 3 bytes make 768.
    Bytes lump = wordstobytes(std::array{header_size, record_size});
    for (const PaletteEntry& color : palette) {
        lump.insert(lump.end(), {color.red, color.green, color.blue});
    }
    rewrite_lump(path, lump);
}

void add_default_menu(const std::string& path) {
    rpgfix("Creating default menu file...");
    MenuDef menu = build_default_menu();
    save_menu_def(menu, main_menu_id);
    // save_menu_def does the writing and is not given this path, so the lump's presence is checked
    // afterwards.
    if (!isfile(path)) throw LumpNotWritten{path};
}

void complete_ui_colors() {
    const std::string path = playfile("uicolors.bin");
    // Must come before the count below, which divides the file by the current record size.
    resizerecords(path, RecordKind::UIColors);
    // Below 0 becomes 0, so at least one record is needed.
    gen[Gen::LastMasterPalette] = larger(gen[Gen::LastMasterPalette], 0);
    const int needed = gen[Gen::LastMasterPalette] + 1;
    const int size = recsize(RecordKind::UIColors);
    const std::int64_t stored = filesize(path) / size;
    if (stored >= needed || !check_lump_size(path, needed, size)) return;

    rpgfix("Adding default UI colors...");
    UIColorTable colors;
    SetLegacyUIColors(colors);
    const Bytes record = wordstobytes(colors.values);
    Bytes lump = lump_contents(path);
    lump.resize(static_cast<std::size_t>(needed) * size);
    // Records already there are kept: with LastMasterPalette at 3 and one record stored, records 1
    // to 3 get the default colors.
    for (std::int64_t n = stored; n < needed; ++n) {
        std::ranges::copy(record, lump.begin() + n * size);
    }
    rewrite_lump(path, lump);
}

void if_missing(const std::string& path, void (&add)(const std::string& path)) {
    if (!isfile(path)) add(path);
}

}  // namespace

void complete_lumps() {
    if_missing(playfile("archinym.lmp"), add_archinym);
    if_missing(lumpfile(".veh"), add_vehicles);
    // Runs before the steps that add lumps, so that the new sizes they store for attacks and songs
    // come after this filling in and stand.
    complete_record_sizes();
    if_missing(playfile("attack.bin"), add_attack_extensions);
    if_missing(playfile("songdata.bin"), add_song_names);
    if_missing(playfile("palettes.bin"), add_master_palettes);

    resizerecords(playfile("attack.bin"), RecordKind::AttackExt);
    resizerecords(lumpfile(".stf"), RecordKind::ShopOffer);
    resizerecords(playfile("songdata.bin"), RecordKind::Song);
    resizerecords(playfile("sfxdata.bin"), RecordKind::Sound);
    resizerecords(lumpfile(".map"), RecordKind::Map);
    resizerecords(playfile("menus.bin"), RecordKind::Menu);
    resizerecords(playfile("menuitem.bin"), RecordKind::MenuItem);

    if_missing(playfile("menuitem.bin"), add_default_menu);
    complete_ui_colors();
}

}  // namespace quendral
