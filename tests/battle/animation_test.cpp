/*
 * Plays single attacks tick by tick in a prepared battle and checks where the sprites stand, on
 * which ticks the target loses HP and when the attack is over. film runs an attack to its end and
 * returns a record for the case tables; other tests begin an attack and look at it after a chosen
 * number of ticks. The attack under test is saved as attack 0, and begin restarts the battle so
 * that nothing is carried over from the case before.
 */
#include <gmock/gmock.h>

#include "battle/arena.h"
#include "battle/captions.h"
#include "core/util/word_stack.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int hero = 0;           // at (240, 82)
constexpr int foe = first_enemy;  // at (60, 80), 34 pixels square

// The defaults describe a sprite on the ground, present and not mirrored, so a case spells out
// only what differs.
struct Sighting {
    int x = 0;
    int y = 0;
    int z = 0;
    bool present = true;
    bool flip = false;
    bool operator==(const Sighting&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sighting& seen) {
    return out << seen.x << ',' << seen.y << ',' << seen.z << ' ' << seen.present << seen.flip;
}

// Ticks count from 1.
struct Film {
    // The ticks on which the last target's HP changed, one entry to a tick.
    std::vector<int> strikes;
    int end = 0;
    Sighting first_effect;
    // Taken anew at each strike, so after several hits it holds the last one.
    Sighting user_at_strike;
};

class Animation : public testing::Test {
protected:
    static Game game() {
        Game game;
        line_up(game, {0, 0});
        // With this much HP the few hits of a test leave the enemies alive, and lost HP can be
        // counted exactly.
        game.enemies[0].stats = {{30000, 0, 1}};
        // The hand and the weapon's handle have a separate point for each of the two frames of a
        // swing.
        game.heroes[0].hand = {{{10, 5}, {2, 20}}};
        game.items[0].handle = {{{20, 12}, {3, 21}}};
        return game;
    }
    static AttackDef blow(AttackPattern pattern, UserAnimation animation = UserAnimation::Still) {
        AttackDef attack = sure_blow();
        attack.pattern = pattern;
        attack.user_animation = animation;
        return attack;
    }

    Sighting sight(int slot) const {
        const FightSprite& sprite = battle.sprites[slot];
        return {sprite.x, sprite.y, sprite.z, sprite.present, sprite.flip};
    }
    void begin(const AttackDef& attack, int user, const std::vector<int>& targets) {
        arena.restart();
        SaveAttackDef(attack, 0);
        arena.begin_attack(user, 0, targets);
    }
    void tick(int ticks) {
        for (int n = 0; n < ticks; ++n) arena.tick_attack();
    }
    Film film(const AttackDef& attack, int user, const std::vector<int>& targets) {
        begin(attack, user, targets);
        Film film;
        while (battle.attack.under_way()) {
            // Only the last target is watched, so for an attack on two enemies the strike tick is
            // that of the second.
            const int before = arena.hp(targets.back());
            tick(1);
            // The counter goes up before it is compared, so the effect is seen after the first
            // tick has placed and moved it.
            if (++film.end == 1) film.first_effect = sight(first_attack_sprite);
            if (arena.hp(targets.back()) == before) continue;
            film.strikes.push_back(film.end);
            film.user_at_strike = sight(user);
        }
        // A finished attack must have used up its commands and put away its sprites, whatever its
        // pattern. Checking it here covers each case that is filmed.
        EXPECT_EQ(getstackused(), 0);
        for (int slot = first_attack_sprite; slot < sprite_count; ++slot) {
            EXPECT_FALSE(battle.sprites[slot].present) << slot;
        }
        // A target is still recovering from its knock.
        if (user != targets.back()) {
            EXPECT_EQ((Point{sight(user).x, sight(user).y}), battle.sprites[user].home);
        }
        return film;
    }

