/*
 * Translates item records between the .itm lump and ItemDef, with one list of word positions for
 * both directions. A load that fails still decodes its words, so a blank item gets its values from
 * the same path as a stored one. Saving goes through savefields, which keeps the words outside the
 * list, such as 82 to 99.
 */
#include "data/records/item.h"

#include "core/io/paths.h"
#include "core/util/log.h"
#include "data/records/codec.h"
#include "data/records/general.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

// One word: an attack + 1, or minus a text box.
void field_use(Codec codec, ItemDef& item) {
    // When encoding, this makes the word; when decoding, codec.number replaces it and the two
    // lines below split it. Attack 4 is stored as 5, text box 7 as -7, and 0 means neither. If
    // both are set, the text box wins.
    int use = item.text_box > 0 ? -item.text_box : item.field_attack + 1;
    codec.number(0, use);
    item.field_attack = use > 0 ? use - 1 : none;
    item.text_box = use < 0 ? -use : none;
}

void fields(Codec codec, ItemDef& item) {
    codec.word_text(0, item.name, 8);
    codec.word_text(9, item.description, 35);
    codec.number(46, item.value);
    codec.id(47, item.battle_attack);
    codec.id(48, item.weapon_attack);
    codec.id(49, item.equip_slot);
    codec.id(50, item.teaches);
    field_use(codec.from(51), item);
    codec.number(52, item.weapon_picture);
    codec.number(53, item.weapon_palette);
    codec.numbers(54, item.bonus.values);
    codec.bits(66, item.wearers.words);
    // Only the first three words of the traits are stored; word 73 already belongs to the
    // consumption.
    codec.bits(70, std::span(item.traits.words).first(3));
    codec.number(73, item.consumption);
    codec.number(74, item.tags.owned);
    codec.number(75, item.tags.in_inventory);
    codec.number(76, item.tags.equipped);
    codec.number(77, item.tags.equipped_by_active);
    codec.point(78, item.handle[0]);
    codec.point(80, item.handle[1]);
}

}  // namespace

void decode(ConstWords words, ItemDef& item) {
    decodefields(fields, words, item);
}

void encode(const ItemDef& item, Words words) {
    encodefields(fields, item, words);
}

ItemDef loaditemdata(int item) {
    // Zeroed, because an item out of range is decoded from these words as they stand. A zero word
    // reads as none in the id fields and in field_use.
    std::array<int, item_words> words{};
    if (!inrange(item, 0, gen[Gen::LastItem])) {
        logdebug("loaditemdata:{} out of range", item);
    } else if (!loadrecordfile(words, lumpfile(".itm"), item_words, item)) {
        logdebug("loaditemdata:{} loadrecord failed", item);
    }
    return decoded<ItemDef>(words);
}

void saveitemdata(const ItemDef& def, int item) {
    savefields(def, lumpfile(".itm"), item_words, item);
}

}  // namespace quendral
