// Battles between randomly built heroes and enemies, played with random keys. For a long run, set
// QUENDRAL_BATTLES to their number and QUENDRAL_FIRST_BATTLE to the first seed.
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "battle/battle.h"
#include "battle/draw_sprites.h"
#include "core/util/random.h"
#include "core/util/word_stack.h"
#include "core/video/sprite_cache.h"
#include "data/state/inventory.h"
#include "data/state/party.h"
#include "support/headless.h"
#include "support/open_game.h"

namespace quendral {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The last valid id. Dice::record now and then goes past it, so records also refer to others that
// do not exist.
constexpr int last_record = 7;  // of the attacks, enemies and items
constexpr int frames_of_play = 250;

// The source of the test's own random choices, all drawn from a single sequence. A draw that is
// added, removed or moved shifts those after it, and so changes the battle that a seed stands for.
class Dice {
public:
    explicit Dice(int seed) : generator(seed) {}

    // Both ends are included, so between(0, 0) is 0. high must not be below low: one below would
    // make the remainder divide by zero.
    int between(int low, int high) {
        return low + static_cast<int>(generator() % (high - low + 1));
    }
    bool one_in(int odds) { return between(1, odds) == 1; }

    template <class T>
    T among(std::initializer_list<T> choices) {
        return choices.begin()[between(0, std::ssize(choices) - 1)];
    }

    // Mostly in the range, and now and then whatever a word can hold.
    int word(int low, int high) {
        if (!one_in(30)) return between(low, high);
        // high + 1 is the value just past the range, where a wrong bound check would show; the
        // others are mostly far outside it.
        return among({-32768, -300, -2, -1, high + 1, 255, 1000, 32766, 32767});
    }
    int record() { return word(0, last_record); }
    // Three times in four there is no record, which keeps chains, spawns and attack lists sparse.
    int record_or_none() { return one_in(4) ? record() : none; }
    // Four in five are free, and a cost below 0 pays the user instead.
    int cost() { return one_in(5) ? word(-3, 20) : 0; }

    // The result may be a value that no enumerator has, because word can leave the range. Callers
    // pass the last enumerator they want drawn; one added behind it would not be picked in the
    // usual range.
    template <class Enum>
    Enum up_to(Enum last) {
        return Enum{word(0, ordinal(last))};
    }

