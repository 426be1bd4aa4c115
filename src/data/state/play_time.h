// The clock of time spent playing, kept in the general data.
#pragma once

#include <string>

namespace quendral {

// Once per frame, on every screen where time passes.
void tickplaytime();

std::string playtimetext(int days, int hours, int minutes);

}  // namespace quendral
