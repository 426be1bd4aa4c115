/*
 * Builds scripts as trees of nodes and compiles them to the bytes of a script file. The functions
 * and operators run nothing; each returns a Node that holds its arguments, so a nested C++
 * expression becomes a nested script. compile wraps the body in a Do, and emit flattens that tree
 * into a list of integers while it collects texts and the number of locals. The header is written
 * last of all, since it needs those results, though it comes first in the file.
 */
#include "gamebuilder/script.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "gamebuilder/packing.h"
#include "script/script_file.h"

namespace quendral::plot {
namespace {

constexpr int header_bytes = 12;

// The number by which an assignment names a Local or a Global.
Node variable_id(Node variable) {
    // A local's index is translated while a global's id is used as it is. The kind then becomes
    // Number, so that the script passes on which variable is meant and not its value.
    // locals_needed stays, so a local that is only assigned to still counts.
    if (variable.kind == StatementKind::Local) variable.value = local_variable(variable.value);
    variable.kind = StatementKind::Number;
    return variable;
}

// What emit gathers over the whole tree. Positions in code count its integers from the start,
// whatever width they are stored in later.
struct Output {
    std::vector<int> code;
    Bytes strings;
    int locals = 0;
};

Bytes int32_bytes(int value) {
    // The low word comes first: 70000 is stored as 4464 and 1.
    return word_bytes({value & 0xFFFF, value >> 16});
}

// Answers the text's word offset in the table.
int add_string(Bytes& table, const std::string& text) {
    // Offsets count units of 4 bytes. The division is exact because every entry is padded to a
    // multiple of 4.
    const auto offset = static_cast<int>(table.size() / 4);
    const auto length = static_cast<int>(text.size());
    append(table, int32_bytes(length));
    // Rounds up to whole units: a text of 5 characters takes 8 bytes, so with its length the entry
    // fills 3 units. The stored length remains 5.
    append(table, sized(text_bytes(text), (length + 3) / 4 * 4));
    return offset;
}

// Each statement is followed by its arguments.
void emit(const Node& node, Output& out) {
    // Takes the highest need of any node, not the sum, as nodes may share a local.
    out.locals = std::max(out.locals, node.locals_needed);
    out.code.push_back(ordinal(node.kind));
    // A text's value is known only now, when it gets its place in the string table.
    out.code.push_back(node.literal ? add_string(out.strings, *node.literal) : node.value);
    // These three kinds end after kind and value, without an argument count.
    if (node.kind == StatementKind::Number || node.kind == StatementKind::Global ||
        node.kind == StatementKind::Local) {
        return;
    }

    out.code.push_back(static_cast<int>(node.arguments.size()));
    std::size_t slot = out.code.size();
    // Room for the argument positions is reserved before any argument is written, as each position
    // depends on the length of the arguments before it. A root Return of the number 7 gives kind,
    // id, 1, 4, Number, 7: the slot at index 3 points to index 4.
    out.code.resize(slot + node.arguments.size());
    for (const Node& argument : node.arguments) {
        // The slot is kept as an index because the nested emit may make the vector reallocate.
        out.code[slot++] = static_cast<int>(out.code.size());
        emit(argument, out);
    }
}

Bytes narrow_code(const Output& out) {
    // The range check covers argument positions as well as values, so a very long script fails
    // here even if all its numbers are small.
    if (!out.strings.empty() || !std::ranges::all_of(out.code, std::in_range<std::int16_t, int>)) {
        throw std::invalid_argument("the script needs 32-bit code");
    }
    return wordstobytes(out.code);
}

}  // namespace

Node::Node(StatementKind kind, int value, Block arguments)
    : kind(kind), value(value), arguments(std::move(arguments)) {}

Node Local(int index) {
    Node local(StatementKind::Local, index, {});
    // Indexes start at 0, so using local 2 takes three locals.
    local.locals_needed = index + 1;
    return local;
}

Node Global(int id) {
    return {StatementKind::Global, id, {}};
}

Node Text(std::string text) {
    Node offset(0);
    // The 0 is a placeholder that emit replaces with the text's offset in the string table.
    offset.literal = std::move(text);
    return offset;
}

Node Math(MathId id, Block arguments) {
    return {StatementKind::Math, ordinal(id), std::move(arguments)};
}

Node Flow(FlowId id, Block arguments) {
    return {StatementKind::Flow, ordinal(id), std::move(arguments)};
}

Node Set(const Node& variable, const Node& value) {
    // The target goes in as a number that names it, while the value stays a node to be evaluated.
    // Inc, Dec and For treat their variable in the same way.
    return Math(MathId::SetVariable, {variable_id(variable), value});
}

Node Inc(const Node& variable, const Node& amount) {
    return Math(MathId::Increment, {variable_id(variable), amount});
}

Node Dec(const Node& variable, const Node& amount) {
    return Math(MathId::Decrement, {variable_id(variable), amount});
}

Node Random(const Node& low, const Node& high) {
    return Math(MathId::Random, {low, high});
}

// clang-format off
Node operator+(const Node& a, const Node& b) { return Math(MathId::Add, {a, b}); }
Node operator-(const Node& a, const Node& b) { return Math(MathId::Subtract, {a, b}); }
Node operator*(const Node& a, const Node& b) { return Math(MathId::Multiply, {a, b}); }
Node operator/(const Node& a, const Node& b) { return Math(MathId::Divide, {a, b}); }
Node operator%(const Node& a, const Node& b) { return Math(MathId::Modulo, {a, b}); }
// Comparisons give a node for the script to evaluate and say nothing about whether the two trees
// are alike.
Node operator==(const Node& a, const Node& b) { return Math(MathId::Equal, {a, b}); }
Node operator!=(const Node& a, const Node& b) { return Math(MathId::NotEqual, {a, b}); }
Node operator<(const Node& a, const Node& b) { return Math(MathId::Less, {a, b}); }
Node operator>(const Node& a, const Node& b) { return Math(MathId::Greater, {a, b}); }
Node operator<=(const Node& a, const Node& b) { return Math(MathId::LessOrEqual, {a, b}); }
Node operator>=(const Node& a, const Node& b) { return Math(MathId::GreaterOrEqual, {a, b}); }
// An overloaded && or || has no short circuit in C++: both operands are always built and end up in
// the tree.
Node operator&&(const Node& a, const Node& b) { return Math(MathId::And, {a, b}); }
Node operator||(const Node& a, const Node& b) { return Math(MathId::Or, {a, b}); }
Node operator!(const Node& a) { return Math(MathId::Not, {a}); }
// clang-format on

Node Do(Block body) {
    return Flow(FlowId::Do, std::move(body));
}

Node If(const Node& condition, Block then, Block otherwise) {
    // Then and Else are both present even when a branch is empty, so an If has three arguments in
    // every case.
    return Flow(FlowId::If, {condition, Flow(FlowId::Then, std::move(then)),
                             Flow(FlowId::Else, std::move(otherwise))});
}

Node While(const Node& condition, Block body) {
    return Flow(FlowId::While, {condition, Do(std::move(body))});
}

Node For(const Node& variable, const Node& first, const Node& last, const Node& step, Block body) {
    return Flow(FlowId::For, {variable_id(variable), first, last, step, Do(std::move(body))});
}

// Lays out the value, then for each case its values followed by a Do with its body. Cases {1, 2}
// and {3} give value, 1, 2, Do, 3, Do, and an empty Do at the end.
Node Switch(const Node& value, const std::vector<Case>& cases) {
    Block arguments{value};
    for (const Case& one : cases) {
        arguments.insert(arguments.end(), one.values.begin(), one.values.end());
        arguments.push_back(Do(one.body));
    }
    // The list has to end in a Do with no values before it, the default branch. A last case
    // without values already supplies it; otherwise an empty one is added.
    if (cases.empty() || !cases.back().values.empty()) arguments.push_back(Do({}));
    return Flow(FlowId::Switch, std::move(arguments));
}

Node Break(int levels) {
    return Flow(FlowId::Break, {levels});
}

Node Continue(int levels) {
    return Flow(FlowId::Continue, {levels});
}

Node Return(const Node& value) {
    return Flow(FlowId::Return, {value});
}

Node Exit() {
    return Flow(FlowId::Exit, {});
}

Node Exit(const Node& result) {
    return Flow(FlowId::ExitReturn, {result});
}

Game::Script compile(Block body, const Options& options) {
    // Arguments count as locals, so there are at least as many locals as arguments even if the
    // body never uses them.
    Output out{.locals = std::max(options.locals, options.arguments.value_or(0))};
    emit(Do(std::move(body)), out);
    const bool wide = options.bits == 32;
    const Bytes code = wide ? joined(out.code, int32_bytes) : narrow_code(out);

    // Four words and the 32-bit table position below make up the 12 header bytes. The last word is
    // 2 for 32-bit code and 0 for 16-bit code.
    Bytes file = word_bytes(
        {header_bytes, out.locals, options.arguments.value_or(uncounted_arguments), wide ? 2 : 0});
    // Counted from the start of the file: 10 code values of 32 bits put the table at 12 + 40 = 52.
    // Without texts the header holds 0 instead.
    const int string_table = header_bytes + static_cast<int>(code.size());
    append(file, int32_bytes(out.strings.empty() ? 0 : string_table));
    append(file, code);
    append(file, out.strings);
    return {file, options.name};
}

}  // namespace quendral::plot