    Arena arena{game()};
    BattleState& battle = arena.battle;
};

TEST_F(Animation, Patterns) {
    struct Case {
        AttackPattern pattern;
        int user;
        std::vector<int> targets;
        Sighting first_effect;
        int strike, end;
    };
    using enum AttackPattern;
    // The same attack is tried from both sides, since one by the foe starts from the other side
    // and is mirrored: a wave is first seen at x 304 for the hero but at -34 for the foe. With two
    // targets the starting place and the timing can change too, as the ring shows by striking on
    // tick 12 instead of 9.
    for (const Case& c : std::vector<Case>{
             {OnTarget, hero, {foe}, {60, 66}, 3, 8},
             {OnTarget, hero, {hero}, {220, 74}, 3, 8},
             {Projectile, hero, {foe}, {168, 79}, 9, 15},
             {Projectile, foe, {hero}, {132, 79, 0, true, true}, 9, 15},
             {ReverseProjectile, hero, {foe}, {82, 69}, 9, 15},
             {Drop, hero, {foe}, {60, 66, 160}, 6, 11},
             {Ring, hero, {foe}, {60, 28}, 9, 15},
             {Ring, hero, {foe, foe + 1}, {49, 43}, 12, 14},
             {Wave, hero, {foe}, {304, 66}, 28, 38},
             {Wave, hero, {foe, foe + 1}, {304, 0}, 28, 38},
             {Wave, foe, {hero}, {-34, 74, 0, true, true}, 28, 38},
             {Sequential, hero, {foe, foe + 1}, {164, 79}, 14, 22},
             {Meteor, hero, {foe}, {277, 94, 150}, 9, 15},
             {DriveBy, hero, {foe}, {288, 66}, 9, 19},
             {DriveBy, foe, {hero}, {-14, 74, 0, true, true}, 9, 19},
             {Invisible, hero, {foe}, {0, 0, 0, false}, 1, 1},
         }) {
        EXPECT_THAT(film(blow(c.pattern), c.user, c.targets),
                    FieldsAre(ElementsAre(c.strike), c.end, c.first_effect, testing::_))
            << "pattern " << ordinal(c.pattern) << " by " << c.user;
    }
    // This value is cast from a number instead of named. The attack must still come to an end, as
    // film waits for that, but it strikes nobody.
    EXPECT_THAT(film(blow(AttackPattern{11}), hero, {foe}).strikes, ElementsAre());
}

TEST_F(Animation, ScatteredSpritesFlyToARandomPlace) {
    SaveAttackDef(blow(AttackPattern::Scatter), 0);
    // The draws are used up in this order, so a further draw ahead of them in the attack would
    // shift the place.
    rig_draws({0, 9, 0});  // extra hits, then x from 243 and y up to 14
    arena.begin_attack(hero, 0, {foe});
    tick(6);
    // A rigged tenth fixes a draw only to an interval, so a range is checked. x can be from 243 to
    // about 269, with 256 in the middle, and y from 0 to 14 around 7, which leaves 3 pixels to
    // spare.
    EXPECT_NEAR(sight(first_attack_sprite).x, 256, 16);
    EXPECT_NEAR(sight(first_attack_sprite).y, 7, 10);
}

TEST_F(Animation, UserAnimations) {
    struct Case {
        UserAnimation animation;
        int user;
        Sighting at_strike;
        int strike, end;
    };
    using enum UserAnimation;
    // The pattern stays OnTarget, which strikes on tick 3 and ends on tick 8 with a still user, so
    // any later tick is due to the animation. A hero's Strike takes 11 ticks longer to hit and
    // does so 20 pixels forward, at 220. A teleporting hero appears at 94, the foe's x of 60 plus
    // its width of 34.
    for (const Case& c : std::vector<Case>{{Strike, hero, {220, 82}, 14, 24},
                                           {Cast, hero, {220, 82}, 14, 24},
                                           {DashIn, hero, {96, 76}, 15, 26},
                                           {Spin, hero, {220, 82}, 14, 19},
                                           {Jump, hero, {178, 82, 200, false}, 28, 33},
                                           {Land, hero, {61, 74}, 13, 24},
                                           {StandingCast, hero, {240, 82}, 9, 14},
                                           {Teleport, hero, {94, 74}, 9, 14},
                                           {Strike, foe, {60, 80}, 4, 9},
                                           {DashIn, foe, {210, 92}, 9, 20},
                                           {Spin, foe, {60, 80}, 9, 14},
                                           {Jump, foe, {109, 80, 200, false}, 13, 18},
                                           {Land, foe, {240, 82}, 13, 24},
                                           {Teleport, foe, {208, 88}, 3, 8}}) {
        const int target = c.user == hero ? foe : hero;
        EXPECT_THAT(film(blow(AttackPattern::OnTarget, c.animation), c.user, {target}),
                    FieldsAre(ElementsAre(c.strike), c.end, testing::_, c.at_strike))
            << "animation " << ordinal(c.animation) << " by " << c.user;
    }
}

TEST_F(Animation, TheWeaponIsHeldByItsGripInBothFramesOfTheSwing) {
    // Hand minus handle is (-10, -7) in the first frame and (-1, -1) in the second, so using the
    // wrong frame's points would show in the weapon's place.
    begin(blow(AttackPattern::OnTarget, UserAnimation::Strike), hero, {foe});
    tick(9);
    EXPECT_EQ(battle.sprites[hero].frame, pose::raised);
    EXPECT_EQ(sight(weapon_sprite), (Sighting{227, 66}));
    tick(3);
    EXPECT_EQ(battle.sprites[hero].frame, pose::strike);
    EXPECT_EQ(sight(weapon_sprite), (Sighting{202, 90}));
    EXPECT_EQ(battle.sprites[weapon_sprite].frame, 1);
}

TEST_F(Animation, AStruckHeroIsKnockedBack) {
    for (const bool cure : {false, true}) {
        AttackDef attack = blow(AttackPattern::Projectile);
        attack.flags.set(AttackFlag::Cure, cure);
        // Both flags follow the one loop variable, so the second round checks the pose of a cure
        // and the unmirrored effect together.
        attack.flags.set(AttackFlag::NeverMirrored, cure);
        begin(attack, foe, {hero});
        // The foe's projectile strikes on tick 9 and is over on tick 15, so on tick 11 the hero is
        // already pushed back from 240 and the effect can still be seen.
        tick(11);
        EXPECT_EQ(sight(hero).x, 246);
        EXPECT_EQ(battle.sprites[hero].frame, cure ? pose::raised : pose::hurt);
        EXPECT_EQ(sight(first_attack_sprite).flip, !cure);
    }
}

TEST_F(Animation, FrameCycles) {
    // Each digit is the frame seen after one tick. A frame lasts two ticks, but the first shows
    // only once at the start because the first look comes after a tick. An unknown cycle stays on
    // frame 0.
    for (const auto& [cycle, frames] : {std::pair{FrameCycle::Forward, "01122001"},
                                        {FrameCycle::Backward, "21100221"},
                                        {FrameCycle::Oscillate, "01122110"},
                                        {FrameCycle{4}, "00000000"}}) {
        AttackDef attack = blow(AttackPattern::Projectile);
        attack.frame_cycle = cycle;
        begin(attack, hero, {foe});
        std::string shown;
        // Eight ticks stay short of the strike on tick 9, so the effect is still in flight
        // throughout.
        for (int n = 0; n < 8; ++n) {
            tick(1);
            shown += std::to_string(battle.sprites[first_attack_sprite].frame);
        }
        EXPECT_EQ(shown, frames);
    }
}

TEST_F(Animation, ExtraHitsAreDrawnUnlessTheAttackForbidsThem) {
    AttackDef attack = blow(AttackPattern::OnTarget);
    attack.hits = 2;
    EXPECT_THAT(film(attack, hero, {foe}).strikes, ElementsAre(3, 10));

    arena.stat(hero, Stat::ExtraHits) = 4;
    // A draw from 0.7 up to 0.8 over the five outcomes 0 to 4 gives 3 extra hits. With the
    // attack's own 2 that makes 5 hits of 10 HP each.
    rig_draws({7});
    arena.attack(hero, 0, {foe + 1});
    EXPECT_EQ(arena.hp(foe + 1), 30000 - 5 * 10);

    attack.flags.set(AttackFlag::NoExtraHits);
    SaveAttackDef(attack, 0);
    // The user's extra hits are still set to 4, so this shows that the flag prevents the draw
    // itself and not just its result.
    EXPECT_EQ(count_draws([&] { arena.begin_attack(hero, 0, {foe}); }), 0);
}

TEST_F(Animation, AHugeHitCountIsBounded) {
    AttackDef attack = blow(AttackPattern::Invisible);
    attack.hits = 32767;
    SaveAttackDef(attack, 0);
    // Added to the attack's own hits, this stat could leave the range of an int. The total must
    // stay at 32767 all the same.
    arena.stat(hero, Stat::ExtraHits) = INT32_MAX;
    arena.begin_attack(hero, 0, {foe});
    // Two commands of two words a hit, and the end.
    EXPECT_EQ(getstackused(), 2 * (32767 * 4 + 1));
}

TEST_F(Animation, ACaptionLastsItsTimeOrAsLongAsTheAttack) {
    AttackDef attack = blow(AttackPattern::OnTarget);
    attack.caption = "Behold";
    attack.caption_delay = 3;
    // Nine ticks and a delay of 3 give 12, which ticking only the attack does not count down. A
    // time of 0 shows the caption until the attack ends on tick 8, and -1 shows none.
    for (const auto& [ticks, at_start, at_end] :
         {std::array{9, 12, 12}, {0, 16386, 0}, {-1, 0, 0}}) {
        attack.caption_ticks = ticks;
        begin(attack, hero, {foe});
        EXPECT_EQ(bcaptionticks, at_start);
        tick(8);
        EXPECT_EQ(bcaptionticks, at_end);
    }
}

}  // namespace
}  // namespace quendral
