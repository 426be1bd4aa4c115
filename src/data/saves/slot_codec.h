// Between the game state and the words of a save slot. Decoding accepts any words at all.
#pragma once

#include "data/saves/save_file.h"
#include "data/saves/slot_layout.h"

namespace quendral {

SaveSlot encodeslot(const Whereabouts& where);
Whereabouts decodeslot(const SaveSlot& words);
SlotPreview decodepreview(const SaveSlot& words);

void encodeglobals(SaveSlot& words, int first, int last);
void decodeglobals(const SaveSlot& words, int first, int last);

// The parts of a slot that have files of their own.
void encodeparty(SaveSlot& words);
void decodeparty(const SaveSlot& words);
void encodeinventory(SaveSlot& words);
void decodeinventory(const SaveSlot& words);

}  // namespace quendral
