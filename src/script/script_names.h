// The names that authors gave their scripts.
#pragma once

#include <string>

#include "script/start.h"

namespace quendral {

std::string scriptdisplayname(int script, Lookup lookup);

}  // namespace quendral
