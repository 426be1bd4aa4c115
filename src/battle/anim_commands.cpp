/*
 * Writes an animation as plain words, each command's number followed by its operands. It goes on
 * the stack front to back, so reverse_anim_list has to turn the finished list over once before the
 * player pops it. Whatever lies above bstackmark counts as part of the list, so nothing else may
 * leave words there meanwhile.
 */
#include "battle/anim_commands.h"

#include <initializer_list>
#include <vector>

#include "core/util/enum_array.h"
#include "core/util/word_stack.h"

namespace quendral {

namespace {

// The player pops operands in the order they are listed here. Place, for one, takes sprite, x, y
// and flip, so a change of order must be made on both sides.
void emit(AnimCommand command, std::initializer_list<int> operands = {}) {
    push16(ordinal(command));
    for (int operand : operands) push16(operand);
}

}  // namespace

void emit_end() {
    emit(AnimCommand::End);
}

void emit_wait(int ticks) {
    emit(AnimCommand::Wait, {ticks});
}

void emit_wait_still() {
    emit(AnimCommand::WaitStill);
}

void emit_strike(int target) {
    emit(AnimCommand::Strike, {target});
}

void emit_sound(int sound) {
    emit(AnimCommand::Sound, {sound});
}

void emit_show(int sprite) {
    emit(AnimCommand::Show, {sprite});
}

void emit_hide(int sprite) {
    emit(AnimCommand::Hide, {sprite});
}

void emit_set_frame(int sprite, int frame) {
    emit(AnimCommand::SetFrame, {sprite, frame});
}

void emit_set_flip(int sprite, bool flip) {
    emit(AnimCommand::SetFlip, {sprite, flip});
}

void emit_toggle_walk(int sprite) {
    emit(AnimCommand::ToggleWalk, {sprite});
}

void emit_place(int sprite, Point at, bool flip) {
    emit(AnimCommand::Place, {sprite, at.x, at.y, flip});
}

void emit_set_z(int sprite, int z) {
    emit(AnimCommand::SetZ, {sprite, z});
}

void emit_centre_on(int sprite, int other, Point offset) {
    emit(AnimCommand::CentreOn, {sprite, other, offset.x, offset.y});
}

void emit_align_edge(int sprite, int other, Edge edge, int offset) {
    emit(AnimCommand::AlignEdge, {sprite, other, ordinal(edge), offset});
}

void emit_align_edges(int sprite, int other, Edge x_edge, Edge y_edge, Point offset) {
    emit(AnimCommand::AlignEdges,
         {sprite, other, ordinal(x_edge), ordinal(y_edge), offset.x, offset.y});
}

void emit_move(int sprite, Point ticks, Point step) {
    emit(AnimCommand::Move, {sprite, ticks.x, ticks.y, step.x, step.y});
}

void emit_z_move(int sprite, int ticks, int step) {
    emit(AnimCommand::ZMove, {sprite, ticks, step});
}

void emit_move_to(int sprite, Point to, Point ticks) {
    emit(AnimCommand::MoveTo, {sprite, to.x, to.y, ticks.x, ticks.y});
}

void emit_relative_move(int sprite, Point by, Point ticks) {
    emit(AnimCommand::RelativeMove, {sprite, by.x, by.y, ticks.x, ticks.y});
}

// Whole words are turned over, not commands: 10, 1, 5 from the bottom up becomes 5, 1, 10, so the
// command 10 pops first and its operands follow in order. A second call would undo the first.
void reverse_anim_list() {
    std::vector<int> words;
    while (getstackused() > bstackmark) words.push_back(pop16());
    for (int word : words) push16(word);
}

// Stops at the mark, because the words below it were pushed before the battle.
void drop_anim_list() {
    while (getstackused() > bstackmark) pop16();
}

}  // namespace quendral
