// A notation for scripts, and the compiler that turns it into script files:
//
//     using namespace plot;
//     const Node i = Local(0);
//     game.scripts[1] = compile({
//         For(i, 1, 3, 1, {Inc(Global(7), i * 10)}),
//         If(Global(7) > 50, {Cmd(Command::ShowTextBox, 2), Call(9, i)}),
//     }, {.name = "opening"});
//
// Names are capitalised because most of them would otherwise be C++ keywords.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "gamebuilder/game.h"
#include "script/command_ids.h"
#include "script/statement.h"

namespace quendral::plot {

struct Node;
using Block = std::vector<Node>;

// A statement. Numbers and enumerators convert to one.
struct Node {
    Node(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Node(Enum number) : value(ordinal(number)) {}
    Node(StatementKind kind, int value, Block arguments);

    StatementKind kind = StatementKind::Number;
    int value = 0;
    Block arguments;
    std::optional<std::string> literal;  // the value is to be this text's place in the string table
    int locals_needed = 0;
};

// A script's arguments are its first locals.
Node Local(int index);
Node Global(int id);

// For the commands that take a string from the script's table. Needs 32-bit code.
Node Text(std::string text);

template <class... Arguments>
Node Cmd(Command command, const Arguments&... arguments) {
    return {StatementKind::Command, ordinal(command), {Node(arguments)...}};
}

template <class... Arguments>
Node Call(int script, const Arguments&... arguments) {
    return {StatementKind::Call, script, {Node(arguments)...}};
}

// Any operator or flow statement, with any arguments.
Node Math(MathId id, Block arguments);
Node Flow(FlowId id, Block arguments);

// `variable` is a Local or a Global.
Node Set(const Node& variable, const Node& value);
Node Inc(const Node& variable, const Node& amount = 1);
Node Dec(const Node& variable, const Node& amount = 1);
Node Random(const Node& low, const Node& high);

Node operator+(const Node& a, const Node& b);
Node operator-(const Node& a, const Node& b);
Node operator*(const Node& a, const Node& b);
Node operator/(const Node& a, const Node& b);
Node operator%(const Node& a, const Node& b);
Node operator==(const Node& a, const Node& b);
Node operator!=(const Node& a, const Node& b);
Node operator<(const Node& a, const Node& b);
Node operator>(const Node& a, const Node& b);
Node operator<=(const Node& a, const Node& b);
Node operator>=(const Node& a, const Node& b);
Node operator&&(const Node& a, const Node& b);
Node operator||(const Node& a, const Node& b);
Node operator!(const Node& a);

struct Case {
    Block values;  // none: the default, which comes last
    Block body;
};

Node Do(Block body);
Node If(const Node& condition, Block then, Block otherwise = {});
Node While(const Node& condition, Block body);
Node For(const Node& variable, const Node& first, const Node& last, const Node& step, Block body);
Node Switch(const Node& value, const std::vector<Case>& cases);
Node Break(int levels = 1);
Node Continue(int levels = 1);
Node Return(const Node& value);  // sets the result and goes on
Node Exit();
Node Exit(const Node& result);

struct Options {
    std::string name;
    std::optional<int> arguments;  // without a count, every local can be passed one
    int locals = 0;                // raised to what the statements use
    int bits = 32;                 // or 16
};

// Throws std::invalid_argument for what does not fit into 16-bit code.
Game::Script compile(Block body, const Options& options = {});

}  // namespace quendral::plot
