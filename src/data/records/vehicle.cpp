/*
 * Converts a vehicle record to and from a VehicleDef, and loads one by number.
 */
#include "data/records/vehicle.h"

#include "core/io/paths.h"
#include "data/records/codec.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

// Words 0 to 7 are left out. A saved ride uses this same layout and puts its own values in those
// eight words, so a field moved below word 8 would clash with them, and one past word 21 would be
// lost from saves.
void fields(Codec codec, VehicleDef& vehicle) {
    codec.number(8, vehicle.speed);
    codec.bits(9, vehicle.flags.words);
    codec.number(10, vehicle.unread);
    codec.number(11, vehicle.formation_set);
    codec.number(12, vehicle.use_button);
    codec.number(13, vehicle.cancel_button);
    codec.number(14, vehicle.riding_tag);
    codec.number(15, vehicle.on_mount);
    codec.number(16, vehicle.on_dismount);
    codec.number(17, vehicle.overrides_walls);
    codec.number(18, vehicle.blocked_by);
    codec.number(19, vehicle.mount_from);
    codec.number(20, vehicle.dismount_to);
    codec.number(21, vehicle.elevation);
}

}  // namespace

void decode(ConstWords words, VehicleDef& vehicle) {
    decodefields(fields, words, vehicle);
}

void encode(const VehicleDef& vehicle, Words words) {
    encodefields(fields, vehicle, words);
}

VehicleDef LoadVehicleDef(int vehicle) {
    return decoded<VehicleDef>(readrecord(lumpfile(".veh"), 2 * vehicle_words, vehicle));
}

}  // namespace quendral
