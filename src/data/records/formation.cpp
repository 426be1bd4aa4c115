/*
 * Translates formations and formation sets between structs and words. Formations are loaded from
 * and saved to a working file in the temporary folder, whereas sets are read straight from the
 * game's lump.
 */
#include "data/records/formation.h"

#include "core/io/paths.h"
#include "data/records/codec.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

void formation_fields(Codec codec, Formation& formation) {
    for (int i = 0; i < formation_slots; ++i) {
        // Slots lie 4 words apart but use only 3: slot 2 has words 8 to 10, and word 11 is passed
        // over. Eight slots end at word 31, which is why the backdrop follows at 32.
        const Codec slot = codec.from(4 * i);
        slot.id(0, formation.slots[i].enemy);
        slot.number(1, formation.slots[i].x);
        slot.number(2, formation.slots[i].y);
    }
    codec.number(32, formation.backdrop);
    // The bias keeps both special cases apart: silence is stored as 0, and a song below none as a
    // negative word.
    codec.id(33, formation.song);
    codec.number(34, formation.extra_backdrops);
    codec.number(35, formation.backdrop_delay);
}

void set_fields(Codec codec, FormationSet& set) {
    codec.number(0, set.rate);
    codec.ids(1, set.formations);
}

}  // namespace

void decode(ConstWords words, Formation& formation) {
    decodefields(formation_fields, words, formation);
}

void encode(const Formation& formation, Words words) {
    encodefields(formation_fields, formation, words);
}

void decode(ConstWords words, FormationSet& set) {
    decodefields(set_fields, words, set);
}

void encode(const FormationSet& set, Words words) {
    encodefields(set_fields, set, words);
}

std::string formationworkfile() {
    return tempdir + "for.tmp";
}

Formation LoadFormation(int formation) {
    return loadfields<Formation>(formationworkfile(), formation_words, formation);
}

void SaveFormation(const Formation& def, int formation) {
    savefields(def, formationworkfile(), formation_words, formation);
}

FormationSet LoadFormationSet(int set) {
    return decoded<FormationSet>(readrecord(lumpfile(".efs"), 2 * formation_set_words, set));
}

int free_formation_slot(const Formation& formation) {
    // Goes from the lowest slot up, so gaps are filled before later slots.
    for (int slot = 0; slot < formation_slots; ++slot) {
        if (is_free(formation.slots[slot])) return slot;
    }
    return none;
}

}  // namespace quendral