    // Sets each bit of the flag words with a chance of one in odds, whether or not a flag is named
    // for it. The bool from one_in becomes an int before the shift.
    template <class Bits>
    Bits bits(int odds) {
        Bits flags;
        for (auto& word : flags.words) {
            for (int bit = 0; bit < 16; ++bit) word |= one_in(odds) << bit;
        }
        return flags;
    }

private:
    std::mt19937 generator;
};

AttackDef random_attack(Dice& dice) {
    // Initializers in braces run from left to right, so the draws follow the members. Plain random
    // values would rarely give a useful fight, hence the weights: two in three attacks aim at
    // foes, two in three hit HP, and extreme hit counts come once in 40.
    AttackDef attack{
        .picture = dice.word(0, 0),
        .palette = dice.word(-1, 0),
        .frame_cycle = dice.up_to(FrameCycle::Random),
        .target_class = dice.one_in(3) ? dice.up_to(TargetClass::DeadAllies) : TargetClass::Foes,
        .target_setting = dice.up_to(TargetSetting::First),
        .damage_style = dice.up_to(DamageStyle::PercentOfCurrent),
        .aim = dice.up_to(AimType::MagicPercent),
        .base = dice.up_to(BaseStat::LastTakenByTarget),
        .mp_cost = dice.cost(),
        .hp_cost = dice.cost(),
        .money_cost = dice.cost(),
        .extra_percent = dice.word(-100, 300),
        .chain = dice.record_or_none(),
        .chain_chance = dice.word(0, 100),
        .user_animation = dice.up_to(UserAnimation::Teleport),
        .pattern = dice.up_to(AttackPattern::Invisible),
        .delay = dice.word(0, 3),
        .hits = dice.one_in(40) ? dice.among({-32768, 0, 300}) : dice.between(1, 2),
        .target_stat = dice.one_in(3) ? dice.up_to(Stat::Mute) : Stat::HP,
        .preference = dice.up_to(TargetPreference::HighestPercent),
        .flags = dice.bits<decltype(AttackDef::flags)>(12),
        .name = "Attack",
        .caption_ticks = dice.word(-1, 5),
        .caption = "Caption",
        .caption_delay = dice.word(0, 3),
        .defense_stat = dice.word(none, 15),
        .sound = dice.word(0, 0),
        .sort_stat = dice.word(none, 15)};
    // Tags from -5 to 5 are few enough for the rules of different attacks to set, clear and check
    // the same ones. The range includes 0, which stands for no tag.
    for (AttackTagRule& rule : attack.tag_rules) {
        rule = {dice.word(-5, 5), dice.up_to(TagEvent::Killed), dice.word(-5, 5)};
    }
    for (ItemCount& cost : attack.item_costs) cost = {dice.record_or_none(), dice.cost()};
    return attack;
}

// Few attacks that are wholly random hurt anyone, and the battles need deaths too.
AttackDef sharpened(AttackDef attack) {
    // Just these four fields change, so costs, chains, flags and tag rules remain as random as
    // before.
    attack.damage_style = DamageStyle::Pure;
    attack.aim = AimType::NeverMisses;
    attack.base = BaseStat::Hundred;
    attack.target_stat = Stat::HP;
    return attack;
}

StatRow random_stats(Dice& dice) {
    StatRow stats;
    for (Stat stat : all_stats) stats[stat] = dice.word(0, 100);
    // These replace what the loop drew and so must follow it. HP up to 20 makes deaths common, and
    // extra hits are nearly always 0, since the loop's range would allow up to 100 of them.
    stats[Stat::HP] = dice.word(1, 20);
    stats[Stat::Speed] = dice.word(20, 200);
    stats[Stat::ExtraHits] = dice.one_in(40) ? dice.among({-32768, -1, 2, 300}) : 0;
    return stats;
}

Loot random_loot(Dice& dice) {
    // An item and its chance in percent, then a second item and its chance.
    return {dice.record(), dice.word(0, 100), dice.record(), dice.word(0, 100)};
}

EnemyDef random_enemy(Dice& dice) {
    EnemyDef enemy{.name = "Enemy",
                   .steals = dice.word(-1, 1),
                   .stolen = random_loot(dice),
                   .dissolve_style = dice.word(none, 3),
                   .dissolve_ticks = dice.word(0, 10),
                   .death_sound = dice.word(-1, 1),
                   .picture = dice.word(0, 0),
                   .palette = dice.word(-1, 0),
                   .size = dice.up_to(EnemySize::Large),
                   .gold = dice.word(0, 100),
                   .experience = dice.word(0, 100),
                   .dropped = random_loot(dice),
                   .stats = random_stats(dice),
                   .traits = dice.bits<Traits>(10),
                   .spawns = {dice.record_or_none(), dice.record_or_none(), dice.record_or_none(),
                              dice.record_or_none()}};
    // Small on purpose for the usual case; the rare huge word from Dice is what puts the limit on
    // spawning to the test.
    enemy.spawns.count = dice.word(0, 2);
    for (int& spawn : enemy.spawns.on_element_hit) spawn = dice.record_or_none();
    for (EnemyAttacks* list : {&enemy.attacks, &enemy.weak_attacks, &enemy.alone_attacks}) {
        for (int& attack : *list) attack = dice.record_or_none();
    }
    return enemy;
}

HeroDef random_hero(Dice& dice) {
    HeroDef hero{.name = "Hero",
                 .battle_picture = dice.word(0, 0),
                 .battle_palette = dice.word(-1, 0),
                 .level = dice.word(0, 20),
                 .default_weapon = dice.record(),
                 .level0 = random_stats(dice),
                 .level99 = random_stats(dice),
                 .traits = dice.bits<Traits>(10)};
    // The random bits may have set this trait. Heroes join in meddle, before the key presser is
    // installed, so nothing could answer a request for a name there.
    hero.traits.clear(Trait::RenameOnJoining);
    for (SpellListDef& list : hero.lists) {
        // Half the lists have no name, and a spell's level may be none, so the menus meet unnamed
        // lists and spells that levels do not teach.
        list.name = dice.one_in(2) ? "Spells" : "";
        list.kind = dice.up_to(SpellListKind::Random);
        for (SpellDef& spell : list.spells) spell = {dice.record(), dice.word(none, 5)};
    }
    return hero;
}

ItemDef random_item(Dice& dice) {
    return {.name = dice.one_in(8) ? "" : "Item",
            .battle_attack = dice.word(none, last_record),
            .weapon_attack = dice.record(),
            .weapon_picture = dice.word(0, 0),
            .weapon_palette = dice.word(-1, 0),
            .consumption = dice.up_to(Consumption::CannotPartWith),
            .handle = {{{dice.word(0, 23), dice.word(0, 23)}}}};
}

Formation random_formation(Dice& dice) {
    Formation formation{.backdrop = dice.word(0, 0),
                        .song = dice.word(-2, 0),
                        .extra_backdrops = dice.word(0, 1),
                        .backdrop_delay = dice.word(3, 9)};
    for (FormationSlot& slot : formation.slots) {
        slot = {dice.record_or_none(), dice.word(0, 200), dice.word(0, 150)};
    }
    // The loop leaves three in four slots empty, and could leave them all so. Slot 0 is drawn
    // again without none as a regular choice, which makes a battle without enemies rare.
    formation.slots[0].enemy = dice.record();
    return formation;
}

Game random_game(Dice& dice) {
    Game game;
    for (int n = 0; n <= last_record; ++n) {
        game.attacks[n] = random_attack(dice);
        // Two in three attacks are sharpened; the rest stay wholly random.
        if (!dice.one_in(3)) game.attacks[n] = sharpened(game.attacks[n]);
        game.enemies[n] = random_enemy(dice);
        game.items[n] = random_item(dice);
    }
    for (int n = 0; n < active_slots; ++n) game.heroes[n] = random_hero(dice);
    game.formations[0] = random_formation(dice);
    return game;
}

// What scripts could have done before the battle.
void meddle(Dice& dice) {
    // Slot 0 is left as the opened game has it, and the others are filled two times in three.
    for (int slot = 1; slot < active_slots; ++slot) {
        if (!dice.one_in(3)) partyaddhero(slot, slot);
    }
    for (int n = 0; n < 5; ++n) additem(dice.record(), dice.between(1, 2));
    if (dice.one_in(4)) {
        const Stat stat{dice.between(0, ordinal(Stat::MPSaving))};
        StatRow& row = dice.one_in(2) ? herostat[0].current : herostat[0].maximum;
        // The extremes of an int, far beyond what a word in a record can hold, reach sums and
        // percentages that record values alone would not.
        row[stat] = dice.among({INT32_MIN, -1, 0, INT32_MAX});
    }
    // ANDing two draws leaves each of the 15 option bits set about one time in four.
    gen[Gen::Options] = dice.between(0, 32767) & dice.between(0, 32767);
    // Has to follow the line above, which may have set this option: the F4 that ends an overlong
    // battle is a debug key.
    setgameoption(GameOption::NoDebugKeys, false);
    for (Gen word : {Gen::DamageCap, Gen::DefaultDissolve, Gen::BackdropCount, Gen::PoisonMark}) {
        // Mostly 0 or 3, but a rare word is tripled as well, so 32767 becomes 98301.
        gen[word] = dice.word(0, 1) * 3;
    }
    legacybattledraw = dice.one_in(4);
}

// When the time is up, the debug key ends the battle.
void press_random_keys(Dice& dice, int frame) {
    // In frames 81 to 99 of every hundred, the keys stay as they are nine times in ten, so long
    // holds occur too. Past frames_of_play nothing is held, or F4 might not get pressed.
    const bool holds_on = frame < frames_of_play && frame % 100 > 80 && dice.between(0, 9) > 0;
    if (holds_on) return;
    headless::release_all_keys();
    // Odd frames only release, so a key chosen in the next even frame counts as a new press even
    // if it is the same one.
    if (frame % 2 == 1) return;
    Key key = dice.among({Key::Space, Key::Space, Key::Space, Key::Space, Key::Space, Key::Up,
                          Key::Down, Key::Left, Key::Right, Key::Esc});
    if (dice.one_in(20)) {
        key = dice.among({Key::PageUp, Key::PageDown, Key::Tab, Key::F5, Key::F11, Key::Pause});
    }
    // After 250 frames F4 goes down in every even frame until the battle ends.
    headless::set_key(frame < frames_of_play ? key : Key::F4, true);
}

std::string fight_random_battle(int seed) {
    constexpr int earlier_word = 4321;
    Dice dice(seed);
    // The game must be open before meddle touches the party, inventory and options, and it stays
    // open until this function returns.
    const OpenGame open(random_game(dice), Packaging::Folder);
    meddle(dice);
    // The engine draws from its own generator, so it needs the seed as well; otherwise a seed
    // would not bring back the same battle.
    seedrandom(seed);
    createstack();
    // A marker below whatever the battle pushes. Afterwards exactly this word, 2 bytes, must be
    // left: more means a missing pop, and another value means one too many.
    push16(earlier_word);

    int frame = 0;
    bool fatal = false;
    headless::on_frame([&] { press_random_keys(dice, ++frame); });
    const bool won = run_battle(dice.word(0, 0), fatal);
    // The callback refers to dice and frame, which are locals, so it must not outlive this call.
    headless::on_frame(nullptr);

    EXPECT_EQ(getstackused(), 2);
    EXPECT_EQ(pop16(), earlier_word);
    // Flushed before the log is read, so that complaints made by the flush are among the lines
    // checked.
    flushspritecache();
    EXPECT_THAT(log_lines(), Not(Contains(AnyOf(HasSubstr("leaked"), HasSubstr("underflow")))));
    // The array holds three pages at the same time. None may be a permanent one, as could happen
    // if the battle had given such a page back.
    for (const TempPage& spare : std::array<TempPage, 3>{}) {
        EXPECT_GE(spare.page(), permanent_pages);
    }
    if (won) return "won";
    if (fatal) return "lost";
    // Neither won nor lost: before the limit the party got away, and from frame 250 on the debug
    // key is taken to have ended it.
    return frame < frames_of_play ? "fled" : "stopped";
}

int setting(const char* name, int fallback) {
    // A variable that is set must begin with a number, as std::stoi throws otherwise.
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoi(text) : fallback;
}

TEST(RandomBattles, LeaveTheEngineAsTheyFoundIt) {
    const int first = setting("QUENDRAL_FIRST_BATTLE", 0);
    std::map<std::string, int> endings;
    // Stops after the first battle that fails. The trace names its seed, so
    // QUENDRAL_FIRST_BATTLE=17 with QUENDRAL_BATTLES=1 replays seed 17 alone.
    for (int n = 0; n < setting("QUENDRAL_BATTLES", 12) && !HasFailure(); ++n) {
        SCOPED_TRACE(testing::Message() << "seed " << first + n);
        ++endings[fight_random_battle(first + n)];
    }
    // The counts show whether the battles still end in different ways; if nearly all were stopped,
    // deaths and rewards would hardly be tested.
    for (const auto& [ending, count] : endings) std::cout << count << ' ' << ending << '\n';
}

}  // namespace
}  // namespace quendral
