#include "data/records/record_sizes.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/io/paths.h"
#include "core/io/records.h"
#include "core/util/enum_array.h"
#include "core/util/log.h"
#include "data/records/lump_io.h"

namespace quendral {
namespace {

constexpr std::string_view size_table = "binsize.bin";

struct Sizes {
    int old = 0;  // before games had the table
    int current = 0;
};

Sizes sizes(RecordKind kind) {
    switch (kind) {
        case RecordKind::AttackExt: return {0, 122};
        case RecordKind::ShopOffer: return {64, 84};
        case RecordKind::Song: return {0, 32};
        case RecordKind::Sound: return {0, 34};
        case RecordKind::Map: return {40, 50};
        case RecordKind::Menu: return {0, 48};
        case RecordKind::MenuItem: return {0, 64};
        case RecordKind::UIColors: return {0, 96};
        case RecordKind::TextBox: return {400, 400};
    }
    return {};
}

}  // namespace

int oldrecsize(RecordKind kind) {
    return sizes(kind).old;
}

int newrecsize(RecordKind kind) {
    return sizes(kind).current;
}

int recsize(RecordKind kind) {
    File file = File::open_read(playfile(size_table));
    std::array<int, 1> size{};
    if (!loadrecord(size, file, 1, ordinal(kind))) return oldrecsize(kind);

    // Of all guesses, the current size is the one that does not make the upgrade rewrite the lump.
    const bool valid = checkrange(size[0], 0, INT16_MAX, size_table, "record size");
    return valid ? size[0] : newrecsize(kind);
}

int recbufwords(RecordKind kind) {
    return roundint(larger(newrecsize(kind), recsize(kind)) / 2.0L);
}

void writerecsize(RecordKind kind, int size) {
    // Entries that the table lacked must go on meaning what their absence did, not 0.
    std::vector<int> entries(ordinal(kind) + 1, size);
    for (int i = 0; i < ordinal(kind); ++i) entries[i] = recsize(static_cast<RecordKind>(i));
    patchlump(playfile(size_table), 0, wordstobytes(entries));
}

}  // namespace quendral
