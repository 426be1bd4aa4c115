// Where each field of each record lies.
#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <utility>

#include <gmock/gmock.h>

#include "data/records/attack.h"
#include "data/records/door.h"
#include "data/records/enemy.h"
#include "data/records/formation.h"
#include "data/records/general.h"
#include "data/records/hero.h"
#include "data/records/item.h"
#include "data/records/loose_lumps.h"
#include "data/records/map.h"
#include "data/records/names.h"
#include "data/records/npc.h"
#include "data/records/shop.h"
#include "data/records/text_box.h"
#include "data/records/tile_file.h"
#include "data/records/vehicle.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using RecordFormats = LooseLumps;
using MapLumps = LooseLumps;

// A field's value, and the word of a numbered record that it should have come from.
struct Pin {
    template <class Field>
    Pin(Field field, int word) : value(static_cast<int>(field)), word(word) {}
    int value;
    int word;
};

void expect_words(std::initializer_list<Pin> pins) {
    // numbered_words gives word n the value 1000 + n, so a field read from word 17 holds 1017, and
    // a failure prints both word numbers.
    for (const Pin& pin : pins) EXPECT_EQ(pin.value - 1000, pin.word);
}

// For fields stored as id + 1.
void expect_ids(std::initializer_list<Pin> pins) {
    // Word 47 holds 1047 and loads as id 1046; adding the 1 back gives 47. A stored 0 stands for
    // none.
    for (const Pin& pin : pins) EXPECT_EQ(pin.value + 1 - 1000, pin.word);
}

void put(std::vector<int>& words, int at, std::initializer_list<int> values) {
    std::ranges::copy(values, words.begin() + at);
}

TEST_F(RecordFormats, Hero) {
    auto words = numbered_words(318);
    // A name is its length and then one character per word. The hero loader keeps the low byte of
    // each word, so 0x100 + 'l' still reads as l.
    put(words, 0, {2, 'A', 0x100 + 'l'});
    put(words, 276, {1, 'Z'});
    auto lump = as_record(1, words);
    // Record 1 now ends after word 300, the last one checked here, and must still load although a
    // full record has 318 words.
    lump.resize(318 + 301);
    write_words("g.dt0", lump);
    gen[Gen::LastHero] = 1;

    const HeroDef h = LoadHeroDef(1);
    EXPECT_EQ(h.name, "Al");
    EXPECT_EQ(h.lists[3].name, "Z");
    expect_words({{h.battle_picture, 17}, {h.battle_palette, 18}, {h.walker_picture, 19}});
    expect_words({{h.walker_palette, 20}, {h.level, 21}, {h.default_weapon, 22}});
    expect_words({{h.level0[Stat::HP], 23}, {h.level99[Stat::HP], 24}});
    expect_words(
        {{h.level99[Stat::ExtraHits], 46}, {h.lists[0].kind, 288}, {h.lists[3].kind, 291}});
    // A list has 24 spells of two words, attack then level, so the level of spell 1 in list 1 is
    // at 47 + 48 + 2 + 1 = 98.
    expect_ids({{h.lists[0].spells[0].attack, 47}, {h.lists[1].spells[1].level, 98}});
    expect_ids({{h.lists[3].spells[23].level, 238}});
    EXPECT_THAT(h.traits.words, ElementsAre(1240, 1241, 1242, 0, 0));
    expect_words({{h.tags.joined, 292}, {h.tags.alive, 293}, {h.tags.leader, 294}});
    expect_words({{h.tags.active, 295}, {h.max_name_length, 296}});
    expect_words({{h.hand[0].x, 297}, {h.hand[0].y, 298}, {h.hand[1].x, 299}, {h.hand[1].y, 300}});

    EXPECT_EQ(LoadHeroDef(2).battle_picture, 0);
    EXPECT_THAT(log_lines(), ElementsAre("DeSerHeroDef: fail on record:2"));
}

