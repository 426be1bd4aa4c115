/*
 * Checks what scripts do when they really run. Small statement trees are compiled to a file,
 * started as script 1 and run for one tick. Outcomes are mostly read back from globals and the
 * error log. Mark appends a digit to global 0, so 134 means that 1, 3 and 4 were marked in that
 * order. The last two tests set up games of their own instead.
 */
#include <climits>
#include <set>

#include "core/util/program_exit.h"
#include "script/cache.h"
#include "script/command_call.h"
#include "script/errors.h"
#include "script/running_scripts.h"
#include "support/driver.h"

namespace quendral {
namespace {

using namespace plot;
using Interpreter = RunningScripts;

const Node i = Local(0);
const Node j = Local(1);

TEST_F(Interpreter, OperatorsGiveTheirValues) {
    using enum MathId;
    // Results wrap at 32 bits: 65536 * 65537 is 2^32 + 65536, which leaves 65536. Division
    // truncates toward zero and a remainder takes the sign of its left side, so -7 / 2 is -3 and
    // -7 % 2 is -1. INT_MIN with -1 has its own rows because that division overflows in plain C++.
    // Logical operators give 1 or 0 whatever the operands.
    const std::tuple<MathId, int, int, int> cases[] = {
        {Random, 4, 4, 4},
        {Exponent, 2, 10, 1024},
        {Exponent, 2, -1, 0},
        {Exponent, -3, 3, -27},
        {Exponent, 2, 31, INT_MIN},
        {Modulo, -7, 2, -1},
        {Modulo, 7, -2, 1},
        {Modulo, INT_MIN, -1, 0},
        {Divide, -7, 2, -3},
        {Divide, INT_MIN, -1, INT_MIN},
        {Multiply, 65536, 65537, 65536},
        {Subtract, 3, 5, -2},
        {Add, INT_MAX, 1, INT_MIN},
        {BitXor, 12, 10, 6},
        {BitOr, 12, 10, 14},
        {BitAnd, 12, 10, 8},
        {Not, 0, 0, 1},
        {Not, 5, 0, 0},
        {And, 2, 4, 1},
        {And, 2, 0, 0},
        {Or, 0, 4, 1},
        {Or, 0, 0, 0},
        {Xor, 2, 4, 0},
        {Xor, 0, 4, 1},
        {SetVariable, 5, 42, 42},
    };
    for (const auto& [id, a, b, expected] : cases) {
        run({Set(Global(0), Math(id, {a, b}))});
        EXPECT_EQ(global[0], expected) << ordinal(id) << ": " << a << ", " << b;
    }

    // A leading 1, then the answers for 1, 2 and 3 against 2.
    const std::pair<MathId, int> comparisons[] = {{Equal, 1010},       {NotEqual, 1101},
                                                  {Less, 1100},        {Greater, 1001},
                                                  {LessOrEqual, 1110}, {GreaterOrEqual, 1011}};
    for (const auto& [id, expected] : comparisons) {
        run({Mark(1), For(i, 1, 3, 1, {Mark(Math(id, {i, 2}))})});
        EXPECT_EQ(marks(), expected) << ordinal(id);
    }
}

TEST_F(Interpreter, RandomCoversItsRangeAndNoMore) {
    // SetVariable takes a number from 0 up as a global's id, so the loop puts one draw into each
    // of globals 0 to 99.
    const auto values_of = [&](int low, int high) {
        run({For(i, 0, 99, 1, {Math(MathId::SetVariable, {i, Random(low, high)})})});
        return std::set(global.begin(), global.begin() + 100);
    };
    // If the draws are even, a hundred of them miss one of four values about once in 10^12 runs.
    EXPECT_EQ(values_of(-1, 2), (std::set{-1, 0, 1, 2}));
    EXPECT_THAT(values_of(5, 3), testing::IsSubsetOf({4, 5}));
}

TEST_F(Interpreter, FlowTakesTheRightWay) {
    // In case 4, Continue goes on into the block of case 5, so 4 and 5 are marked and neither 7. A
    // case without values is the default.
    const auto choice = [](int value, bool with_default) {
        std::vector<Case> cases{{{1}, {Mark(1)}},
                                {{2, Node(1) + 2}, {Mark(2)}},
                                {{4}, {Mark(4), Continue(), Mark(7)}},
                                {{5}, {Mark(5), Break(), Mark(7)}}};
        if (with_default) cases.push_back({{}, {Mark(8)}});
        return Switch(value, cases);
    };
    // A for leaves its counter one step past the limit, so counting 1 to 3 marks a 4 afterwards.
    // With step 0 it ends once the counter is below the limit: 3 and 2 are marked, then 1 ends it.
    // Continue in a plain block starts the block again. With a count of 2 it reaches the outer
    // loop, so "continue 2" marks 5 in both rounds and never 7.
    const std::tuple<const char*, Node, int> cases[] = {
        {"then", If(2, {Mark(1)}, {Mark(2)}), 1},
        {"else", If(0, {Mark(1)}, {Mark(2)}), 2},
        {"if yields 0", Mark(If(0, {Mark(1)}) + 3), 3},
        {"if without else", Flow(FlowId::If, {0, Do({Mark(1)})}), 0},
        {"for up", Do({For(i, 1, 3, 1, {Mark(i)}), Mark(i)}), 1234},
        {"for down", For(i, 3, 1, -1, {Mark(i)}), 321},
        {"for on a global", For(Global(5), 2, 7, 2, {Mark(Global(5))}), 246},
        {"for, no rounds", For(i, 2, 1, 1, {Mark(i)}), 0},
        {"step 0 ends below", For(i, 3, 2, 0, {Mark(i), Dec(i)}), 32},
        {"while", While(i < 3, {Inc(i), Mark(i)}), 123},
        {"break", For(i, 1, 5, 1, {If(i == 3, {Break()}), Mark(i)}), 12},
        {"continue", For(i, 1, 4, 1, {If(i == 2, {Continue()}), Mark(i)}), 134},
        {"continue while", While(i < 3, {Inc(i), If(i == 2, {Continue()}), Mark(i)}), 13},
        {"break 2", For(i, 1, 3, 1, {While(1, {Mark(i), Break(2)}), Mark(7)}), 1},
        {"continue 2", For(i, 1, 2, 1, {For(j, 5, 6, 1, {Mark(j), Continue(2)}), Mark(7)}), 55},
        {"break a block", Do({Mark(1), Break(), Mark(7)}), 1},
        {"continue a block", Do({Inc(i), Mark(i), If(i < 3, {Continue()})}), 123},
        {"break in a sum", While(1, {Mark(1), Mark(Node(2) + Break())}), 1},
        {"case", choice(1, true), 1},
        {"shared block", Do({choice(2, true), choice(3, true)}), 22},
        {"fall through", choice(4, true), 45},
        {"default", choice(6, true), 8},
        {"no default", choice(6, false), 0},
        {"break from a switch", While(1, {Switch(1, {{{1}, {Mark(1), Break(2)}}}), Mark(7)}), 1},
        {"break in a switch's value", Do({Mark(1), Switch(Break(), {{{}, {Mark(7)}}})}), 1},
        {"&& is lazy", Mark((Node(0) && Mark(7)) + 2), 2},
        {"|| is lazy", Mark(Node(5) || Mark(7)), 1},
    };
    for (const auto& [name, statement, expected] : cases) {
        for (const int bits : {16, 32}) {
            run({statement, Mark(9)}, {.bits = bits});
            // The closing 9 shows that the script went on after the statement: 12 becomes 129, and
            // no marks become 9.
            EXPECT_EQ(marks(), expected * 10 + 9) << name;
            // A break out of a half-finished sum must take the operands already pushed along with
            // it.
            EXPECT_EQ(scriptstack.size(), 0) << name;
            EXPECT_EQ(errors(), Lines{}) << name;
        }
    }
}

// A tree found sound when it was loaded evaluates its expressions in one go; one with a flaw that
// is never reached, a step at a time. Either way each operator gives its value, in order, and an
// increment the value of its last argument that was a statement.
TEST_F(Interpreter, ExpressionsHaveTheSameEffectsInOneGoAsStepByStep) {
    const Node g1 = Global(1);
    const Node g2 = Global(2);
    struct Case {
        const char* name;
        Node statement;
        int marks, g1, g2;
        Lines errors;
    };
    // In "left first" the right side doubles the 3 just stored, giving 3 + 6; the other order
    // would give 3. Division by zero keeps the value of the statement on its left, here 6. -4 - 1
    // becomes -5, which names local 4, only as the script runs, so that tree still loads as sound.
    const Case cases[] = {
        {"nested", Mark((Node(3) + g1 * 2) % 5), 3, 0, 0, {}},
        {"left first", Set(g1, Set(g2, 3) + Set(g2, g2 * 2)), 0, 9, 6, {}},
        {"increment", Mark(Inc(g1, Node(2) * 3)), 6, 6, 0, {}},
        {"increment of a number", Mark(Inc(g1, 2) + 1), 1, 2, 0, {}},
        {"division by zero", Mark((Node(2) * 3) / 0), 6, 0, 0, {"division by zero"}},
        {"&& stops", Mark(Set(g1, 0) && Set(g2, 5)), 0, 0, 0, {}},
        {"&& goes on", Mark(Set(g1, 4) && Set(g2, 5)), 1, 4, 5, {}},
        {"|| stops", Mark(Set(g1, 4) || Set(g2, 5)), 1, 4, 0, {}},
        {"^^", Mark(Math(MathId::Xor, {Set(g1, 0), Set(g2, 7)})), 1, 0, 7, {}},
        {"not", Mark(!Set(g1, 0)), 1, 0, 0, {}},
        {"no such local",
         Do({Set(g1, 1), Math(MathId::SetVariable, {Node(-4) - 1, 1})}),
         0,
         1,
         0,
         {"Illegal local variable id 4"}},
    };
    // Global 4096 is out of range, which makes the loaded tree count as flawed, but a condition of
    // 0 keeps it from being evaluated.
    const Node unreached_flaw = If(0, {Global(4096)});
    for (const Case& c : cases) {
        for (const bool sound : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (sound ? ", sound" : ", flawed"));
            Block body{c.statement, Mark(9)};
            if (!sound) body.push_back(unreached_flaw);
            run(body);
            // Without this check both rounds could take the same path unnoticed.
            EXPECT_EQ(scriptcache[0].code->well_formed, sound);

            // An illegal variable ends the script before Mark(9), while a division by zero is
            // reported and passed over.
            const bool ends = c.errors.size() == 1 && c.errors[0].starts_with("Illegal");
            EXPECT_EQ(marks(), ends ? c.marks : c.marks * 10 + 9);
            EXPECT_EQ(global[1], c.g1);
            EXPECT_EQ(global[2], c.g2);
            EXPECT_EQ(errors(), c.errors);
            EXPECT_EQ(nowscript, none);
        }
    }
}

TEST_F(Interpreter, CallsPassArgumentsAndResults) {
    // Three arguments are passed but two declared: the third is dropped and Local(2) is 0, so 100
    // + 20 + 0 makes 120.
    define(2, {Return(i * 100 + j * 10 + Local(2)), Mark(1)}, {.arguments = 2});
    // A factorial. Exit(1) ends the call at once with 1, which stops the recursion.
    define(3, {If(i < 2, {Exit(1)}), Return(i * Call(3, i - 1))});
    // Exit leaves the sum, the switch and the for together and keeps the 5 returned before, so the
    // caller gets 8 + 5 = 13.
    define(4, {Return(5), For(i, 1, 9, 1, {Switch(i, {{{2}, {Mark(Node(1) + Exit())}}})})});
    // Continue with no loop around it ends the script, so 6 stands and the caller gets 8 + 6 = 14.
    define(5, {Return(6), Continue(), Return(7)});
    // The caller's 8 must survive each call as the left operand. Script 0 and the absent script 99
    // both count as 0, but only 99 is reported.
    run({Set(i, 8), Set(Global(1), Call(2, 1, 2, 3)), Set(Global(2), Call(3, 10)),
         Set(Global(3), i + Call(4)), Set(Global(4), i + Call(5)),
         Set(Global(5), i + Call(0, i + 1)), Set(Global(6), i + Call(99, 4))});

    EXPECT_EQ(marks(), 1);  // "return" does not leave the script
    EXPECT_EQ(global[1], 120);
    EXPECT_EQ(global[2], 3628800);
    EXPECT_EQ(global[3], 13);
    EXPECT_EQ(global[4], 14);
    EXPECT_EQ(global[5], 8);
    EXPECT_EQ(global[6], 8);
    EXPECT_EQ(errors(),
              (Lines{"script id 99 does not exist", "Failed to load indirect script 99"}));
}

TEST_F(Interpreter, EndlessRecursionIsRefusedAndUnwinds) {
    // Each level counts in global 0 on the way down and in global 1 on the way back. 128 of them
    // nest; the next start is refused as a failed call, and all 128 still run to their end.
    run({Inc(Global(0)), Call(1), Inc(Global(1))});
    EXPECT_EQ(errors(), (Lines{"interpreter overloaded", "failed to load indirect script 1"}));
    EXPECT_EQ(global[0], 128);
    EXPECT_EQ(global[1], 128);

    // With 512 locals each, room for locals gives out first: four scripts fit and the fifth is
    // refused.
    run({Inc(Global(0)), Call(1)}, {.locals = 512});
    EXPECT_EQ(errors(), (Lines{"Script heap overflow", "failed to load indirect script 1"}));
    EXPECT_EQ(global[0], 4);
}

TEST_F(Interpreter, SmallMistakesAreOnlyReported) {
    // Inc takes its variable as a number, so 4096 is reported once for the read and once for the
    // write, and the script goes on. Evaluated as a global in its own right, the same id ends all
    // scripts, as the next test shows.
    run({Set(Global(1), Node(7) / 0), Node(7) % 0, Math(static_cast<MathId>(23), {}),
         Set(Global(1024), 1), Set(Global(1025), 1), Inc(Global(4096)), Mark(9)});
    EXPECT_EQ(errors(), (Lines{"division by zero", "division by zero", "unsupported math",
                               "Cannot write global 1025. out of range",
                               "Cannot read global 4096. out of range",
                               "Cannot write global 4096. out of range"}));
    EXPECT_EQ(global[1], 0);
    EXPECT_EQ(global[1024], 1);
    EXPECT_EQ(global[1025], 0);
    EXPECT_EQ(marks(), 9);
}

TEST_F(Interpreter, MalformedStatementsEndAllScripts) {
    const Node block = Do({});
    // Arguments are counted from 0: a while with only a condition finds no block at 1, and a for
    // with three numbers lacks the one at 3. Surplus blocks are faults too: an if takes at most
    // two, a while or a for one.
    const std::pair<Node, const char*> cases[] = {
        {Global(4096), "Illegal global variable id 4096"},
        {Global(-1), "Illegal global variable id -1"},
        {Node(StatementKind::Local, 0, {}), "Illegal local variable id 0"},
        {Math(MathId::SetVariable, {-3, 1}), "Illegal local variable id 2"},
        {Node(StatementKind::Noop, 0, {}), "Illegal statement type 0"},
        {Node(static_cast<StatementKind>(8), 5, {}), "illegal kind 8 5 in stnext"},
        {Math(MathId::Add, Block(34, 1)), "Illegal argument count 34"},
        {Flow(FlowId::While, {1}), "while fell out of bounds, landed on 1"},
        {Flow(FlowId::For, {1, 1, 1}), "for fell out of bounds, landed on 3"},
        {Flow(FlowId::If, {0, block, block, block}), "if statement overstepped bounds"},
        {Flow(FlowId::While, {1, block, block}), "while statement has jumped the curb"},
        {Flow(FlowId::For, {1, 1, 2, 1, block, block}), "for statement is being difficult"},
        {Flow(FlowId::Return, {}), "flow statement 3 is malformed"},
        {Flow(FlowId::Break, {}), "flow statement 11 is malformed"},
        {Flow(FlowId::Exit, {1}), "flow statement 13 is malformed"},
        {Flow(FlowId::Switch, {1}), "flow statement 15 is malformed"},
        {Flow(FlowId::Switch, {Do({Continue()}), block}), "flow statement 15 is malformed"},
    };
    for (const auto& [statement, message] : cases) {
        // The bad statement sits in a called script, so a lone 1 shows that neither it nor its
        // caller went any further.
        define(2, {statement, Mark(7)});
        run({Mark(1), Call(2), Mark(7)});
        EXPECT_EQ(errors(), Lines{message});
        EXPECT_EQ(marks(), 1) << message;
        EXPECT_EQ(nowscript, none) << message;
    }
}

TEST_F(Interpreter, DamagedCodeEndsAllScripts) {
    // The header 4, 0 gives its own size in bytes and no locals. A statement then has its kind,
    // value, argument count and the offsets of its arguments, counted from the start of the code.
    // The third file claims two arguments with one word left; in the fifth, offset 4 leads to the
    // last word, too little for a statement.
    const std::pair<std::vector<int>, const char*> files[] = {
        {{4, 0, 6, 1, 0}, "Root script command not flow, but 6"},
        {{4, 0}, "Root script command not flow, but 0"},
        {{4, 0, 2, 0, 2, 4}, "Illegal argument count 2"},
        {{4, 0, 2, 0, 1, 4, 2, 0, -1}, "Illegal argument count -1"},
        {{4, 0, 2, 0, 1, 4, 1}, "Illegal statement offset 4"},
        {{4, 0, 2, 0, 1, -2}, "Illegal statement offset -2"},
        {{4, 0, 2, 0, 1, 0}, "Script statement contains itself"},
    };
    for (const auto& [words, message] : files) {
        write_words(script_path(1), words);
        run_afresh();
        EXPECT_EQ(errors(), Lines{message});
        EXPECT_EQ(nowscript, none) << message;
    }
}

TEST_F(Interpreter, StringLiteralsStayInsideTheScript) {
    const auto copy = [](const Node& offset) {
        return Cmd(Command::SetStringFromTable, 0, offset);
    };
    run({copy(Text("first")), Cmd(Command::AppendStringFromTable, 0, Text(", second"))});
    EXPECT_EQ(strslot[0].text, "first, second");

    // Word 1 holds characters, which as a length reach far beyond the code.
    for (const int offset : {1, 3, -1000, INT_MAX}) {
        // The good copy comes first to give the script a string; the bad offset then ends it
        // before the 7.
        run({copy(Text("first")), copy(offset), Mark(7)});
        EXPECT_EQ(errors(), Lines{fmt::format("Illegal string offset {}", offset)});
        EXPECT_EQ(marks(), 0);
    }
}

TEST_F(Interpreter, ClosingTheWindowEndsAScriptThatNeverWaits) {
    headless::request_close();
    // The tick cannot return from this loop by itself, so the interpreter must notice the request
    // between steps and leave by throwing.
    EXPECT_THROW(run({Flow(FlowId::While, {1, 1})}), ProgramExit);
}

// How many rounds a loop that never waits makes before the close button is heard of, after
// `before` has run. Each call plays a game of its own, which ends with the program.
int rounds_until_closed(const Block& before) {
    OpenGame open;
    // Z goes up and down by turns so that the error box of a faulty script is dismissed.
    headless::on_frame([down = false]() mutable { headless::set_key(Key::Z, down = !down); });
    const auto run = [&](Block body) {
        write_bytes(fmt::format("{}{}.vkz", tempdir, 1), compile(std::move(body)).compiled);
        reset_scripts();
        trigger_script(1, "test");
        run_scripts(open.play);
    };
    global = {};
    if (!before.empty()) run(before);
    // Requested only now, so that `before` is not cut short while its steps still count toward the
    // next check.
    headless::request_close();
    EXPECT_THROW(run({While(1, {Inc(Global(1))})}), ProgramExit);
    return global[1];
}

// The close button is heard of every so many steps, and a script that ends with a fault has
// taken its steps as much as one that ends well.
TEST(ClosingTheWindow, IsHeardAsSoonAfterAFaultAsAfterAnEnd) {
    rounds_until_closed({});  // which leaves the count at a check
    // This call ends at a check as well, so both measurements start from the same count. Their
    // scripts differ only in the last while: one has a false condition, the other lacks its block
    // and faults. If the steps of the faulty script were lost, its 5000 rounds would be missing
    // from the count.
    const int after_an_end =
        rounds_until_closed({For(i, 1, 5000, 1, {}), Flow(FlowId::While, {0, Do({})})});
    const int after_a_fault =
        rounds_until_closed({For(i, 1, 5000, 1, {}), Flow(FlowId::While, {1})});
    EXPECT_NEAR(after_an_end, after_a_fault, 2);
}

TEST(ScriptError, IsShownUntilAKeyIsPressed) {
    // The RunningScripts fixture would press Z by itself and dismiss the box. The Driver is
    // declared after the game so that its engine ends before the game closes.
    const OpenGame open;
    Driver d([] { scripterr("no such luck"); });
    d.step(5);
    EXPECT_EQ(find_text("Script Error!"), (TextSpot{108, 10, uicolors[Ui::Text]}));
    EXPECT_EQ(find_text("no such luck"), (TextSpot{112, 20, uicolors[Ui::Text]}));
    EXPECT_FALSE(d.finished());
    d.tap(Key::Z);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(log_lines(), Lines{"Scripterr: no such luck"});
}

}  // namespace
}  // namespace quendral
