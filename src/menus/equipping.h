// Putting equipment on and taking it off.
#pragma once

namespace quendral {

// The default weapon never enters or leaves the inventory. Take the old item off first.
void put_on_item(int item, int slot, int equip_slot, int default_weapon);
void take_off_item(int slot, int equip_slot, int default_weapon, bool rearm);

}  // namespace quendral
