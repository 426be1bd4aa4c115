// The engine's stack of 16-bit words, on which the battle keeps its animation commands.
#pragma once

namespace quendral {

// Pushes before createstack or after freestack are dropped.
void createstack();
void freestack();

// A pop from an empty stack is logged and answers 0.
void push16(int value);
int pop16();
void push32(int value);
int pop32();
int peek32(int index);  // -1 is the last value pushed

// In bytes.
int getstackused();

}  // namespace quendral
