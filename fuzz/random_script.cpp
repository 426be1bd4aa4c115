/*
 * Grows a script out of random decisions and compiles it. random_script draws one theme and then
 * adds statements until the input is used up. statement, body, loop and argument call one another,
 * and the depth they pass along ends this: from `deepest` on, only commands are made. The theme
 * goes everywhere unchanged, so that most commands of a script are neighbours. Each choice is
 * drawn from the same input, so the order of the draws is part of what an input means.
 */
#include "fuzz/random_script.h"

#include <array>
#include <climits>

#include "fuzz/base_game.h"
#include "gamebuilder/script.h"

namespace quendral::fuzz {
namespace {

using namespace plot;

constexpr int deepest = 3;
constexpr int most_arguments = 8;
constexpr std::array large_numbers{INT_MIN, INT_MIN + 1, -100'000,    -32769,      32768,  65535,
                                   65536,   1'000'000,   107'374'183, INT_MAX - 1, INT_MAX};
constexpr std::array texts{"", "${H0} ${P1} ${C2} ${V3} ${S4}", "${S0}${S0}${S0}${V99999}${H-1}${"};

// Declared ahead, as arguments and bodies contain statements in turn.
Node statement(Input& input, int depth, int theme);

// Locals 0 to 3 or globals 4 to 7. Locals from 4 on count the rounds of loops and must stay out of
// reach here, or a Set in the body could keep a loop from ending.
Node variable(Input& input) {
    const int choice = input.below(8);
    return choice < 4 ? Local(choice) : Global(choice);
}

// A handle is only known while the game runs, so the argument is a nested command that answers
// with one.
Node handle(Input& input) {
    using enum Command;
    const Node menu = input.one_in(4) ? Cmd(CreateMenu) : Cmd(TopMenu);
    switch (input.below(4)) {
        case 0: return Cmd(AddMenuItem, menu);
        case 1: return Cmd(SelectedMenuItem, menu);
        case 2: return Cmd(NPCReference, input.below(3), 0);
        default: return menu;
    }
}

// Seven in 16 are 0 to 2, and two more are -1 to 10, as small numbers are the likeliest to name
// something that exists.
Node argument(Input& input, int depth, int theme) {
    switch (input.below(16)) {
        case 0: return input.among(large_numbers);
        case 1: return variable(input);
        case 2:
            // Passing `deepest` makes this a command, whose own arguments then hold no further
            // statements.
            return depth < deepest && input.one_in(2) ? statement(input, deepest, theme)
                                                      : Text(input.among(texts));
        case 3: return handle(input);
        case 4:
        case 5:
        case 6: return input.number();
        case 7:
        case 8: return input.below(12) - 1;
        default: return input.below(3);
    }
}

Block arguments(Input& input, int count, int depth, int theme) {
    Block block;
    for (int n = 0; n < count; ++n) block.push_back(argument(input, depth, theme));
    return block;
}

Block body(Input& input, int depth, int theme) {
    Block block;
    // Counts down to 0 inclusive, so a body has one to three statements and is never empty.
    for (int n = input.below(3); n >= 0; --n) block.push_back(statement(input, depth + 1, theme));
    return block;
}

// Commands with neighbouring numbers work on the same things, so they are put together.
Node command(Input& input, int depth, int theme) {
    // Two times in three the id is one of the 32 from the theme on, wrapping round at the end of
    // the list. With theme 10 that is 10 to 41.
    const int id = (theme + input.below(input.one_in(3) ? command_count : 32)) % command_count;
    // The count takes no notice of what the command expects: three, or 0 to 7.
    const int count = input.one_in(2) ? input.below(most_arguments) : 3;
    return {StatementKind::Command, id, arguments(input, count, depth, theme)};
}

// Leaves a wild number where the map, a menu or a battle will come upon it later.
Node meddling(Input& input) {
    using enum Command;
    constexpr int named_general_words = ordinal(Gen::CannotSellSound) + 1;
    constexpr int count_words = ordinal(Gen::LastItem) - ordinal(Gen::LastHeroPicture) + 1;
    constexpr std::array by_hero_or_npc{
        PutHero,          PutNPC,         SetHeroZ,      SetHeroSpeed, SetHeroLevel, SetHeroFrame,
        SetHeroPicture,   SetHeroPalette, SetExperience, WalkHero,     WalkNPC,      PositionString,
        SetDefaultWeapon, SetNPCFrame,    PanCamera,     FocusCamera};
    const Node wild = input.one_in(2) ? input.among(large_numbers) : input.number();
    // These are drawn before the switch, whether or not the chosen case uses them.
    const Node who = input.below(2);
    const Node field = input.below(25);
    const Node small = input.below(4);
    const Command setter = input.among(by_hero_or_npc);
    switch (input.below(13)) {
        case 0: return Cmd(WriteGeneral, input.below(named_general_words), wild);
        case 1:
        case 2:
            return Cmd(WriteGeneral, ordinal(Gen::LastHeroPicture) + input.below(count_words),
                       wild);
        case 3: return Cmd(WriteMapWord, field, wild);
        case 4: return Cmd(AlterNPC, who, field, wild);
        case 5: return Cmd(SetHeroStat, who, field, wild, input.below(2));
        case 6: return Cmd(WriteMenuInt, Cmd(OpenMenu, who, 0), field, wild);
        case 7:
            return Cmd(WriteMenuItemInt, Cmd(SelectedMenuItem, Cmd(OpenMenu, who, 0)), field, wild);
        case 8: return Cmd(SetTimer, who, small, 1, wild, who, field);
        case 9:
            return Do({Cmd(AppendStringFromTable, who, Text(input.among(texts))),
                       Cmd(ExpandString, who)});
        // The setters differ in where they take their value, so it is tried in the later places
        // here and from the second place on below.
        case 10: return Cmd(setter, who, small, wild, wild);
        default: return Cmd(setter, who, wild, input.one_in(2) ? wild : 1, 1);
    }
}

Node loop(Input& input, int depth, int theme) {
    constexpr std::array rounds{2, 5, 40, 400};
    // Only an outermost loop may be long. Loops nest up to three deep, and 400 rounds at each
    // level would take 64 million.
    const int last = depth == 0 ? input.among(rounds) : 2;
    const Node counter = Local(4 + depth);
    Block block = body(input, depth, theme);
    if (input.one_in(2)) return For(counter, -1, last, 1, block);
    // The step comes first, so that nothing in the body that cuts a round short can skip it.
    block.insert(block.begin(), Inc(counter));
    return While(counter < last, block);
}

Node statement(Input& input, int depth, int theme) {
    const int kind = input.below(32);
    // 18 kinds of 32 are plain commands, 4 meddle, 3 loop, and 7 are left for the switch.
    if (depth >= deepest || kind >= 14) return command(input, depth, theme);
    if (kind >= 10) return meddling(input);
    if (kind < 3) return loop(input, depth, theme);

    const Node target = variable(input);
    const Block values = arguments(input, 2, depth, theme);
    const int choice = input.byte();
    switch (kind) {
        case 3: return Set(target, values[0]);
        // The range ends one past Xor, so an id beyond it comes up as well.
        case 4: return Set(target, Math(MathId{choice % (ordinal(MathId::Xor) + 2)}, values));
        case 5: return If(values[0], body(input, depth, theme), {Return(values[1])});
        case 6: return Switch(values[0], {{{values[1], 1}, body(input, depth, theme)}});
        // Guest scripts may call one another, or themselves.
        case 7: return {StatementKind::Call, first_guest_script + choice % guest_scripts, values};
        // One in eight is a flow statement: a choice of 24 gives FlowId 3. The others wait, which
        // lets the game go on between commands.
        case 8: return choice % 8 == 0 ? Flow(FlowId{choice / 8}, values) : Cmd(Command::Wait, 1);
        default: return Set(target, command(input, depth, theme));
    }
}

}  // namespace

Bytes random_script(Input input) {
    const int theme = input.below(command_count);
    Block block;
    while (!input.empty()) block.push_back(statement(input, 0, theme));
    // Eight locals cover the four that variable() uses and the counters 4 to 6 of the loops.
    return compile(block, {.locals = 8}).compiled;
}

}  // namespace quendral::fuzz
