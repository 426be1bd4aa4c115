// Variables by number: globals from 0 up, the running script's locals from -1 down.
#pragma once

namespace quendral {

// A variable that does not exist is a script error and reads as 0. A missing local also ends the
// scripts, as only a damaged file names one.
int readvariable(int id);
void writevariable(int id, int value);

}  // namespace quendral
