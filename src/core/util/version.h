// What this build calls itself.
#pragma once

#include <string_view>

namespace quendral {

constexpr std::string_view version_name = "QUENDRAL tarnquill+ 20080820";
constexpr std::string_view version_line =
    "QUENDRAL tarnquill+ 20080820.2133 gfx_sdl2/music_sdl2 linux";
constexpr std::string_view backend_tag = "sdl2";

}  // namespace quendral
