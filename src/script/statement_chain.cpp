// The text grows from right to left, as the walk goes from the newest statement to its parents.
#include "script/statement_chain.h"

#include <array>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "core/util/text.h"
#include "script/errors.h"
#include "script/instance.h"
#include "script/script_names.h"

namespace quendral {
namespace {

// The value of a math statement is the index into this table, so the order has to follow the ids.
constexpr std::array math_names{"random", "exponent", "mod", "divide", "multiply", "subtract",
                                "add",    "xor",      "or",  "and",    "equal",    "!equal",
                                "<<",     ">>",       "<=",  ">=",     "setvar",   "inc",
                                "dec",    "not",      "&&",  "||",     "^^"};

// How a flow statement shows how far it has come.
enum class FlowStyle {
    Block,   // "()" when empty
    Values,  // ":" until its value is there
    Loop,    // "()" at its block
    Branch,  // if and switch, each in its own way
};

struct FlowName {
    const char* name;
    FlowStyle style;
};

// Indexed by the value of a flow statement. The unnamed entries keep the later ones in place:
// without them "while" would not stand at 10.
constexpr std::array<FlowName, 16> flow_names{{
    {"do", FlowStyle::Block},
    {"", FlowStyle::Block},
    {"", FlowStyle::Block},
    {"return", FlowStyle::Values},
    {"if", FlowStyle::Branch},
    {"then", FlowStyle::Block},
    {"else", FlowStyle::Block},
    {"for", FlowStyle::Loop},
    {"", FlowStyle::Block},
    {"", FlowStyle::Block},
    {"while", FlowStyle::Loop},
    {"break", FlowStyle::Values},
    {"continue", FlowStyle::Values},
    {"exit", FlowStyle::Values},
    {"exitreturn", FlowStyle::Values},
    {"switch", FlowStyle::Branch},
}};

// Nothing for an id that has no name.
std::optional<FlowName> flow_name_of(Statement statement) {
    if (!isindex(statement.value(), flow_names)) return std::nullopt;
    return flow_names[statement.value()];
}

struct Walk {
    ScriptInst script;  // a copy, which moves up through the parents
    int position = 0;   // on the script stack, counted back from its top
    // Whether the statement that the walk has just come up from is a "do" block.
    bool left_block = false;
    std::string text;
};

struct Name {
    std::string text;
    bool complete = false;  // says by itself how far the statement has come
};

std::string name_in(std::span<const char* const> names, int id) {
    return isindex(id, names) ? names[id] : "";
}

bool takes_values(Statement statement) {
    if (statement.kind() != StatementKind::Flow) return true;
    const auto flow = flow_name_of(statement);
    return flow && flow->style == FlowStyle::Values;
}

// The first argument of these is the id of a variable, so it is printed as a name and not as a
// number.
bool assigns(Statement statement) {
    return statement.is(MathId::SetVariable) || statement.is(MathId::Increment) ||
           statement.is(MathId::Decrement);
}

// A statement that waits or has been completed has used its values up.
int values_on_top(const ScriptInst& script) {
    if (script.state != ScriptState::Next) return 0;
    // Past its first argument a switch counts as three values, whatever argn says. Elsewhere each
    // argument that is done counts as one.
    return script.statement().is(FlowId::Switch) && script.argn > 1 ? 3 : script.argn;
}

std::string evaluated_arguments(const ScriptInst& script) {
    const Statement statement = script.statement();
    // A "for" with four values is listed although argn may still be below argc. Its first value is
    // the id of its variable.
    const bool for_test = statement.is(FlowId::For) && script.argn == 4;
    if (!for_test && (script.argn < statement.argc() || !takes_values(statement))) return "";

    std::string list;
    for (int n = 0; n < script.argn; ++n) {
        // The values lie in order below the top: with argn 2, the first is peek(-2) and the second
        // peek(-1).
        const int value = scriptstack.peek(n - script.argn);
        if (n > 0) list += ',';
        list += n == 0 && (for_test || assigns(statement))
                    ? variable_name(value, script.code->arguments)
                    : std::to_string(value);
    }
    return "(" + list + ")";
}

bool in_default_block(const ScriptInst& script) {
    const Statement statement = script.statement();
    // The last argument is the default block: with argc 6, the switch is in it at argn 5.
    return statement.is(FlowId::Switch) && script.argn > 0 && script.argn == statement.argc() - 1;
}

std::string switch_progress(const Walk& walk) {
    const ScriptInst& script = walk.script;
    if (script.argn == 0) return ":";
    // This relies on drop_values having moved the position already, so that it points at the
    // lowest of the switch's values.
    const std::string value = fmt::format("({})", scriptstack.peek(walk.position));
    if (in_default_block(script)) return value + " else";
    if (walk.left_block) return value + " case()";
    return value + (script.argn < script.statement().argc() ? " case:" : " case");
}

Name flow_name(const Walk& walk) {
    const ScriptInst& script = walk.script;
    const Statement statement = script.statement();
    const int argn = script.argn;
    const int argc = statement.argc();
    const auto flow = flow_name_of(statement);
    std::string name = flow ? flow->name : "";
    // The root shows the script's name in place of its flow word.
    if (script.depth == 0) name = scriptdisplayname(script.id, Lookup::Direct);
    if (!flow) return {name, true};
    switch (flow->style) {
        case FlowStyle::Block: return {name + (argc == 0 ? "()" : "")};
        case FlowStyle::Values: return {name + (argn == 0 ? ":" : ""), true};
        case FlowStyle::Loop:
            // The last argument is the block, so a "while" with argc 2 gets its "()" at argn 1. At
            // argn 0 it counts as complete, which keeps prepend_name from adding "1/2".
            return {name + (argn == argc - 1 ? "()" : ""),
                    statement.is(FlowId::While) && argn == 0};
        case FlowStyle::Branch:
            if (statement.is(FlowId::Switch)) return {name + switch_progress(walk), true};
            // The "()" appears once the condition is done, and goes again when no branch is left
            // to run.
            return {name + (argn > 0 && argn < argc ? "()" : ""), true};
    }
    return {name, true};
}

Name statement_name(const Walk& walk) {
    const Statement statement = walk.script.statement();
    const int value = statement.value();
    switch (statement.kind()) {
        case StatementKind::Number: return {std::to_string(value), true};
        case StatementKind::Global: return {fmt::format("global{}", value), true};
        case StatementKind::Local: return {local_name(value, walk.script.code->arguments), true};
        case StatementKind::Flow: return flow_name(walk);
        case StatementKind::Math: return {name_in(math_names, value)};
        case StatementKind::Command: return {fmt::format("cmd{}", value)};
        case StatementKind::Call: return {scriptdisplayname(value, Lookup::Direct)};
        default: return {};
    }
}

void prepend_name(Walk& walk, bool complete) {
    const Name name = statement_name(walk);
    const int argn = walk.script.argn;
    const int argc = walk.script.statement().argc();
    std::string joint;
    if (in_default_block(walk.script)) {
        // The child's text begins with "do", so "do:1/3 " behind "switch(5) else" becomes
        // "switch(5) else:1/3 ". The joint stays empty because the child brings its own.
        walk.text.erase(0, 2);  // "else" stands in for the block's "do"
    } else if (complete || name.complete || argn >= argc) {
        joint = " ";
    } else {
        // Arguments are counted from 1 here: argn 1 of argc 3 gives ":2/3 ". A single argument
        // needs no count.
        joint = argc == 1 ? ": " : fmt::format(":{}/{} ", argn + 1, argc);
    }
    walk.text = name.text + joint + walk.text;
}

void pop_parent_state(Walk& walk) {
    // Taken before ptr changes, because it asks about the child that is being left.
    walk.left_block = walk.script.statement().is(FlowId::Do);
    // The parent's argn lies above its ptr, directly below the child's values. If the position
    // were off by one, both would be read from the wrong words.
    walk.script.argn = scriptstack.peek(walk.position - 1);
    walk.script.ptr = scriptstack.peek(walk.position - 2);
    --walk.script.depth;
    walk.position -= 2;
}

bool drop_values(Walk& walk, int count) {
    walk.position -= count;
    // The position is negative and may go no lower than the stack is deep: with size 10 and
    // position -12 the shortfall is 2.
    const int shortfall = -scriptstack.size() - walk.position;
    if (shortfall > 0) scripterr(fmt::format("state corrupt; stack underflow {}", shortfall));
    return shortfall <= 0;
}

// From the script's current statement to its root. False when the stack does not bear that out.
bool render_script(Walk& walk, int values, bool complete) {
    walk.left_block = false;
    // The values go first, since naming a switch peeks at the new position and the parent's state
    // lies right below it.
    while (drop_values(walk, values)) {
        prepend_name(walk, complete);
        if (walk.script.depth <= 0) return true;
        pop_parent_state(walk);
        // The parent's own values lie under the state just popped, and the next round steps over
        // them.
        values = values_kept(walk.script.statement(), walk.script.argn);
        // Only the statement the walk starts from can be one that has not begun its arguments;
        // each parent is in the middle of one.
        complete = false;
    }
    return false;
}

}  // namespace

std::string render_statement_chain(int selected) {
    if (nowscript == none) return "";
    const int oldest = selected == none || selected == nowscript ? 0 : selected;
    // False only for a script older than the newest, which is then shown alone. With nowscript 2,
    // selecting 1 gives oldest 1 and whole false; selecting 2 gives oldest 0 and whole true.
    const bool whole = oldest != selected || selected == nowscript;

    Walk walk{.script = running_script()};
    // In any other state the statement has used its values up, so there are none to list.
    const bool evaluating = whole && walk.script.state == ScriptState::Next;
    if (evaluating) walk.text = evaluated_arguments(walk.script);
    bool sound =
        render_script(walk, values_on_top(walk.script), evaluating && walk.script.argn == 0);

    // Newer scripts are walked even when an older one is selected, because only that brings the
    // position down to the older one's part of the stack. Their text is thrown away on reaching
    // it.
    for (int slot = nowscript - 1; sound && slot >= oldest; --slot) {
        if (!whole && slot == selected) walk.text.clear();
        walk.script = scriptslot[slot];
        // The older script's current statement has no values left on the stack, hence the 0.
        sound = render_script(walk, 0, false);
    }
    // Whatever is left below the oldest root belongs to no script: size 7 and position -5 leave 2.
    // If the walk ends at a later slot, the rest belongs to older scripts and is no error.
    if (const int garbage = scriptstack.size() + walk.position;
        sound && oldest == 0 && garbage > 0) {
        scripterr(fmt::format("state corrupt; stack garbage {}", garbage));
    }
    // A joint with no text after it leaves a blank at the end.
    return trimblanks(walk.text);
}

// Arguments come first among the locals and the rest are counted anew: with 2 arguments, index 1
// is "arg1" and index 3 is "var1".
std::string local_name(int index, int arguments) {
    if (arguments == uncounted_arguments) return fmt::format("local{}", index);
    if (index < arguments) return fmt::format("arg{}", index);
    return fmt::format("var{}", index - arguments);
}

std::string variable_name(int id, int arguments) {
    return id >= 0 ? fmt::format("global{}", id) : local_name(local_index(id), arguments);
}

}  // namespace quendral
