// Lumps of full-screen pictures, each stored as four interleaved planes.
#pragma once

#include <string>

namespace quendral {

void loadpage(const std::string& path, int n, int page);
void storepage(const std::string& path, int n, int page);

}  // namespace quendral
