/*
 * Feeds sequences of key events to KeyRepeats and checks for each one whether take calls it a
 * repeat. The answer depends on the events before it, so each case uses a fresh object and passes
 * every event in order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/x11_connection.h"

namespace quendral::platform {
namespace {

using Event = KeyRepeats::Event;

struct Step {
    Event event;
    unsigned int key = 0;
    bool repeat = false;  // what take should answer
};

// A press counts as a repeat when its key is held, but not right after a release, even of another
// key. So once b is released, the next press of a gives false and the one after it true.
TEST(KeyRepeats, AreThePressesOfHeldKeysButNeverOneThatCouldPairWithARelease) {
    constexpr unsigned int a = 38;
    constexpr unsigned int b = 56;
    const std::vector<std::pair<std::string, std::vector<Step>>> cases = {
        {"held", {{Event::Press, a}, {Event::Press, a, true}, {Event::Press, a, true}}},
        {"released and pressed again",
         {{Event::Press, a}, {Event::Release, a}, {Event::Press, a}, {Event::Press, a, true}}},
        {"another key between",
         {{Event::Press, a}, {Event::Press, b}, {Event::Press, a, true}, {Event::Press, b, true}}},
        {"straight after another key's release",
         {{Event::Press, a},
          {Event::Press, b},
          {Event::Release, b},
          {Event::Press, a},
          {Event::Press, a, true}}},
        {"other events between", {{Event::Press, a}, {Event::Other}, {Event::Press, a, true}}},
        {"focus changed", {{Event::Press, a}, {Event::FocusChange}, {Event::Press, a}}},
        {"a code past X's range", {{Event::Press, 300}, {Event::Press, 300}}},
    };
    for (const auto& [name, steps] : cases) {
        KeyRepeats repeats;
        for (std::size_t at = 0; at < steps.size(); ++at) {
            const Step& step = steps[at];
            EXPECT_EQ(repeats.take(step.event, step.key), step.repeat) << name << ", event " << at;
        }
    }
}

TEST(KeyRepeats, AreForgottenWhenSdlLetsGoOfAKey) {
    KeyRepeats repeats;
    repeats.take(Event::Press, 38);
    repeats.forget();
    // With the held key forgotten this press is new, and it marks the key as held again for the
    // next.
    EXPECT_FALSE(repeats.take(Event::Press, 38));
    EXPECT_TRUE(repeats.take(Event::Press, 38));
}

}  // namespace
}  // namespace quendral::platform
