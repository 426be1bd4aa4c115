// The commands that an attack's animation is made of. They wait on the engine's word stack.
#pragma once

#include "core/util/numbers.h"

namespace quendral {

// The bytes that were in use on the word stack when the battle started.
inline int bstackmark = 0;

// On the stack each is followed by its emitter's arguments.
enum class AnimCommand {
    End,
    Move,
    Place,
    Show,
    Hide,
    SetFrame,
    MoveTo,
    WaitStill,
    Strike,
    SetZ,
    Wait,
    ToggleWalk,
    ZMove,
    Sound,
    AlignEdge,
    CentreOn,
    AlignEdges,
    RelativeMove,
    SetFlip
};

enum class Edge { Top, Right, Bottom, Left };

void emit_end();
void emit_wait(int ticks);
void emit_wait_still();
void emit_strike(int target);
void emit_sound(int sound);

void emit_show(int sprite);
void emit_hide(int sprite);
void emit_set_frame(int sprite, int frame);
void emit_set_flip(int sprite, bool flip);
void emit_toggle_walk(int sprite);

void emit_place(int sprite, Point at, bool flip);
void emit_set_z(int sprite, int z);
void emit_centre_on(int sprite, int other, Point offset);
void emit_align_edge(int sprite, int other, Edge edge, int offset);
void emit_align_edges(int sprite, int other, Edge x_edge, Edge y_edge, Point offset);

// Negative ticks move the other way.
void emit_move(int sprite, Point ticks, Point step);
void emit_z_move(int sprite, int ticks, int step);
void emit_move_to(int sprite, Point to, Point ticks);
void emit_relative_move(int sprite, Point by, Point ticks);

// Turns a finished animation over, so that its first command is the first to be popped.
void reverse_anim_list();
void drop_anim_list();

}  // namespace quendral
