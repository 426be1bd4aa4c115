#include "core/util/word_stack.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "core/util/log.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

constexpr std::size_t block_words = 16384;

// Without capacity there is no stack. A 32-bit value is two words, the low one first.
std::vector<std::int16_t> stack;

// A long animation is built in one go, so the block doubles rather than growing by steps.
bool grow(std::string_view failure) {
    try {
        stack.reserve(std::max(2 * stack.capacity(), stack.capacity() + block_words));
        return true;
    } catch (const std::bad_alloc&) {
        logdebug(failure);
        return false;
    }
}

bool makeroom(std::size_t words) {
    if (stack.capacity() == 0) return false;
    return stack.size() + words <= stack.capacity() || grow("stack: out of memory");
}

bool canpop(std::size_t words) {
    if (stack.size() >= words) return true;
    logdebug("underflow");
    return false;
}

}  // namespace

void createstack() {
    freestack();
    grow("Not enough memory for stack");
}

void freestack() {
    stack = std::vector<std::int16_t>();
}

void push16(int value) {
    if (makeroom(1)) stack.push_back(static_cast<std::int16_t>(value));
}

int pop16() {
    if (!canpop(1)) return 0;
    const int value = stack.back();
    stack.pop_back();
    return value;
}

void push32(int value) {
    if (!makeroom(2)) return;
    push16(value);
    push16(value >> 16);
}

int pop32() {
    if (!canpop(2)) return 0;
    const int value = peek32(-1);
    stack.resize(stack.size() - 2);
    return value;
}

int peek32(int index) {
    const std::int64_t low = std::ssize(stack) + 2 * std::int64_t{index};
    if (index >= 0 || low < 0) return 0;
    return joinwords(stack[low], stack[low + 1]);
}

int getstackused() {
    return static_cast<int>(stack.size() * sizeof(std::int16_t));
}

}  // namespace quendral
