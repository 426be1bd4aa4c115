// The kinds of NPC that a map has, and the NPCs placed on it.
#pragma once

#include <array>
#include <string>

#include "core/io/file.h"
#include "core/util/enum_array.h"
#include "core/util/numbers.h"
#include "data/records/direction.h"

namespace quendral {

constexpr int npc_kinds = 36;
constexpr int max_npcs = 300;
constexpr int walk_frames = 4;         // of NPCs and heroes alike
constexpr int frames_per_picture = 2;  // a walk has two pictures for each direction

// Scripts reach these by word number.
enum class NPCField {
    Picture,
    Palette,
    MoveType,
    Speed,
    TextBox,  // 0: none
    Facing,
    Item,  // item + 1
    Pushability,
    Activation,
    AppearCondition1,
    AppearCondition2,
    OneTimeUse,  // 0: none
    Script,
    ScriptArgument,
    Vehicle,  // vehicle + 1
};
constexpr int npc_words = 15;
using NPCDef = EnumArray<NPCField, int, npc_words>;
using NPCDefs = std::array<NPCDef, npc_kinds>;

enum class MoveType {
    StandStill,
    Wander,
    Pace,
    RightTurns,
    LeftTurns,
    RandomTurns,
    Chase,
    Avoid,
    WalkInPlace
};
enum class Facing { FaceHero, FaceHeroAndBack, Never };
enum class Pushability { None, Any, Vertical, Horizontal, Up, Right, Down, Left };
enum class Activation { Use, Touch, StepOn };

// One-time use n is remembered in this tag + n.
constexpr int one_time_tags = 1000;

// NPCs and vehicles store their speed of 10 as 3.
constexpr int storedspeed(int word) {
    return word == 3 ? 10 : word;
}

// Whoever sets a field from outside data checks it, so kind, direction and frame are always valid.
struct NPCInst {
    int x = 0;  // pixels
    int y = 0;
    int walkx = 0;  // pixels still to go; positive offsets point up and left
    int walky = 0;
    int kind = none;      // none: a free slot
    bool hidden = false;  // by tags
    Direction direction = Direction::Up;
    int frame = 0;  // 0..3
    std::array<int, 2> extra{};

    Point position() const { return {x, y}; }
    bool exists() const { return kind != none; }
    bool visible() const { return exists() && !hidden; }
    bool walking() const { return walkx != 0 || walky != 0; }

    // As files store it: kind + 1, negated while hidden. A kind out of range is logged and dropped.
    int id() const;
    void set_id(int stored);
    void set_frame(int stored);
};
using NPCInsts = std::array<NPCInst, max_npcs>;

NPCDefs LoadNPCDefs(const std::string& path);
NPCInsts LoadNPCInsts(const std::string& path);
Bytes npcdefsimage(const NPCDefs& kinds);
Bytes npcinstsimage(const NPCInsts& npcs);

// A word number out of range is logged.
int getnpcfield(const NPCDef& def, int word);
void setnpcfield(NPCDef& def, int word, int value);
int read_npc_int(const NPCDef& def, int word);
void write_npc_int(NPCDef& def, int word, int value);

}  // namespace quendral
