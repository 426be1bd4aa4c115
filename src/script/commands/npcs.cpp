// Commands on the NPCs of the current map and on their kinds.
#include <array>

#include "core/util/log.h"
#include "data/state/current_map.h"
#include "script/commands/checks.h"
#include "script/commands/themes.h"
#include "script/commands/walking.h"
#include "script/npc_reference.h"
#include "world/movement.h"
#include "world/walkers.h"

namespace quendral {
namespace {

// Kinds run from 0 to npc_kinds - 1. The commands below test a script's number here before they
// store it in an instance or index npctype with it.
bool is_kind(int kind) {
    return inrange(kind, 0, npc_kinds - 1);
}

void place(NPCInst& one, Point pixel) {
    one.x = pixel.x;
    one.y = pixel.y;
}

// A new kind shows at once, until the next change of a tag decides otherwise.
void set_kind(NPCInst& one, int kind) {
    one.kind = kind;
    // Needed when create_npc takes over a hidden instance: the flag of the old NPC would otherwise
    // keep the new one hidden.
    one.hidden = false;
}

// A kind out of range leaves the NPC as it was. DestroyNPC goes around this check and hands none
// straight to set_kind.
void change_npc_id(NPCInst& one, int kind) {
    if (is_kind(kind)) set_kind(one, kind);
}

// Odd numbers name the first value and even ones the second; negative odd ones name neither.
int* extra_of(NPCInst& one, int which) {
    // The remainder takes the sign of the number: 3 gives 1 and so extra[0], 2 gives 0 and so
    // extra[1], and -3 gives -1 and so null. A negative even number such as -2 also gives 0 and
    // names extra[1].
    return which % 2 < 0 ? nullptr : &one.extra[1 - which % 2];
}

int get_npc_extra(NPCInst& one, int which) {
    const int* extra = extra_of(one, which);
    return extra ? *extra : 0;
}

void set_npc_extra(NPCInst& one, int which, int value) {
    // A number that names neither value makes the write do nothing, just as get_npc_extra answers
    // 0 for it.
    if (int* extra = extra_of(one, which)) *extra = value;
}

// The commands that do nothing for a reference that names no NPC.
void run_on_instance(int reference, Command id, Arguments args) {
    const int instance = resolve_npc_ref(reference);
    // Leaving here keeps cmdresult as it was, and it lets the cases below use the instance without
    // testing it again.
    if (instance == none) return;
    NPCInst& one = npc[instance];

    using enum Command;
    switch (id) {
        case NPCX: cmdresult = tile_of(one.position()).x; break;
        case NPCY: cmdresult = tile_of(one.position()).y; break;
        case NPCPixelX: cmdresult = one.x; break;
        case NPCPixelY: cmdresult = one.y; break;
        case NPCDirection: cmdresult = ordinal(one.direction); break;
        // Several frames belong to one picture, so the integer division gives scripts the picture
        // number. SetNPCFrame goes the other way and stores the first frame of a picture.
        case GetNPCFrame: cmdresult = one.frame / frames_per_picture; break;
        case NPCIsWalking: cmdresult = one.walking(); break;
        case NPCIsStill: cmdresult = !one.walking(); break;
        case CheckNPCWall: cmdresult = wall_ahead(one.position(), args[1]); break;
        case GetNPCExtra: cmdresult = get_npc_extra(one, args[1]); break;
        case SetNPCExtra: set_npc_extra(one, args[1], args[2]); break;
        case SetNPCFrame: one.frame = first_frame_of(args[1]); break;
        case SetNPCDirection: one.direction = script_direction(args[1]); break;
        // WalkHero makes the same call with a hero's direction and walk counters, so a change to
        // start_walk touches heroes as well as NPCs.
        case WalkNPC: start_walk(args[1], args[2], one.direction, one.walkx, one.walky); break;
        // Takes tiles, while PutNPC takes pixels. Both crop the position first, and place then
        // stores pixels in either case.
        case SetNPCPosition: place(one, cropped_tile({args[1], args[2]})); break;
        case PutNPC: place(one, cropped_pixel({args[1], args[2]})); break;
        case ChangeNPCId: change_npc_id(one, args[1]); break;
        // Only the kind and the hidden flag change. The position, direction and extra values stay
        // in the instance.
        case DestroyNPC: set_kind(one, none); break;
        default: break;
    }
}

int get_npc_id(int reference) {
    const int instance = resolve_npc_ref(reference);
    return instance != none ? npc[instance].kind : none;
}

// The answer is 0 when the kind is out of range or no such copy is found, so scripts can test the
// result as a truth value.
int npc_reference(int kind, int copy) {
    const int instance = is_kind(kind) ? resolve_npc_ref(kind, copy) : none;
    return instance != none ? reference_to_npc(instance) : 0;
}

// Walks the instances in rising order and counts the visible ones that pass the test. Copies are
// numbered from 0: if instances 4 and 9 suit, copy 1 answers a reference to 9 and copy 2 answers
// 0. With how_many the loop has to run to its end, so that number must be one that the count never
// equals.
template <class Test>
int find_visible_npc(int copy, Test suits) {
    int seen = 0;
    for (int instance = 0; instance < max_npcs; ++instance) {
        const NPCInst& one = npc[instance];
        // The order of the conditions matters: seen grows only for a visible NPC that suits, and
        // it is compared before it grows, so the first match is copy 0.
        if (one.visible() && suits(one) && seen++ == copy) return reference_to_npc(instance);
    }
    return copy == how_many ? seen : 0;
}

int npc_copy_count(int kind) {
    return find_visible_npc(how_many, [kind](const NPCInst& one) { return one.kind == kind; });
}

// Compares whole tiles, so an NPC in the middle of a step counts for the one tile that tile_of
// gives for its position.
int npc_at_spot(Point tile, int copy) {
    return find_visible_npc(copy,
                            [tile](const NPCInst& one) { return tile_of(one.position()) == tile; });
}

int npc_at_pixel(Point pixel, int copy) {
    return find_visible_npc(copy, [pixel](const NPCInst& one) {
        // The NPC covers tile_size pixels from its own position on. For an NPC at x 40, pixel 40
        // is a hit and pixel 40 + tile_size is the first one past it. A pixel to the left or above
        // gives a negative difference and fails.
        return inrange(pixel.x - one.x, 0, tile_size - 1) &&
               inrange(pixel.y - one.y, 0, tile_size - 1);
    });
}

// Searches from the end, so the highest instance that suits wins. The answer is none when no
// instance does.
template <class Test>
int last_instance(Test suits) {
    for (int instance = max_npcs - 1; instance >= 0; --instance) {
        if (suits(npc[instance])) return instance;
    }
    return none;
}

// A free instance, or failing that a hidden one.
int room_for_npc(int kind, Point tile) {
    const int vacant = last_instance([](const NPCInst& one) { return !one.exists(); });
    if (vacant != none) return vacant;

    // Reached only when each instance is taken. The tile is multiplied by tile_size so that this
    // message gives pixels, like the warning below.
    logdebug("create NPC: trying to create NPC id {} at {},{}", kind, tile.x * tile_size,
             tile.y * tile_size);
    // No instance is free by now, so one found here still holds an NPC, which create_npc will
    // overwrite.
    const int hidden = last_instance([](const NPCInst& one) { return one.hidden; });
    if (hidden == none) {
        logdebug("create NPC error: couldn't create NPC: too many NPCs exist");
    } else {
        logdebug(
            "create NPC warning: had to overwrite tag-disabled NPC id {} at {},{}: too many NPCs "
            "exist",
            npc[hidden].kind, npc[hidden].x, npc[hidden].y);
    }
    // Still none when no hidden instance was found, which the caller has to test before it indexes
    // npc.
    return hidden;
}

int create_npc(int kind, Point tile, int direction) {
    // The kind is tested first, so a bad one neither searches for room nor logs anything. Both
    // failures end in the answer 0.
    const int instance = is_kind(kind) ? room_for_npc(kind, tile) : none;
    if (instance == none) return 0;

    NPCInst& one = npc[instance];
    set_kind(one, kind);
    place(one, cropped_tile(tile));
    one.direction = script_direction(direction);
    // An instance taken over from a hidden NPC may hold the rest of a walk, which the new NPC
    // would otherwise carry on with.
    one.walkx = 0;
    one.walky = 0;
    return reference_to_npc(instance);
}

// A kind stands for itself here, even when the map shows no copy of it.
int kind_named(int reference) {
    // Kinds are tried first, so a number from 0 to npc_kinds - 1 is never looked up as a
    // reference.
    return is_kind(reference) ? reference : get_npc_id(reference);
}

int read_npc(int reference, int word) {
    const int kind = kind_named(reference);
    // The word is checked before the field is read. An unknown NPC and a word out of range both
    // give 0, which a field may also hold.
    return kind != none && inrange(word, 0, npc_words - 1) ? getnpcfield(npctype[kind], word) : 0;
}

void alter_npc(int reference, int word, int value) {
    const int kind = kind_named(reference);
    if (kind == none || !inrange(word, 0, npc_words - 1)) return;
    const auto field = static_cast<NPCField>(word);
    // Refused before anything is written, so that the record never gets a picture number from here
    // that load_npc_picture couldn't use.
    if (field == NPCField::Picture && !is_record(value, Gen::LastWalkerPicture)) return;

    // The write has to come before the loading, because the two loaders are told only the kind and
    // not the new value.
    setnpcfield(npctype[kind], word, value);
    if (field == NPCField::Picture) load_npc_picture(kind);
    if (field == NPCField::Palette) load_npc_palette(kind);
}

// Goes to npc_commands together with run_npc_command. Keep it in step with both switches, the one
// in run_on_instance included.
constexpr std::array npc_ids{
    Command::GetNPCId,     Command::NPCCopyCount,   Command::NPCReference,
    Command::NPCAtSpot,    Command::NPCAtPixel,     Command::CreateNPC,
    Command::ReadNPC,      Command::AlterNPC,       Command::NPCX,
    Command::NPCY,         Command::NPCPixelX,      Command::NPCPixelY,
    Command::NPCDirection, Command::GetNPCFrame,    Command::NPCIsWalking,
    Command::NPCIsStill,   Command::CheckNPCWall,   Command::GetNPCExtra,
    Command::SetNPCExtra,  Command::SetNPCFrame,    Command::SetNPCDirection,
    Command::WalkNPC,      Command::SetNPCPosition, Command::PutNPC,
    Command::ChangeNPCId,  Command::DestroyNPC};

void run_npc_command(PlayState&, Command id, Arguments args) {
    using enum Command;
    switch (id) {
        case GetNPCId: cmdresult = get_npc_id(args[0]); break;
        case NPCCopyCount: cmdresult = npc_copy_count(args[0]); break;
        case NPCReference: cmdresult = npc_reference(args[0], args[1]); break;
        case NPCAtSpot: cmdresult = npc_at_spot({args[0], args[1]}, args[2]); break;
        case NPCAtPixel: cmdresult = npc_at_pixel({args[0], args[1]}, args[2]); break;
        case CreateNPC: cmdresult = create_npc(args[0], {args[1], args[2]}, args[3]); break;
        case ReadNPC: cmdresult = read_npc(args[0], args[1]); break;
        case AlterNPC: alter_npc(args[0], args[1], args[2]); break;
        // The commands not listed above share one form: their first argument is a reference to an
        // NPC.
        default: return run_on_instance(args[0], id, args);
    }
}

}  // namespace

const Theme npc_commands{run_npc_command, npc_ids};

}  // namespace quendral
