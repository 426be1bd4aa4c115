// Evaluation is iterative: the parents of the current statement wait on the script stack, so that a
// script can stop anywhere and go on ticks later.
#include "script/evaluator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "core/input/keyboard.h"
#include "core/util/enum_array.h"
#include "script/command_call.h"
#include "script/debugger.h"
#include "script/instance.h"
#include "script/operators.h"
#include "script/variables.h"

namespace quendral {
namespace {

using State = ScriptState;

constexpr int all_levels = 9999;
constexpr unsigned steps_between_close_checks = 1 << 16;
unsigned steps_taken = 0;

// What a switch keeps on the stack above its value.
namespace match {
constexpr int searching = 0;
constexpr int found = 1;
constexpr int falling_through = 2;
}  // namespace match

// The running script's locals, and its variables by number.
struct Variables {
    int* locals;
    int local_count;

    int& local(int index) const {
        if (index < 0 || index >= local_count) fault_illegal_local(index);
        return locals[index];
    }
    int read(int id) const { return id < 0 ? local(local_index(id)) : readvariable(id); }
    void write(int id, int value) const {
        if (id < 0) {
            local(local_index(id)) = value;
        } else {
            writevariable(id, value);
        }
    }
};

// The running script's position and the interpreter's registers, copied out so that they can
// live in registers.
//
// The stack is used unchecked. Every statement is checked as it is entered: that it lies in the
// code, and that it has room. Each kind then pops only what it pushed, or faults on its shape. A
// well-formed tree was checked once, when it was loaded, and runs `trusted`, without these.
struct Cursor {
    const int* code;
    int length;
    const std::uint8_t* expressions;
    Statement node;
    int argn;
    int depth;
    int* top;
    const int* ceiling;
    Variables variables;
    int result;      // `cmdresult`
    int debug_bits;  // the stops that the debugger asked for
    unsigned steps;  // `steps_taken`

