// Compiled code: a tree of statements in 32-bit words, with its root at word 0.
#pragma once

namespace quendral {

enum class StatementKind { Noop, Number, Flow, Global, Local, Math, Command, Call };

enum class FlowId {
    Do = 0,
    Return = 3,  // only sets the script's result
    If,          // condition, Then, Else
    Then,
    Else,
    For,         // variable, start, end, step, Do
    While = 10,  // condition, Do
    Break,       // the number of Do levels, as for Continue
    Continue,
    Exit,
    ExitReturn,
    Switch,  // value, then case values with a Do after each group, then the default Do
};

enum class MathId {
    Random,
    Exponent,
    Modulo,
    Divide,
    Multiply,
    Subtract,
    Add,
    BitXor,
    BitOr,
    BitAnd,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    SetVariable,
    Increment,
    Decrement,
    Not,
    And,
    Or,
    Xor,
};

// A view of one statement's words. Numbers and variables end after their value.
struct Statement {
    static constexpr int leaf_words = 2;
    static constexpr int head_words = 3;

    const int* words = nullptr;

    StatementKind kind() const { return static_cast<StatementKind>(words[0]); }
    int value() const { return words[1]; }
    int argc() const { return words[2]; }
    int argument_offset(int n) const { return words[head_words + n]; }

    FlowId flow() const { return static_cast<FlowId>(value()); }
    MathId math() const { return static_cast<MathId>(value()); }
    bool is(FlowId id) const { return kind() == StatementKind::Flow && flow() == id; }
    bool is(MathId id) const { return kind() == StatementKind::Math && math() == id; }
};

// Statements that assign name their variable by a number: globals from 0 up, locals from -1 down.
constexpr int local_variable(int index) {
    return ~index;
}
constexpr int local_index(int variable) {
    return ~variable;
}

}  // namespace quendral