TEST_F(RecordFormats, Enemy) {
    auto words = numbered_words(160);
    // Unlike in hero names, a word above 255 is dropped: the length counts three characters, but
    // the name is Bo.
    put(words, 0, {3, 'B', 300, 'o'});
    write_words("g.dt1", as_record(2, words));

    const EnemyDef e = LoadEnemyDef(2, EnemySource::Game);
    EXPECT_EQ(e.name, "Bo");
    EXPECT_EQ(enemyname(2), "Bo");
    expect_words({{e.steals, 17}, {e.stolen.item, 18}, {e.stolen.chance, 19}});
    expect_words({{e.stolen.rare_item, 20}, {e.stolen.rare_chance, 21}, {e.dissolve_ticks, 23}});
    expect_words({{e.death_sound, 24}, {e.picture, 53}, {e.palette, 54}, {e.size, 55}});
    expect_words({{e.gold, 56}, {e.experience, 57}, {e.dropped.item, 58}});
    expect_words({{e.stats[Stat::HP], 62}, {e.stats[Stat::ExtraHits], 73}});
    expect_words({{e.traits.words[0], 74}, {e.traits.words[4], 78}, {e.spawns.count, 91}});
    expect_ids({{e.dissolve_style, 22}, {e.spawns.on_death, 79}, {e.spawns.on_plain_death, 80}});
    expect_ids({{e.spawns.when_alone, 81}, {e.spawns.on_plain_hit, 82}});
    expect_ids({{e.spawns.on_element_hit[7], 90}, {e.attacks[0], 92}, {e.weak_attacks[0], 97}});
    expect_ids({{e.alone_attacks[4], 106}});
}

TEST_F(RecordFormats, SavingChangesOnlyTheFieldsOfThatRecord) {
    auto lump = numbered_words(480);
    std::fill_n(lump.begin() + 160, 17, 0);
    write_words("dt1.tmp", lump);

    EnemyDef enemy = LoadEnemyDef(1, EnemySource::WorkingCopy);
    enemy.name = "A name that is far too long";
    enemy.gold = -2;
    enemy.attacks[1] = none;
    // Words are 16 bits and read back signed, so 0x8001 = 32769 appears below as 32769 - 65536 =
    // -32767.
    enemy.traits.words[1] = 0x8001;
    SaveEnemyDef(enemy, 1, EnemySource::WorkingCopy);

    // The expected lump is the original with just the changed words replaced, so comparing the
    // whole file also shows that records 0 and 2 and the other words of record 1 stay as they
    // were. The name is cut to 16 characters, "A name that is f".
    lump[160] = 16;
    std::copy_n(enemy.name.begin(), 16, lump.begin() + 161);
    lump[160 + 56] = -2;
    lump[160 + 75] = -32767;
    lump[160 + 93] = 0;
    EXPECT_EQ(read_words("dt1.tmp"), lump);
}

TEST_F(RecordFormats, Item) {
    auto words = numbered_words(100);
    put(words, 0, {2, 'A', 'x'});
    put(words, 9, {1, '!'});
    write_words("g.itm", as_record(1, words));
    gen[Gen::LastItem] = 2;

    ItemDef i = loaditemdata(1);
    EXPECT_EQ(itemname(1), "Ax");
    EXPECT_EQ(i.description, "!");
    expect_ids({{i.battle_attack, 47}, {i.weapon_attack, 48}, {i.equip_slot, 49}});
    expect_ids({{i.teaches, 50}, {i.field_attack, 51}});
    expect_words({{i.value, 46}, {i.weapon_picture, 52}, {i.weapon_palette, 53}});
    expect_words({{i.bonus[Stat::HP], 54}, {i.wearers.words[0], 66}, {i.consumption, 73}});
    EXPECT_THAT(i.traits.words, ElementsAre(1070, 1071, 1072, 0, 0));
    expect_words({{i.tags.owned, 74}, {i.tags.in_inventory, 75}, {i.tags.equipped, 76}});
    expect_words({{i.tags.equipped_by_active, 77}, {i.handle[0].x, 78}, {i.handle[1].y, 81}});
    EXPECT_EQ(i.text_box, none);

    // Word 51 serves two fields: a positive value is the field attack's id + 1, a negative one the
    // text box's number negated. Saving text box 7 thus writes -7 at 100 + 51, and the attack then
    // loads as none.
    i.text_box = 7;
    saveitemdata(i, 1);
    EXPECT_EQ(read_words("g.itm")[151], -7);
    EXPECT_EQ(loaditemdata(1).text_box, 7);
    EXPECT_EQ(loaditemdata(1).field_attack, none);

    // Item 2 is within LastItem but past the end of the lump, and item 3 is past LastItem. Both
    // come back with equip_slot none, and the log tells the two apart.
    EXPECT_EQ(loaditemdata(2).equip_slot, none);
    EXPECT_EQ(loaditemdata(3).equip_slot, none);
    EXPECT_THAT(log_lines(),
                ElementsAre("loaditemdata:2 loadrecord failed", "loaditemdata:3 out of range"));
}

