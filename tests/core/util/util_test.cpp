/*
 * Checks the number, random, text, log and stack helpers against literal results, mostly at their
 * edges: crossed bounds, ties, overflow, empty text and an empty stack. The random sequence and
 * the word stack belong to no object, so each test that uses one seeds or creates it first. Tests
 * that touch files or read the log open a Sandbox before anything else.
 */
#include <climits>
#include <cmath>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "core/util/int_stack.h"
#include "core/util/log.h"
#include "core/util/numbers.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "core/util/word_stack.h"
#include "support/sandbox.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// The low bound is applied first and the high one has the last word, so crossed bounds answer the
// high one for every value.
TEST(Numbers, ClampsRaiseToTheLowBoundThenLowerToTheHighOne) {
    const struct {
        int value, low, high, clamped;
    } cases[] = {{5, 10, 0, 0},  {-5, 10, 0, 0}, {15, 10, 0, 0},  {0, 10, 0, 0},   {10, 10, 0, 0},
                 {-5, 0, 10, 0}, {5, 0, 10, 5},  {15, 0, 10, 10}, {-3, -1, -2, -2}};
    for (const auto& [value, low, high, clamped] : cases) {
        EXPECT_EQ(clampint(value, low, high), clamped) << value << " " << low << " " << high;
        EXPECT_EQ(clampfloat(value, low, high), clamped) << value << " " << low << " " << high;
    }
    EXPECT_EQ(clampfloat(0.25, 0.5, 0.125), 0.125);
    EXPECT_EQ(clampfloat(0.25, 0.125, 0.5), 0.25);
}

TEST(Numbers, StepWrapsOnlyOnce) {
    EXPECT_EQ(wrapstep(2, 0, 3, 1), 3);
    EXPECT_EQ(wrapstep(3, 0, 3, 1), 0);
    EXPECT_EQ(wrapstep(1, 1, 3, -1), 3);
    // 12 passes the high bound, so the four values from 0 to 3 are taken off once and 8 is still
    // out of range: a step must not be longer than the range.
    EXPECT_EQ(wrapstep(2, 0, 3, 10), 8);
}

TEST(Numbers, RoundingTiesToEvenAndMarksWhatDoesNotFit) {
    // INT_MAX + 0.5 ties toward the even 2^31, which no int holds, so rounding gives the marker
    // INT_MIN while the floor still fits. NaN gives the same marker.
    const struct {
        long double value;
        int rounded;
        int floored;
    } cases[] = {{2.5, 2, 2},
                 {3.5, 4, 3},
                 {-2.5, -2, -3},
                 {INT_MAX + 0.25L, INT_MAX, INT_MAX},
                 {INT_MAX + 0.5L, INT_MIN, INT_MAX},
                 {-1e30, INT_MIN, INT_MIN},
                 {NAN, INT_MIN, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(roundint(c.value), c.rounded) << c.value;
        EXPECT_EQ(floorint(c.value), c.floored) << c.value;
    }
}

TEST(Random, SeedRepeatsASequenceOfFifteenBitSteps) {
    const auto steps = [](int seed) {
        seedrandom(seed);
        std::vector<long double> drawn(200);
        for (long double& value : drawn) value = rnd() * 32768;
        return drawn;
    };
    EXPECT_EQ(steps(7), steps(7));
    EXPECT_NE(steps(7), steps(8));
    std::set<int> parities;
    for (const long double step : steps(7)) {
        EXPECT_TRUE(step >= 0 && step < 32768 && step == std::floor(step)) << step;
        parities.insert(static_cast<int>(step) % 2);
    }
    EXPECT_THAT(parities, ElementsAre(0, 1));
}

TEST(Random, NearCoversItsRangeWithoutTheTop) {
    // The spread is rounded with ties to even, and the top is left out: half of 7 is 3.5, so 4,
    // and gives 3 to 10; half of 5 is 2.5, so 2, and gives 3 to 6.
    const struct {
        int n, percent, low, high;
    } cases[] = {{10, 0, 10, 10}, {7, 50, 3, 10}, {5, 50, 3, 6}, {100, 60, 40, 159}};
    seedrandom(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) seen.insert(randomnear(c.n, c.percent));
        EXPECT_EQ(*seen.begin(), c.low) << c.n;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.n;
    }
}

