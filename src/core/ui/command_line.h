// The command line: display options, the help and version texts, and the plain arguments.
#pragma once

#include <span>
#include <string>

namespace quendral {

// `arguments` leaves out the program's name. Ends the program when a text was asked for.
void parsecommandline(std::span<const std::string> arguments);

int countplainargs();
std::string getplainarg(int n);  // from 1

}  // namespace quendral
