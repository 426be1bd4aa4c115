#include "data/saves/save_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/io/files.h"
#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/ui/fatal.h"
#include "core/util/log.h"
#include "data/records/game_file.h"
#include "data/saves/slot_codec.h"
#include "data/state/new_game.h"

namespace quendral {
namespace {

constexpr int slot_bytes = 2 * slot_word::end;

// Far more than all the slots need: a larger file is no save file, and is left alone.
constexpr std::int64_t max_file_bytes = std::int64_t{1000} * slot_bytes;

std::int64_t slotstart(int slot) {
    return std::int64_t{slot} * slot_bytes;
}

bool checkslot(int slot, std::string_view who) {
    return checkrange(slot, 0, quick_save_slot, who, "save slot");
}

bool checkglobals(int slot, int first, int last, std::string_view who) {
    return checkslot(slot, who) && checkindex(first, global, who, "global") &&
           checkindex(last, global, who, "global");
}

// Whatever the file does not hold reads as zeros.
SaveSlot readslot(int slot) {
    return readrecord(savefile, slot_bytes, slot);
}

int save_slot_word(int slot) {
    File file = File::open_read(savefile);
    return slot < 0 ? 0 : readshort(file, slotstart(slot) + 1);
}

// A file that is there but cannot be read must not pass for an empty one: writing that back would
// wipe its slots.
std::optional<Bytes> readsavefile() {
    if (filesize(savefile) > max_file_bytes) return std::nullopt;
    if (auto contents = readfile(savefile)) return contents;
    std::error_code error;
    const bool missing = filesize(savefile) == 0 && !std::filesystem::exists(savefile, error);
    return missing && !error ? std::optional(Bytes{}) : std::nullopt;
}

// A slot that the file's end cuts short would pass for a whole one once the file grew past it.
void grow(Bytes& contents, std::size_t size) {
    if (size <= contents.size()) return;
    const std::size_t last_start = contents.size() / slot_bytes * slot_bytes;
    contents.resize(size);
    if (size >= last_start + slot_bytes) {
        std::fill_n(&contents[last_start + 2 * slot_word::format], 2, 0);
    }
}

// Lets `change` work on the first `word_count` words of a slot, to which a shorter file grows.
template <class Change>
bool changeslot(int slot, int word_count, Change change) {
    // Or a second player of the same game could put back the slots as they were before this change.
    if (const FileLock lock(savefile); auto contents = readsavefile()) {
        const std::size_t start = slotstart(slot);
        const std::size_t size = 2 * static_cast<std::size_t>(word_count);
        grow(*contents, start + size);
        SaveSlot words = bytestowords(std::span(*contents).subspan(start, size));
        change(words);
        std::ranges::copy(wordstobytes(words), contents->begin() + start);
        if (replacefile(savefile, *contents)) return true;
    }
    logdebug("could not write slot {} of {}", slot, savefile);
    showfatal("Could not write the save file!");
    return false;
}

// Empty for a slot that can be loaded.
std::string_view whyunusable(int slot, const SaveSlot& words) {
    const int format = words[slot_word::format];
    const int map = words[slot_word::map];
    if (format == 0) return "is empty";
    if (!inrange(format, oldest_slot_format, slot_format)) return "has an unknown format";
    if (filesize(savefile) < slotstart(slot + 1)) return "is cut short";
    if (map < 0 || !isfile(mapfilename(map, MapLump::Tiles))) return "is on a map the game lacks";
    return {};
}

std::optional<SaveSlot> loadableslot(int slot) {
    if (!checkslot(slot, "LoadGameSlot")) return std::nullopt;
    SaveSlot words = readslot(slot);
    const std::string_view fault = whyunusable(slot, words);
    if (fault.empty()) return words;
    logdebug("LoadGameSlot: slot {} {}", slot, fault);
    return std::nullopt;
}

}  // namespace

bool SaveGameSlot(int slot, const Whereabouts& where) {
    return checkslot(slot, "SaveGameSlot") &&
           changeslot(slot, slot_word::end, [&](SaveSlot& words) { words = encodeslot(where); });
}

bool canloadslot(int slot) {
    return loadableslot(slot).has_value();
}

std::optional<Whereabouts> LoadGameSlot(int slot) {
    const auto words = loadableslot(slot);
    if (!words) return std::nullopt;
    reload_gen();
    return decodeslot(*words);
}

bool saveslotused(int slot) {
    return save_slot_word(slot) == slot_format;
}

int count_used_saves() {
    int count = 0;
    for (int slot = 0; slot < player_slots; ++slot) {
        if (saveslotused(slot)) ++count;
    }
    return count;
}

void erase_save_slot(int slot) {
    if (!checkslot(slot, "erase_save_slot") || filesize(savefile) <= slotstart(slot)) return;
    changeslot(slot, slot_word::format + 1, [](SaveSlot& words) { words[slot_word::format] = 0; });
}

void LoadSlotGlobals(int slot, int first, int last) {
    if (checkglobals(slot, first, last, "LoadSlotGlobals")) {
        decodeglobals(readslot(slot), first, last);
    }
}

// The file grows no further than it must, so that a slot cut short does not come to look whole.
void SaveSlotGlobals(int slot, int first, int last) {
    if (!checkglobals(slot, first, last, "SaveSlotGlobals") || first > last) return;
    changeslot(slot, slot_word::high_half(last) + 1,
               [=](SaveSlot& words) { encodeglobals(words, first, last); });
}

std::optional<SlotPreview> LoadSlotPreview(int slot) {
    if (!saveslotused(slot)) return std::nullopt;
    return decodepreview(readslot(slot));
}

}  // namespace quendral
