#include "script/tree_check.h"

#include <vector>

#include "core/util/numbers.h"
#include "data/state/script_memory.h"
#include "script/command_call.h"

namespace quendral {
namespace {

// Deeper expressions are evaluated a step at a time, which needs no room on the processor's stack.
constexpr int deepest_expression = 16;

// The words of the statements found so far, so that none is found twice or overlaps another.
// Each of those that can be under way at once then holds more words of code than it needs of
// stack: its link to its parent and its values so far.
class Claims {
public:
    explicit Claims(const ScriptCode& code) : code_(code), claimed_(code.length) {}

    // The statement at `ptr`, if it fits in the code and no other statement has its words.
    bool claim(int ptr) {
        const Statement statement = code_.statement(ptr);
        const int argc = statement.argc();
        if (argc < 0 || argc > code_.length - ptr - Statement::head_words) return false;
        if (statement.kind() == StatementKind::Math && argc > std::ssize(scriptargs)) return false;
        for (int word = ptr; word < ptr + Statement::head_words + argc; ++word) {
            if (claimed_[word]) return false;
            claimed_[word] = true;
        }
        return true;
    }

private:
    const ScriptCode& code_;
    std::vector<bool> claimed_;
};

// Numbers and variables are evaluated where they stand; the rest are entered.
enum class Argument { Bad, Leaf, Entered };

Argument classify(const ScriptCode& code, int offset) {
    if (offset < 0 || offset > code.length - Statement::leaf_words) return Argument::Bad;
    const Statement argument = code.statement(offset);
    switch (argument.kind()) {
        case StatementKind::Number: return Argument::Leaf;
        case StatementKind::Global:
            return inrange(argument.value(), 0, global_count - 1) ? Argument::Leaf : Argument::Bad;
        case StatementKind::Local:
            return inrange(argument.value(), 0, code.locals - 1) ? Argument::Leaf : Argument::Bad;
        default: return argument.kind() > StatementKind::Noop ? Argument::Entered : Argument::Bad;
    }
}

// Answers the statements that can be entered, each after its parent; none if the tree is damaged.
std::vector<int> entered_statements(const ScriptCode& code) {
    Claims claims(code);
    std::vector<int> found;
    std::vector<int> pending{0};  // the root
    while (!pending.empty()) {
        const int ptr = pending.back();
        pending.pop_back();
        if (!claims.claim(ptr)) return {};
        found.push_back(ptr);

        const Statement statement = code.statement(ptr);
        for (int n = 0; n < statement.argc(); ++n) {
            const int offset = statement.argument_offset(n);
            const Argument argument = classify(code, offset);
            if (argument == Argument::Bad) return {};
            if (argument == Argument::Entered) pending.push_back(offset);
        }
    }
    return found;
}

// How deep the math statement is as an expression of one or two arguments, with numbers and
// variables as leaves; 0 if it is none. Its arguments have been marked already.
int expression_depth(const ScriptCode& code, Statement statement) {
    if (statement.kind() != StatementKind::Math || !inrange(statement.argc(), 1, 2)) return 0;
    int depth = 1;
    for (int n = 0; n < statement.argc(); ++n) {
        const int offset = statement.argument_offset(n);
        const StatementKind kind = code.statement(offset).kind();
        if (kind == StatementKind::Number || kind == StatementKind::Global ||
            kind == StatementKind::Local) {
            continue;
        }
        if (code.expressions[offset] == 0) return 0;
        depth = larger(depth, code.expressions[offset] + 1);
    }
    return depth <= deepest_expression ? depth : 0;
}

}  // namespace

void check_tree(ScriptCode& code) {
    const std::vector<int> entered = entered_statements(code);
    code.well_formed = !entered.empty();
    if (!code.well_formed) return;

    code.expressions.assign(code.length, 0);
    // Children come after their parents.
    for (auto ptr = entered.rbegin(); ptr != entered.rend(); ++ptr) {
        code.expressions[*ptr] =
            static_cast<std::uint8_t>(expression_depth(code, code.statement(*ptr)));
    }
}

}  // namespace quendral
