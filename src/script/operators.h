// The math operators. Inline, because scripts spend much of their time here.
#pragma once

#include <cmath>

#include "core/util/numbers.h"
#include "core/util/random.h"
#include "script/errors.h"
#include "script/statement.h"

namespace quendral {

inline int random_between(int low, int high) {
    return roundint(std::floor(rnd() * (static_cast<long double>(high) - low + 1)) + low);
}

// A divisor of -1 goes its own way, as the processor traps on the most negative number.
inline int script_divide(MathId id, int a, int b, int result) {
    if (b == 0) {
        scripterr("division by zero");
        return result;
    }
    if (id == MathId::Modulo) return b == -1 ? 0 : a % b;
    return b == -1 ? -a : a / b;
}

// Applies an operator to its first two arguments and answers its value. Increments and errors
// answer `result`, the value as it was. Assignments go through `variables`, which reads and writes
// variables by number.
template <class Variables>
int script_math(MathId id, int a, int b, int result, Variables& variables) {
    switch (id) {
        case MathId::Random: return random_between(a, b);
        case MathId::Exponent: return roundint(std::pow(static_cast<long double>(a), b));
        case MathId::Modulo:
        case MathId::Divide: return script_divide(id, a, b, result);
        case MathId::Multiply: return a * b;
        case MathId::Subtract: return a - b;
        case MathId::Add: return a + b;
        case MathId::BitXor: return a ^ b;
        case MathId::BitOr: return a | b;
        case MathId::BitAnd: return a & b;
        case MathId::Equal: return a == b;
        case MathId::NotEqual: return a != b;
        case MathId::Less: return a < b;
        case MathId::Greater: return a > b;
        case MathId::LessOrEqual: return a <= b;
        case MathId::GreaterOrEqual: return a >= b;
        case MathId::SetVariable: variables.write(a, b); return b;
        case MathId::Increment: variables.write(a, variables.read(a) + b); return result;
        case MathId::Decrement: variables.write(a, variables.read(a) - b); return result;
        case MathId::Not: return a == 0;
        case MathId::And:  // both get this far only when the first argument left it open
        case MathId::Or: return b != 0;
        case MathId::Xor: return (a != 0) != (b != 0);
        default: scripterr("unsupported math"); return result;
    }
}

}  // namespace quendral