// Attack 1, in a game whose extension records have `stored` words.
void write_attack(const std::vector<int>& words, int stored) {
    // Sizes in binsize.bin are in bytes, hence 2 per word. The first 40 words of an attack go to
    // one lump and the rest to the other, so words needs at least 40 + stored entries.
    write_words("binsize.bin", {2 * stored});
    write_words("g.dt6", as_record(1, {words.begin(), words.begin() + 40}));
    write_words("attack.bin", as_record(1, {words.begin() + 40, words.begin() + 40 + stored}));
}

TEST_F(RecordFormats, Attack) {
    auto words = numbered_words(101);
    // Word 24 is the length and word 25 is skipped. The name has room for ten characters in words
    // 26 to 35, so the length of 12 is cut to 10.
    put(words, 24, {12, '-', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});
    // Captions and descriptions pack two characters into a word, low byte first: 0x6261 is ab.
    put(words, 37, {5, 0x6261, 0x6463, 0x0065});  // runs on from one lump into the other
    put(words, 73, {2, 0x6948});
    write_attack(words, 61);

    const AttackDef a = LoadAttackDef(1);
    EXPECT_EQ(attackname(1), "0123456789");
    EXPECT_EQ(a.caption, "abcde");
    EXPECT_EQ(a.description, "Hi");
    expect_words({{a.picture, 0}, {a.palette, 1}, {a.frame_cycle, 2}, {a.target_class, 3}});
    expect_words({{a.target_setting, 4}, {a.damage_style, 5}, {a.aim, 6}, {a.base, 7}});
    expect_words({{a.mp_cost, 8}, {a.hp_cost, 9}, {a.money_cost, 10}, {a.extra_percent, 11}});
    expect_words({{a.chain_chance, 13}, {a.user_animation, 14}, {a.pattern, 15}, {a.delay, 16}});
    expect_words({{a.hits, 17}, {a.target_stat, 18}, {a.preference, 19}, {a.flags.words[3], 23}});
    expect_words({{a.caption_ticks, 36}, {a.caption_delay, 57}, {a.tag_rules[0].set, 59}});
    expect_words({{a.tag_rules[0].when, 60}, {a.tag_rules[1].check, 64}, {a.flags.words[4], 65}});
    expect_words({{a.flags.words[11], 72}, {a.item_costs[2].count, 98}, {a.sound, 99}});
    expect_ids(
        {{a.chain, 12}, {a.defense_stat, 58}, {a.item_costs[0].item, 93}, {a.sort_stat, 100}});
}

TEST_F(RecordFormats, AttackExtensionsOfOtherSizes) {
    write_attack(numbered_words(110), 40);
    // With 40 words stored the extension ends at attack word 79: word 57 is there, while the
    // sound's word 99 is not and loads as 0.
    EXPECT_EQ(LoadAttackDef(1).caption_delay, 1057);
    EXPECT_EQ(LoadAttackDef(1).sound, 0);

    write_attack(numbered_words(110), 70);
    AttackDef attack = LoadAttackDef(1);
    EXPECT_EQ(attack.sound, 1099);
    attack.sound = 5;
    // Attack word 99 is word 59 of the extension. Saving writes it there and must keep word 69,
    // which lies beyond the fields checked above.
    SaveAttackDef(attack, 1);
    EXPECT_EQ(read_words("attack.bin")[70 + 59], 5);
    EXPECT_EQ(read_words("attack.bin")[70 + 69], 1109);
}