    int ptr() const { return static_cast<int>(node.words - code); }
    void push(int value) { *top++ = value; }
    int pop() { return *--top; }
    int last() const { return top[-1]; }
};

[[noreturn, gnu::cold, gnu::noinline]] void fault(std::string_view format, int number = 0) {
    throw ScriptFault{fmt::format(fmt::runtime(format), number)};
}

// The steps taken so far count towards the close check, as they would had the script ended well.
// They are handed over here rather than kept in memory, so that the loop can hold them in
// registers.
[[noreturn, gnu::cold, gnu::noinline]] void fault(unsigned steps, std::string_view format,
                                                  int number = 0) {
    steps_taken = steps;
    fault(format, number);
}

[[noreturn]] void fault_shape(const Cursor& c) {
    fault(c.steps, "flow statement {} is malformed", c.node.value());
}

Cursor load_cursor(int debugmode) {
    const ScriptInst& script = running_script();
    int* const stack = scriptstack.block.data();
    return {.code = script.code->words.data(),
            .length = script.code->length,
            .expressions = script.code->expressions.data(),
            .node = script.statement(),
            .argn = script.argn,
            .depth = script.depth,
            .top = stack + scriptstack.top,
            .ceiling = stack + script.stack_base + script.code->length,
            .variables = {.locals = scriptheap.data() + script.heap_base,
                          .local_count = script.code->locals},
            .result = cmdresult,
            .debug_bits = debugmode,
            .steps = steps_taken};
}

void save_cursor(const Cursor& c, State state) {
    ScriptInst& script = running_script();
    script.state = state;
    script.ptr = c.ptr();
    script.argn = c.argn;
    script.depth = c.depth;
    scriptstack.top = static_cast<int>(c.top - scriptstack.block.data());
    cmdresult = c.result;
    steps_taken = c.steps;
}

// Answers false when the scripts ended during the stop.
bool offer_stop(Cursor& c, int& debugmode, StopPoint point) {
    save_cursor(c, State::Next);
    debugger_should_stop(debugmode, point);
    c.result = cmdresult;
    c.debug_bits = debugmode;
    return nowscript != none;
}

// The close button is heard of between statements, in a script that never waits.
void count_step(unsigned& steps) {
    if (++steps % steps_between_close_checks == 0) {
        steps_taken = steps;
        endifclosing();
    }
}

// These decide after each argument whether they need another.
bool is_lazy(Statement statement) {
    if (statement.kind() == StatementKind::Math) return statement.math() >= MathId::And;
    return statement.kind() == StatementKind::Flow &&
           (statement.flow() == FlowId::If || statement.flow() > FlowId::Else);
}

bool wants_argument(const Cursor& c) {
    return c.argn < c.node.argc() && !is_lazy(c.node);
}

template <bool trusted>
Statement next_argument(const Cursor& c) {
    const int offset = c.node.argument_offset(c.argn);
    if (!trusted && (offset < 0 || offset > c.length - Statement::leaf_words)) {
        fault(c.steps, "Illegal statement offset {}", offset);
    }
    return {c.code + offset};
}

// In a tree, each statement under way has more words of code than it needs of stack. So a script
// that outgrows its own length must be going round in a circle.
void check_statement(const Cursor& c) {
    const int argc = c.node.argc();
    if (argc < 0 || argc > c.length - c.ptr() - Statement::head_words) {
        fault(c.steps, "Illegal argument count {}", argc);
    }
    if (argc >= c.ceiling - c.top) fault(c.steps, "Script statement contains itself");
}

template <bool trusted>
void enter(Cursor& c, Statement argument) {
    c.push(c.ptr());
    c.push(c.argn);
    ++c.depth;
    c.node = argument;
    c.argn = 0;
    c.result = 0;
    if (!trusted) check_statement(c);
}

// Answers false at the root.
bool leave(Cursor& c) {
    if (--c.depth < 0) return false;
    c.argn = c.pop();
    c.node = {c.code + c.pop()};
    return true;
}

template <bool trusted>
int read_global(const Cursor& c, int id) {
    if (!trusted && !inrange(id, 0, global_count - 1)) {
        fault(c.steps, "Illegal global variable id {}", id);
    }
    return global[id];
}

template <bool trusted>
int read_local(const Cursor& c, int index) {
    return trusted ? c.variables.locals[index] : c.variables.local(index);
}

// What an expression reads besides its arguments.
struct Scope {
    const int* code;
    Variables variables;
};

// An expression's value, and `steps_taken` after it, so that both can stay in registers.
struct Evaluated {
    int value;
    unsigned steps;
};

// With the same effects, in the same order, as evaluating it a step at a time: the steps between
// are seen by nothing but the debugger's stops. The values go to `scriptargs` one by one, as
// copying them together from memory just written would wait for the writes.
Evaluated evaluate_expression(const Scope& scope, Statement math, unsigned steps) {
    int result = 0;  // as entering a statement leaves `cmdresult`, until an argument sets it
    const auto argument = [&](int n) {
        const Statement statement{scope.code + math.argument_offset(n)};
        switch (statement.kind()) {
            case StatementKind::Number: return statement.value();
            case StatementKind::Local: return scope.variables.locals[statement.value()];
            case StatementKind::Global: return global[statement.value()];
            default: {
                const Evaluated inner = evaluate_expression(scope, statement, steps);
                steps = inner.steps;
                return result = inner.value;
            }
        }
    };
    const auto complete = [&](int a, int b) {
        count_step(steps);
        return Evaluated{script_math(math.math(), a, b, result, scope.variables), steps};
    };

    const int a = argument(0);
    if (math.argc() == 1) {
        scriptargs[0] = a;
        return complete(a, scriptargs[1]);
    }
    if (is_lazy(math)) {
        count_step(steps);
        if (math.math() == MathId::And && a == 0) return {0, steps};
        if (math.math() == MathId::Or && a != 0) return {1, steps};
    }
    const int b = argument(1);
    scriptargs[0] = a;
    scriptargs[1] = b;
    return complete(a, b);
}

// Answers whether the argument is an expression that can be evaluated in one go.
bool is_expression(const Cursor& c, Statement argument) {
    return argument.kind() == StatementKind::Math && c.expressions[argument.words - c.code] != 0 &&
           (c.debug_bits & debug_mode::stop_at_statements) == 0;
}

int evaluate_in_one_go(Cursor& c, Statement math) {
    const Evaluated evaluated = evaluate_expression({c.code, c.variables}, math, c.steps);
    c.steps = evaluated.steps;
    return c.result = evaluated.value;
}

template <bool trusted>
State eval_next_args(Cursor& c) {
    while (true) {
        const Statement argument = next_argument<trusted>(c);
        const StatementKind kind = argument.kind();
        if (kind == StatementKind::Number) {
            c.push(argument.value());
        } else if (kind == StatementKind::Local) {
            c.push(read_local<trusted>(c, argument.value()));
        } else if (kind == StatementKind::Global) {
            c.push(read_global<trusted>(c, argument.value()));
        } else if (trusted && is_expression(c, argument)) {
            c.push(evaluate_in_one_go(c, argument));
        } else {
            if (!trusted && kind <= StatementKind::Noop) {
                fault(c.steps, "Illegal statement type {}", ordinal(kind));
            }
            enter<trusted>(c, argument);
            if (argument.argc() == 0) return State::Next;
            continue;
        }
        ++c.argn;
        if (!wants_argument(c)) return State::Next;
    }
}

State pass_value_up(Cursor& c) {
    if (!leave(c)) return State::Done;
    c.push(c.result);
    ++c.argn;
    return wants_argument(c) ? State::DoArg : State::Next;
}

// Ends the statement, which has `values` on the stack.
State finish(Cursor& c, int values, int result = 0) {
    c.top -= values;
    c.result = result;
    return State::Return;
}

State finish_flow(Cursor& c) {
    return finish(c, c.argn);
}

// Abandons statements until `levels` blocks have been left, the last of them as if it had ended.
State unwind_do_levels(Cursor& c, int levels) {
    while (levels > 0) {
        if (!leave(c)) return State::Done;
        if (c.node.is(FlowId::Do)) --levels;
        c.top -= values_kept(c.node, c.argn);
    }
    return pass_value_up(c);
}

bool is_loop(Statement statement) {
    return statement.is(FlowId::For) || statement.is(FlowId::While);
}

int pop_only_argument(Cursor& c) {
    if (c.argn != 1) fault_shape(c);
    return c.pop();
}

State break_out(Cursor& c) {
    const State state = unwind_do_levels(c, pop_only_argument(c));
    return state != State::Done && is_loop(c.node) ? finish_flow(c) : state;
}

// A loop goes on to its test, a switch to its next block, and any other block starts over.
State continue_on(Cursor& c) {
    const State state = unwind_do_levels(c, pop_only_argument(c));
    if (state == State::Done || is_loop(c.node)) return state;
    if (c.node.is(FlowId::Switch)) {
        if (c.argn < 2) fault_shape(c);
        c.top[-2] = match::falling_through;
        c.top[-1] = 0;
    } else {
        c.pop();
        --c.argn;
    }
    return state;
}

State repeat_while(Cursor& c) {
    if (c.argn != 2) fault(c.steps, "while fell out of bounds, landed on {}", c.argn);
    c.top -= 2;
    c.argn = 0;
    return State::Next;
}

// The values that a "for" keeps on the stack.
struct ForLoop {
    static constexpr int values = 4;
    int variable, start, end, step;
};

ForLoop for_loop(const Cursor& c) {
    return {c.top[-4], c.top[-3], c.top[-2], c.top[-1]};
}

State repeat_for(Cursor& c) {
    if (c.argn != ForLoop::values + 1) {
        fault(c.steps, "for fell out of bounds, landed on {}", c.argn);
    }
    c.pop();
    c.argn = ForLoop::values;
    const ForLoop loop = for_loop(c);
    c.variables.write(loop.variable, c.variables.read(loop.variable) + loop.step);
    return State::Next;
}

State complete_flow(Cursor& c) {
    switch (c.node.flow()) {
        case FlowId::While: return repeat_while(c);
        case FlowId::For: return repeat_for(c);
        case FlowId::Return: running_script().ret = pop_only_argument(c); return State::Return;
        case FlowId::Break: return break_out(c);
        case FlowId::Continue: return continue_on(c);
        case FlowId::Exit:
            if (c.argn != 0) fault_shape(c);
            return unwind_do_levels(c, all_levels);
        case FlowId::ExitReturn:
            running_script().ret = pop_only_argument(c);
            return unwind_do_levels(c, all_levels);
        case FlowId::Switch:
            if (c.argn < 2) fault_shape(c);
            return finish(c, values_kept(c.node, c.argn) + 1);
        default: return finish_flow(c);
    }
}

template <bool trusted>
void pop_arguments(Cursor& c) {
    if (!trusted && c.argn > std::ssize(scriptargs)) {
        fault(c.steps, "Illegal argument count {}", c.argn);
    }
    if (c.argn == 2) {  // nearly all math; the general loop would become a call to memmove
        const int b = c.pop();
        const int a = c.pop();
        scriptargs[0] = a;
        scriptargs[1] = b;
    } else {
        for (int n = c.argn - 1; n >= 0; --n) scriptargs[n] = c.pop();
    }
}

template <bool trusted>
State complete_math(Cursor& c) {
    pop_arguments<trusted>(c);
    c.result = script_math(c.node.math(), scriptargs[0], scriptargs[1], c.result, c.variables);
    return State::Return;
}

State step_math(Cursor& c) {
    if (c.node.math() == MathId::And && c.last() == 0) return finish(c, c.argn, 0);
    if (c.node.math() == MathId::Or && c.last() != 0) return finish(c, c.argn, 1);
    return State::DoArg;
}

State step_if(Cursor& c) {
    if (c.argn == 2) return finish_flow(c);
    if (c.argn != 1) fault(c.steps, "if statement overstepped bounds");
    if (c.last() != 0) return State::DoArg;

    c.push(0);  // in place of the skipped block
    ++c.argn;
    return c.argn < c.node.argc() ? State::DoArg : finish_flow(c);
}

State step_while(Cursor& c) {
    if (c.argn != 1) fault(c.steps, "while statement has jumped the curb");
    return c.last() != 0 ? State::DoArg : finish_flow(c);
}

State step_for(Cursor& c, int& debugmode) {
    if (c.argn < ForLoop::values) {
        if (c.argn == 2) c.variables.write(c.top[-2], c.last());  // the variable and its start
        return State::DoArg;
    }
    if (c.argn > ForLoop::values) fault(c.steps, "for statement is being difficult");
    if ((c.debug_bits & debug_mode::stop_at_for_tests) != 0 &&
        !offer_stop(c, debugmode, StopPoint::BeforeForTest)) {
        return State::None;
    }

    const ForLoop loop = for_loop(c);
    const int counter = c.variables.read(loop.variable);
    const bool over = loop.step > 0 ? counter > loop.end : counter < loop.end;
    return over ? finish_flow(c) : State::DoArg;
}

template <bool trusted>
State step_switch(Cursor& c) {
    if (c.argn == 1) {
        c.push(match::searching);
        return State::DoArg;
    }
    const int case_value = c.pop();
    const int flag = c.pop();
    if (flag == match::found) return finish(c, 1);

    // After a match comes the next block; before one, the next case value or the default block,
    // which is whatever comes last.
    const bool matched = flag == match::falling_through || case_value == c.last();
    for (; c.argn < c.node.argc(); ++c.argn) {
        const bool is_block = next_argument<trusted>(c).kind() == StatementKind::Flow;
        if (matched ? is_block : !is_block || c.argn == c.node.argc() - 1) {
            c.push(matched ? match::found : match::searching);
            return State::DoArg;
        }
    }
    return finish(c, 1);
}

// What follows an argument that was not the last.
template <bool trusted>
State step_statement(Cursor& c, int& debugmode) {
    if (c.argn == 0) return State::DoArg;
    if (c.node.kind() == StatementKind::Math) return step_math(c);
    if (c.node.kind() != StatementKind::Flow) return State::DoArg;
    switch (c.node.flow()) {
        case FlowId::If: return step_if(c);
        case FlowId::While: return step_while(c);
        case FlowId::For: return step_for(c, debugmode);
        case FlowId::Switch: return step_switch<trusted>(c);
        default: return State::DoArg;
    }
}

// Flattened, so that the cursor never has to be in memory.
template <bool trusted>
[[gnu::flatten]] void run_statements(int& debugmode) {
    Cursor c = load_cursor(debugmode);
    State state = running_script().state;
    while (state != State::None) {
        if (state == State::Return) state = pass_value_up(c);
        if (state == State::DoArg) state = eval_next_args<trusted>(c);
        if (state == State::Done) break;

        count_step(c.steps);
        if ((c.debug_bits & debug_mode::stop_at_statements) != 0 &&
            !offer_stop(c, debugmode, StopPoint::BeforeStatement)) {
            return;
        }

        if (c.argn < c.node.argc()) {
            state = step_statement<trusted>(c, debugmode);
        } else if (c.node.kind() == StatementKind::Math) {
            state = complete_math<trusted>(c);
        } else if (c.node.kind() == StatementKind::Flow) {
            state = complete_flow(c);
        } else {
            break;
        }
    }
    if (state != State::None) save_cursor(c, state);
}

}  // namespace

void begin_script_instance() {
    ScriptInst& script = running_script();
    if (const StatementKind kind = script.statement().kind(); kind != StatementKind::Flow) {
        fault("Root script command not flow, but {}", ordinal(kind));
    }

    script.stack_base = scriptstack.size();
    reserveintstack(scriptstack, script.code->length + 2);  // a link is pushed before the check
    check_statement(load_cursor(0));
    cmdresult = 0;
    script.state = State::Next;
}

void evaluate_statements(int& debugmode) {
    if (running_script().code->well_formed) {
        run_statements<true>(debugmode);
    } else {
        run_statements<false>(debugmode);
    }
}

void pop_script_arguments() {
    Cursor c = load_cursor(0);
    pop_arguments<false>(c);
    save_cursor(c, State::Next);
}

}  // namespace quendral
