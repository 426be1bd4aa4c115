/*
 * Turns record numbers into display text, reading the matching record from the game's files on
 * demand and keeping nothing between calls. Items, enemies, attacks and shops go through the full
 * decoder of their type, while maps, songs, sounds and tags have their name read straight from the
 * raw words. The writers for short names and tags put back the layouts that their readers expect.
 * Tag captions build on tag names, adding the number and the state that its sign asks for.
 */
#include "data/records/names.h"

#include <array>
#include <vector>

#include <fmt/core.h>

#include "core/io/paths.h"
#include "core/util/text.h"
#include "data/records/attack.h"
#include "data/records/enemy.h"
#include "data/records/item.h"
#include "data/records/lump_io.h"
#include "data/records/record_sizes.h"
#include "data/records/record_text.h"
#include "data/records/shop.h"

namespace quendral {
namespace {

constexpr int name_record_words = 40;
constexpr int short_name_length = 15;
constexpr int tag_name_length = 20;
constexpr int tag_name_words = tag_name_length + 1;

// Decodes the whole record to keep its name alone, so where the name lies is left to the type's
// decoder.
template <class Record>
std::string recordname(int n, std::string_view extension, int word_count) {
    return decoded<Record>(readrecord(lumpfile(extension), 2 * word_count, n)).name;
}

// A length byte, then the letters.
std::string leading_name(const std::string& path, int n, int max_length) {
    const std::vector<int> words = readrecord(path, 2 * name_record_words, n);
    // A stored length above the limit is cut, so a byte of 200 for a map gives 39 letters at most.
    return readbufstring(words, 1, smaller(readarraybyte(words, 0), max_length));
}

std::string audio_name(std::string_view lump, RecordKind kind, int n) {
    // With the length word before them, 30 characters take 32 bytes, the full current size of a
    // Song record.
    constexpr int max_length = 30;
    return readbytestr(readrecord(playfile(lump), newrecsize(kind), n), 0, max_length);
}

}  // namespace

std::string itemname(int item) {
    return recordname<ItemDef>(item, ".itm", item_words);
}

std::string enemyname(int enemy) {
    return recordname<EnemyDef>(enemy, ".dt1", enemy_words);
}

std::string attackname(int attack) {
    return recordname<AttackDef>(attack, ".dt6", attack_base_words);
}

std::string shopname(int shop) {
    return recordname<ShopDef>(shop, ".sho", shop_words);
}

std::string mapname(int map) {
    constexpr int max_length = 39;
    return leading_name(lumpfile(".mn"), map, max_length);
}

std::string songname(int song, bool with_number) {
    if (song == none) return "-none-";
    const std::string name = audio_name("songdata.bin", RecordKind::Song, song);
    return with_number ? fmt::format("{} {}", song, name) : name;
}

std::string sfxname(int effect) {
    return audio_name("sfxdata.bin", RecordKind::Sound, effect);
}

std::string readshortname(const std::string& path, int n) {
    return leading_name(path, n, short_name_length);
}

void writeshortname(const std::string& path, std::string_view name, int n) {
    name = name.substr(0, short_name_length);
    // Read first because the whole 80-byte record is written back, and the bytes after the name
    // must survive.
    std::vector<int> words = readrecord(path, 2 * name_record_words, n);
    writearraybyte(words, 0, textlength(name));
    writebufstring(name, words, 1);
    saverecordfile(words, path, name_record_words, n);
}

std::string tagname(int tag_number) {
    if (tag_number == 0) return "";
    if (tag_number == 1) return "Never";
    if (tag_number == -1) return "Always";
    // 7 and -7 are one tag in two states, so both read record 7.
    const auto words = readrecord(lumpfile(".tmn"), 2 * tag_name_words, magnitude(tag_number));
    return readwordstr(words, 0, tag_name_length);
}

void settagname(std::string_view name, int tag_number) {
    std::array<int, tag_name_words> words{};
    writewordstr(name, words, 0, tag_name_length);
    saverecordfile(words, lumpfile(".tmn"), tag_name_words, magnitude(tag_number));
}

std::string onofftext(int tag_number) {
    return tag_number < 0 ? "OFF" : "ON";
}

std::string tagcaption(int tag_number, std::string_view prefix, std::string_view zero,
                       std::string_view one, std::string_view minus_one) {
    // An empty text given for 0, 1 or -1 falls through to tagname, which makes 1 read "Never".
    std::string name = inrange(tag_number, -1, 1) ? signtext(tag_number, minus_one, zero, one) : "";
    if (name.empty()) name = tagname(tag_number);
    std::string text = fmt::format("{}{}{}={}", prefix, prefix.empty() ? "" : " ",
                                   magnitude(tag_number), onofftext(tag_number));
    if (!trimblanks(name).empty()) text += " (" + name + ")";
    return text;
}

// Tag 0 without a prefix gives "0=ON (N/A)", since zero counts as ON.
std::string tagcaptiondefault(int tag_number, std::string_view prefix) {
    return tagcaption(tag_number, prefix, "N/A", "Unchangeable", "Unchangeable");
}

}  // namespace quendral