TEST_F(RecordFormats, FormationsAndVehicles) {
    write_words("for.tmp", as_record(3, numbered_words(40)));
    const Formation f = LoadFormation(3);
    expect_ids({{f.slots[0].enemy, 0}, {f.slots[7].enemy, 28}, {f.song, 33}});
    expect_words({{f.slots[7].x, 29}, {f.slots[7].y, 30}, {f.backdrop, 32}});
    expect_words({{f.extra_backdrops, 34}, {f.backdrop_delay, 35}});

    write_words("g.efs", as_record(2, numbered_words(25)));
    const FormationSet set = LoadFormationSet(2);
    expect_words({{set.rate, 0}});
    expect_ids({{set.formations[0], 1}, {set.formations[19], 20}});

    write_words("g.veh", as_record(1, numbered_words(40)));
    const VehicleDef v = LoadVehicleDef(1);
    expect_words({{v.speed, 8}, {v.flags.words[0], 9}, {v.unread, 10}, {v.formation_set, 11}});
    expect_words({{v.use_button, 12}, {v.cancel_button, 13}, {v.riding_tag, 14}, {v.on_mount, 15}});
    expect_words({{v.on_dismount, 16}, {v.overrides_walls, 17}, {v.blocked_by, 18}});
    expect_words({{v.mount_from, 19}, {v.dismount_to, 20}, {v.elevation, 21}});
}

TEST_F(RecordFormats, Shops) {
    auto shop_words = numbered_words(20);
    put(shop_words, 0, {1, 'S'});
    write_words("g.sho", as_record(1, shop_words));
    const ShopDef shop = LoadShopDef(1);
    EXPECT_EQ(shopname(1), "S");
    expect_words({{shop.services.words[0], 17}, {shop.inn_price, 18}, {shop.inn_script, 19}});
    // Word 16 holds 1016, too large for a last offer, so it is cut to 49, the last of 50 offers,
    // and logged.
    EXPECT_EQ(shop.last_offer, 49);
    EXPECT_THAT(log_lines(), ElementsAre("LoadShopDef: invalid last offer 1016"));

    auto words = numbered_words(42);
    // Word 17 decides how word 26 is read: with 0 it is sell_kind, and with 1, as further down, it
    // is hire_level.
    words[17] = 0;
    write_words("binsize.bin", {0, 84});
    // Each shop has 50 records, so offer 2 of shop 1 is record 50 + 2 = 52. The 84 bytes written
    // above are the 42 words of one record.
    write_words("g.stf", as_record(52, words));
    const ShopStuff o = read_shop_stuff(1)[2];
    expect_words({{o.id, 18}, {o.initial_stock, 19}, {o.appear_condition, 20}});
    expect_words({{o.sell_condition, 21}, {o.buy_tag, 22}, {o.sell_tag, 23}, {o.price, 24}});
    expect_words({{o.sell_kind, 26}, {o.sell_price, 27}, {o.sold_for.count - 1, 29}});
    expect_words({{o.trade_ins[0].count - 1, 30}, {o.trade_ins[3].count - 1, 36}});
    expect_ids({{o.trade_ins[0].item, 25}, {o.sold_for.item, 28}, {o.trade_ins[1].item, 31}});

    words[17] = 1;
    // Without a stored size a record has 32 words. Word 31 still holds the item of trade-in 1, but
    // its count at word 32 is missing and becomes 1, and the next trade-in has no item.
    words.resize(32);
    write_words("binsize.bin", {});
    write_words("g.stf", as_record(52, words));
    const ShopStuff old_offer = read_shop_stuff(1)[2];
    expect_words({{old_offer.hire_level, 26}});
    EXPECT_EQ(old_offer.trade_ins[1].count, 1);
    EXPECT_EQ(old_offer.trade_ins[2].item, none);
}

