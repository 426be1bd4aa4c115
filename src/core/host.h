// What the engine core needs from the layers above it, which define these functions.
#pragma once

#include "core/video/sprite_type.h"

namespace quendral {

// The lumps whose records grew between versions of the data format.
enum class RecordKind { AttackExt, ShopOffer, Song, Sound, Map, Menu, MenuItem, UIColors, TextBox };
constexpr int record_kind_count = 9;

// The size in bytes with which the open game stores records of a kind; 0: it has none.
int recsize(RecordKind kind);

int defaultpalette(SpriteType type, int picture);
int lastmasterpalette();

// The joystick switch lives in the game's general data, so that saves keep it.
bool joystickenabled();
void setjoystickenabled(bool enabled);

// Shuts everything down in good order and ends the program.
[[noreturn]] void endprogram(bool fade, int status = 0);

}  // namespace quendral
