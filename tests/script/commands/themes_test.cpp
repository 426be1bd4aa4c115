// Which theme runs each command.
#include "script/commands/themes.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/util/enum_array.h"
#include "core/util/numbers.h"

namespace quendral {
namespace {

TEST(CommandThemes, EveryCommandHasOneOwner) {
    // Ids that no theme may list; the last loop expects a count of 0 for these and 1 for the rest.
    constexpr std::array unused{14, 36, 149, 156};
    std::array<int, command_count> owners{};
    for (const Theme* theme : command_themes()) {
        ASSERT_NE(theme->run, nullptr);
        for (const Command id : theme->ids) {
            // Tested before the count, as an ordinal outside the range would index past owners.
            ASSERT_TRUE(inrange(ordinal(id), 0, command_count - 1)) << ordinal(id);
            ++owners[ordinal(id)];
        }
    }
    // Going by id also catches one that no theme lists.
    for (int id = 0; id < command_count; ++id) {
        const bool is_unused = std::ranges::find(unused, id) != unused.end();
        EXPECT_EQ(owners[id], is_unused ? 0 : 1) << "command " << id;
    }
}

}  // namespace
}  // namespace quendral