TEST_F(RecordFormats, TextBox) {
    std::string bytes(400, '\0');
    const auto put_word = [&](int at, int value) {
        bytes.replace(at, 2, {char(value), char(value >> 8)});
    };
    bytes.replace(266, 4, "Last");
    for (int i = 0; i < 21; ++i) put_word(305 + 2 * i, 1000 + i);
    // The 9 has bits 1 and 8 set, which load as the two flags; the text of the first choice starts
    // after it, at byte 349.
    bytes.replace(348, 4, "\x09Yes");
    put_word(364, -5);
    // Fills its field from byte 367 to 381 with no zero to end it; the next byte already belongs
    // to the tag at 382.
    bytes.replace(367, 15, "fifteen letters");
    put_word(382, 6);
    for (int word = 193; word <= 198; ++word) put_word(2 * word, 1000 + word);
    write_text("g.say", std::string(400, '\0') + bytes);
    gen[Gen::LastTextBox] = 1;

    const TextBox box = LoadTextBox(1).value();
    const BoxActions& a = box.actions;
    EXPECT_EQ(box.lines[7], "Last" + std::string(34, '\0'));
    expect_words({{a.instead.condition, 0}, {a.instead.value, 1}, {a.tags_condition, 2}});
    expect_words({{a.tags[1], 4}, {a.battle.value, 6}, {a.shop.value, 8}, {a.hero.value, 10}});
    expect_words({{a.next.value, 12}, {a.money.value, 14}, {a.door.value, 16}, {a.item.value, 18}});
    expect_words({{a.hero_swap, 19}, {a.hero_lock, 20}, {box.look.position, 193}});
    expect_words({{box.look.shrink, 194}, {box.look.text_color, 195}, {box.look.style, 196}});
    expect_ids({{box.look.backdrop, 197}, {box.look.song, 198}});
    EXPECT_EQ(box.flags, Flags<BoxFlag>({BoxFlag::Choice, BoxFlag::RestoreMusic}));
    EXPECT_THAT(box.choices, ElementsAre("Yes", "fifteen letters"));
    EXPECT_THAT(box.choice_tags, ElementsAre(-5, 6));

    SaveTextBox(box, 0);
    SaveTextBox(box, 2);
    // Box 0 was all zeros, so saving has to write all 400 bytes back exactly. Box 2 is past
    // LastTextBox and must not lengthen the file.
    EXPECT_EQ(read_text("g.say"), bytes + bytes);
    EXPECT_FALSE(LoadTextBox(2));
    EXPECT_THAT(log_lines(),
                ElementsAre("SaveTextBox: invalid record: 2", "LoadTextBox: invalid record: 2"));
}

TEST_F(RecordFormats, CountsAndSizesThatTheLumpCannotHoldAreLogged) {
    write_words("g.dt0", numbered_words(318));
    write_words("g.say", numbered_words(200));
    // Entry 4 is the size of a map record and entry 8 that of a text box, in bytes. Both claim
    // 32767, far more than the lumps hold.
    write_words("binsize.bin", {0, 0, 0, 0, 32767, 0, 0, 0, 32767});
    write_words("g.map", numbered_words(25));
    gen[Gen::LastHero] = 32767;

    MapDef map;
    LoadMapDef(map, 0);
    EXPECT_EQ(map, MapDef{});
    EXPECT_EQ(LoadHeroDef(1).level, 0);
    EXPECT_EQ(LoadTextBox(0).value().look.style, 0);
    EXPECT_THAT(log_lines(),
                ElementsAre("LoadMapDef: invalid record: 0", "DeSerHeroDef: fail on record:1",
                            "LoadTextBox:0 loadrecord failed"));
}

