// Writing and reading runs of a save slot's words.
#pragma once

#include <string>
#include <string_view>

#include "core/util/numbers.h"
#include "core/util/text.h"
#include "data/saves/slot_layout.h"

namespace quendral {

// Each call stores at `next` and steps on, so the order of calls is the layout. Nothing checks the
// bounds: the start and all that is written from there must fit in the vector.
class SlotWriter {
public:
    SlotWriter(SaveSlot& words, int position) : next(words.begin() + position) {}

    void word(int value) { *next++ = value; }
    void id(int value) { word(value + 1); }
    void words(const auto& values) {
        for (int value : values) word(value);
    }
    void text(std::string_view value, int length) {
        for (int i = 0; i < length; ++i) {
            // The cast keeps characters above 127 from becoming negative words.
            word(i < textlength(value) ? static_cast<unsigned char>(value[i]) : 0);
        }
    }
    void number(int value, int length) { text(formatint(value), length); }

private:
    SaveSlot::iterator next;
};

class SlotReader {
public:
    SlotReader(const SaveSlot& words, int position) : next(words.begin() + position) {}

    int word() { return *next++; }
    // Undoes the writer's + 1: 5 becomes 4, while 0 and any negative word become -1.
    int id() { return larger(word(), 0) - 1; }
    void words(auto& values) {
        for (auto& value : values) value = word();
    }
    // Words that are no character are skipped.
    std::string text(int length, int last_code = 255) {
        std::string value;
        for (int i = 0; i < length; ++i) {
            // The word is taken before it is tested, so a skipped one still counts and the next
            // field starts in its place.
            if (const int code = word(); inrange(code, 1, last_code)) {
                value += static_cast<char>(code);
            }
        }
        return value;
    }
    int number(int length) { return parseint(text(length)); }

private:
    SaveSlot::const_iterator next;
};

}  // namespace quendral
