/*
 * Checks how compiled scripts get from their files into the cache and start from there, and how
 * trigger numbers and names are looked up. Where the exact layout matters, files are written word
 * by word; elsewhere the builder compiles them. Tests then run the script for its effects or look
 * into the cache, whose entries make way by score and size.
 */
#include <algorithm>

#include "core/io/files.h"
#include "core/io/words.h"
#include "data/records/general.h"
#include "script/cache.h"
#include "script/running_scripts.h"
#include "script/script_names.h"
#include "script/triggers.h"

namespace quendral {
namespace {

using namespace plot;
using Words16 = std::vector<int>;

class ScriptLoading : public RunningScripts {
protected:
    // An empty root, padded to the length.
    static void define_sized(int id, int length) {
        // The length counts words of code without the two of the header. Below 3 it would cut off
        // the root itself.
        Words16 file{4, 0, 2, 0, 0};
        file.resize(2 + length);
        write_words(script_path(id), file);
    }

    static bool cached(int id) {
        return std::ranges::count(scriptcache, id, &LoadedScript::id) > 0;
    }

    // do(setvar(global 0, value)), after a header.
    static Words16 assignment(Words16 header, int value, bool wide = false) {
        // The root has one argument, at offset 4: a SetVariable whose own arguments lie at 9 and
        // 11, the number 0 for the global and then the value.
        for (const int word : {2, 0, 1, 4, 5, 16, 2, 9, 11, 1, 0, 1, value}) {
            header.push_back(word & 0xFFFF);
            // Low half first: 70000 goes out as 4464 and 1, -70000 as 61072 and -2. A narrow file
            // has the low half alone, so 0xFFFF reads back as -1.
            if (wide) header.push_back(word >> 16);
        }
        return header;
    }
};

TEST_F(ScriptLoading, EveryGenerationOfHeaderIsRead) {
    struct Expected {
        int value, locals, arguments, string_table;
    };
    // A header of 2 bytes has its local count in the code's first word, and one of 3 in that
    // word's low byte; the code begins at the header's size all the same.
    Bytes odd_header{3, 0, 5};
    const Bytes after_it = wordstobytes(assignment({}, 7));
    odd_header.insert(odd_header.end(), after_it.begin(), after_it.end());
    // The first word is the header's size in bytes. Locals, arguments, a format number and the
    // place of the strings follow as far as the size reaches. Without an argument count 999 is
    // assumed, and negative locals become 0. The strings' place turns from bytes in the file into
    // words of code: (30 - 10) / 4 is 5, and 12 with a high half of 1 is 65548, so (65548 - 12) /
    // 4 is 16384.
    const std::pair<Bytes, Expected> files[] = {
        {wordstobytes(assignment({2}, 4)), {4, 2, 999, 0}},
        {odd_header, {7, 5 | 2 << 8, 999, 0}},
        {wordstobytes(assignment({4, -3}, 0xFFFF)), {-1, 0, 999, 0}},
        {wordstobytes(assignment({6, 3, 2}, 5)), {5, 3, 2, 0}},
        {wordstobytes(assignment({8, 1, 0, -1}, 6)), {6, 1, 0, 0}},
        {wordstobytes(assignment({10, 0, 0, 1, 30}, 70000, true)), {70000, 0, 0, 5}},
        {wordstobytes(assignment({12, 0, 0, 2, 12, 1}, -70000, true)), {-70000, 0, 0, 16384}},
        {wordstobytes(assignment({16, 0, 0, 2, 0, 0, 9, 9}, 0xFFFF, true)), {0xFFFF, 0, 0, 0}},
    };
    for (const auto& [bytes, expected] : files) {
        SCOPED_TRACE(bytes[0]);
        write_bytes(script_path(1), bytes);
        run_afresh();
        EXPECT_EQ(errors(), Lines{});
        EXPECT_EQ(global[0], expected.value);
        const ScriptCode& code = *scriptcache[0].code;
        EXPECT_EQ(code.length, 13);
        EXPECT_EQ(code.locals, expected.locals);
        EXPECT_EQ(code.arguments, expected.arguments);
        EXPECT_EQ(code.string_table, expected.string_table);
    }
}

TEST_F(ScriptLoading, TheNewerExtensionAndThePackageComeFirst) {
    int value = 0;
    // Earlier files stay in place, so each new one must win over those before it.
    for (const std::string& path : {playfile("1.vkx"), tempdir + "1.vkx", tempdir + "1.vkz"}) {
        write_words(path, assignment({4, 0}, ++value));
        run_afresh();
        EXPECT_EQ(global[0], value);
    }
}

TEST_F(ScriptLoading, UnusableFilesAreRefused) {
    write_words(script_path(2), {8, 0, 0, 3});
    // 65536 words are the most that a script may have; one more is refused.
    define_sized(3, 65537);
    define_sized(4, 65536);
    run({Call(2), Call(3), Call(4), Mark(9)});
    EXPECT_EQ(errors(),
              (Lines{"script 2 is in an unsupported format", "Failed to load indirect script 2",
                     "Script 3 exceeds maximum size", "Failed to load indirect script 3"}));
    EXPECT_EQ(marks(), 9);
}

// A header size that would make the code begin before the file, inside the size itself, or past
// the file's end. That start alone fails, as for any script that cannot be loaded.
TEST_F(ScriptLoading, AHeaderOutsideItsFileFailsThatStartAlone) {
    const Words16 files[] = {
        {}, {-4, 0, 2, 0, 0}, {0, 0, 2, 0, 0}, {1, 0, 2, 0, 0}, {11, 0, 2, 0, 0}, {12, 0, 2, 0, 0},
    };
    for (const Words16& file : files) {
        SCOPED_TRACE(file.empty() ? 0 : file[0]);
        write_words(script_path(2), file);
        // The failed call counts as 0 in the sum, so 5 is stored and the script goes on.
        run({Mark(1), Set(Global(1), Call(2) + 5), Mark(9)});
        EXPECT_EQ(errors(), (Lines{"Could not allocate memory to load script",
                                   "Failed to load indirect script 2"}));
        EXPECT_EQ(marks(), 19);
        EXPECT_EQ(global[1], 5);

        // A failed trigger must leave the waiting script as it was: at index 0, alone in the cache
        // and able to finish.
        run({Cmd(Command::Wait, 1), Mark(9)});
        EXPECT_FALSE(trigger_script(2, "NPC"));
        EXPECT_EQ(errors(), (Lines{"Could not allocate memory to load script",
                                   "Failed to load NPC script 2"}));
        EXPECT_EQ(nowscript, 0);
        EXPECT_EQ(cachedscripts, 1);
        EXPECT_FALSE(cached(2));
        tick();
        EXPECT_EQ(marks(), 9);
    }
}

TEST_F(ScriptLoading, AFullCacheGivesUpItsLowestScoreAndOfEqualsTheFirst) {
    // Being longer, script 50 scores lower than the rest, so it is the one to go when the 129th
    // script needs a place among 128.
    for (int id = 1; id <= 130; ++id) define_sized(id, id == 50 ? 256 : 3);
    for (int id = 1; id <= 129; ++id) load_script(id);
    EXPECT_FALSE(cached(50));
    EXPECT_EQ(cachedscripts, 128);

    // Starting script 1 raises its score, which leaves 2 as the first of the lowest.
    trigger_script(1, "test");
    load_script(130);
    EXPECT_TRUE(cached(1));
    EXPECT_FALSE(cached(2));
    EXPECT_TRUE(cached(3));
}

TEST_F(ScriptLoading, EvictionLeavesHeadroom) {
    for (int id = 1; id <= 65; ++id) define_sized(id, 1000);
    const auto words_left = [](int target) {
        for (int id = 1; id <= 65; ++id) load_script(id);
        evict_scripts(target);
        return cachedwords;
    };
    // The scripts come to 65000 words, within this target, yet 16 of them go. The extra room
    // shrinks with the target: 3000 words at 40000 and none at 32000.
    EXPECT_EQ(words_left(65436), 49000);
    EXPECT_EQ(words_left(40000), 37000);
    EXPECT_EQ(words_left(32000), 32000);
}

TEST_F(ScriptLoading, AnEvictedScriptIsLoadedAgainToGoOn) {
    define_sized(2, 65536);
    // Loading script 2, at the largest size allowed, evicts script 1 in the middle of its sum.
    // Script 1 must be loaded again to add its 4, which evicts 2 in turn.
    run({Set(Local(0), 4), Mark(Local(0) + Call(2)), Mark(9)});
    EXPECT_EQ(marks(), 49);
    EXPECT_TRUE(cached(1));
    EXPECT_FALSE(cached(2));

    const auto evicted_while_waiting = [&] {
        run({Cmd(Command::Wait, 1), Mark(9)});
        evict_scripts(0);
    };
    evicted_while_waiting();
    define(1, {});
    tick();
    EXPECT_EQ(marks(), 9) << "it keeps the code that it started with";

    evicted_while_waiting();
    // Going on still needs the file to exist, even though its changed content was passed over
    // above.
    deletefile(script_path(1));
    tick();
    EXPECT_EQ(errors(), Lines{"script id 1 does not exist"});
    EXPECT_EQ(nowscript, none);
}

TEST_F(ScriptLoading, AScriptStartsOnTopOfItselfOnlyWhenTheGameAllows) {
    define(7, {});
    EXPECT_TRUE(trigger_script(7, "test"));
    EXPECT_FALSE(trigger_script(7, "test"));
    setgameoption(GameOption::ScriptsMayRestart, true);
    EXPECT_TRUE(trigger_script(7, "test"));
    EXPECT_FALSE(trigger_script(0, "test"));
    // Two of the four starts took place, at indexes 0 and 1; id 0 starts nothing.
    EXPECT_EQ(nowscript, 1);
}

TEST_F(ScriptLoading, TriggersAndNamesComeFromTheirTables) {
    EXPECT_FALSE(trigger_script(16384, "NPC"));
    EXPECT_EQ(errors(),
              (Lines{"script id 16384 does not exist", "Failed to load NPC script 16384"}));

    // Two records of 20 words: script id, length of the name, then its characters, two to a word
    // with the first in the low byte. Trigger 16384 is the first record and 16385 the second,
    // whose id of 0 marks a script that is not imported.
    Words16 table(40);
    std::ranges::copy(Words16{7, 2, 'o' | 'k' << 8}, table.begin());
    std::ranges::copy(Words16{0, 3, 'o' | 'l' << 8, 'd'}, table.begin() + 20);
    write_words(playfile("lookup1.bin"), table);
    table[2] = 'h' | 'i' << 8;
    write_words(playfile("plotscr.lst"), table);

    // Only one argument is declared, so the 4 is dropped: local 0 marks 3 and local 1 marks 0.
    define(7, {Mark(Local(0)), Mark(Local(1))}, {.arguments = 1});
    EXPECT_TRUE(trigger_script(16384, "NPC", {3, 4}));
    tick();
    EXPECT_EQ(marks(), 30);
    EXPECT_FALSE(trigger_script(16385, "NPC"));
    EXPECT_EQ(errors(), Lines{"Script old is not imported"});

    EXPECT_EQ(scriptdisplayname(16384, Lookup::Trigger), "ok");
    EXPECT_EQ(scriptdisplayname(16385, Lookup::Trigger), "[old]");
    EXPECT_EQ(scriptdisplayname(16386, Lookup::Trigger), "[id 16386]");
    EXPECT_EQ(scriptdisplayname(7, Lookup::Direct), "hi");
    EXPECT_EQ(scriptdisplayname(0, Lookup::Direct), "[none]");
}

TEST_F(ScriptLoading, NamesAreRememberedForTheLast25Scripts) {
    const auto list = [](char letter) {
        Words16 file;
        for (int id = 1; id <= 26; ++id) {
            Words16 record(NamedScript::words);
            std::ranges::copy(Words16{id, 2, letter | letter << 8}, record.begin());
            file.insert(file.end(), record.begin(), record.end());
        }
        write_words(playfile("plotscr.lst"), file);
    };
    list('a');
    for (int id = 1; id <= 26; ++id) EXPECT_EQ(scriptdisplayname(id, Lookup::Direct), "aa");
    list('b');
    // Script 1 was pushed out by the 26th name. It is asked for last, since reading it again
    // pushes out another.
    EXPECT_EQ(scriptdisplayname(2, Lookup::Direct), "aa");
    EXPECT_EQ(scriptdisplayname(26, Lookup::Direct), "aa");
    EXPECT_EQ(scriptdisplayname(1, Lookup::Direct), "bb");
    EXPECT_EQ(scriptdisplayname(27, Lookup::Direct), "[id 27]");
}

}  // namespace
}  // namespace quendral
