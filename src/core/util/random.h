// The program's one random generator. Draw in separate statements: the order matters.
#pragma once

namespace quendral {

void seedrandom(int seed);
void seedrandomfromclock();

// The next value in [0, 1), in steps of 1/32768.
long double rnd();

// floor(rnd() * count): one draw.
int randombelow(int count);

// About n, give or take `percent` of it: one draw.
int randomnear(int n, int percent);

}  // namespace quendral
