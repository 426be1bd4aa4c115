// The math operators. Inline, because scripts spend much of their time here.
#pragma once

#include <cmath>

#include "core/util/numbers.h"
#include "core/util/random.h"
#include "script/command_call.h"
#include "script/errors.h"
#include "script/statement.h"
#include "script/variables.h"

namespace quendral {

inline int random_between(int low, int high) {
    return roundint(std::floor(rnd() * (static_cast<long double>(high) - low + 1)) + low);
}

// A divisor of -1 goes its own way, as the processor traps on the most negative number.
inline void script_divide(MathId id, int a, int b) {
    if (b == 0) {
        scripterr("division by zero");
    } else if (id == MathId::Modulo) {
        cmdresult = b == -1 ? 0 : a % b;
    } else {
        cmdresult = b == -1 ? -a : a / b;
    }
}

// Applies an operator to `scriptargs`. Increments and errors leave `cmdresult` as it was.
inline void script_math(MathId id) {
    const int a = scriptargs[0];
    const int b = scriptargs[1];
    switch (id) {
        case MathId::Random: cmdresult = random_between(a, b); break;
        case MathId::Exponent:
            cmdresult = roundint(std::pow(static_cast<long double>(a), b));
            break;
        case MathId::Modulo:
        case MathId::Divide: script_divide(id, a, b); break;
        case MathId::Multiply: cmdresult = a * b; break;
        case MathId::Subtract: cmdresult = a - b; break;
        case MathId::Add: cmdresult = a + b; break;
        case MathId::BitXor: cmdresult = a ^ b; break;
        case MathId::BitOr: cmdresult = a | b; break;
        case MathId::BitAnd: cmdresult = a & b; break;
        case MathId::Equal: cmdresult = a == b; break;
        case MathId::NotEqual: cmdresult = a != b; break;
        case MathId::Less: cmdresult = a < b; break;
        case MathId::Greater: cmdresult = a > b; break;
        case MathId::LessOrEqual: cmdresult = a <= b; break;
        case MathId::GreaterOrEqual: cmdresult = a >= b; break;
        case MathId::SetVariable: writevariable(a, cmdresult = b); break;
        case MathId::Increment: writevariable(a, readvariable(a) + b); break;
        case MathId::Decrement: writevariable(a, readvariable(a) - b); break;
        case MathId::Not: cmdresult = a == 0; break;
        case MathId::And:  // both get this far only when the first argument left it open
        case MathId::Or: cmdresult = b != 0; break;
        case MathId::Xor: cmdresult = (a != 0) != (b != 0); break;
        default: scripterr("unsupported math");
    }
}

}  // namespace quendral
