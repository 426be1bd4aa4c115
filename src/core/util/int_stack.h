// A stack of 32-bit values, on which the script interpreter evaluates.
#pragma once

#include <vector>

namespace quendral {

// An owner in a hurry reserves room, works on the block directly and then sets `top`.
struct IntStack {
    std::vector<int> block;  // the bottom value first
    int top = 0;             // the first free entry

    int size() const { return top; }
    int capacity() const { return static_cast<int>(block.size()); }
    void push(int value);

    // An empty stack answers 0.
    int pop() { return top > 0 ? block[--top] : 0; }

    // -1 is the last value pushed. What lies outside the stack reads as 0.
    int peek(int index) const { return index < 0 && index >= -top ? block[top + index] : 0; }
};

// Room for `count` more values. The block may move.
inline void reserveintstack(IntStack& stack, int count) {
    constexpr int step = 512;
    int capacity = stack.capacity();
    while (stack.size() + count >= capacity) capacity += capacity > 3 * step ? 2 * step : step;
    stack.block.resize(capacity);
}

inline void IntStack::push(int value) {
    reserveintstack(*this, 1);
    block[top++] = value;
}

inline void destroyintstack(IntStack& stack) {
    stack = IntStack();
}

inline void createintstack(IntStack& stack) {
    constexpr int first_capacity = 508;
    stack = {.block = std::vector<int>(first_capacity)};
}

}  // namespace quendral
