/*
 * Turns the live game state into the words of a save slot and back. encodeslot fills a fresh slot
 * section by section, and decodeslot puts the sections straight into the global state, so a change
 * to one side needs its mirror in the other. The map comes first on both sides, because its save
 * offset is needed for the positions of heroes and NPCs. encodeglobals and decodeglobals also
 * serve on their own, for a range of globals in an existing slot.
 */
#include "data/saves/slot_codec.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "core/util/log.h"
#include "data/records/general.h"
#include "data/saves/slot_cursor.h"
#include "data/state/camera_position.h"
#include "data/state/current_map.h"
#include "data/state/inventory.h"
#include "data/state/ride.h"
#include "data/state/shop_stock.h"
#include "data/state/tags.h"
#include "data/state/trail.h"

namespace quendral {
namespace {

// The last word that encodegeneral stores. The ranges below must not reach past it, or
// decodegeneral would read words that encodegeneral did not write.
constexpr Gen last_saved_general = Gen::StartMap;

// What play changes in the general data. The rest comes from the game, so that a save follows a
// later edition of it.
constexpr std::array<std::pair<Gen, Gen>, 4> restored_general{{
    {Gen::DeathScript, Gen::DeathScript},
    {Gen::SuspendBits, Gen::Seconds},
    {Gen::LoadGameScript, Gen::BoxBackdrop},
    {Gen::JoystickOn, nth(Gen::StatCaps, stat_count - 1)},
}};

// The ride is its vehicle's record, with these in place of the first words.
namespace ride_word {
constexpr int riding = 0;
// The first of the words for ride.unused, which must end before word 5.
constexpr int unused = 1;
constexpr int npc = 5;
constexpr int phase = 6;
constexpr int walking_speed = 7;
// Reaches through word 21, the last one a vehicle's fields use.
constexpr int count = 22;
}  // namespace ride_word

// Positions are saved relative to an offset of the map's, so that an author can grow a map at its
// top or left without stranding the players' saves.
Point saveoffset(int map) {
    // Read from the map's own record, so it also works for a map that is not the current one.
    MapDef def;
    LoadMapDef(def, map);
    return {def[MapField::SaveOffsetX], def[MapField::SaveOffsetY]};
}

// A follower takes three words, x, y and direction, so rank 3 starts 6 words into the followers.
int heroposition(int rank) {
    return rank == 0 ? slot_word::leader : slot_word::followers + 3 * (rank - 1);
}

// The remainder is what is left of the step to the next tile; whole tiles still to go are dropped.
// At x = 3 * tile_size + 5 with 5 to go, the result is 3 * tile_size. The remainder keeps its
// sign, so the other direction works too.
Point stepend(Point position, Point to_go) {
    return {position.x - to_go.x % tile_size, position.y - to_go.y % tile_size};
}

// A slot has no room for a step under way, and half of one would leave the hero off the grid for
// good. So it is saved as finished, and so is the walk on or off a vehicle.
Point savedposition(int rank) {
    // Neither vehicle case looks at the rank: the whole party is saved on one spot, the shore or
    // the vehicle.
    if (ride.phase.has(RidePhase::WalkingAshore)) return ride.shore;
    if (ride.phase.has(RidePhase::Boarding)) {
        const NPCInst& vehicle = npc[ride.npc];
        // The vehicle may be in mid-step itself, so its step is finished too.
        return stepend({vehicle.x, vehicle.y}, {vehicle.walkx, vehicle.walky});
    }
    return stepend({trailx[heropoint(rank)], traily[heropoint(rank)]}, {walkx[rank], walky[rank]});
}

void encodepositions(SaveSlot& words, Point offset) {
    for (int rank = 0; rank < active_slots; ++rank) {
        const Point position = savedposition(rank);
        SlotWriter out(words, heroposition(rank));
        // Positions are in pixels and the offset in tiles, hence the factor.
        out.word(position.x - offset.x * tile_size);
        out.word(position.y - offset.y * tile_size);
        out.word(ordinal(traildir[heropoint(rank)]));
    }
    SlotWriter(words, slot_word::camera).words(std::array{camerax, cameray});
}

void decodepositions(const SaveSlot& words, Point offset) {
    for (int rank = 0; rank < active_slots; ++rank) {
        const int point = heropoint(rank);
        SlotReader in(words, heroposition(rank));
        // If the offset was 0 when saving and is 2 now, after two columns were added at the left,
        // a hero saved at tile 5 returns at tile 7, the same place on the grown map.
        trailx[point] = in.word() + offset.x * tile_size;
        traily[point] = in.word() + offset.y * tile_size;
        traildir[point] = storeddirection(in.word());
    }
    camerax = words[slot_word::camera];
    cameray = words[slot_word::camera + 1];
}

// Column by column. For NPCs the offset counts as pixels, not as tiles; saves depend on it.
void SerNPCInsts(const NPCInsts& npcs, SlotWriter out, Point offset) {
    for (const NPCInst& one : npcs) out.word(one.x - offset.x);
    for (const NPCInst& one : npcs) out.word(one.y - offset.y);
    for (const NPCInst& one : npcs) out.word(one.id());
    for (const NPCInst& one : npcs) out.word(ordinal(one.direction));
    for (const NPCInst& one : npcs) out.word(one.frame);
    for (const NPCInst& one : npcs) out.word(one.walkx);
    for (const NPCInst& one : npcs) out.word(one.walky);
}

// The loops follow SerNPCInsts column by column. Merging them into one would hand the x of the
// second NPC to the y of the first.
void DeSerNPCInsts(NPCInsts& npcs, SlotReader in, Point offset) {
    for (NPCInst& one : npcs) one.x = in.word() + offset.x;
    for (NPCInst& one : npcs) one.y = in.word() + offset.y;
    for (NPCInst& one : npcs) one.set_id(in.word());
    for (NPCInst& one : npcs) one.direction = storeddirection(in.word());
    for (NPCInst& one : npcs) one.set_frame(in.word());
    for (NPCInst& one : npcs) one.walkx = in.word();
    for (NPCInst& one : npcs) one.walky = in.word();
}

void encodegeneral(SaveSlot& words) {
    // first() takes a count, so the + 1 includes the last word itself.
    SlotWriter(words, slot_word::general)
        .words(std::span(gen.values).first(ordinal(last_saved_general) + 1));
}

void decodegeneral(const SaveSlot& words) {
    // Both ends of a range are included, so a pair of equal ends restores one word. The other
    // words keep what gen holds, which is why LoadGameSlot calls reload_gen beforehand.
    for (const auto& [first, last] : restored_general) {
        for (int word = ordinal(first); word <= ordinal(last); ++word) {
            gen.values[word] = words[slot_word::general + word];
        }
    }
}

void encoderide(SaveSlot& words) {
    // On foot the section stays at the zeros of the fresh slot, which decoderide reads as no ride.
    if (!ride.riding) return;
    std::array<int, vehicle_words> record{};
    // The vehicle goes in first, so that the ride's own values have the last say in words 0 to 7.
    encode(ride.vehicle, record);
    record[ride_word::riding] = -1;
    std::ranges::copy(ride.unused, record.begin() + ride_word::unused);
    record[ride_word::npc] = ride.npc;
    record[ride_word::phase] = ride.phase.words[0];
    record[ride_word::walking_speed] = ride.walking_speed;
    SlotWriter(words, slot_word::ride).words(std::span(record).first(ride_word::count));
}

void decoderide(const SaveSlot& words) {
    std::array<int, vehicle_words> record{};
    std::copy_n(words.begin() + slot_word::ride, ride_word::count, record.begin());
    // Cleared before the tests below, so that a slot without a usable ride does not leave the
    // previous game's ride going.
    ride = {};
    if (record[ride_word::riding] == 0) return;
    // ride.npc is used as an index elsewhere, so a number outside the array drops the ride and the
    // party loads on foot.
    if (!checkindex(record[ride_word::npc], npc, "LoadGameSlot", "vehicle NPC")) return;
    ride.riding = true;
    std::copy_n(record.begin() + ride_word::unused, ride.unused.size(), ride.unused.begin());
    ride.npc = record[ride_word::npc];
    ride.phase.words[0] = record[ride_word::phase];
    ride.walking_speed = record[ride_word::walking_speed];
    decode(record, ride.vehicle);
}

void encodeshops(SaveSlot& words) {
    SlotWriter out(words, slot_word::shop_stock);
    for (const auto& offers : shopstock) out.words(offers);
}

void decodeshops(const SaveSlot& words) {
    SlotReader in(words, slot_word::shop_stock);
    for (auto& offers : shopstock) in.words(offers);
}

}  // namespace

// Callers check the range; one with first above last does nothing. SaveSlotGlobals passes a slot
// that ends at high_half(last), so no later word may be touched.
void encodeglobals(SaveSlot& words, int first, int last) {
    for (int id = first; id <= last; ++id) {
        // A global is split into two signed 16-bit halves: 70000 gives 4464 and 1, 40000 gives
        // -25536 and 0, and -1 gives -1 twice.
        words[slot_word::low_half(id)] = static_cast<std::int16_t>(global[id]);
        words[slot_word::high_half(id)] = global[id] >> 16;
    }
}

void decodeglobals(const SaveSlot& words, int first, int last) {
    for (int id = first; id <= last; ++id) {
        global[id] = joinwords(words[slot_word::low_half(id)], words[slot_word::high_half(id)]);
    }
}

SaveSlot encodeslot(const Whereabouts& where) {
    SaveSlot words(slot_word::end);
    words[slot_word::format] = slot_format;
    words[slot_word::map] = where.map;
    words[slot_word::battle_countdown] = where.battle_countdown;

    const Point offset = saveoffset(where.map);
    encodepositions(words, offset);
    SerNPCInsts(npc, {words, slot_word::npcs}, offset);
    encoderide(words);

    encodegeneral(words);
    SlotWriter(words, slot_word::tags).words(std::span(tag.words).first(saved_tag_words));
    encodeglobals(words, 0, global_count - 1);

    encodeparty(words);
    SlotWriter(words, slot_word::gold).number(gold, gold_length);
    encodeinventory(words);
    encodeshops(words);
    return words;
}

// Expects a whole slot of a known format, which LoadGameSlot makes sure of; nothing is tested here
// before the live state is overwritten.
Whereabouts decodeslot(const SaveSlot& words) {
    const Whereabouts where{words[slot_word::map], words[slot_word::battle_countdown]};

    const Point offset = saveoffset(where.map);
    decodepositions(words, offset);
    DeSerNPCInsts(npc, {words, slot_word::npcs}, offset);
    decoderide(words);

    decodegeneral(words);
    // Tag words past saved_tag_words are not in the slot and keep their present values.
    std::copy_n(words.begin() + slot_word::tags, saved_tag_words, tag.words.begin());
    decodeglobals(words, 0, global_count - 1);

    decodeparty(words);
    gold = SlotReader(words, slot_word::gold).number(gold_length);
    decodeinventory(words);
    decodeshops(words);
    return where;
}

}  // namespace quendral
