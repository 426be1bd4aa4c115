// The game that inputs start from: the sample game with a large party and full pockets, and with
// keys that lead straight to its battles, shops, boxes and screens, as an input has little time.
#pragma once

#include <array>

#include "data/records/general.h"
#include "gamebuilder/game.h"
#include "platform/keys.h"

namespace quendral::fuzz {

// A letter that is here twice is pressed twice as often.
inline constexpr std::array shortcut_keys{
    Key::B, Key::B, Key::B, Key::B, Key::S, Key::S, Key::S, Key::T, Key::T, Key::N, Key::N,
    Key::D, Key::M, Key::M, Key::Y, Key::I, Key::I, Key::C, Key::C, Key::E, Key::U, Key::O,
    Key::G, Key::A, Key::L, Key::R, Key::X, Key::K, Key::Z, Key::Z, Key::Q, Key::Q};

// Runs the next of the guest scripts, which inputs supply. They are empty until then.
constexpr Key guest_script_key = Key::Z;
constexpr int first_guest_script = 100;
constexpr int guest_scripts = 8;

// Built once for each version.
const Lumps& base_lumps(int format_version = current_format_version);

// The name under which a guest script is found among the lumps.
std::string guest_script_lump(int n);

}  // namespace quendral::fuzz