TEST(Text, NumbersAreReadLeniently) {
    // Characters that are no digits are skipped, not taken as the end. A minus counts after a
    // blank but not after a letter, and large numbers wrap: 4294967297 is 2^32 + 1 and reads as 1.
    const std::pair<const char*, int> cases[] = {{"", 0},        {"1-2", 12},
                                                 {" -3a4", -34}, {"--5", -5},
                                                 {"a-5", 5},     {"-2147483648", INT_MIN},
                                                 {"-", 0},       {"4294967297", 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(parseint(text), value) << text;
}

TEST(Text, NumbersAreWrittenWithRoomForTheSign) {
    EXPECT_EQ(formatint(-7) + formatint(0) + formatint(7), "-7 0 7");
    EXPECT_EQ(formatfloat(3) + formatfloat(-0.1) + formatfloat(1e20), " 3-0.1 1e+20");
    EXPECT_EQ(formatfloat(1.0 / 3), " 0.3333333333333333");
}

TEST(Text, PaddingCutsButWideningDoesNot) {
    EXPECT_EQ(padtext("0123456789", " ", 4), "0123");
    // The pad is added whole until the length is reached, so lengths go 2, 4, 6 and pass the 5
    // asked for.
    EXPECT_EQ(padtext("ab", "-=", 5), "ab-=-=");
    EXPECT_EQ(padtext("ab", "", 5), "ab");
    EXPECT_EQ(padtext("ab", " ", -1), "");
    EXPECT_EQ(widentext("ab", 3) + widentext("cdef", 3), "ab cdef");
}

TEST(Text, OnlyTheAlphabetChangesCase) {
    EXPECT_EQ(lowercase("@AZ[`az{\xC9"), "@az[`az{\xC9");
    EXPECT_EQ(uppercase("@AZ[`az{\xE9"), "@AZ[`AZ{\xE9");
}

TEST(Text, DurationsFollowTheirPattern) {
    EXPECT_EQ(formattime(125, "%m:%S"), "2:05");
    EXPECT_EQ(formattime(3600, "%m:%S"), "60:00");
    // Capitals are clock fields of two digits, small letters whole totals: 7850 seconds hold 130
    // full minutes, of which 10 remain after two hours.
    EXPECT_EQ(formattime(7850, "%H:%M:%S %h %m %s"), "02:10:50 2 130 7850");
    EXPECT_EQ(formattime(1, "a%%s%xb%"), "a%sb");
}

TEST(Text, SmallWordings) {
    EXPECT_EQ(escapechars("a'b$", "$'"), "a\\'b\\$");
    EXPECT_EQ(signtext(-2, "n", "z", "p") + signtext(0, "n", "z", "p") + signtext(2, "n", "z", "p"),
              "nzp");
    EXPECT_EQ(numberordefault(0, "none") + numberordefault(-1, "none"), "none-1");
    EXPECT_EQ(numtextordefault(-1) + numtextordefault(0), "default0");
}

TEST(Log, AppendsEachLineUnchanged) {
    const Sandbox sandbox;
    write_text("g_debug.txt", "old");
    logdebug("a {}");
    EXPECT_TRUE(checkrange(3, 0, 3, "who", "slot"));
    EXPECT_FALSE(checkrange(4, 0, 3, "who", "slot"));
    EXPECT_EQ(read_text("g_debug.txt"), "olda {}\r\nwho: invalid slot 4\r\n");
}

TEST(Log, IsNotWrittenThroughALink) {
    const Sandbox sandbox;
    write_text("profile", "mine");
    std::filesystem::create_symlink("profile", "g_debug.txt");
    logdebug("a");
    EXPECT_EQ(read_text("profile"), "mine");
}

TEST(WordStack, GrowsAndGivesBackSignedWords) {
    createstack();
    for (int i = 0; i < 16384; ++i) push16(i);
    // Use is counted in bytes, so 16385 words make 32770. The low 16 bits are read back signed:
    // 40000 - 65536 = -25536.
    push16(40000);
    EXPECT_EQ(getstackused(), 32770);
    EXPECT_EQ(pop16(), -25536);
    for (int i = 16383; i >= 0; --i) ASSERT_EQ(pop16(), i);
    freestack();
    push16(1);
    EXPECT_EQ(getstackused(), 0);
}

TEST(WordStack, MixesWidthsAndSurvivesUnderflow) {
    const Sandbox sandbox;
    createstack();
    EXPECT_EQ(pop16(), 0);
    push16(9);
    push32(0x1234ABCD);
    push32(-70000);
    EXPECT_EQ(peek32(-2), 0x1234ABCD);
    EXPECT_EQ(peek32(-3), 0);
    EXPECT_EQ(pop32(), -70000);
    EXPECT_EQ(pop32(), 0x1234ABCD);
    // Just the two bytes of the 9 are left, so a 32-bit pop gives 0, logs and leaves them for the
    // next pop16(). The peek below the bottom logged nothing.
    EXPECT_EQ(pop32(), 0);
    EXPECT_EQ(pop16(), 9);
    EXPECT_THAT(log_lines(), ElementsAre("underflow", "underflow"));
}

TEST(IntStack, KeepsItsValuesWhileGrowing) {
    IntStack stack;
    createintstack(stack);
    for (int i = 1; i <= 8; ++i) stack.push(i * 100000);
    reserveintstack(stack, 500);
    EXPECT_EQ(stack.capacity(), 1020);
    // Offsets count back from the top: -8 is the first of eight values and -9 lies below the
    // bottom.
    EXPECT_EQ(stack.peek(-8), 100000);
    EXPECT_EQ(stack.peek(-9), 0);
    EXPECT_EQ(stack.pop(), 800000);
    destroyintstack(stack);
    EXPECT_EQ(stack.pop(), 0);
}

}  // namespace
}  // namespace quendral
