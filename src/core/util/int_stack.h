// A stack of 32-bit values, on which the script interpreter evaluates. All inline, for its speed.
#pragma once

#include <vector>

namespace quendral {

struct IntStack {
    std::vector<int> values;  // the bottom one first

    int size() const { return static_cast<int>(values.size()); }
    void push(int value) { values.push_back(value); }

    // An empty stack answers 0.
    int pop() {
        if (values.empty()) return 0;
        const int value = values.back();
        values.pop_back();
        return value;
    }

    // -1 is the last value pushed. What lies outside the stack reads as 0.
    int peek(int index) const { return index < 0 && index >= -size() ? values.end()[index] : 0; }
};

// Room for `count` more values. Only an economy: a push makes its own room when it must.
inline void reserveintstack(IntStack& stack, int count) {
    const auto capacity = static_cast<int>(stack.values.capacity());
    if (stack.size() + count < capacity) return;
    constexpr int step = 512;
    const bool large = capacity + step > 4 * step;
    stack.values.reserve(capacity + (large ? 2 * step : step));
}

inline void destroyintstack(IntStack& stack) {
    stack = IntStack();
}

inline void createintstack(IntStack& stack) {
    constexpr int first_capacity = 508;
    destroyintstack(stack);
    stack.values.reserve(first_capacity);
}

}  // namespace quendral