TEST_F(MapLumps, GeneralRecordIsReadAtItsStoredSize) {
    MapDef map;
    write_words("binsize.bin", {0, 0, 0, 0, 60});
    write_words("g.map", as_record(1, numbered_words(30)));
    LoadMapDef(map, 1);
    expect_words({{map[MapField::FootOffset], 11}, {map[MapField::LayerTilesets], 22}});

    write_words("binsize.bin", {});
    write_words("g.map", as_record(1, std::vector(20, 7)));
    LoadMapDef(map, 1);
    EXPECT_EQ(map[MapField::LayersShown], 7);
    // The second record stops at word 19, so SaveOffsetX keeps the 1020 from the first load into
    // the same map.
    expect_words({{map[MapField::SaveOffsetX], 20}});
}

TEST_F(MapLumps, TileLayers) {
    write_bsave("full", {2, 1, 0x0201, 0x0403, 0x0605});
    const TileMap map = LoadTileMap("full", 3);
    EXPECT_EQ(readtilebyte(map, 1, 0, 2), 6);
    SaveTileMap("copy", map);
    EXPECT_EQ(read_bytes("copy"), read_bytes("full"));

    write_bsave("sets", {2, 2, 0x0201, -1});
    File sets = File::open_read("sets");
    EXPECT_EQ(read_map_byte(0, 1, 2, sets), 255);
    EXPECT_EQ(read_map_byte(-1, 0, 2, sets), 0);
    EXPECT_EQ(read_map_byte(0, 2, 2, sets), 0);
    EXPECT_THAT(log_lines(), IsEmpty());
}

// Older games stored the bottom layer only, and a file cut shorter still keeps its size.
TEST_F(MapLumps, AShortFileFillsWhatItHoldsOfTheFirstLayer) {
    struct Case {
        std::vector<int> words;
        int width;
        int height;
        std::vector<int> tiles;  // of all three layers
    };
    std::vector<int> ten_by_ten{10, 10};
    // Word i holds tiles 2i + 1 and 2i + 2, low byte first: i = 1 gives 0x0303 + 0x0100 = 0x0403,
    // tiles 3 and 4.
    for (int i = 0; i < 50; ++i) ten_by_ten.push_back(0x0101 * (2 * i + 1) + 0x0100);
    std::vector<int> first_layer(100);
    std::iota(first_layer.begin(), first_layer.end(), 1);
    first_layer.resize(300);
    // A file too short for three layers fills layer 0 alone: in the first case tiles 3 and 4 would
    // complete layer 1 and are still dropped. Missing tiles are 0, and a 4x2 file without tiles
    // still gives 4 * 2 * 3 = 24 bytes.
    const Case cases[] = {
        {{2, 1, 0x0201, 0x0403}, 2, 1, {1, 2, 0, 0, 0, 0}},
        {ten_by_ten, 10, 10, first_layer},
        {{3, 1, 0x0201}, 3, 1, {1, 2, 0, 0, 0, 0, 0, 0, 0}},
        {{4, 2}, 4, 2, std::vector<int>(24)},
    };
    for (const Case& c : cases) {
        write_bsave("tiles", c.words);
        const TileMap map = LoadTileMap("tiles", 3);
        EXPECT_EQ(map.width, c.width);
        EXPECT_EQ(map.height, c.height);
        EXPECT_THAT(map.bytes, ElementsAreArray(c.tiles)) << c.width << "x" << c.height;
    }
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(MapLumps, ImpossibleSizeGivesOneBlankTile) {
    // The product of -2 and -1 is a harmless looking 2, so the sides have to be checked one by
    // one.
    for (const auto& [width, height] : {std::pair{32767, 32767}, {32767, 1000}, {-2, -1}, {0, 5}}) {
        write_bsave("tiles", {width, height, 0x0101});
        clear_log();
        const TileMap map = LoadTileMap("tiles", 3);
        EXPECT_EQ(map.width * map.height, 1);
        EXPECT_THAT(map.bytes, ElementsAre(0, 0, 0));
        EXPECT_THAT(log_lines(), ElementsAre(HasSubstr("invalid size")));
    }
    EXPECT_THAT(LoadTileMap("missing", 1).bytes, SizeIs(1));
}

TEST_F(MapLumps, NPCKinds) {
    auto words = numbered_words(540);
    // A kind takes 15 words, so word 18 is field 3 of kind 1, its speed. A stored speed of 3 loads
    // as 10.
    words[18] = 3;
    write_bsave("kinds", words);
    NPCDefs kinds = LoadNPCDefs("kinds");
    EXPECT_EQ(kinds[1][NPCField::Speed], 10);
    expect_words({{kinds[1][NPCField::TextBox], 19}, {getnpcfield(kinds[35], 14), 539}});

    EXPECT_EQ(getnpcfield(kinds[0], 15), 0);
    setnpcfield(kinds[0], -1, 4);
    EXPECT_THAT(log_lines(),
                ElementsAre("Attempt to read NPC data out-of-range. offset=15",
                            "Attempt to write NPC data out-of-range. offset=-1 value=4"));
}

TEST_F(MapLumps, NPCPlacements) {
    std::vector<int> words(1500);
    const auto place = [&](int npc, std::initializer_list<int> values) {
        // Each field has its own block of 300 words, one per placement; exchange uses the current
        // index and then steps to the next block.
        for (const int value : values) words[std::exchange(npc, npc + 300)] = value;
    };
    // Positions are stored in tiles of 20 pixels, y one higher than it is: 3 gives 60 and 1 gives
    // 0. The kind is id + 1, negated when hidden, so -36 is hidden kind 35.
    place(299, {3, 1, -36, 1, 2});
    write_bsave("npcs", words);
    const NPCInst npc = LoadNPCInsts("npcs")[299];
    EXPECT_THAT((std::array{npc.x, npc.y, npc.kind, npc.frame}), ElementsAre(60, 0, 35, 2));
    EXPECT_TRUE(npc.hidden);
    EXPECT_EQ(npc.direction, Direction::Right);
    EXPECT_EQ(npcinstsimage(LoadNPCInsts("npcs")), read_bytes("npcs"));

    // Kind 37 would be index 36, one past the last of 36 kinds, and direction 4 and frame -1 are
    // out of range too, which makes three log lines.
    place(0, {0, 1, 37, 4, -1});
    write_bsave("npcs", words);
    const NPCInst damaged = LoadNPCInsts("npcs")[0];
    EXPECT_FALSE(damaged.exists());
    EXPECT_EQ(damaged.direction, Direction::Down);
    EXPECT_EQ(damaged.frame, 0);
    EXPECT_THAT(log_lines(), SizeIs(3));
}

TEST_F(MapLumps, DoorsAndLinks) {
    write_words("g.dox", as_record(5, numbered_words(300)));
    Doors doors;
    gen[Gen::FormatVersion] = 1;
    LoadMapDoors(5, doors);
    EXPECT_FALSE(doors[1].exists);
    gen[Gen::FormatVersion] = 2;
    LoadMapDoors(5, doors);
    expect_words({{doors[1].x, 1}, {doors[1].y + 1, 101}});
    // Whether door n exists is the lowest bit of word 200 + n: 1201 is odd, 1202 is even.
    EXPECT_TRUE(doors[1].exists);
    EXPECT_FALSE(doors[2].exists);
    // Map 6 has no record, and the doors must be cleared rather than left over from map 5.
    LoadMapDoors(6, doors);
    EXPECT_FALSE(doors[1].exists);

    write_bsave("links", numbered_words(1000));
    DoorLinks links;
    LoadDoorLinks("links", links);
    // A missing file is logged and leaves the links as they were; the checks below read those of
    // the load before.
    LoadDoorLinks("missing", links);
    const DoorLink& link = links[199];
    expect_words({{link.source, 199}, {link.destination, 399}, {link.map, 599}});
    expect_words({{link.condition1, 799}, {link.condition2, 999}});
    EXPECT_EQ(doorlinksimage(links), read_bytes("links"));
    EXPECT_THAT(log_lines(), ElementsAre("couldn't load missing"));
}

}  // namespace
}  // namespace quendral
